#pragma once
// The attendance event (window 328): twenty day slots with each day's reward, the days already
// checked, the days left until the event ends, and today's slot blinking while today can still be
// checked. A click on that slot asks the server to check today (0x0AEF); the server's answer
// comes back as the window's set-up message.
#include <cstdint>
#include <ctime>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBmpTextButton;

class UICheckAttendanceWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdAttendance;
  static constexpr int kSlotCount = 20;
  static constexpr int kSlotColumns = 5;
  // The look of today's slot: the two blink phases and pressed.
  static constexpr int kLookBlinkA = 0, kLookBlinkB = 1, kLookPressed = 2;

  UICheckAttendanceWnd();
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnProcess() override;
  void CollectTextureDraws() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  // 34 (a1: the server's status, checked days x 10 + 1 when today is done) sets the days; 6 with 167
  // checks today, with 184 closes the window.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The slot under a point of the window, or -1 in the gaps and outside the grid.
  static int HitTestSlot(int x, int y);
  // Whole days from now to the end date's midnight (local time); 0 once less than a second is left.
  static int32_t DaysLeftUntil(int32_t endDate, std::time_t now);

  int32_t GetCheckedDays() const { return m_checkedDays; }
  bool CanCheck() const { return m_canCheck != 0; }
  int32_t GetDaysLeft() const { return m_daysLeft; }
  int32_t GetRewardDayCount() const { return m_rewardDayCount; }
  int GetSlotLook() const { return m_slotLook; }

 private:
  bool IsTodaysSlot(int slot) const { return m_canCheck && slot >= 0 && slot == m_checkedDays; }
  void DrawStatusText();
  void DrawSlots();

  int32_t m_rewardDayCount = 0;
  int32_t m_checkedDays = 0;
  uint8_t m_canCheck = 0;
  int32_t m_daysLeft = 0;
  int m_slotLook = kLookBlinkA;
  UIBmpTextButton* m_closeButton = nullptr;
};
