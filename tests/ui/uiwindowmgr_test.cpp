// The window manager's lists and lifecycle, through the frames of the test harness.
#include "ui/uiwindowmgr.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "support/ui_harness.h"
#include "ui/controls/balloontext.h"
#include "ui/minipartybase.h"
#include "ui/windowids.h"
#include "windows/social/minipartywnd.h"

namespace {

using kestest::FakeFrameWindow;
using kestest::FakeWindow;

class WindowManager : public kestest::UiHarness {
 protected:
  void TearDown() override {
    CClientContext* context = InstanceCClientContext();
    context->m_party.ClearMiniPartyList();
    context->m_party.m_partyList.clear();
    context->m_rectTracking = 0;
    context->m_memorialWndPosFlag = 0;
    UiHarness::TearDown();
  }
  // The top-level list as window ids.
  std::vector<int32_t> Ids() { return Manager().GetWindowIds(); }
  // The party list holds these accounts.
  static void SetParty(std::initializer_list<int32_t> accounts) {
    auto& party = InstanceCClientContext()->m_party.m_partyList;
    party.clear();
    for (int32_t account : accounts) {
      CPartyMemberRecord member;
      member.m_isValid = 1;
      member.m_accountId = account;
      party.push_back(member);
    }
  }
};

TEST_F(WindowManager, ClickingAFramedWindowRaisesItUnlessTheWorldMapIsOpen) {
  AddWindowOfId<FakeFrameWindow>(5, "lower", 0, 0, 100, 100);
  AddWindowOfId(6, "upper", 200, 0, 100, 100);
  Click(10, 10);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 5}));
  AddWindowOfId(kWindowIdKsMap, "world map", 400, 400, 50, 50);
  UIWindow* navigation = Manager().CreateWindowById(kWindowIdNavigationV4);
  ASSERT_NE(navigation, nullptr);
  navigation->Move(300, 200);  // clear of the click below
  AddWindowOfId(9, "late", 600, 0, 10, 10);
  // With the world map open only the navigation window goes up.
  Manager().BringToFront(Manager().FindWindowById(6));
  Manager().BringToFront(Manager().FindWindowById(kWindowIdKsMap));
  Click(10, 10);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 5, kWindowIdKsMap, kWindowIdNavigationV4, 9}));
  Manager().BringToFront(navigation);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 5, kWindowIdKsMap, 9, kWindowIdNavigationV4}));
}

TEST_F(WindowManager, CharacterCreationAndSecondPasswordWindowsStopAllRaising) {
  for (int blocker :
       {kWindowIdNewMakeChar, kWindowIdMakeChar, kWindowIdSecondPasswordInput, kWindowIdSecondPasswordEdit}) {
    Manager().Reset();
    Manager().SetScreenSize(kScreenWidth, kScreenHeight);
    UIWindow* a = AddWindowOfId(5, "a", 0, 0, 10, 10);
    AddWindowOfId(blocker, "blocker", 20, 0, 10, 10);
    Manager().BringToFront(a);
    EXPECT_EQ(Ids().front(), 5) << blocker;
  }
}

TEST_F(WindowManager, ComparisonCompanionEndsRightBelowTheRaisedWindow) {
  struct Case {
    int raised, companion;
  } cases[] = {{kWindowIdItemCollection, kWindowIdItemCollectionComparison},
               {kWindowIdCombinedCardCollection, kWindowIdCombinedCardComparison}};
  for (const Case& c : cases) {
    Manager().Reset();
    UIWindow* raised = AddWindowOfId(c.raised, "raised", 0, 0, 10, 10);
    AddWindowOfId(c.companion, "companion", 0, 0, 10, 10);
    AddWindowOfId(7, "other", 0, 0, 10, 10);
    Manager().BringToFront(raised);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{7, c.companion, c.raised}));
  }
}

