// The .str player of the scripted effects: one frame of every layer per call, the canvas centred
// over the master's projection, drawn one quad per active layer from layer 1 on.
#include "3dlib/renderer.h"
#include "actors/effectsceneview.h"
#include "context/interfacestate.h"
#include "effects/particles/strlayers.h"
#include "effects/scripted/keseffect.h"
#include "resources/ezeffectres.h"
#include "world/view.h"

namespace {

// Every layer goes on the alpha-blended list, drawn sorted by depth.
constexpr uint32_t kStrLayerFlags = kRenderTranslucent | kRenderPerPolyBlend;

bool StrEffectsShown() {
  const InterfaceState* options = ContextInterface();
  return options && options->m_isEffectOn != 0;
}

}  // namespace

bool CKesEffect::PlayStrAnimation(float dx, float dy, float dz) {
  if (!m_strRes || !m_str) return false;
  if (m_str->IsRunOver()) {
    if (m_strLoopCount < INT32_MAX) ++m_strLoopCount;
    if (m_strLoopCount > m_strLoopMax) return false;
    ResetStrAnimation();
  }
  const CVec3& anchor = m_master ? m_master->m_pos : m_pos;
  ScreenVertex projected{};
  const CView* view = SceneCamera();
  if (const CFrameRenderer* renderer = InstanceCFrameRenderer(); renderer && view) {
    renderer->ProjectVertex(anchor, view->m_viewMatrix, projected);
  }
  m_screenPos = {projected.x + dx, projected.y + dy, projected.z + dz};
  m_strCustomOffset = dx == 0.0f && dy == kStrLift && dz == 0.0f ? 0 : 1;
  StepStrLayers(*m_str, *m_strRes, m_frame);
  return true;
}

void CKesEffect::ResetStrAnimation() {
  if (!m_strRes || !m_str) return;
  // The frame counter restarts with the animation: a looping one also restarts the script's timeline.
  m_frame = 0;
  RestartStrLayers(*m_str, *m_strRes);
}

void CKesEffect::Render(const CMatrix& view) {
  if ((!StrEffectsShown() && !m_forceRender) || !m_strRes || !m_str || !m_master) return;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  StrCanvas canvas;
  renderer->ProjectPoint(m_master->m_pos, view, canvas.pointX, canvas.pointY, canvas.rhw);
  canvas.anchorX = m_screenPos.x;
  canvas.anchorY = m_screenPos.y;
  canvas.scale = renderer->ScaleByScreen(canvas.rhw);
  canvas.altRenderMode = IsAltRenderMode();
  RenderStrLayers(*m_str, *m_strRes, canvas, "",
                  [renderer](RenderPolyQuad* polygon) { renderer->AddRenderQuad(polygon, kStrLayerFlags); });
}

void CKesEffect::UseStrAnimation(CEZeffectRes* animation, int32_t extraPasses) {
  if (m_strRes) m_strRes->Release();
  m_strRes = animation;
  m_str.reset();
  m_strLoopCount = 0;
  m_strLoopMax = extraPasses;
  m_drawsNothing = animation == nullptr;
  if (!animation) return;
  animation->AddRef();
  m_str = std::make_unique<StrLayerState>();
  RestartStrLayers(*m_str, *animation);
}

bool CKesEffect::ScriptPlayStr(CKesEffect& effect) { return effect.PlayStrAnimation(0.0f, kStrLift, 0.0f); }

bool CKesEffect::ScriptPlayStrLooped(CKesEffect& effect) {
  if (!effect.PlayStrAnimation(0.0f, kStrLift, 0.0f)) effect.ResetStrAnimation();
  return true;
}
