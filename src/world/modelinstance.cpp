// A placed model: its tree, placement, animation, bounds, fade and drawing.
#include "world/modelinstance.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "resources/modelres.h"
#include "world/worldmath.h"

namespace {

using worldmath::Extend;
using worldmath::kBoxStart;
using worldmath::Radians;

constexpr uint8_t kFadeFloor = 91;
constexpr uint8_t kFadeStep = 5;

}  // namespace

const CModelNode* RootNodeOf(const C3dModelRes& model) {
  const std::vector<std::string>& main = model.GetMainNodeNames();
  if (!main.empty()) {
    const CModelNode* node = model.FindNode(main.front());
    if (node && !node->parent) return node;
  }
  for (const auto& node : model.GetNodes()) {
    if (!node->parent) return node.get();
  }
  return nullptr;
}

C3dModelInstance::~C3dModelInstance() = default;

void C3dModelInstance::Release() {
  m_root.reset();
  m_boxes.clear();
}

void C3dModelInstance::SetName(const char* name) {
  std::strncpy(m_name, name ? name : "", kNameSize - 1);
  m_name[kNameSize - 1] = '\0';
}

void C3dModelInstance::SetPosition(float x, float y, float z) {
  m_position = {x, y, z};
  m_transformDirty = 1;
}

void C3dModelInstance::SetRotation(float x, float y, float z) {
  m_rotation = {x, y, z};
  m_transformDirty = 1;
}

void C3dModelInstance::SetScale(float x, float y, float z) {
  m_scale = {x, y, z};
  m_transformDirty = 1;
}

bool C3dModelInstance::IsMirrored() const {
  const int negative = (m_scale.x < 0) + (m_scale.y < 0) + (m_scale.z < 0);
  return negative % 2 == 1;
}

void C3dModelInstance::CopyCollisionBoxes(const std::vector<CVolumeBox>& boxes) {
  m_boxes.clear();
  for (const CVolumeBox& source : boxes) {
    CollisionBox box;
    box.halfExtents = source.size;
    box.position = source.position;
    box.rotation = source.rotation;
    box.floor = source.flag;
    m_boxes.push_back(box);
  }
}

void C3dModelInstance::Build(const C3dModelRes& model) {
  m_root = std::make_unique<C3dNode>();
  m_root->m_instance = this;
  m_shadeType = model.GetShadeType();
  m_animLength = model.GetAnimLength();
  if (const CModelNode* root = RootNodeOf(model)) m_root->Build(root);
  m_root->SetFrame(0);
  m_transformDirty = 1;
  BuildBounds();
}

void C3dModelInstance::ComposeMatrix(CMatrix& out) const {
  out.MakeTranslation(m_originOffset.x, m_originOffset.y, m_originOffset.z);
  out.Scale(m_scale.x, m_scale.y, m_scale.z);
  out.RotateY(Radians(m_rotation.y));
  out.RotateX(Radians(m_rotation.x));
  out.RotateZ(Radians(m_rotation.z));
  out.Translate(m_position);
}

void C3dModelInstance::UpdateTransform() {
  if (!m_transformDirty) return;
  ComposeMatrix(m_matrix);
  m_inverse.Invert(m_matrix);
  m_transformDirty = 0;
}

