#pragma once
// The navigation help (window 229): a fixed text about finding the way, opened from the navigation
// window and closed only by its close button (Enter and Esc do nothing). It holds nothing of the
// game; a second request while it is open makes no other.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UITextViewer;

class UINavigationHelpWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNavigationHelp;
  static constexpr int kMsgTitle = 2240;
  static constexpr int kMsgCloseTip = 2202;
  static constexpr int kLineWidth = 48;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UITextViewer* GetViewer() const { return m_viewer; }

 private:
  UITextViewer* m_viewer = nullptr;  // a child
};
