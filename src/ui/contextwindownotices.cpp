// The window manager's side of the client context's window notices: a window is told only while it
// exists. Given to the context before main, so every program of the client has them.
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
[[maybe_unused]] const bool g_given = (SetWindowFrameworkNotices(&g_managerNotices), true);

}  // namespace