TEST_F(WindowManager, ActivationOrderSkipsExcludedIdsAndNeverDuplicates) {
  UIWindowMgr& m = Manager();
  m.TouchWindowId(5);
  m.TouchWindowId(8);
  m.TouchWindowId(5);
  EXPECT_EQ(m.GetActivationOrder(), (std::list<int32_t>{5, 8}));
  for (int excluded : {0, 4, 26, 62, 138, 203, 277, 307, 545}) {
    m.TouchWindowId(excluded);
    EXPECT_EQ(m.GetActivationOrder(), (std::list<int32_t>{5, 8})) << excluded;
  }
  // One id takes part only while its window is open and shown.
  m.TouchWindowId(kWindowIdOrderedWhenShown);
  EXPECT_EQ(m.GetActivationOrder().size(), 2u);
  AddWindowOfId(kWindowIdOrderedWhenShown, "shown", 0, 0, 10, 10);
  m.TouchWindowId(kWindowIdOrderedWhenShown);
  EXPECT_EQ(m.GetActivationOrder().front(), kWindowIdOrderedWhenShown);
  m.ForgetWindowId(8);
  EXPECT_EQ(m.GetActivationOrder(), (std::list<int32_t>{kWindowIdOrderedWhenShown, 5}));
}

TEST_F(WindowManager, PressingAFramedWindowTouchesItsIdOnce) {
  AddWindowOfId<FakeFrameWindow>(5, "framed", 0, 0, 50, 50);
  AddWindowOfId<FakeFrameWindow>(8, "other", 100, 0, 50, 50);
  Click(10, 10);
  Click(110, 10);
  EXPECT_EQ(Manager().GetActivationOrder(), (std::list<int32_t>{8, 5}));
  EXPECT_EQ(Manager().m_lastTouchedId, -1);    // the release forgets it
  EXPECT_EQ(Manager().GetCapture(), nullptr);  // released with the button
}

TEST_F(WindowManager, SubChatWindowsOpenAtTheirIndexPlaceAndStayOne) {
  UIWindow* sub = Manager().OpenSubChatWindow(2, -1, -1, 0, 0);
  EXPECT_EQ(sub->GetX(), 120);
  EXPECT_EQ(sub->GetY(), 140);
  EXPECT_EQ(sub->GetWidth(), 300);
  EXPECT_EQ(sub->GetHeight(), 95);
  sub->SetShow(0);
  EXPECT_EQ(Manager().OpenSubChatWindow(2, 5, 5, 10, 10), sub);
  EXPECT_EQ(sub->GetShow(), 1);
  UIWindow* far = Manager().OpenSubChatWindow(3, 900, 700, 2000, 50);
  EXPECT_EQ(far->GetX(), kScreenWidth - 300);
  EXPECT_EQ(far->GetY(), 100);
  Manager().PostDeleteSubChatWindow(2);
  EXPECT_EQ(Manager().SubChatWindows().count(2), 0u);
  Frame();
  EXPECT_EQ(Manager().Windows().size(), 1u);
}

TEST_F(WindowManager, ScreenArithmeticForWindowsDesignedForSixFortyByFourEighty) {
  Manager().SetScreenSize(1024, 768);
  EXPECT_EQ(Manager().ScaleX(320), 512);
  EXPECT_EQ(Manager().CenterX(0), 192);
  EXPECT_EQ(Manager().CenterY(10), 154);
  EXPECT_EQ(Manager().m_chatY, 768 - 98);
}

TEST_F(WindowManager, MiniPartySlotsFillColumnsUnderTheMenuIcons) {
  struct Case {
    bool menuIcons;
    int slot, x, y;
  } cases[] = {
      {false, 8, 174, 220},  // top 180, seven rows a column
      {false, 0, 20, 180},   // the first cell
      {false, 6, 20, 420},   // the last row of the first column
      {true, 0, 20, 100},    // under the menu icons' bottom edge (60 + 40)
      {true, 8, 20, 420},    // eight rows a column from 100
  };
  for (const Case& c : cases) {
    Manager().Reset();
    Manager().SetScreenSize(kScreenWidth, kScreenHeight);
    if (c.menuIcons) AddWindowOfId(kWindowIdMenuIcon, "menu icons", 0, 60, 100, 40);
    auto* w = new UIMiniPartyWnd();
    w->Create(UIMiniPartyWnd::kWidth, UIMiniPartyWnd::kHeight);
    w->m_slot = c.slot;
    Manager().AddMiniPartyWindow(w);
    EXPECT_EQ(w->GetX(), c.x) << c.slot;
    EXPECT_EQ(w->GetY(), c.y) << c.slot;
  }
}

