#include "core/shell/mouse.h"

#include "3dlib/graphicsdevice.h"
#include "platform/clock.h"
#include "platform/window.h"

void CMouse::Init() {
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  m_x = m_curX = static_cast<int32_t>(device->Width() / 2);
  m_y = m_curY = static_cast<int32_t>(device->Height() / 2);
}

void CMouse::UpdateButton(uint32_t& state, uint8_t down, uint8_t wasDown, uint32_t& pressTime, uint32_t now, bool moved) {
  // Movement between two presses cancels a double click.
  if (moved) pressTime = now - m_doubleClickInterval;
  if (!down) {
    state = wasDown ? BUTTON_RELEASED : BUTTON_UP;
  } else if (wasDown) {
    state = BUTTON_HELD;
  } else if (now < pressTime + m_doubleClickInterval) {
    state = BUTTON_DOUBLECLICK;
    // A third press right after a double click starts a new click.
    pressTime = now - m_doubleClickInterval;
  } else {
    pressTime = now;
    state = BUTTON_PRESSED;
  }
}

uint8_t CMouse::NextSeen(uint8_t down, uint8_t wasDown, uint8_t& pending) {
  if (pending == 0) return down;
  --pending;
  return wasDown ? 0 : 1;
}

void CMouse::Latch(uint8_t& down, uint8_t& pending, uint8_t newDown) {
  if (newDown == down) return;
  down = newDown;
  // Two clicks' worth at most: a frame that long is not caught up click by click.
  constexpr uint8_t kMostPending = 4;
  pending = pending + 1 > kMostPending ? pending - 1 : pending + 1;
}

void CMouse::Update() {
  if (!m_active) return;
  m_dx = m_curX - m_x;
  m_dy = m_curY - m_y;
  m_x = m_curX;
  m_y = m_curY;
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
  m_leftPending = m_rightPending = 0;
}

void CMouse::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM) {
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
      Latch(m_leftDown, m_leftPending, 1);
      plat::Window().SetCapture(window);
      break;
    case WM_LBUTTONUP:
      Latch(m_leftDown, m_leftPending, 0);
      plat::Window().ReleaseCapture();
      break;
    case WM_RBUTTONDOWN: Latch(m_rightDown, m_rightPending, 1); break;
    case WM_RBUTTONUP: Latch(m_rightDown, m_rightPending, 0); break;
    case WM_MOUSEWHEEL: m_wheelAccumulator = GET_WHEEL_DELTA_WPARAM(wparam); break;
    default: break;
  }
}
