// The window manager's side of the client context's window notices: a window is told only while it
// exists. Given to the context before main, so every program of the client has them.
#include "context/shownvalues.h"
#include "context/windownotices.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

class WindowMgrNotices final : public IContextWindowNotices {
 public:
  void Tell(int windowId, int message, intptr_t a1) override {
    if (UIWindow* window = InstanceUIWindows()->FindWindowById(windowId)) {
      window->HandleMessage(nullptr, message, a1, 0, 0, 0);
    }
  }
  std::optional<int64_t> Ask(int windowId, int message, intptr_t a1) override {
    UIWindow* window = InstanceUIWindows()->FindWindowById(windowId);
    if (!window) return std::nullopt;
    return window->HandleMessage(nullptr, message, a1, 0, 0, 0);
  }
  void RefreshItemWindows() override {
    for (int id : {kWindowIdItem, kWindowIdShortCut, kWindowIdQuikSlot, kWindowIdBartermarket}) {
      Tell(id, contextwnd::kRefreshMessage, 0);
    }
    // Every change of the item lists comes through here: the windows that draw the counts redraw.
    NoteValueChanged(ShownValue::kItemCounts);
  }
  void RefreshManagerItemWindows() override { InstanceUIWindows()->RefreshItemWindows(); }
  void RefreshDataWindows() override {
    for (UIWindow* window : InstanceUIWindows()->Windows()) window->Invalidate();
  }
  void RedrawWindow(int windowId) override {
    if (UIWindow* window = InstanceUIWindows()->FindWindowById(windowId)) window->Invalidate();
  }
  void SetChatInputText(const char* text) override { InstanceUIWindows()->SetChatInputText(text); }
  void OpenWindow(int windowId) override { InstanceUIWindows()->CreateWindowById(windowId); }
  void CloseWindow(int windowId) override { InstanceUIWindows()->CloseWindowById(windowId); }
  bool IsWindowOpen(int windowId) override { return InstanceUIWindows()->FindWindowById(windowId) != nullptr; }
  void ShowMessageBox(const char* text, const char* caption, int width, int height) override {
    InstanceUIWindows()->MessageBox(text, UIMessageBox::kKindOk, 1, 0, 0, caption, width, height, 0);
  }
  void ManagerMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3) override {
    InstanceUIWindows()->OnManagerMessage(message, a1, a2, a3, 0);
  }
};

WindowMgrNotices g_managerNotices;
[[maybe_unused]] const bool g_given = (SetWindowFrameworkNotices(&g_managerNotices), true);

}  // namespace
