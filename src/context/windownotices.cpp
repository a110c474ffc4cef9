#include "context/windownotices.h"

#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

class WindowMgrNotices final : public IContextWindowNotices {
 public:
  void Tell(int windowId, int message, intptr_t a1) override {
    if (UIWindow* window = InstanceUIWindowMgr()->FindWindowById(windowId)) {
      window->HandleMessage(nullptr, message, a1, 0, 0, 0);
    }
  }
  void RefreshItemWindows() override {
    for (int id :
         {contextwnd::kItemWnd, contextwnd::kShortCutWnd, contextwnd::kQuickSlotWnd, contextwnd::kItemListWnd334}) {
      Tell(id, contextwnd::kRefreshMessage, 0);
    }
  }
  void RefreshDataWindows() override {
    for (UIWindow* window : InstanceUIWindowMgr()->Windows()) window->Invalidate();
  }
  void SetChatInputText(const char* text) override { InstanceUIWindowMgr()->SetChatInputText(text); }
};

WindowMgrNotices g_managerNotices;
IContextWindowNotices* g_notices = &g_managerNotices;

}  // namespace

IContextWindowNotices& ContextWindowNotices() { return *g_notices; }

void SetContextWindowNotices(IContextWindowNotices* notices) { g_notices = notices ? notices : &g_managerNotices; }
