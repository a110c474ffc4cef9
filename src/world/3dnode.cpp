// A model node's tree, keys, frame matrices and boxes.
#include "world/3dnode.h"

#include <algorithm>
#include <cmath>

#include "resources/modelmesh.h"
#include "resources/modelres.h"
#include "world/worldmath.h"

namespace {

using worldmath::Extend;
using worldmath::kBoxStart;

// The rotation of a node without keys, as a quaternion of its axis and angle.
CQuaternion AxisQuaternion(const CVec3& axis, float angle) {
  const CVec3 unit = Normalize(axis);
  const float s = std::sin(angle / 2);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(angle / 2)};
}

// Faces the node can draw: every corner names a vertex and a texture vertex, and normals exist.
bool FaceFits(const CModelMesh& mesh, size_t i) {
  const CModelFace& face = mesh.m_faces[i];
  for (int k = 0; k < 3; ++k) {
    if (face.vertex[k] >= mesh.m_vertices.size() || face.texVertex[k] >= mesh.m_texVertices.size()) return false;
  }
  return i < mesh.m_faceNormals.size() && 3 * i + 2 < mesh.m_cornerNormals.size();
}

}  // namespace

C3dNode::~C3dNode() = default;

void C3dNode::Build(const CModelNode* node) {
  m_opacity = static_cast<float>(node->alpha) / 255.0f;
  m_name = node->name;
  m_textures = node->textures;
  m_mesh = node->mesh.get();
  m_faces.clear();
  if (m_mesh) {
    for (size_t i = 0; i < m_mesh->m_faces.size(); ++i) {
      if (FaceFits(*m_mesh, i)) m_faces.push_back(static_cast<uint32_t>(i));
    }
  }
  m_faceData.assign(m_faces.size(), FaceData());
  m_positionKeys = node->positionKeys;
  if (m_positionKeys.Keys().empty())
    m_positionKeys.Keys() = {{0, node->position.x, node->position.y, node->position.z}};
  m_rotationKeys = node->rotationKeys;
  if (m_rotationKeys.Keys().empty())
    m_rotationKeys.Keys() = {{0, AxisQuaternion(node->rotationAxis, node->rotationAngle)}};
  m_scaleKeys.Keys() = {{0, node->scale.x, node->scale.y, node->scale.z, {1, 0, 0, 0}}};
  m_children.clear();
  for (const CModelNode* child : node->children) {
    auto built = std::make_unique<C3dNode>();
    built->m_parent = this;
    built->m_instance = m_instance;
    built->Build(child);
    m_children.push_back(std::move(built));
  }
  m_groundLit.assign(m_faces.size() * 9, 0);
}

void C3dNode::SetFrame(int32_t time) {
  CMatrix scale, rotation, translation, scaled;
  m_scaleKeys.GetMatrix(time, scale);
  m_rotationKeys.GetMatrix(time, rotation);
  m_positionKeys.GetMatrix(time, translation);
  scaled.Multiply(scale, rotation);
  m_frameMatrix.Multiply(scaled, translation);
  for (auto& child : m_children) child->SetFrame(time);
}

void C3dNode::ExtendModelBox(const CMatrix& accumulated, CVec3& min, CVec3& max) const {
  CMatrix acc;
  acc.Multiply(m_frameMatrix, accumulated);
  if (m_mesh) {
    for (const CVec3& v : m_mesh->m_vertices) Extend(acc.Transform(v), min, max);
  }
  for (const auto& child : m_children) child->ExtendModelBox(acc, min, max);
}

void C3dNode::BuildWorldBox(const CMatrix& accumulated, const CMatrix& instanceMatrix) {
  CMatrix acc;
  acc.Multiply(m_frameMatrix, accumulated);
  CVec3 min{kBoxStart, kBoxStart, kBoxStart}, max{-kBoxStart, -kBoxStart, -kBoxStart};
  if (m_mesh) {
    for (const CVec3& v : m_mesh->m_vertices) Extend(acc.Transform(v), min, max);
  }
  m_worldMin = min;
  m_worldMax = max;
  if (m_mesh && !m_mesh->m_vertices.empty()) {
    m_worldMin = {kBoxStart, kBoxStart, kBoxStart};
    m_worldMax = {-kBoxStart, -kBoxStart, -kBoxStart};
    for (int k = 0; k < 8; ++k) {
      const CVec3 corner{k & 1 ? max.x : min.x, k & 2 ? max.y : min.y, k & 4 ? max.z : min.z};
      Extend(instanceMatrix.Transform(corner), m_worldMin, m_worldMax);
    }
  }
  for (auto& child : m_children) child->BuildWorldBox(acc, instanceMatrix);
}

void C3dNode::SetSeeThrough() {
  m_seeThrough = 1;
  for (auto& child : m_children) child->SetSeeThrough();
}

CTexture* C3dNode::TextureOf(uint32_t index) const {
  // A node without textures draws untextured.
  return m_textures.empty() ? nullptr : m_textures[index % m_textures.size()];
}
