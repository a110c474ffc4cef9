#pragma once
// Puts text-input events into the system's event queue as a keyboard and an input method would, so
// that the window service's translation can be driven end to end (the SDL window service under the
// dummy video driver in tests). False when the event queue is not running.
#include <string>

namespace plat {

// An input method's composition in progress (UTF-8) with its cursor in characters; an empty text
// says the composition is gone.
bool InjectTextEditing(const std::string& utf8, int cursor);
// Committed text (UTF-8).
bool InjectTextInput(const std::string& utf8);

}  // namespace plat
