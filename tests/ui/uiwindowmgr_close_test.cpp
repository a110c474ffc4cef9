// Closing windows by id and finding them: the per-id steps, the remembered rectangles, and the
// packets some closes send.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/shell/messagenumbers.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/scripted_server.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "ui/windowparts.h"

namespace {

using kestest::FakeWindow;

class ClosingWindows : public kestest::UiHarness {
 protected:
  void Fake(int id) {
    const std::string name = std::to_string(id);
    makers.Set(id, [this, name] { return new FakeWindow(name, &log); });
  }
  UIWindow* Open(int id) {
    Fake(id);
    return Manager().CreateWindowById(id);
  }
  bool Queued(UIWindow* w) const {
    const auto& q = InstanceUIWindowMgr()->PendingDeletes();
    return std::find(q.begin(), q.end(), w) != q.end();
  }
  kestest::ScopedWindowMakers makers;
};

TEST_F(ClosingWindows, ClosingTheItemDescriptionClosesItsComparisonToo) {
  UIWindow* description = Open(12);
  UIWindow* comparison = Open(234);
  ASSERT_NE(description, nullptr);
  ASSERT_NE(comparison, nullptr);
  EXPECT_TRUE(Manager().CloseWindowById(12));
  EXPECT_TRUE(Queued(description));
  EXPECT_TRUE(Queued(comparison));
  EXPECT_EQ(Manager().FindWindowById(12), nullptr);
  EXPECT_EQ(Manager().FindWindowById(234), nullptr);
  Frame();
  EXPECT_TRUE(log.Has("12 Destroyed"));
  EXPECT_TRUE(log.Has("234 Destroyed"));
}

TEST_F(ClosingWindows, TheComparisonClosesTheDescriptionWithoutLooping) {
  Open(12);
  Open(234);
  EXPECT_TRUE(Manager().CloseWindowById(234));
  EXPECT_EQ(Manager().PendingDeletes().size(), 2u);
}

TEST_F(ClosingWindows, SomeIdsAnswerFalseAlthoughTheirWindowGoes) {
  UIWindow* list = Open(79);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(Manager().CloseWindowById(79));
  EXPECT_TRUE(Queued(list));
  EXPECT_EQ(Manager().FindWindowById(79), nullptr);
}

TEST_F(ClosingWindows, ThePartyWindowOf207AnswersTrueWithNothingOpen) {
  EXPECT_TRUE(Manager().CloseWindowById(207));
  EXPECT_FALSE(Manager().CloseWindowById(53));
  UIWindow* party = Open(207);
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(Manager().FindWindowById(53), nullptr);  // 53 is reached through its member only in map
  EXPECT_TRUE(Manager().CloseWindowById(207));
  EXPECT_TRUE(Queued(party));
}

TEST_F(ClosingWindows, TheGuildIdClosesWhicheverTabIsOpen) {
  EXPECT_FALSE(Manager().CloseWindowById(59));
  UIWindow* members = Open(61);
  EXPECT_TRUE(Manager().CloseWindowById(59));
  EXPECT_TRUE(Queued(members));
}

TEST_F(ClosingWindows, DuringAModalBoxACloseAnswersFalseButRemembersTheRectangle) {
  UIWindow* w = Open(38);
  ASSERT_NE(w, nullptr);
  w->Move(17, 23);
  FakeWindow* box = AddWindow("box", 0, 0, 10, 10);
  Manager().BeginModal(box);
  EXPECT_FALSE(Manager().CloseWindowById(38));
  EXPECT_EQ(Manager().FindWindowById(38), w);
  ASSERT_EQ(Manager().ClosedWindowRects().count(38), 1u);
  const UIWindowRect& r = Manager().ClosedWindowRects().at(38);
  EXPECT_EQ(r.x, 17);
  EXPECT_EQ(r.y, 23);
  EXPECT_EQ(r.width, 280);
  EXPECT_EQ(r.height, 180);
  Manager().EndModal();
  EXPECT_TRUE(Manager().CloseWindowById(38));
}

TEST_F(ClosingWindows, AClosedIdCanBeOpenedAgainAtOnce) {
  UIWindow* old = Open(38);
  Manager().CloseWindowById(38);
  UIWindow* fresh = Manager().CreateWindowById(38);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  EXPECT_TRUE(Queued(old));
}

TEST_F(ClosingWindows, ClosingForgetsTheIdInTheActivationOrder) {
  Open(38);
  ASSERT_EQ(Manager().GetActivationOrder().front(), 38);
  Manager().CloseWindowById(38);
  EXPECT_TRUE(std::find(Manager().GetActivationOrder().begin(), Manager().GetActivationOrder().end(), 38) ==
              Manager().GetActivationOrder().end());
}

// A window's close button closes it on that button's command alone, through the manager's steps.
TEST_F(ClosingWindows, ACloseButtonClosesItsWindowOnItsOwnCommandOnly) {
  constexpr int kButton = 91;
  UIWindow* window = Open(38);
  ASSERT_NE(window, nullptr);
  const struct {
    int message;
    intptr_t a1;
  } others[] = {{kWndMsgCommand, kButton + 1}, {kWndMsgCommand, 0}, {kWndMsgRefreshData, kButton}};
  for (const auto& other : others) {
    EXPECT_FALSE(wndparts::ClosedByButton(other.message, other.a1, kButton, 38)) << other.message << " " << other.a1;
    EXPECT_EQ(Manager().FindWindowById(38), window);
  }
  EXPECT_TRUE(wndparts::ClosedByButton(kWndMsgCommand, kButton, kButton, 38));
  EXPECT_TRUE(Queued(window));
  EXPECT_EQ(Manager().FindWindowById(38), nullptr);
  // Nothing open: the command is still the button's, and nothing breaks.
  EXPECT_TRUE(wndparts::ClosedByButton(kWndMsgCommand, kButton, kButton, 38));
}

TEST_F(ClosingWindows, FindingNoIdOutsidePlaybackAnswersNull) {
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNone), nullptr);
}

