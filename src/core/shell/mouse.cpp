#include "core/shell/mouse.h"

#include "core/shell/shelldisplay.h"
#include "platform/clock.h"
#include "platform/tickelapsed.h"
#include "platform/window.h"

void CMouse::Init() {
  int width = 0, height = 0;
  ShellDisplay().DeviceSize(width, height);
  m_x = m_curX = width / 2;
  m_y = m_curY = height / 2;
}

void CMouse::UpdateButton(uint32_t& state, uint8_t down, uint8_t wasDown, uint32_t& pressTime, uint32_t now, bool moved) {
  // Movement between two presses cancels a double click.
  if (moved) pressTime = now - m_doubleClickInterval;
  if (!down) {
    state = wasDown ? BUTTON_RELEASED : BUTTON_UP;
  } else if (wasDown) {
    state = BUTTON_HELD;
  } else if (ElapsedMs(pressTime, now) < m_doubleClickInterval) {
    state = BUTTON_DOUBLECLICK;
    // A third press right after a double click starts a new click.
    pressTime = now - m_doubleClickInterval;
  } else {
    pressTime = now;
    state = BUTTON_PRESSED;
  }
}

uint8_t CMouse::NextSeen(uint8_t down, uint8_t wasDown, PendingPresses& pending) {
  if (pending.count == 0) return down;
  --pending.count;
  for (uint8_t i = 0; i < pending.count; ++i) {
    pending.x[i] = pending.x[i + 1];
    pending.y[i] = pending.y[i + 1];
  }
  return wasDown ? 0 : 1;
}

void CMouse::Latch(uint8_t& down, PendingPresses& pending, uint8_t newDown, LPARAM place) {
  if (newDown == down) return;
  down = newDown;
  // Past the bound the newest change undoes the one before it, which no frame has shown.
  if (pending.count >= kMostPending) {
    --pending.count;
    return;
  }
  pending.x[pending.count] = GET_X_LPARAM(place);
  pending.y[pending.count] = GET_Y_LPARAM(place);
  ++pending.count;
}

void CMouse::Update() {
  if (!m_active) return;
  // A frame that shows a press or release made earlier shows it where it was made; the pointer's
  // later moves come in the frames after it.
  int32_t x = m_curX, y = m_curY;
  if (m_leftPending.count > 0) {
    x = m_leftPending.x[0];
    y = m_leftPending.y[0];
  } else if (m_rightPending.count > 0) {
    x = m_rightPending.x[0];
    y = m_rightPending.y[0];
  }
  m_dx = x - m_x;
  m_dy = y - m_y;
  m_x = x;
  m_y = y;
  uint32_t now = timeGetTime();
  bool moved = m_dx != 0 || m_dy != 0;
  const uint8_t left = NextSeen(m_leftDown, m_leftWasDown, m_leftPending);
  const uint8_t right = NextSeen(m_rightDown, m_rightWasDown, m_rightPending);
  UpdateButton(m_left, left, m_leftWasDown, m_leftPressTime, now, moved);
  UpdateButton(m_right, right, m_rightWasDown, m_rightPressTime, now, moved);
  m_wheel = m_wheelAccumulator;
  m_wheelAccumulator = 0;
  m_leftWasDown = left;
  m_rightWasDown = right;
}

void CMouse::ResetButtons() {
  m_left = m_right = BUTTON_UP;
  m_leftDown = m_rightDown = 0;
  m_leftWasDown = m_rightWasDown = 0;
  m_leftPending = m_rightPending = PendingPresses();
}

void CMouse::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (m_active != 1) {
    ResetButtons();
    m_active = 1;
  }
  switch (message) {
    case WM_MOUSEMOVE: {
      // The position is read from the system, not from the message.
      POINT p = plat::Window().GetCursorPos();
      m_curX = p.x;
      m_curY = p.y;
      break;
    }
    case WM_LBUTTONDOWN:
      Latch(m_leftDown, m_leftPending, 1, lparam);
      plat::Window().SetCapture(window);
      break;
    case WM_LBUTTONUP:
      Latch(m_leftDown, m_leftPending, 0, lparam);
      plat::Window().ReleaseCapture();
      break;
    case WM_RBUTTONDOWN: Latch(m_rightDown, m_rightPending, 1, lparam); break;
    case WM_RBUTTONUP: Latch(m_rightDown, m_rightPending, 0, lparam); break;
    case WM_MOUSEWHEEL: m_wheelAccumulator = GET_WHEEL_DELTA_WPARAM(wparam); break;
    default: break;
  }
}