TEST_F(WindowManager, MiniPartyWindowsComeFromTheSavedEntriesAndGoByMember) {
  CClientContext* context = InstanceCClientContext();
  context->m_party.AddMiniPartyEntry(1001, 0);
  context->m_party.AddMiniPartyEntry(1002, 1);
  SetParty({1001, 1002});
  Manager().CreateMiniPartyWindows();
  ASSERT_EQ(Manager().MiniPartyWindows().size(), 2u);
  EXPECT_EQ(Manager().FindMiniPartyWindowBySlot(1)->m_memberId, 1002);
  EXPECT_EQ(Manager().FindFreeMiniPartySlot(), 2);
  // Making room at slot 0 moves the run of occupied slots up by one.
  Manager().ShiftMiniPartySlots(0, 1003);
  EXPECT_EQ(Manager().FindMiniPartyWindowByMember(1001)->m_slot, 1);
  EXPECT_EQ(Manager().FindMiniPartyWindowByMember(1002)->m_slot, 2);
  MiniPartyEntry found;
  EXPECT_EQ(context->m_party.FindMiniPartyInfo(found, 1002).value, 2);
  EXPECT_EQ(Manager().FindFreeMiniPartySlot(), 0);
  Manager().QueueMiniPartyRemoval(1001);
  EXPECT_EQ(context->m_party.FindMiniPartyInfo(found, 1001).flag, 0);
  EXPECT_TRUE(Manager().HasMiniPartyWindow(1001));
  Frame();
  EXPECT_FALSE(Manager().HasMiniPartyWindow(1001));
  EXPECT_EQ(Manager().Windows().size(), 1u);
  // A rebuild keeps the members still in the party.
  context->m_party.AddMiniPartyEntry(1004, 3);
  SetParty({1002});
  Manager().RebuildMiniPartyWindows();
  Frame();
  ASSERT_EQ(Manager().MiniPartyWindows().size(), 1u);
  EXPECT_EQ(Manager().MiniPartyWindows().front()->m_memberId, 1002);
  EXPECT_EQ(context->m_party.m_miniPartyList.size(), 1u);
}

TEST_F(WindowManager, WindowQueuedTwiceIsDeletedOnce) {
  FakeWindow* w = AddWindow("twice", 0, 0, 10, 10);
  Manager().PostDeleteWindow(w);
  Manager().PostDeleteWindow(w);
  EXPECT_EQ(Manager().Windows().size(), 1u);  // listed and drawn until the next input step
  Frame();
  EXPECT_EQ(log.Of("twice"), (std::vector<std::string>{"twice Destroyed"}));
  EXPECT_TRUE(Manager().Windows().empty());
  EXPECT_TRUE(Manager().PendingDeletes().empty());
}

TEST_F(WindowManager, QueuedChildIsLeftToItsParent) {
  FakeWindow* top = AddWindow("top", 0, 0, 50, 50);
  FakeWindow* child = AddChild(top, "child", 0, 0, 10, 10);
  Manager().PostDeleteWindow(child);
  Manager().PostDeleteWindow(top);
  Frame();
  EXPECT_EQ(log.Of("child"), (std::vector<std::string>{"child Destroyed"}));
  EXPECT_TRUE(Manager().Windows().empty());
}

