#include "modes/login/loginwndparts.h"

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/login/loginscreens.h"
#include "ui/uipath.h"

namespace loginwnd {

std::string LoginInterfacePath(const char* name) { return std::string(kUIFolder) + "login_interface\\" + name; }

void ShowOkBox(const std::string& text) { LoginScreens().MessageBox(text, loginui::kBoxOk); }

bool AskQuit() {
  if (LoginScreens().MessageBox(GetMsgString(wndparts::kMsgQuitQuestion), loginui::kBoxYesNo) != kBtnYes) return false;
  SendToMode(kModeMsgQuit);
  return true;
}

}  // namespace loginwnd
