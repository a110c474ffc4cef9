#pragma once
// The camera's distance, rotation and latitude in three red lines (window 289), shown while the
// server's camera-information switch is on. It takes no input: a click reaches the world below.
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

struct UICameraValues;

class UIViewCameraInfoWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdViewCameraInfo;
  static constexpr uint32_t kTextColour = 0x0000FF;  // red in 0x00BBGGRR

  bool IsClickThrough() override { return true; }
  void OnCreate(int, int) override {}
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }

  // The three lines the window draws for the values, top to bottom.
  static std::string RangeLine(const UICameraValues& values);
  static std::string RotationLine(const UICameraValues& values);
  static std::string LatitudeLine(const UICameraValues& values);
};
