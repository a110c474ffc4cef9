#pragma once
// Puts input events into the system's event queue as a keyboard, a mouse, an input method and the
// window system would, so that the window service's translation can be driven end to end (the SDL
// window service under the dummy video driver in tests). False when the event queue is not running.
#include <string>

namespace plat {

// An input method's composition in progress (UTF-8) with its cursor in characters; an empty text
// says the composition is gone.
bool InjectTextEditing(const std::string& utf8, int cursor);
// Committed text (UTF-8).
bool InjectTextInput(const std::string& utf8);
// A key of the keyboard pressed or released, named by its place as the system names keys ("Q",
// "Tab", "Left Shift", "Left"); false for a name the system does not know.
bool InjectKey(const std::string& keyName, bool down);
// The main window losing or gaining the keyboard focus.
bool InjectFocusChange(bool gained);
// A mouse button (1 left, 2 right, 3 middle) pressed or released at a point of the client area.
bool InjectMouseButton(int button, bool down, int x, int y);

}  // namespace plat
