#pragma once
// Two icons near the top right: the mileage of a play-room service (window 267), which counts the
// current hour of play down by itself once a second and asks for the service when clicked, and the
// roulette icon (window 268), which asks the server to open the roulette.
#include <cstdint>
#include <string>

#include "ui/iconbuttonwnd.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIMileageWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMileage;
  static constexpr int32_t kMostPoints = 300;
  static constexpr int32_t kHourSeconds = 3600;
  static constexpr const char* kServiceName = "SUNLITROOM";

  void OnCreate(int width, int height) override;
  // a1 shown, a2 points, a3 seconds played in the hour, a4 background number.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnMouseHover(int x, int y) override;
  // Pressing and moving do nothing: the icon stays where it is.
  void OnLButtonDown(int, int) override {}
  void OnMouseMove(int, int) override {}
  void OnLButtonUp(int x, int y) override;

  // The timer as drawn: minutes and seconds left, or "-- : --" once the points are full.
  std::string TimerText() const;
  int32_t GetPoints() const { return m_points; }
  int32_t GetSecondsLeft() const { return m_secondsLeft; }
  const std::string& GetTooltip() const { return m_tooltip; }

 private:
  uint32_t m_lastStep = 0;
  int32_t m_points = 0;
  int32_t m_secondsLeft = 0;
  int32_t m_background = 1;
  std::string m_tooltip;
};

// Its button asks for the roulette unless the roulette window is open.
class UIOpenRoulletteWnd : public UIIconButtonWnd {
 public:
  static constexpr int kWindowId = kWindowIdOpenRoullette;
  static constexpr int32_t kButtonId = 175;
  static constexpr const char* kIconName = "basic_interface\\roullette\\RoulletteIcon.bmp";

  UIOpenRoulletteWnd() : UIIconButtonWnd(kIconName, kButtonId) {}

 protected:
  void Press() override;
};
