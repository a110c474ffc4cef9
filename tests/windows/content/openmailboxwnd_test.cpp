// The mail icon: a release toggles the mailbox, except while an item is refined, when a red line
// refuses and nothing opens.
#include "windows/content/openmailboxwnd.h"

#include <gtest/gtest.h>

#include <string>

#include "data/msgstringtable.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

class MailIcon : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    SetMsgStringForTest(UIOpenMailBoxWnd::kMsgNoMailWhileRefining, "not while refining");
    makers.Set(kWindowIdMailInbox, [] { return new UIWindow(); });
  }
  void TearDown() override {
    SetMsgStringForTest(UIOpenMailBoxWnd::kMsgNoMailWhileRefining, nullptr);
    UiHarness::TearDown();
  }
  kestest::ScopedWindowMakers makers;
};

TEST_F(MailIcon, TogglesTheMailboxUnlessRefiningIsOpen) {
  UIOpenMailBoxWnd icon;
  struct Case {
    bool refining;
    bool inboxAfter;
    size_t chatLines;
  };
  // Opened, closed again, then refused twice while refining is open.
  const Case cases[] = {{false, true, 0}, {false, false, 0}, {true, false, 1}, {true, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.refining) + " " + std::to_string(c.inboxAfter));
    if (c.refining && !Manager().GetOpenWindow(kWindowIdRefining)) {
      AddWindowOfId(kWindowIdRefining, "refining", 0, 0, 50, 50);
    }
    icon.OnLButtonUp(1, 1);
    Frame();
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMailInbox) != nullptr, c.inboxAfter);
    ASSERT_EQ(Manager().ChatLines().size(), c.chatLines);
    if (c.chatLines) {
      EXPECT_EQ(Manager().ChatLines().back(), "not while refining");
      EXPECT_EQ(Manager().ChatLineColors().back(), UIOpenMailBoxWnd::kRefusalColour);
    }
  }
}

}  // namespace
