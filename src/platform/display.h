#pragma once
#include <string>

#include "platform/wintypes.h"

namespace plat {

// True when a graphical display can be reached: an X11 or Wayland session is named in the
// environment and SDL is not told to use its dummy or offscreen video driver.
bool HasDisplay();

// Moves the pointer of an X display (such as ":42") to a position on its screen, as a user moving
// the mouse would; the window under it receives the motion. False when the display cannot be
// opened. Used to drive the client from outside, in end-to-end runs.
bool WarpPointerOnDisplay(const std::string& display, int x, int y);

// Moves the pointer there and presses and releases the left button through the display's test
// extension, as a user clicking would. False when the display cannot be opened or has no test
// extension. Used in end-to-end runs.
bool ClickOnDisplay(const std::string& display, int x, int y);
// The same with the right button.
bool RightClickOnDisplay(const std::string& display, int x, int y);
// Moves the pointer there and turns the wheel by the notches: above 0 away from the user (X button
// 4), below 0 toward the user (button 5). False as for ClickOnDisplay.
bool WheelOnDisplay(const std::string& display, int x, int y, int notches);

// Presses the left button at one position, moves the pointer to the other in a few steps with a
// pause between them (the client sees the drag over several frames) and releases it there, as a
// user dragging would. False as for ClickOnDisplay.
bool DragOnDisplay(const std::string& display, int fromX, int fromY, int toX, int toY);

// Presses and releases one key on an X display through its test extension, as a user at the
// keyboard would: the window with the keyboard focus receives it (without a window manager, the
// one under the pointer). The key is a VK_* code: Enter, Escape, Tab, Backspace, Space, the arrows,
// Home and End, Delete, letters and digits. False when the display cannot be opened, has no test
// extension, or the key is not one of those or not on its keyboard. Used in end-to-end runs.
bool PressKeyOnDisplay(const std::string& display, WPARAM virtualKey);
// The same with a modifier held around the key: VK_MENU (Alt), VK_CONTROL or VK_SHIFT. False as
// above, or for another modifier.
bool PressKeyWithModifierOnDisplay(const std::string& display, WPARAM modifier, WPARAM virtualKey);

// Types printable ASCII text key by key the same way, holding Shift for the characters that need
// it. False, with nothing typed, when the display cannot be opened, has no test extension or a
// character is not printable ASCII or not on its keyboard.
bool TypeTextOnDisplay(const std::string& display, const std::string& text);

}  // namespace plat
