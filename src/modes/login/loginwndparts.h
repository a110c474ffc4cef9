#pragma once
// What the login-screen windows share: the pictures of the login-interface folder and the boxes
// they show through the login screens (modes/login/loginscreens.h); the buttons, labels, sound and
// mode messages every window builds alike come from ui/windowparts.h.
#include <string>

#include "ui/windowparts.h"

namespace loginwnd {

using wndparts::AddButton;
using wndparts::AddText;
using wndparts::MakeButton;
using wndparts::PlayButtonSound;
using wndparts::SendToMode;
using wndparts::TextArg;

// kUIFolder + "login_interface\" + name.
std::string LoginInterfacePath(const char* name);
// An OK box of the login screens, "메시지", 280 x 120.
void ShowOkBox(const std::string& text);
// The quit question of the login screens; on yes the mode is told to quit and true comes back.
bool AskQuit();

}  // namespace loginwnd
