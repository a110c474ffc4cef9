#pragma once
// The framed window that almost every window derives from.
//
// Only the frame answer, the capture while pressed, the touch of its id in the activation order,
// Enter and Esc as its commands and the rectangle record on moves exist yet; dragging, the title
// bar and the saved layout are missing.
#include <cstdint>

#include "ui/uiwindow.h"

class UIFrameWnd : public UIWindow {
 public:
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
