#include "windows/social/uientryqueuewnd.h"

#include "ui/uiwindowfactory.h"

int64_t UIEntryQueueWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message != kMsgRowPicked) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  m_pickedRow = static_cast<int32_t>(a2);
  Invalidate();
  return 0;
}

REGISTER_WINDOW(UIEntryQueueWnd::kWindowId, UIEntryQueueWnd);
