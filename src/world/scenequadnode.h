#pragma once
// The scene quadtree over the ground of the loaded map: a full tree of depth 5 (1,365 nodes, 1,024
// leaves). Each leaf knows the ground cells and attribute cells it covers and the model instances
// that reach into it; every node has a box that encloses its ground, attribute heights and models.
// The camera culls it against its frustum, the game mode shoots the mouse ray through it, and skill
// objects put their models in and take them out.
//
// Children: 0 (low x, low z), 1 (high x, low z), 2 (low x, high z), 3 (high x, high z). The root's
// own box is never tested: the operations start at its four children, at depth 1.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/math3d.h"
#include "world/ground.h"

class C3dAttr;
class C3dModelInstance;
class CWorldQuadTree;

class CSceneQuadNode {
 public:
  static constexpr int kLeafDepth = 5;
  static constexpr int kNodeCount = 1365;

  CSceneQuadNode() = default;
  ~CSceneQuadNode() = default;
  CSceneQuadNode(const CSceneQuadNode&) = delete;
  CSceneQuadNode& operator=(const CSceneQuadNode&) = delete;

  // The vertical range to the widest, x and z centred; at depth 5 it stops, else four children take
  // the quadrants of the x and z range (split exactly at the centre) and are subdivided in turn.
  void Subdivide(int depth);
  void DeleteChildren();
  bool IsLeaf() const { return !m_children[0]; }
  CSceneQuadNode* Child(int i) const { return m_children[i].get(); }
  // Sets the dirty flag of this node and every ancestor.
  void MarkDirtyUp();
  // Moves on whenever any tree changes its shape or a node's box: a cull kept from before a change
  // is not used after it.
  static uint64_t ShapeStamp() { return s_shapeStamp; }

  // At a leaf (depth 5) the model is appended; above it, each child its oriented box overlaps takes
  // it. The node itself is not tested: callers pass a node the model overlaps, or the root at 0.
  static void InsertModel(CSceneQuadNode* node, C3dModelInstance* model, int depth);
  // Every occurrence of the model leaves every leaf below the node.
  static void RemoveModel(CSceneQuadNode* node, C3dModelInstance* model, int depth);
  static void SetGroundRects(CSceneQuadNode* node, const C3dGround15* ground, int depth);
  static void SetAttrRects(CSceneQuadNode* node, const C3dAttr* attr, int depth);
  // Leaves take the height range of their ground, attribute cells and models, and widen the vertical
  // range of every node up to the root.
  static void UpdateBounds(CSceneQuadNode* node, int depth);
  // Box, centre and half extents from the map description's saved tree, node for node.
  static void CopyBounds(CSceneQuadNode* node, int depth, const CWorldQuadTree& saved, int32_t index);

  CSceneQuadNode* m_parent = nullptr;
  std::unique_ptr<CSceneQuadNode> m_children[4];
  CVec3 m_min, m_max;
  CVec3 m_centre;
  CVec3 m_half;
  int32_t m_dirty = 1;
  std::vector<C3dModelInstance*> m_models;
  const C3dGround15* m_ground = nullptr;
  CellRect m_groundRect;
  const C3dAttr* m_attr = nullptr;
  CellRect m_attrRect;

 private:
  static inline uint64_t s_shapeStamp = 1;
};

// Separating-axis test of a model's oriented box against the node's box (15 axes); true when no axis
// separates them by more than 1e-6.
bool TestBoxOverlap(const COrientedBox& box, const CSceneQuadNode& node);

// The leaves a ray passes through, in the order found.
class CSceneRayQuery {
 public:
  static constexpr float kFar = 999999.0f;

  void Collect(const CRay& ray, CSceneQuadNode* root);
  // Slab test against the node's box; a ray parallel to a slab misses outside 0.7 of its half extent.
  bool HitsNode(const CSceneQuadNode& node) const;

  std::vector<CSceneQuadNode*> m_leaves;
  CVec3 m_origin;
  CVec3 m_direction;
  float m_maxDistance = 0;

 private:
  void CollectBelow(CSceneQuadNode* node, int depth);
};
