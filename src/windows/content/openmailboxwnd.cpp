#include "windows/content/openmailboxwnd.h"

#include <string>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UIOpenMailBoxWnd::kWindowId, UIOpenMailBoxWnd);

// The mail cannot be used while an item is being refined.
void UIOpenMailBoxWnd::Press() {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (windows->GetOpenWindow(kWindowIdRefining)) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgNoMailWhileRefining)),
                              kRefusalColour, 0, 0);
    return;
  }
  if (!windows->CloseWindowById(kWindowIdMailInbox)) windows->CreateWindowById(kWindowIdMailInbox);
}
