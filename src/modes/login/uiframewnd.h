#pragma once
// The framed window that almost every window derives from.
//
// Minimal form: it answers as a frame, takes the capture while pressed, touches its id in the
// activation order, turns Enter and Esc into its commands and records its rectangle when it moves;
// it is not dragged yet.
#include <cstdint>

#include "ui/uiwindow.h"

class UIFrameWnd : public UIWindow {
 public:
  // The button command (the a1 of message 6) that a window receives for a command.
  static constexpr int kMessageCommand = 6;

  explicit UIFrameWnd(uint8_t renderMode = kSurfaceMode) : UIWindow(renderMode) {}

  bool IsFrameWindow() override { return true; }
  void Move(int x, int y) override;
  void Resize(int width, int height) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  // Enter (0) and Esc (1) become message 6 with the window's Enter and Esc command ids.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int32_t GetWindowKind() override { return 1; }

  int32_t m_enterCommandId = 0;
  int32_t m_escCommandId = 0;
};
