#pragma once
// Turns backend-neutral input events into the Windows message stream that the window procedure
// expects. Kept apart from any backend so its rules can be tested on their own.
#include <deque>
#include <string>

#include "platform/wintypes.h"

namespace plat {

struct InputEvent {
  enum class Kind {
    KeyDown,
    KeyUp,
    Text,  // committed text, UTF-8
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
    FocusGained,
    FocusLost,
    Moved,
    Exposed,
    Close,
  };
  Kind kind = Kind::MouseMove;
  WPARAM virtualKey = 0;  // key events
  bool extended = false;  // key events: the extended-key bit
  bool repeat = false;    // key down: the key was already down
  bool alt = false, ctrl = false, shift = false;
  int x = 0, y = 0;    // mouse events: client coordinates; Moved: client origin on the desktop
  int button = 0;      // 1 left, 2 right, 3 middle
  int wheelSteps = 0;  // positive away from the user
  std::string text;    // Text
};

class MessageTranslator {
 public:
  // Appends the messages of one event for the given window.
  void Translate(const InputEvent& event, HWND window, DWORD time, std::deque<MSG>& out);

 private:
  WPARAM MouseKeyFlags() const;
  bool m_left = false, m_right = false, m_middle = false;
  bool m_shift = false, m_ctrl = false;
  POINT m_last;
};

}  // namespace plat
