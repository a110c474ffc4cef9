// The context's window notices as the window framework gives them: an open window is told, a
// window that is not open is skipped.
#include "context/windownotices.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/platform_fixture.h"
#include "support/window_makers.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"

namespace {

// A window id that opens a window (its class is the test's own while the test runs).
constexpr int kRecordingWndId = 38;

class RecordingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    messages.push_back({message, a1});
    return 0;
  }
  std::vector<std::pair<int, intptr_t>> messages;
};

using WindowNoticesTest = kestest::PlatformTest;

TEST_F(WindowNoticesTest, AnOpenWindowIsToldAndAClosedOneSkipped) {
  kestest::ScopedWindowMakers makers;
  makers.Set(kRecordingWndId, [] { return new RecordingWindow(); });
  ContextWindowNotices().Tell(kRecordingWndId, contextwnd::kRefreshMessage, 0);  // not open: nothing to reach
  auto* window = dynamic_cast<RecordingWindow*>(InstanceUIWindowMgr()->CreateWindowById(kRecordingWndId));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->messages.empty());

  ContextWindowNotices().Tell(kRecordingWndId, contextwnd::kRefreshMessage, 7);
  ASSERT_EQ(window->messages.size(), 1u);
  EXPECT_EQ(window->messages[0], (std::pair<int, intptr_t>{contextwnd::kRefreshMessage, 7}));

  InstanceUIWindowMgr()->CloseWindowById(kRecordingWndId);
  ContextWindowNotices().Tell(kRecordingWndId, contextwnd::kRefreshMessage, 0);
  EXPECT_EQ(InstanceUIWindowMgr()->FindWindowById(kRecordingWndId), nullptr);
  InstanceUIWindowMgr()->RemoveAllWindows();
}

TEST_F(WindowNoticesTest, TheChatInputTextReachesTheWindowManager) {
  ContextWindowNotices().SetChatInputText("/invite ");
  EXPECT_EQ(InstanceUIWindowMgr()->GetChatInputText(), "/invite ");
}

}  // namespace
