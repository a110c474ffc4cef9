#pragma once
// Turns backend-neutral input events into the Windows message stream that the window procedure
// expects. Kept apart from any backend so its rules can be tested on their own.
#include <deque>
#include <string>

#include "platform/wintypes.h"

namespace plat {

class InputMethod;

struct InputEvent {
  enum class Kind {
    KeyDown,
    KeyUp,
    Text,     // committed text, UTF-8
    Editing,  // the input method's composition in progress (text, UTF-8; empty when it is gone)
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
  int scanCode = 0;       // key events: the scan code of the key's place (bits 16-23 of the key data)
  bool repeat = false;    // key down: the key was already down
  bool alt = false, ctrl = false, shift = false;
  int x = 0, y = 0;    // mouse events: client coordinates; Moved: client origin on the desktop
  int button = 0;      // 1 left, 2 right, 3 middle
  int wheelSteps = 0;  // positive away from the user
  std::string text;    // Text, Editing
  int cursor = 0;      // Editing: the cursor, in characters of the composition
};

// Text and compositions become what the language object reads: committed text outside a
// composition is one WM_CHAR per byte in the process code page; a composition opens with
// WM_IME_STARTCOMPOSITION, each change of it is a WM_IME_COMPOSITION with GCS_COMPSTR and
// GCS_CURSORPOS, and it ends either with the committed text (GCS_RESULTSTR, then
// WM_IME_ENDCOMPOSITION) or by becoming empty (GCS_COMPSTR, then WM_IME_ENDCOMPOSITION). The input
// method object is given the composition or result before the messages are queued.
class MessageTranslator {
 public:
  MessageTranslator();
  explicit MessageTranslator(InputMethod& ime) : m_ime(ime) {}

  // Appends the messages of one event for the given window.
  void Translate(const InputEvent& event, HWND window, DWORD time, std::deque<MSG>& out);
  // Whether Shift, Ctrl or Alt was held at the last key event, or Tab is held (other keys: false).
  // Nothing counts as held once the window has lost the focus: the releases go to another window.
  bool IsKeyDown(WPARAM virtualKey) const;
  bool IsComposing() const { return m_composing; }
  // While on, committed text keeps its printable ASCII characters only and compositions are not
  // taken (the input method's alphanumeric mode, as near as the system's text input comes to it).
  void SetAlphanumeric(bool on) { m_alphanumeric = on; }
  bool IsAlphanumeric() const { return m_alphanumeric; }

 private:
  WPARAM MouseKeyFlags() const;
  void TranslateText(const InputEvent& event, HWND window, DWORD time, std::deque<MSG>& out);
  void TranslateEditing(const InputEvent& event, HWND window, DWORD time, std::deque<MSG>& out);
  void TranslateAlphanumeric(const InputEvent& event, HWND window, DWORD time, std::deque<MSG>& out);
  InputMethod& m_ime;
  bool m_left = false, m_right = false, m_middle = false;
  bool m_shift = false, m_ctrl = false, m_alt = false, m_tab = false;
  bool m_composing = false;
  bool m_alphanumeric = false;
  POINT m_last;
};

}  // namespace plat
