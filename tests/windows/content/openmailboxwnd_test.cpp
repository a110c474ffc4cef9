// The mail icon: its button's command toggles the mailbox, except while an item is refined, when a
// red line refuses and nothing opens; other commands do nothing.
#include "windows/content/openmailboxwnd.h"

#include <gtest/gtest.h>

#include <string>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/uibutton.h"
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

TEST_F(MailIcon, ItsOneButtonCarriesTheToggleCommand) {
  UIOpenMailBoxWnd icon;
  icon.OnCreate(43, 43);
  ASSERT_EQ(icon.GetChildren().size(), 1u);
  auto* button = dynamic_cast<UIBitmapButton*>(icon.GetChildren().front());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetId(), UIOpenMailBoxWnd::kButtonId);
}

TEST_F(MailIcon, TogglesTheMailboxUnlessRefiningIsOpen) {
  UIOpenMailBoxWnd icon;
  struct Case {
    int command;
    bool refining;
    bool inboxAfter;
    size_t chatLines;
  };
  // Opened, left alone by another command, closed again, then refused twice while refining is open.
  const Case cases[] = {{UIOpenMailBoxWnd::kButtonId, false, true, 0},
                        {UIOpenMailBoxWnd::kButtonId + 1, false, true, 0},
                        {UIOpenMailBoxWnd::kButtonId, false, false, 0},
                        {UIOpenMailBoxWnd::kButtonId, true, false, 1},
                        {UIOpenMailBoxWnd::kButtonId, true, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + " " + std::to_string(c.refining));
    if (c.refining && !Manager().GetOpenWindow(kWindowIdRefining)) {
      AddWindowOfId(kWindowIdRefining, "refining", 0, 0, 50, 50);
    }
    icon.HandleMessage(nullptr, kWndMsgCommand, c.command, 0, 0, 0);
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
