#include "windows/content/openmailboxwnd.h"

#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIOpenMailBoxWnd::kWindowId, UIOpenMailBoxWnd);

void UIOpenMailBoxWnd::OnDraw() {
  if (CBitmapRes* icon = dialogparts::InterfacePicture(kIconName)) DrawBitmap(0, 0, icon, true);
}

// The inbox has no window class yet: the click opens nothing until it has one.
void UIOpenMailBoxWnd::OnLButtonUp(int, int) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  if (windows->GetOpenWindow(kWindowIdMailInbox)) {
    windows->CloseWindowById(kWindowIdMailInbox);
  } else {
    windows->CreateWindowById(kWindowIdMailInbox);
  }
}
