#include "platform/input_translate.h"

#include "platform/codepage.h"
#include "platform/ime.h"

namespace plat {

namespace {

void Push(std::deque<MSG>& out, HWND window, UINT message, WPARAM wparam, LPARAM lparam, DWORD time, POINT pt) {
  MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wparam;
  msg.lParam = lparam;
  msg.time = time;
  msg.pt = pt;
  out.push_back(msg);
}

// The character that translating a key-down produces for keys that type no text of their own.
int ControlCharacter(const InputEvent& e) {
  switch (e.virtualKey) {
    case VK_RETURN: return 0x0D;
    case VK_BACK: return 0x08;
    case VK_ESCAPE: return 0x1B;
    case VK_TAB: return 0x09;
    default: break;
  }
  if (e.ctrl && !e.alt && e.virtualKey >= 'A' && e.virtualKey <= 'Z') return static_cast<int>(e.virtualKey - 'A' + 1);
  return 0;
}

}  // namespace

MessageTranslator::MessageTranslator() : m_ime(Ime()) {}

bool MessageTranslator::IsKeyDown(WPARAM virtualKey) const {
  switch (virtualKey) {
    case VK_SHIFT: return m_shift;
    case VK_CONTROL: return m_ctrl;
    case VK_MENU: return m_alt;
    case VK_TAB: return m_tab;
    default: return false;
  }
}

void MessageTranslator::TranslateText(const InputEvent& e, HWND window, DWORD time, std::deque<MSG>& out) {
  if (m_composing) {
    m_ime.SetResult(e.text);
    m_ime.SetComposition(std::string(), 0);
    m_composing = false;
    Push(out, window, WM_IME_COMPOSITION, 0, GCS_RESULTSTR, time, m_last);
    Push(out, window, WM_IME_ENDCOMPOSITION, 0, 0, time, m_last);
    return;
  }
  std::string bytes;
  ConvertCodePage(e.text, 65001, ProcessCodePage().Number(), bytes);
  for (char c : bytes) Push(out, window, WM_CHAR, static_cast<unsigned char>(c), 1, time, m_last);
}

void MessageTranslator::TranslateEditing(const InputEvent& e, HWND window, DWORD time, std::deque<MSG>& out) {
  if (e.text.empty()) {
    if (!m_composing) return;
    m_ime.SetComposition(std::string(), 0);
    m_composing = false;
    Push(out, window, WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS, time, m_last);
    Push(out, window, WM_IME_ENDCOMPOSITION, 0, 0, time, m_last);
    return;
  }
  if (!m_composing) {
    m_composing = true;
    Push(out, window, WM_IME_STARTCOMPOSITION, 0, 0, time, m_last);
  }
  m_ime.SetComposition(e.text, e.cursor);
  Push(out, window, WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS, time, m_last);
}

WPARAM MessageTranslator::MouseKeyFlags() const {
  WPARAM flags = 0;
  if (m_left) flags |= MK_LBUTTON;
  if (m_right) flags |= MK_RBUTTON;
  if (m_middle) flags |= MK_MBUTTON;
  if (m_shift) flags |= MK_SHIFT;
  if (m_ctrl) flags |= MK_CONTROL;
  return flags;
}

void MessageTranslator::Translate(const InputEvent& e, HWND window, DWORD time, std::deque<MSG>& out) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp: {
      m_shift = e.shift;
      m_ctrl = e.ctrl;
      m_alt = e.alt;
      if (e.virtualKey == 0) return;
      bool down = e.kind == K::KeyDown;
      if (e.virtualKey == VK_TAB) m_tab = down;
      // Print Screen reaches the client as a key-up only (the system keeps the press for itself), so
      // one press is one screenshot.
      if (down && e.virtualKey == VK_SNAPSHOT) return;
      // Alt held (or Alt itself, or F10) makes a system key, as the menu keys of a window are.
      bool system = e.alt || e.virtualKey == VK_MENU || e.virtualKey == VK_F10;
      LPARAM lparam = 1;  // repeat count
      lparam |= static_cast<LPARAM>(e.scanCode & 0xFF) << 16;
      if (e.extended) lparam |= KF_EXTENDED_BIT;
      if (e.alt) lparam |= KF_ALTDOWN_BIT;
      if (!down || e.repeat) lparam |= KF_REPEAT_BIT;
      if (!down) lparam |= KF_UP_BIT;
      UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
      Push(out, window, message, e.virtualKey, lparam, time, m_last);
      if (down) {
        if (int ch = ControlCharacter(e)) Push(out, window, system ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(ch), lparam, time, m_last);
      }
      return;
    }
    case K::Text:
    case K::Editing:
      if (m_alphanumeric) {
        TranslateAlphanumeric(e, window, time, out);
        return;
      }
      if (e.kind == K::Text) TranslateText(e, window, time, out);
      else TranslateEditing(e, window, time, out);
      return;
    case K::MouseMove:
      m_last = {e.x, e.y};
      Push(out, window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), time, m_last);
      Push(out, window, WM_MOUSEMOVE, MouseKeyFlags(), MAKELPARAM(e.x, e.y), time, m_last);
      return;
    case K::ButtonDown:
    case K::ButtonUp: {
      bool down = e.kind == K::ButtonDown;
      m_last = {e.x, e.y};
      UINT message = 0;
      if (e.button == 1) {
        m_left = down;
        message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
      } else if (e.button == 2) {
        m_right = down;
        message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
      } else if (e.button == 3) {
        m_middle = down;
        message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
      }
      if (message) Push(out, window, message, MouseKeyFlags(), MAKELPARAM(e.x, e.y), time, m_last);
      return;
    }
    case K::Wheel: {
      if (e.wheelSteps == 0) return;
      WPARAM wparam = MAKEWPARAM(static_cast<int>(MouseKeyFlags()), e.wheelSteps * WHEEL_DELTA);
      Push(out, window, WM_MOUSEWHEEL, wparam, MAKELPARAM(m_last.x, m_last.y), time, m_last);
      return;
    }
    case K::FocusGained:
      Push(out, window, WM_ACTIVATEAPP, 1, 0, time, m_last);
      Push(out, window, WM_NCACTIVATE, 1, 0, time, m_last);
      Push(out, window, WM_ACTIVATE, WA_ACTIVE, 0, time, m_last);
      Push(out, window, WM_SETFOCUS, 0, 0, time, m_last);
      return;
    case K::FocusLost:
      // Buttons and keys held while the focus leaves are released from the client's point of view:
      // their releases go to the window that has the focus now.
      m_left = m_right = m_middle = false;
      m_shift = m_ctrl = m_alt = m_tab = false;
      Push(out, window, WM_NCACTIVATE, 0, 0, time, m_last);
      Push(out, window, WM_ACTIVATE, WA_INACTIVE, 0, time, m_last);
      Push(out, window, WM_ACTIVATEAPP, 0, 0, time, m_last);
      Push(out, window, WM_KILLFOCUS, 0, 0, time, m_last);
      return;
    case K::Moved:
      Push(out, window, WM_MOVE, 0, MAKELPARAM(e.x, e.y), time, m_last);
      return;
    case K::Exposed:
      Push(out, window, WM_PAINT, 0, 0, time, m_last);
      return;
    case K::Close:
      Push(out, window, WM_CLOSE, 0, 0, time, m_last);
      return;
  }
}

void MessageTranslator::TranslateAlphanumeric(const InputEvent& e, HWND window, DWORD time, std::deque<MSG>& out) {
  // A composition in progress ends without a result; no new one starts.
  if (m_composing) {
    InputEvent ended = e;
    ended.kind = InputEvent::Kind::Editing;
    ended.text.clear();
    TranslateEditing(ended, window, time, out);
  }
  if (e.kind != InputEvent::Kind::Text) return;
  // Letters, digits and signs only: what the input method types in its direct mode.
  InputEvent plain = e;
  plain.text.clear();
  for (char c : e.text) {
    if (c >= 0x20 && c < 0x7F) plain.text += c;
  }
  if (!plain.text.empty()) TranslateText(plain, window, time, out);
}

}  // namespace plat
