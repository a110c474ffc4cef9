// The camera's frame: the scene tree culled against the frustum, the visible models and ground cells
// queued (each model once a frame), then the cell overlays, the scene objects and the effects.
#include <cmath>
#include <cstring>

#include "3dlib/renderer.h"
#include "effects/manager/effectmgr.h"
#include "world/ground.h"
#include "world/modelinstance.h"
#include "world/scenequadnode.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kHomunculusTargetColour = 0xFEFF0000u;

}  // namespace

void CViewFrustum::Build(float a, float b, const CMatrix& view, CSceneQuadNode* root) {
  const Plane local[6] = {{{-a, 0, 1}, 0}, {{a, 0, 1}, 0},   {{0, -b, 1}, 0},
                          {{0, b, 1}, 0},  {{0, 0, 1}, -10}, {{0, 0, -1}, 1500}};
  for (int i = 0; i < 6; ++i) {
    const CVec3& n = local[i].normal;
    m_planes[i].normal = {view.m00 * n.x + view.m01 * n.y + view.m02 * n.z,
                          view.m10 * n.x + view.m11 * n.y + view.m12 * n.z,
                          view.m20 * n.x + view.m21 * n.y + view.m22 * n.z};
    m_planes[i].offset = view.tx * n.x + view.ty * n.y + view.tz * n.z + local[i].offset;
  }
  if (!root) return;
  if (SameCullAsKept(root)) {
    m_inside = m_keptInside;
    m_partial = m_keptPartial;
    return;
  }
  m_inside.clear();
  m_partial.clear();
  Cull(root, 0, false);
  std::memcpy(m_keptPlanes, m_planes, sizeof(m_planes));
  m_keptRoot = root;
  m_keptShape = CSceneQuadNode::ShapeStamp();
  m_keptInside = m_inside;
  m_keptPartial = m_partial;
}

// The planes are compared bit for bit: the cull they give is then the one kept.
bool CViewFrustum::SameCullAsKept(const CSceneQuadNode* root) const {
  return root == m_keptRoot && m_keptShape == CSceneQuadNode::ShapeStamp() &&
         std::memcmp(m_keptPlanes, m_planes, sizeof(m_planes)) == 0;
}

template <class Radius>
CViewFrustum::Side CViewFrustum::Classify(const CVec3& centre, Radius radius) const {
  Side side = kInside;
  for (const Plane& plane : m_planes) {
    const float e = Dot(plane.normal, centre) + plane.offset, r = radius(plane.normal);
    if (e <= -r) return kOutside;
    if (e <= r) side = kIntersecting;
  }
  return side;
}

CViewFrustum::Side CViewFrustum::ClassifyNode(const CSceneQuadNode& node) const {
  const CVec3& h = node.m_half;
  return Classify(node.m_centre,
                  [&](const CVec3& n) { return std::fabs(n.x * h.x) + std::fabs(n.y * h.y) + std::fabs(n.z * h.z); });
}

CViewFrustum::Side CViewFrustum::ClassifyBox(const COrientedBox& box) const {
  return Classify(box.center, [&](const CVec3& n) {
    float r = 0;
    for (int i = 0; i < 3; ++i) r += std::fabs(Dot(n, box.axes[i]) * box.halfExtents[i]);
    return r;
  });
}

void CViewFrustum::Cull(CSceneQuadNode* node, int depth, bool fullyInside) {
  for (auto& child : node->m_children) {
    if (!child) continue;
    bool inside = fullyInside;
    if (!fullyInside) {
      const Side side = ClassifyNode(*child);
      if (side == kOutside) continue;
      inside = side == kInside;
    }
    if (depth + 1 >= CSceneQuadNode::kLeafDepth || child->IsLeaf()) {
      (inside ? m_inside : m_partial).push_back(child.get());
    } else {
      Cull(child.get(), depth + 1, inside);
    }
  }
}

void CViewFrustum::Clear() {
  m_inside.clear();
  m_partial.clear();
}

void CView::Render() {
  WorldState.FrameRendered = true;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  if (m_world && m_world->GetGround()) {
    m_frustum.Build(renderer->GetFrustumScaleX(), renderer->GetFrustumScaleY(), m_viewMatrix, &m_world->m_root);
    RenderLeaves(renderer->GetFrameCount());
    RenderOverlays();
  }
  if (m_world) m_world->RenderObjects(m_viewMatrix);
  if (CEffectMgr* effects = InstanceCEffectMgr()) effects->Render();
  renderer->SetViewDirection(GetViewDirection());
  m_frustum.Clear();
  if (m_world && m_world->GetGround()) m_world->GetGround()->FinishRender(m_viewMatrix);
}

void CView::RenderLeaves(uint32_t frame) {
  C3dGround15* ground = m_world->GetGround();
  // Models are animated once a frame, and only in frames with a logic tick, on both paths (so that
  // models lying only in fully visible leaves move too); each is drawn once however many leaves
  // hold it.
  const bool animate = WorldState.g_logicTickCount > 0;
  for (CSceneQuadNode* leaf : m_frustum.m_partial) {
    for (C3dModelInstance* model : leaf->m_models) {
      if (model->m_frameStamp == frame) continue;
      const CViewFrustum::Side side = m_frustum.ClassifyBox(model->m_box);
      if (animate) model->UpdateAnimation();
      if (side != CViewFrustum::kOutside) model->Render(m_viewMatrix, side == CViewFrustum::kIntersecting);
      model->m_frameStamp = frame;
    }
    ground->RenderRectWithWater(m_viewMatrix, leaf->m_groundRect, true);
  }
  for (CSceneQuadNode* leaf : m_frustum.m_inside) {
    for (C3dModelInstance* model : leaf->m_models) {
      if (model->m_frameStamp == frame) continue;
      if (animate) model->UpdateAnimation();
      model->Render(m_viewMatrix, false);
      model->m_frameStamp = frame;
    }
    ground->RenderRectWithWater(m_viewMatrix, leaf->m_groundRect, false);
  }
}

void CView::RenderOverlays() {
  C3dGround15* ground = m_world->GetGround();
  // The navigation's route markers come with the navigation.
  if (!WorldState.CursorOff) {
    ground->RenderGridCell(m_viewMatrix, WorldState.CursorCellX, WorldState.CursorCellY, WorldState.CursorColor);
  }
  for (const WorldStateData::GroundMark& mark : WorldState.GroundMarks) {
    ground->RenderGridCell(m_viewMatrix, mark.x, mark.y, mark.color);
  }
  if (WorldState.HasHomunculus && WorldState.HomunTargetX != 0 && WorldState.HomunTargetY != 0) {
    ground->RenderGridCell(m_viewMatrix, WorldState.HomunTargetX, WorldState.HomunTargetY, kHomunculusTargetColour);
  }
}
