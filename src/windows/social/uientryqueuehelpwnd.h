#pragma once
// The help page of the entry queue (window 211), opened from the entry list's help button: how
// applying for a battlefield works, in nine lines.
#include <cstdint>

#include "ui/windowids.h"
#include "windows/social/entryqueueviewer.h"

class UIEntryQueueHelpWnd : public UIEntryQueueFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEntryQueueHelp;
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 280;
  static constexpr int32_t kCmdClose = 0;
  static constexpr int kMsgCaption = 2125;

  UIEntryQueueHelpWnd() : UIEntryQueueFrameWnd(kMsgCaption) {}
  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};
