// The per-frame step of every top-level window and hosted browser, and the drawing of every shown
// top-level window over the scene, bottom to top: its surface or texture as one quad, with its back
// panel behind it and its sprite quads and cooldown pies above it.
#include "3dlib/dc.h"
#include "3dlib/screenquads.h"
#include "3dlib/texture.h"
#include "core/crash/crashstate.h"
#include "ui/hostedbrowser.h"
#include "ui/uihooks.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/uiwindowrenderhooks.h"
#include "ui/windowids.h"

WindowRenderHooks& RenderHooks() {
  static WindowRenderHooks hooks;
  return hooks;
}

void UIWindowMgr::OnProcess() {
  ForEachTopLevel(false, [](UIWindow* w) { w->OnProcess(); });
  // A browser's step may remove browsers: the walk goes on from the key after the one just run.
  for (auto it = m_browsers.begin(); it != m_browsers.end();) {
    const HWND key = it->first;
    it->second->CheckSnsAuthUrl();
    if (m_browsers.empty()) break;
    it = m_browsers.upper_bound(key);
  }
}

void UIWindowMgr::Render() {
  const WindowRenderHooks& hooks = RenderHooks();
  const UIHooks& mgrHooks = GetUIHooks();
  // The crash report names the step that failed; nothing between the steps notes another file.
  NoteCrashSourcePosition("uiwindowmgr", 0);
  ForEachTopLevel(false, [&](UIWindow* w) {
    if (w->GetShow() == 0) return;
    const int32_t id = w->GetId();
    NoteCrashSourceLine(1);
    if (id == kWindowIdMerchantShopTitle) w->Invalidate();
    NoteCrashSourceLine(2);
    w->Render(false);
    NoteCrashSourceLine(3);
    UIBackPanel panel;
    if (w->GetBackPanel(panel)) {
      DrawFilledRect(panel.x, panel.y, panel.width, panel.height, panel.color);
    } else if (w->GetChatBackPanel(panel)) {
      w->DrawBackPanel();
    }
    NoteCrashSourceLine(4);
    if (id == kWindowIdKsMap && hooks.worldMapOverlay) hooks.worldMapOverlay(*w);
    NoteCrashSourceLine(5);
    if (id == kWindowIdButtonsOfBasic && hooks.basicButtonsDraw) {
      hooks.basicButtonsDraw(*w);
    } else if (w->GetRenderMode() == UIWindow::kTextureMode) {
      if (CTexture* texture = w->GetTexture()) {
        texture->Draw(w->GetX(), w->GetY(), w->GetWidth(), w->GetHeight(), w->GetBlendColor());
      }
    } else if (CDCBitmap* surface = w->GetSurface()) {
      surface->Draw(w->GetX(), w->GetY(), w->GetWidth(), w->GetHeight(), w->GetBlendColor());
    }
    NoteCrashSourceLine(6);
    w->FlushSpriteQuads();
    NoteCrashSourceLine(7);
    mgrHooks.flushCooldownPies();
    NoteCrashSourceLine(8);
    if (id == kWindowIdRoullette && hooks.rouletteOverlay) hooks.rouletteOverlay(*w);
    NoteCrashSourceLine(9);
    w->CollectTextureDraws();
  });
}