void C3dModelInstance::BuildBounds() {
  CVec3 min{kBoxStart, kBoxStart, kBoxStart}, max{-kBoxStart, -kBoxStart, -kBoxStart};
  const CMatrix identity;
  if (m_root) m_root->ExtendModelBox(identity, min, max);
  // Centred in x and z, with its lowest point (the largest y) at 0.
  m_originOffset = {-(min.x + max.x) / 2, -max.y, -(min.z + max.z) / 2};
  ComposeMatrix(m_matrix);
  if (m_root) m_root->BuildWorldBox(identity, m_matrix);
  m_worldMin = {kBoxStart, kBoxStart, kBoxStart};
  m_worldMax = {-kBoxStart, -kBoxStart, -kBoxStart};
  for (int k = 0; k < 8; ++k) {
    m_corners[k] = m_matrix.Transform({k & 1 ? max.x : min.x, k & 2 ? max.y : min.y, k & 4 ? max.z : min.z});
    Extend(m_corners[k], m_worldMin, m_worldMax);
  }
  const CVec3 low = m_matrix.Transform(min), high = m_matrix.Transform(max);
  m_box.center = (low + high) * 0.5f;
  const float scale[3] = {std::fabs(m_scale.x), std::fabs(m_scale.y), std::fabs(m_scale.z)};
  const float extent[3] = {std::fabs(max.x - min.x), std::fabs(max.y - min.y), std::fabs(max.z - min.z)};
  for (int i = 0; i < 3; ++i) m_box.halfExtents[i] = extent[i] * scale[i] / 2;
  CMatrix turn;
  turn.MakeScale(m_scale.x, m_scale.y, m_scale.z);
  turn.RotateY(Radians(m_rotation.y));
  turn.RotateX(Radians(m_rotation.x));
  turn.RotateZ(Radians(m_rotation.z));
  m_box.axes[0] = Normalize({turn.m00, turn.m01, turn.m02});
  m_box.axes[1] = Normalize({turn.m10, turn.m11, turn.m12});
  m_box.axes[2] = Normalize({turn.m20, turn.m21, turn.m22});
  BuildBoxMatrices();
}

void C3dModelInstance::BuildBoxMatrices() {
  static constexpr int kCorner[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                        {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  for (CollisionBox& box : m_boxes) {
    box.matrix.MakeXRotation(Radians(box.rotation.x));
    box.matrix.RotateY(Radians(box.rotation.y));
    box.matrix.RotateZ(Radians(box.rotation.z));
    box.matrix.Translate(box.position);
    box.inverse.Invert(box.matrix);
    CMatrix toWorld;
    toWorld.Multiply(box.matrix, m_matrix);
    const CVec3& h = box.halfExtents;
    for (int k = 0; k < 8; ++k) {
      box.corners[k] = toWorld.Transform({kCorner[k][0] * h.x, kCorner[k][1] * h.y, kCorner[k][2] * h.z});
    }
  }
}

void C3dModelInstance::ApplyLights(const CVec3& light, const float diffuse[3], const float ambient[3]) {
  UpdateTransform();
  if (m_root) m_root->ComputeLighting(m_matrix, light, diffuse, ambient, m_shadeType);
}

void C3dModelInstance::SetFrame(int32_t time) {
  if (m_root) m_root->SetFrame(time);
  m_transformDirty = 1;
}

void C3dModelInstance::UpdateAnimation() {
  if (m_animType != 1 && m_animType != 2) return;
  if (m_animType == 2 && m_animLength == 0) m_animLength = 1;
  SetFrame(m_animTime);
  const int32_t next = static_cast<int32_t>(static_cast<float>(m_animTime) + m_animSpeed * 100.0f);
  if (m_animType == 1) {
    // Played once: the model stops on the last frame it reached.
    if (next < m_animLength) m_animTime = next;
  } else {
    m_animTime = next >= m_animLength ? next % m_animLength : next;
  }
}

void C3dModelInstance::Render(const CMatrix& view, bool clip) {
  const bool mirror = IsMirrored();
  UpdateTransform();
  if (m_root) {
    CMatrix local;
    local.Multiply(m_matrix, view);
    m_root->Render(local, mirror, clip);
  }
  if (m_fade == 1) {
    if (m_alpha >= kFadeFloor) m_alpha = static_cast<uint8_t>(m_alpha - kFadeStep);
  } else if (m_alpha != 255) {
    m_alpha = static_cast<uint8_t>(std::min(255, m_alpha + kFadeStep));
  }
  // A caller that wants the model faded sets the flag before every frame.
  m_fade = 0;
}

void C3dModelInstance::MarkSeeThroughIfHit(const CRay& ray) {
  if (m_seeThroughEnable && m_root && IntersectRayBox(ray, m_box)) m_root->SetSeeThrough();
}