TEST_F(ClosingWindows, ResetMembersForgetsEveryWindowButTheMacroDetector) {
  Open(38);
  UIWindow* detector = Open(kWindowIdMacroDetector);
  ASSERT_NE(detector, nullptr);
  Manager().RemoveAllWindowsExceptChat();  // no chat window: everything goes
  EXPECT_EQ(Manager().FindWindowById(38), nullptr);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMacroDetector), nullptr);  // deleted with the rest
}

// The id-only packets, received by a server on 127.0.0.1.
struct ClosePacket {
  int id;
  uint8_t low;
  uint8_t high;
};

class ClosePackets : public ClosingWindows, public ::testing::WithParamInterface<ClosePacket> {};

TEST_P(ClosePackets, GoToTheServer) {
  const ClosePacket& p = GetParam();
  kestest::ScriptedServer server;
  server.Expect({p.low, p.high}).ExpectNothing(100);
  ASSERT_TRUE(server.Start());
  CKesConnection* connection = InstanceCKesConnection();
  ASSERT_TRUE(connection->Connect(server.Address()));
  Open(p.id);
  Manager().CloseWindowById(p.id);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (connection->SendQueueSize() > 0 && std::chrono::steady_clock::now() < until) {
    connection->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  connection->Disconnect();
}

INSTANTIATE_TEST_SUITE_P(Ids, ClosePackets,
                         ::testing::Values(ClosePacket{264, 0x03, 0x0A}, ClosePacket{269, 0x1D, 0x0A},
                                           ClosePacket{318, 0x4A, 0x08}));

TEST_F(ClosingWindows, ClosingTheMailComposeGivesTheAttachmentsBack) {
  kestest::ScopedClientContext context;
  CItemRecord item;
  item.m_index = 7;
  item.m_count = 3;
  item.SetItemNumber(501);
  context->AddMailAttachment(item);
  ASSERT_EQ(context->CountMailAttachments(), 1);
  Open(kWindowIdMailCompose);
  EXPECT_TRUE(Manager().CloseWindowById(kWindowIdMailCompose));
  EXPECT_EQ(context->CountMailAttachments(), 0);
  CItemRecord back;
  context->GetInventoryItem(back, 7);
  EXPECT_EQ(back.m_count, 3);
}

}  // namespace

namespace {

// A window kept in two slots, or replaced in one, is forgotten in every slot that still names it
// when it is deleted, and only there.
class KeptSlots : public kestest::UiHarness {};

TEST_F(KeptSlots, ADeletedWindowLeavesEverySlotThatStillNamesIt) {
  UIWindowMgr& manager = Manager();
  auto* shared = new UIWindow();
  auto* other = new UIWindow();
  manager.SetKept(kWindowIdMenu, shared);
  manager.SetKept(kWindowIdChatRoom, shared);
  manager.SetKept(kWindowIdChatRoomChange, other);
  manager.SetKept(kWindowIdChatRoom, other);  // replaced in one of its two slots
  delete shared;
  EXPECT_EQ(manager.GetKeptWindow(kWindowIdMenu), nullptr);
  EXPECT_EQ(manager.GetKeptWindow(kWindowIdChatRoom), other);
  EXPECT_EQ(manager.GetKeptWindow(kWindowIdChatRoomChange), other);
  manager.SetKept(kWindowIdChatRoomChange, nullptr);
  delete other;
  EXPECT_EQ(manager.GetKeptWindow(kWindowIdChatRoom), nullptr);
  // A window kept again after it left its slots is found again.
  auto* again = new UIWindow();
  manager.SetKept(kWindowIdMenu, again);
  manager.SetKept(kWindowIdMenu, nullptr);
  manager.SetKept(kWindowIdMenu, again);
  delete again;
  EXPECT_EQ(manager.GetKeptWindow(kWindowIdMenu), nullptr);
}

}  // namespace