TEST_F(WindowManager, RemoveAllDuringAModalBoxEndsItAndSparesTheModalOwner) {
  FakeFrameWindow* owner = AddWindow<FakeFrameWindow>("owner", 0, 0, 100, 100);
  AddWindow("other", 200, 0, 100, 100);
  MoveTo(10, 10);
  Frame();
  PressLeft();
  Frame();  // the owner takes the capture
  ASSERT_EQ(Manager().GetCapture(), owner);
  FakeWindow* box = AddWindow("box", 300, 300, 100, 50);
  Manager().BeginModal(box);
  EXPECT_EQ(Manager().GetCapture(), nullptr);
  Manager().RemoveAllWindows();
  EXPECT_EQ(Manager().m_modalResult, UIWindowMgr::kModalResultNo);
  EXPECT_TRUE(Manager().IsModalOwnerKept());
  EXPECT_FALSE(log.Has("owner Destroyed"));
  EXPECT_TRUE(log.Has("other Destroyed"));
  EXPECT_TRUE(log.Has("box Destroyed"));
  EXPECT_EQ(Manager().GetModalWindow(), nullptr);
  ReleaseLeft();
  Frame();
}

TEST_F(WindowManager, RemoveAllButChatKeepsTheChatFamilyAndTheMemorialPlace) {
  CClientContext* context = InstanceCClientContext();
  context->m_memorialWndPosFlag = 1;
  AddWindowOfId(kWindowIdNewChat, "chat", 0, 500, 300, 100);
  UIWindow* sub = Manager().OpenSubChatWindow(0, -1, -1, 0, 0);
  AddWindowOfId(kWindowIdWhisper, "whisper", 0, 0, 100, 100);
  AddWindowOfId(kWindowIdMemorialDun, "memorial", 321, 123, 100, 100);
  AddWindow("plain", 0, 0, 10, 10);
  Manager().RemoveAllWindowsExceptChat();
  EXPECT_TRUE(log.Has("plain Destroyed"));
  EXPECT_TRUE(log.Has("memorial Destroyed"));
  EXPECT_FALSE(log.Has("chat Destroyed"));
  EXPECT_FALSE(log.Has("whisper Destroyed"));
  EXPECT_EQ(context->m_memorialWndX, 321);
  EXPECT_EQ(context->m_memorialWndY, 123);
  EXPECT_NE(Manager().FindWindowById(kWindowIdNewChat), nullptr);
  EXPECT_EQ(Manager().SubChatWindows().at(0), sub);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdWhisper), nullptr);  // kept, but its member is reset
  EXPECT_EQ(Manager().Windows().size(), 3u);
  // Without a chat window it removes everything.
  Manager().CloseWindowById(kWindowIdNewChat);
  Frame();
  Manager().RemoveAllWindowsExceptChat();
  EXPECT_TRUE(Manager().Windows().empty());
}

TEST_F(WindowManager, WindowIdsFitTheCallersRoom) {
  for (int id : {3, 5, 7}) AddWindowOfId(id, "w" + std::to_string(id), 0, 0, 1, 1);
  int32_t ids[2] = {-1, -1};
  EXPECT_EQ(Manager().GetWindowIds(ids, 2), 2);
  EXPECT_EQ(ids[0], 3);
  EXPECT_EQ(ids[1], 5);
  EXPECT_EQ(Manager().GetWindowIds(ids, 0), 0);
  EXPECT_EQ(Manager().GetWindowIds(nullptr, 5), 0);
  EXPECT_EQ(Manager().GetWindowIds(), (std::vector<int32_t>{3, 5, 7}));
}

TEST_F(WindowManager, RectanglesAreKeptOnlyWhileTrackingIsOn) {
  FakeFrameWindow* framed = AddWindow<FakeFrameWindow>("framed", 0, 0, 40, 30);
  framed->Move(25, 26);
  EXPECT_TRUE(Manager().WindowRects().empty());
  InstanceCClientContext()->m_rectTracking = 1;
  framed->Move(27, 28);
  ASSERT_EQ(Manager().WindowRects().count(framed), 1u);
  EXPECT_EQ(Manager().WindowRects().at(framed).x, 27);
  EXPECT_EQ(Manager().WindowRects().at(framed).height, 30);
  auto* party = new UIMiniPartyWnd();
  Manager().AddMiniPartyWindow(party);
  Manager().RememberWindowRect(party);
  EXPECT_EQ(Manager().WindowRects().count(party), 0u);
  // Within 10 pixels of the screen's top-left corner (placed there without the frame's own
  // snapping): the offset puts it there.
  framed->UIWindow::Move(7, 8);
  int dx = 5, dy = 5;
  Manager().GetSnapOffset(framed, dx, dy, false);
  EXPECT_EQ(dx, -7);
  EXPECT_EQ(dy, -8);
  Manager().PostDeleteWindow(framed);
  Frame();
  EXPECT_TRUE(Manager().WindowRects().empty());
}

