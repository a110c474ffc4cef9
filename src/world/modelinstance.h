#pragma once
// One placed copy of a static model in the map: the tree of C3dNode built from the model's nodes,
// its placement (position, rotation in degrees about y, then x, then z, scale), its animation clock,
// its bounding volumes for the camera and the scene tree, the model's collision boxes, a fade alpha
// and a see-through switch. The map loader makes one for every model of the map description (far
// models on its thread); ground skill objects make their own.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/math3d.h"
#include "world/3dnode.h"

class C3dGround15;
class C3dModelRes;
struct CModelNode;
struct CVolumeBox;

// A collision box of the model, with its matrices and world corners.
struct CollisionBox {
  CVec3 halfExtents;
  CVec3 position;
  CVec3 rotation;    // degrees about x, y, z
  CVec3 corners[8];  // world corners (box matrix x instance matrix)
  CMatrix matrix;    // box space to model space
  CMatrix inverse;
  int32_t floor = 0;  // not 0: something to stand on
};

class C3dModelInstance {
 public:
  static constexpr size_t kNameSize = 128;

  C3dModelInstance() = default;
  ~C3dModelInstance();
  C3dModelInstance(const C3dModelInstance&) = delete;
  C3dModelInstance& operator=(const C3dModelInstance&) = delete;

  // The node tree from the model's first root node, its first frame and its bounds.
  void Build(const C3dModelRes& model);
  void CopyCollisionBoxes(const std::vector<CVolumeBox>& boxes);
  void SetName(const char* name);
  void SetPosition(float x, float y, float z);
  void SetRotation(float x, float y, float z);
  void SetScale(float x, float y, float z);
  // Rebuilds the matrix and its inverse while they are out of date.
  void UpdateTransform();
  void BuildBounds();
  // Lights the tree once with the map's sun (and, through the ground, its coloured light).
  void ApplyLights(const CVec3& light, const float diffuse[3], const float ambient[3]);
  // One step of the animation: type 1 plays once and stops on its last frame, type 2 loops.
  void UpdateAnimation();
  void SetFrame(int32_t time);
  void Render(const CMatrix& view, bool clip);
  void MarkSeeThroughIfHit(const CRay& ray);
  // Box queries in the instance's space; only the world asks them, of instances with a collision flag.
  void GetHeightOnBoxes(const CVec3& point, float& height);
  int IsInBoxes(const CVec3& point);
  void PushOutOfBoxes(CVec3& point);
  void Release();

  // The ground whose coloured light the lighting adds (the world's); none: no ground light.
  void SetGround(const C3dGround15* ground) { m_ground = ground; }
  const C3dGround15* GetGround() const { return m_ground; }
  // An odd number of negative scale factors mirrors the model's winding.
  bool IsMirrored() const;

  std::unique_ptr<C3dNode> m_root;
  char m_name[kNameSize] = {};
  CVec3 m_position;
  CVec3 m_rotation;
  CVec3 m_scale{1, 1, 1};
  int32_t m_shadeType = 0;
  int32_t m_animTime = 0;
  int32_t m_animType = 2;
  int32_t m_animLength = 0;
  float m_animSpeed = 0.0f;
  CMatrix m_matrix;
  CMatrix m_inverse;
  CVec3 m_originOffset;
  int32_t m_transformDirty = 1;
  COrientedBox m_box;
  CVec3 m_corners[8];
  CVec3 m_worldMin, m_worldMax;
  uint32_t m_frameStamp = 0;
  int32_t m_seeThroughEnable = 0;
  uint8_t m_fade = 0;
  uint8_t m_alpha = 255;
  std::vector<CollisionBox> m_boxes;
  int32_t m_collision = 0;

 private:
  void ComposeMatrix(CMatrix& out) const;
  void BuildBoxMatrices();
  const C3dGround15* m_ground = nullptr;
};

// The node a model is built from: its main node when that is a root, else its first root.
const CModelNode* RootNodeOf(const C3dModelRes& model);
