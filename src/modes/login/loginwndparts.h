#pragma once
// What the login-screen windows share: the pictures of the login-interface folder, the button
// sound, the messages they send the login mode, their questions and the buttons they build.
#include <cstdint>
#include <string>

class UIBitmapButton;
class UIStaticText;
class UIWindow;

namespace loginwnd {

// The quit question (message 17).
constexpr int kMsgQuitQuestion = 17;

// kUIFolder + "login_interface\" + name.
std::string LoginInterfacePath(const char* name);
// "버튼소리.wav" at no offset, volume 250, range 40.
void PlayButtonSound();
// A message to the current mode (nothing without one).
intptr_t SendToMode(int message, intptr_t a1 = 0);
// A text argument of a mode message.
inline intptr_t TextArg(const char* text) { return reinterpret_cast<intptr_t>(text); }
// An OK box with the text, "메시지", 280 x 120.
void ShowOkBox(const std::string& text);
// The quit question; on yes the mode is told to quit and true comes back.
bool AskQuit();
// Sizes the button to its largest state bitmap (plus extraHeight), places it and gives it the
// command.
UIBitmapButton* MakeButton(UIBitmapButton* button, int id, int x, int y, const std::string& normal,
                           const std::string& hover, const std::string& pressed, int extraHeight = 0);
// MakeButton, then adds the button to the parent.
UIBitmapButton* AddButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y, const std::string& normal,
                          const std::string& hover, const std::string& pressed, int extraHeight = 0);
// A text label of the size at x, y, added to the parent.
UIStaticText* AddText(UIWindow* parent, int x, int y, int width, int height, const char* text);

}  // namespace loginwnd
