#pragma once
// One node of a placed model: it mirrors one node of the model resource, keeps that node's keys and
// computes its frame matrix for an animation time, lights its faces once with the map's sun (adding
// the coloured light of the ground under each vertex), and draws them every frame through the frame
// renderer with back-face culling, two-sided faces and one batch per run of faces with one texture.
//
// Drawing allocates nothing of its own: the projected vertices go to one scratch shared by all
// nodes, the drawn ones to a block reserved from the renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/math3d.h"
#include "resources/keytracks.h"

class C3dGround15;
class C3dModelInstance;
class CModelMesh;
class CTexture;
struct CModelNode;

class C3dNode {
 public:
  // The lit colours and texture coordinates of one face.
  struct FaceData {
    uint32_t colors[3] = {};
    float uv[3][2] = {};
  };

  // Entries of the process-wide scratch of projected vertices; a larger mesh grows it.
  static constexpr size_t kScratchVertices = 30000;

  C3dNode() = default;
  virtual ~C3dNode();
  C3dNode(const C3dNode&) = delete;
  C3dNode& operator=(const C3dNode&) = delete;

  // This node and its subtree from the resource node. Faces that name a vertex, a texture vertex or
  // a normal the mesh lacks are left out.
  virtual void Build(const CModelNode* node);
  // Lights the faces once: shade type 0 none (white), 1 flat, 2 smooth; then the ground's light.
  virtual void ComputeLighting(const CMatrix& parent, const CVec3& light, const float diffuse[3],
                               const float ambient[3], int32_t shadeType);
  // Queues the faces with local = frame x parent; the root receives instance x view.
  virtual void Render(const CMatrix& parent, bool mirror, bool clip);

  // The frame matrices (scale x rotation x translation of the keys) of this node and its subtree.
  void SetFrame(int32_t time);
  // The ground-lit colours: the lit colour plus the ground cell's colour under each vertex.
  void ApplyGroundColour(const CMatrix& world, const C3dGround15* ground);
  // The world boxes of the subtree (acc = frame x accumulated; corners through the instance matrix).
  void BuildWorldBox(const CMatrix& accumulated, const CMatrix& instanceMatrix);
  // Widens min and max by every vertex of the subtree through its accumulated frame matrices.
  void ExtendModelBox(const CMatrix& accumulated, CVec3& min, CVec3& max) const;
  void SetSeeThrough();

  C3dModelInstance* m_instance = nullptr;
  const CModelMesh* m_mesh = nullptr;
  std::string m_name;
  std::vector<CTexture*> m_textures;
  float m_opacity = 1.0f;
  C3dNode* m_parent = nullptr;
  std::vector<std::unique_ptr<C3dNode>> m_children;
  CMatrix m_frameMatrix;
  CPositionTrack m_positionKeys;
  CRotationTrack m_rotationKeys;
  CScaleTrack m_scaleKeys;
  std::vector<uint32_t> m_faces;  // the mesh's faces kept by the build, in mesh order
  std::vector<FaceData> m_faceData;
  std::vector<int32_t> m_groundLit;  // nine per kept face: r, g, b of each corner
  int32_t m_seeThrough = 0;
  CVec3 m_worldMin, m_worldMax;

 private:
  // The texture of a face's texture index: the index modulo the count, none without textures.
  CTexture* TextureOf(uint32_t index) const;
  void RenderFaces(const CMatrix& local, bool mirror, bool clip);
};

// The size of the shared scratch (for tests).
size_t NodeScratchSize();
