#include "windows/social/uientryqueuestandbywnd.h"

#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"

namespace {

// Where the window stands on the 640 x 480 design screen, kept centred on larger screens.
constexpr int kDesignX = 185;
constexpr int kDesignY = 180;

void PlaceStandBy(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.width = UIEntryQueueStandByWnd::kWidth;
  layout.height = UIEntryQueueStandByWnd::kHeight;
  layout.x = mgr.CenterX(kDesignX);
  layout.y = mgr.CenterY(kDesignY);
}

}  // namespace

void UIEntryQueueStandByWnd::SetStatus(const std::string& queueName, int32_t requiredPlayers, int32_t waitingNumber) {
  m_queueName = queueName;
  m_requiredPlayers = requiredPlayers;
  m_waitingNumber = waitingNumber;
  Invalidate();
}

REGISTER_WINDOW(UIEntryQueueStandByWnd::kWindowId, UIEntryQueueStandByWnd);
WINDOW_MADE(UIEntryQueueStandByWnd::kWindowId, PlaceStandBy);
