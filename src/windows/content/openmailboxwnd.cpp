#include "windows/content/openmailboxwnd.h"

#include <string>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"

REGISTER_WINDOW(UIOpenMailBoxWnd::kWindowId, UIOpenMailBoxWnd);

void UIOpenMailBoxWnd::OnCreate(int, int) {
  auto* button = new UIBitmapButton();
  const std::string name = std::string(kUIFolder) + kIconName;
  for (int state = 0; state < 3; ++state) button->SetBitmapName(name.c_str(), state);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->Move(0, 0);
  button->SetId(kButtonId);
  AddChild(button);
}

int64_t UIOpenMailBoxWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kButtonId) ToggleInbox();
  return 0;
}

// The mail cannot be used while an item is being refined.
void UIOpenMailBoxWnd::ToggleInbox() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  if (windows->GetOpenWindow(kWindowIdRefining)) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgNoMailWhileRefining)),
                              kRefusalColour, 0, 0);
    return;
  }
  if (!windows->CloseWindowById(kWindowIdMailInbox)) windows->CreateWindowById(kWindowIdMailInbox);
}
