#include "windows/content/openmailboxwnd.h"

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIOpenMailBoxWnd::kWindowId, UIOpenMailBoxWnd);

void UIOpenMailBoxWnd::OnDraw() {
  if (CBitmapRes* icon = dialogparts::InterfacePicture(kIconName)) DrawBitmap(0, 0, icon, true);
}

// The mail cannot be used while an item is being refined.
void UIOpenMailBoxWnd::OnLButtonUp(int, int) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  if (windows->GetOpenWindow(kWindowIdRefining)) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgNoMailWhileRefining)),
                              kRefusalColour, 0, 0);
    return;
  }
  if (!windows->CloseWindowById(kWindowIdMailInbox)) windows->CreateWindowById(kWindowIdMailInbox);
}
