#include "windows/content/illustwnd.h"

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UIIllustWnd::kWindowId, UIIllustWnd);

namespace {

constexpr int kIllustCloseFromRight = 16;
constexpr int kIllustCloseTop = 3;

int TitleBarHeight() {
  CBitmapRes* bar = LoadUIBitmapIfPresent(std::string(kUIFolder) + "basic_interface\\titlebar_left.bmp");
  return bar ? bar->GetHeight() : 0;
}

void AskNoIllustration() {
  if (CMode* mode = CModeRunner::CurrentMode()) {
    mode->HandleMessage(kReqShowIllustration, reinterpret_cast<intptr_t>(""), -1, 1, 0);
  }
}

// An open illustration is reset to the plain presentation and shows.
UIWindow* OpenIllustration(UIWindows& mgr, int id) {
  UIWindow* open = mgr.GetOpenWindow(id);
  if (!open) return mgr.CreateWindowByRow(id);
  open->HandleMessage(nullptr, UIIllustWnd::kMsgPresentation, UIIllustWnd::kPresentationReset, 0, 0, 0);
  open->SetShow(1);
  return mgr.RegisterWindowOfId(id, open);
}

}  // namespace

WINDOW_OPEN_RULE(UIIllustWnd::kWindowId, OpenIllustration);

CBitmapRes* UIIllustWnd::Picture() const { return LoadUIBitmapIfPresent(m_picturePath); }

void UIIllustWnd::LoadPicture(const char* name) {
  const std::string file = name ? name : "";
  m_picturePath = std::string(kUIFolder) + kIllustFolder + file;
  CBitmapRes* bitmap = Picture();
  if (!bitmap) {
    m_picturePath = std::string(kUIFolder) + kCardFolder + file;
    bitmap = Picture();
  }
  if (bitmap) {
    const int width = bitmap->GetWidth();
    const int height = bitmap->GetHeight() + (m_titleMode ? TitleBarHeight() : 0);
    if (width != m_w || height != m_h) Resize(width, height);
  }
  Invalidate();
}

void UIIllustWnd::SetPresentation(intptr_t presentation) {
  if (presentation == kPresentationReset) {
    m_titleMode = false;
    m_closableMode = false;
    DeleteChildren();
    return;
  }
  if (presentation == kPresentationTitled) {
    m_titleMode = true;
    return;
  }
  if (UIBitmapButton* close = AddCloseButton("", 0)) close->Move(m_w - kIllustCloseFromRight, kIllustCloseTop);
  m_closableMode = true;
  Invalidate();
}

int64_t UIIllustWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kMsgPicture: LoadPicture(reinterpret_cast<const char*>(a1)); return 0;
    case kMsgPresentation: SetPresentation(a1); return 0;
    case kWndMsgCommand:
      if (a1 == kCloseButtonId) {
        AskNoIllustration();
        if (UIWindows* windows = InstanceUIWindows()) windows->ReleaseCapture();
      }
      return 0;
    default: break;
  }
  if (m_closableMode) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIIllustWnd::OnMouseMove(int x, int y) {
  if (m_closableMode) UIFrameWnd::OnMouseMove(x, y);
}

void UIIllustWnd::OnDraw() {
  ClearDC(kColorKey);
  CBitmapRes* bitmap = Picture();
  const int top = m_titleMode ? DrawTitleBar(false, "", 0) : 0;
  if (bitmap) DrawBitmap(0, top, bitmap, true);
}

void UIIllustWnd::OnDestroy() {
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache) return;
  if (CBitmapRes* bitmap = Picture()) cache->UnloadRes(bitmap);
  // Once given back, a second call (the destructor after a release of the contents) has nothing to do.
  m_picturePath.clear();
}
