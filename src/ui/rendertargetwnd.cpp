#include "ui/rendertargetwnd.h"

#include "3dlib/renderer.h"
#include "ui/characterrender.h"
#include "ui/uihooks.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

// A quarter of the frame renderer's screen (the manager's size without one), at the top-left
// corner as its row says.
void SizeToQuarterScreen(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  layout.width = static_cast<int>((renderer ? renderer->GetWidth() : mgr.ScreenWidth()) * 0.25);
  layout.height = static_cast<int>((renderer ? renderer->GetHeight() : mgr.ScreenHeight()) * 0.25);
}

}  // namespace

REGISTER_WINDOW(kWindowIdRenderTarget, UIRenderTargetWnd);
WINDOW_MADE(kWindowIdRenderTarget, SizeToQuarterScreen);

namespace {

// The fixed appearance shown.
constexpr int32_t kJob = 4073;
constexpr int32_t kSex = 1;
constexpr int32_t kHead = 1;
constexpr int32_t kAction = 4;
constexpr int32_t kLowerHeadgear = 1267;
constexpr int32_t kMiddleHeadgear = 495;
constexpr int32_t kUpperHeadgear = 873;
constexpr int32_t kGarment = 17;
constexpr int32_t kEffectKind = 1090;

}  // namespace

UIRenderTargetWnd::UIRenderTargetWnd() : UIFrameWnd(kTextureMode) {}

UIRenderTargetWnd::~UIRenderTargetWnd() {
  // The effect manager deletes its effects at the start of the next frame, after what they drew.
  for (CEffect* effect : m_effects) GetUIHooks().deleteWindowEffect(effect);
  m_effects.clear();
  m_effectPolygons.clear();
}

void UIRenderTargetWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  m_render = std::make_unique<CCharacterRender>(width, height);
  CCharacterRender& r = *m_render;
  r.m_position = CVec3{0, 0, 0};
  r.m_job = kJob;
  r.m_sex = kSex;
  r.m_head = kHead;
  r.m_bodyPalette = 0;
  r.m_headPalette = 0;
  r.m_action = kAction;
  r.m_frame = 0;
  r.m_lowerHeadgear = kLowerHeadgear;
  r.m_middleHeadgear = kMiddleHeadgear;
  r.m_upperHeadgear = kUpperHeadgear;
  r.UpdateHelmRobeFlag(kGarment);
  // The effect shown with the character draws into this window instead of the scene.
  if (CEffect* effect =
          GetUIHooks().createWindowEffect(kEffectKind, r.m_position, &UIRenderTargetWnd::AcceptEffectPolygon)) {
    m_effects.push_back(effect);
  }
}

void UIRenderTargetWnd::AcceptEffectPolygon(RenderPoly* polygon) {
  auto* window = dynamic_cast<UIRenderTargetWnd*>(InstanceUIWindows()->FindWindowById(kWindowIdRenderTarget));
  if (window && polygon) window->m_effectPolygons.push_back(polygon);
}

void UIRenderTargetWnd::OnDraw() {
  ResetTextureDraws(m_w, m_h, 0xFF000000);
  if (m_render) {
    for (RenderPoly* poly : m_render->DrawLayers()) m_spriteQuads.push_back(poly);
  }
  for (RenderPoly* poly : m_effectPolygons) m_spriteQuads.push_back(poly);
  m_effectPolygons.clear();
}