TEST_F(WindowManager, InvalidateLaterListRedrawsOnceAndForgetsDeletedWindows) {
  FakeWindow* a = AddWindow("a", 0, 0, 10, 10);
  FakeWindow* b = AddWindow("b", 20, 0, 10, 10);
  Frame();
  ASSERT_EQ(a->drawCount, 1);
  Manager().RegisterWindowOnce(a);
  Manager().RegisterWindowOnce(a);
  Manager().RegisterWindowOnce(b);
  Manager().PostDeleteWindow(b);
  Frame();  // b goes, and with it its entry
  Manager().InvalidateRegisteredWindows();
  Frame();
  EXPECT_EQ(a->drawCount, 2);
  Manager().InvalidateRegisteredWindows();
  Frame();
  EXPECT_EQ(a->drawCount, 2);
}

}  // namespace

namespace {

// A mode whose loop runs the test's steps.
class StepsMode : public CMode {
 public:
  explicit StepsMode(std::function<void(CMode&)> steps) : m_steps(std::move(steps)) {}
  int RunLoop() override {
    m_steps(*this);
    CModeRunner::Quit();
    return 0;
  }

 private:
  std::function<void(CMode&)> m_steps;
};

class ModeBalloon : public kestest::UiHarness {};

TEST_F(ModeBalloon, RemovingEveryWindowTakesTheModesBalloonAlongSafely) {
  bool ran = false;
  CModeRunner::SetModeFactory([&](int) -> CMode* {
    return new StepsMode([&](CMode& mode) {
      ASSERT_EQ(mode.ShowBalloonNotice("first", 10, 10, 0xFFFFFF, 0), 1);
      ASSERT_NE(mode.m_balloon, nullptr);
      Manager().RemoveAllWindows();
      EXPECT_EQ(mode.m_balloon, nullptr);
      ASSERT_EQ(mode.ShowBalloonNotice("second", 10, 10, 0xFFFFFF, 0), 1);
      ASSERT_NE(mode.m_balloon, nullptr);
      EXPECT_EQ(mode.m_balloon->Text(), "second");
      EXPECT_EQ(Manager().Windows().size(), 1u);
      ran = true;
    });
  });
  CModeRunner::Run(0, "login.rsw");
  EXPECT_TRUE(ran);
}

// A mini-party window that notes the commands it is sent.
class NotedMiniPartyWindow : public UIMiniPartyBase {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgCommand) commands.push_back({a1, a2, a3, a4});
    return UIMiniPartyBase::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::array<intptr_t, 4>> commands;
};

TEST_F(WindowManager, KeyedWindowsAllHearAMembersHitPoints) {
  std::vector<NotedMiniPartyWindow*> windows;
  for (int32_t member : {1001, 1002}) {
    auto* w = new NotedMiniPartyWindow();
    w->m_memberId = member;
    Manager().AddMiniPartyWindow(w);
    windows.push_back(w);
  }
  // Each window takes the values of its own member; all are told.
  Manager().NotifyKeyedWindows(1002, 30, 60);
  for (const NotedMiniPartyWindow* w : windows) {
    ASSERT_EQ(w->commands.size(), 1u) << w->m_memberId;
    EXPECT_EQ(w->commands[0], (std::array<intptr_t, 4>{34, 1002, 30, 60}));
  }
  // No mini-party window: nothing to tell, nothing fails.
  Manager().Reset();
  Manager().NotifyKeyedWindows(1002, 30, 60);
  EXPECT_TRUE(Manager().MiniPartyWindows().empty());
}

}  // namespace
