#pragma once
// The mouse state that the modes read once per frame.
#include <cstdint>

#include "platform/wintypes.h"

class CMouse {
 public:
  // Button states.
  enum : uint32_t { BUTTON_UP = 0, BUTTON_PRESSED = 1, BUTTON_HELD = 2, BUTTON_RELEASED = 3, BUTTON_DOUBLECLICK = 4 };

  virtual ~CMouse() = default;

  // Puts the current and previous position at the centre of the graphics device.
  void Init();
  // Takes the messages since the last call: position, movement, button states and wheel.
  void Update();
  void OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void ResetButtons();
  void SetX(int x) { m_x = m_curX = x; }
  void SetY(int y) { m_y = m_curY = y; }

  int GetXPos() const { return m_x; }
  int GetYPos() const { return m_y; }
  int GetXDelta() const { return m_dx; }
  int GetYDelta() const { return m_dy; }
  uint32_t GetLButton() const { return m_left; }
  uint32_t GetRButton() const { return m_right; }
  int GetWheel() const { return m_wheel; }
  uint8_t IsActive() const { return m_active; }
  void SetActive(uint8_t active) { m_active = active; }

 private:
  // Two clicks' worth at most: a frame that long is not caught up click by click.
  static constexpr uint8_t kMostPending = 4;
  // The presses and releases of one button that no frame has shown yet, each at the place its
  // message gives: a click is taken where it was made, even when the pointer moved on before the
  // frame that shows it (the system's pointer is then already elsewhere).
  struct PendingPresses {
    uint8_t count = 0;
    int32_t x[kMostPending] = {}, y[kMostPending] = {};
  };

  void UpdateButton(uint32_t& state, uint8_t down, uint8_t wasDown, uint32_t& pressTime, uint32_t now, bool moved);
  // The raw flag a frame sees: the next press or release latched since the last Update, else the
  // flag as it is. A click shorter than a frame is then seen as a press and, a frame later, a release.
  static uint8_t NextSeen(uint8_t down, uint8_t wasDown, PendingPresses& pending);
  static void Latch(uint8_t& down, PendingPresses& pending, uint8_t newDown, LPARAM place);

  int32_t m_x = 0, m_y = 0;
  int32_t m_dx = 0, m_dy = 0;
  uint32_t m_left = BUTTON_UP, m_right = BUTTON_UP;
  int32_t m_wheel = 0;
  int32_t m_curX = 0, m_curY = 0;
  int32_t m_wheelAccumulator = 0;
  uint8_t m_leftWasDown = 0, m_rightWasDown = 0;
  uint8_t m_leftDown = 0, m_rightDown = 0;
  // Presses and releases of each button since the last Update that it has not shown yet.
  PendingPresses m_leftPending, m_rightPending;
  uint32_t m_leftPressTime = 0, m_rightPressTime = 0;
  uint32_t m_doubleClickInterval = 500;
  uint8_t m_active = 1;
};
