// The mini party cards' grid and drags on the real window manager: the slot a point lands on, a card
// dragged onto another slot (the run there moving down, the last slot refused while taken), a party
// row dragged out of the list becoming the member's card, and the card's own commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "context/contexttypes.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/gage.h"
#include "ui/minipartygrid.h"
#include "ui/snapmgr.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/social/messengerstate.h"
#include "windows/social/messengerwnd.h"
#include "windows/social/minipartydragwnd.h"
#include "windows/social/minipartywnd.h"

namespace {

CPartyMemberRecord MiniDragMember(uint32_t account, const std::string& name) {
  CPartyMemberRecord r;
  r.m_isValid = 1;
  r.m_accountId = account;
  r.m_charId = account + 1000;
  r.m_name = name;
  r.m_role = 1;
  r.m_mapName = "demo_field.rsw";
  return r;
}

class MiniPartyDrag : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    Messenger().Reset();
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
    ContextParty()->m_partyList = {MiniDragMember(11, "Aster"), MiniDragMember(12, "Briar"),
                                   MiniDragMember(13, "Cedar")};
  }
  void TearDown() override {
    ResetUIHooks();
    context->m_rectTracking = 0;
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    Messenger().Reset();
    Manager().RemoveAllWindows();
    DialogWindowTest::TearDown();
  }
  UIMiniPartyWnd* MakeCard(int32_t account, int32_t slot) {
    auto* list = Open<UIMessengerGroupWnd>(kWindowIdMessenger);
    if (!list) return nullptr;
    for (const CPartyMemberRecord& m : ContextParty()->m_partyList) {
      if (m.m_accountId == static_cast<uint32_t>(account)) list->CreateMiniPartyWnd(slot, m);
    }
    Manager().CloseWindowById(kWindowIdMessenger);
    return dynamic_cast<UIMiniPartyWnd*>(Manager().FindMiniPartyWindowByMember(account));
  }
  // Presses on the window's middle, moves to the point and lets go there, a frame each.
  void DragTo(const UIWindow& w, int x, int y) {
    DragFromTo(w.GetX() + w.GetWidth() / 2, w.GetY() + w.GetHeight() / 2, x, y);
  }
  void DragFromTo(int fromX, int fromY, int x, int y) {
    MoveTo(fromX, fromY);
    Frame();
    PressLeft();
    Frame();
    MoveTo(x, y);
    Frame();
    ReleaseLeft();
    Frame();
  }
  static int SavedSlot(int32_t account) {
    MiniPartyEntry entry;
    return ContextParty()->FindMiniPartyInfo(entry, account).flag ? entry.value : -1;
  }

  static constexpr std::pair<int, const char*> kTexts[] = {{191, "not supported"}, {3145, "last line"}};
};

TEST_F(MiniPartyDrag, TheGridTopRowsAndSlotsFollowTheScreenAndTheLauncher) {
  struct Case {
    int launcherHeight;  // 0: the launcher closed
    int x, y;
    int top, rows, slot, slots;
  };
  const Case cases[] = {
      {0, 30, 240, 230, 10, 0, 50},    // the first cell
      {0, 30, 200, 230, 10, 0, 50},    // above the grid: the first row
      {0, 30, 630, 230, 10, 10, 50},   // past the first column's rows
      {0, 200, 275, 230, 10, 11, 50},  // the second column's second row
      {0, 171, 275, 230, 10, 1, 50},   // the first column reaches 171
      {560, 30, 300, 785, 1, 0, 5},    // the launcher reaching below the screen: one row a column
  };
  for (const Case& c : cases) {
    Manager().RemoveAllWindows();
    Manager().SetScreenSize(1024, 768);
    if (c.launcherHeight) AddWindowOfId(kWindowIdMenuIcon, "launcher", 0, 225, 220, c.launcherHeight);
    EXPECT_EQ(miniparty::GridTop(Manager()), c.top) << c.x << "," << c.y;
    EXPECT_EQ(miniparty::Rows(Manager()), c.rows) << c.x << "," << c.y;
    EXPECT_EQ(miniparty::SlotAt(Manager(), c.x, c.y), c.slot) << c.x << "," << c.y;
    EXPECT_EQ(miniparty::SlotCount(Manager()), c.slots) << c.x << "," << c.y;
  }
  // Slot 10 starts the second column on a 768-pixel screen.
  Manager().RemoveAllWindows();
  Manager().SetScreenSize(1024, 768);
  UIMiniPartyWnd* card = MakeCard(11, 10);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetX(), 174);
  EXPECT_EQ(card->GetY(), 230);
}

// A card let go takes the slot under the pointer (rows below a column's last count on into the
// next columns): the cards from there on move down by one, each told in the trace; it stays on its
// own slot, past the grid's columns and on the last slot while that is taken (box 3145).
TEST_F(MiniPartyDrag, ADroppedCardTakesTheSlotUnderThePointerAndPushesTheRunThere) {
  // 800 x 600: the grid starts at 180, seven rows a column, four columns (28 slots).
  struct Case {
    const char* name;
    std::vector<int> slots;  // Aster's, Briar's and Cedar's slots before
    int dragged;             // whose card is dragged: 0 Aster, 1 Briar, 2 Cedar
    int x, y;                // where it is let go
    std::vector<int> after;
    std::vector<std::string> traced;
    bool box;
  };
  const Case cases[] = {
      {"onto a free slot", {0, 1, 2}, 0, 40, 180 + 4 * 40 + 5, {4, 1, 2}, {"11 slot 4"}, false},
      {"onto a taken slot: the run moves",
       {0, 1, 3},
       2,
       40,
       185,
       {1, 2, 0},
       {"11 slot 1", "12 slot 2", "13 slot 0"},
       false},
      {"the run ends at a gap", {0, 2, 5}, 2, 40, 185, {1, 2, 0}, {"11 slot 1", "13 slot 0"}, false},
      {"above the grid: the first row", {3, 1, 2}, 0, 40, 20, {0, 1, 2}, {"11 slot 0"}, false},
      {"the second column's third row", {0, 1, 2}, 1, 200, 180 + 2 * 40 + 5, {0, 9, 2}, {"12 slot 9"}, false},
      {"its own slot", {0, 1, 2}, 1, 40, 180 + 40 + 5, {0, 1, 2}, {}, false},
      {"past the grid's columns", {0, 1, 2}, 0, 790, 300, {0, 1, 2}, {}, false},
      {"below the first column's rows: the next column", {0, 1, 2}, 0, 40, 595, {10, 1, 2}, {"11 slot 10"}, false},
      {"the last slot taken", {0, 27, 2}, 0, 500, 180 + 6 * 40 + 5, {0, 27, 2}, {}, true},
      {"the last slot free", {0, 1, 2}, 0, 500, 180 + 6 * 40 + 5, {27, 1, 2}, {"11 slot 27"}, false},
  };
  const bool wasTracing = plat::TraceEnabled();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager().RemoveAllWindows();
    ContextParty()->ClearMiniPartyList();
    boxes.clear();
    std::vector<UIMiniPartyWnd*> cards;
    for (int i = 0; i < 3; ++i) cards.push_back(MakeCard(11 + i, c.slots[static_cast<size_t>(i)]));
    ASSERT_TRUE(cards[0] && cards[1] && cards[2]);
    plat::LogCapture log;
    plat::SetTraceEnabled(true);
    InMode([&] { DragTo(*cards[static_cast<size_t>(c.dragged)], c.x, c.y); }, kModeGame);
    plat::SetTraceEnabled(wasTracing);
    std::vector<std::string> traced;
    for (const plat::LogLine& line : log.Lines()) {
      const std::string key = "game: mini party ";
      if (line.text.rfind(key, 0) == 0 && line.text.find(" slot ") != std::string::npos)
        traced.push_back(line.text.substr(key.size()));
    }
    std::sort(traced.begin(), traced.end());
    EXPECT_EQ(traced, c.traced);
    EXPECT_EQ(boxes, c.box ? std::vector<std::string>{"last line"} : std::vector<std::string>{});
    for (int i = 0; i < 3; ++i) {
      const UIMiniPartyWnd& card = *cards[static_cast<size_t>(i)];
      const int slot = c.after[static_cast<size_t>(i)];
      EXPECT_EQ(card.m_slot, slot) << i;
      EXPECT_EQ(SavedSlot(11 + i), slot) << i;
      // Every card stands at its slot's place again, the dragged one too.
      EXPECT_EQ(card.GetX(), slot / 7 * 154 + 20) << i;
      EXPECT_EQ(card.GetY(), 180 + slot % 7 * 40) << i;
    }
    EXPECT_EQ(Manager().GetCapture(), nullptr);
  }
}

TEST_F(MiniPartyDrag, ACardIsTakenByItsShownGaugeToo) {
  UIMiniPartyWnd* a = MakeCard(11, 0);
  ASSERT_NE(a, nullptr);
  Manager().NotifyKeyedWindows(11, 50, 100);
  const UIWindow* gauge = a->GetInfo()->GetGauge();
  ASSERT_EQ(gauge->GetX(), UIMiniPartyInfoWnd::kGaugeX);
  DragFromTo(a->GetX() + gauge->GetX() + 2, a->GetY() + gauge->GetY() + 2, 40, 180 + 2 * 40 + 5);
  EXPECT_EQ(a->m_slot, 2);
  EXPECT_EQ(SavedSlot(11), 2);
}

TEST_F(MiniPartyDrag, ThePressedCardDoesNotMoveUnderTheFunctionLimit) {
  UIMiniPartyWnd* a = MakeCard(11, 0);
  ASSERT_NE(a, nullptr);
  Messenger().m_functionLimit = true;
  DragTo(*a, 40, 265);
  EXPECT_EQ(a->m_slot, 0);
  EXPECT_EQ(Manager().GetCapture(), nullptr);
}

// Held, a card snaps to the screen's edges and to the framed windows as they do among themselves,
// and it belongs to the snapping groups only until it is let go.
TEST_F(MiniPartyDrag, AHeldCardSnapsToTheScreenEdgeAndToAFramedWindow) {
  context->m_rectTracking = 1;
  struct Case {
    int cardX, cardY;  // where the pointer's move alone puts the card
    int x, y;          // where it stands
  };
  const Case cases[] = {
      {6, 250, 0, 250},      // 6 pixels from the screen's left edge
      {221, 320, 226, 320},  // its right edge 5 pixels before the window's left edge
      {300, 395, 300, 400},  // its top 5 pixels above the window's bottom, under it
      {100, 320, 100, 320},  // far from both
      {20, 543, 20, 548},    // its bottom 5 pixels above the screen's
  };
  for (const Case& c : cases) {
    Manager().RemoveAllWindows();
    ContextParty()->ClearMiniPartyList();
    Manager().RememberWindowRect(AddWindow("framed", 400, 300, 100, 100));
    UIMiniPartyWnd* card = MakeCard(11, 0);
    ASSERT_NE(card, nullptr);
    const int fromX = card->GetX() + 80, fromY = card->GetY() + 20;
    MoveTo(fromX, fromY);
    Frame();
    PressLeft();
    Frame();
    EXPECT_TRUE(Manager().GetSnapMgr().IsRegistered(card));
    MoveTo(fromX + c.cardX - card->GetX(), fromY + c.cardY - card->GetY());
    Frame();
    EXPECT_EQ(card->GetX(), c.x) << c.cardX << "," << c.cardY;
    EXPECT_EQ(card->GetY(), c.y) << c.cardX << "," << c.cardY;
    ReleaseLeft();
    Frame();
    EXPECT_FALSE(Manager().GetSnapMgr().IsRegistered(card));
  }
}

// A press on an online member's card or party row offers the member to a skill waiting for its
// target; an offline member, or a card under the function limit, offers nobody.
TEST_F(MiniPartyDrag, APressOnAnOnlineMembersCardOrRowTargetsThem) {
  std::vector<int32_t> targeted;
  GetUIHooks().targetPartyMember = [&](int32_t account) { targeted.push_back(account); };
  ContextParty()->m_partyList[1].m_isOffline = 1;
  UIMiniPartyWnd* aster = MakeCard(11, 0);
  UIMiniPartyWnd* briar = MakeCard(12, 1);
  ASSERT_TRUE(aster && briar);
  auto press = [&](int x, int y) {
    MoveTo(x, y);
    Frame();
    PressLeft();
    Frame();
    ReleaseLeft();
    Frame();
  };
  press(aster->GetX() + 80, aster->GetY() + 20);
  press(briar->GetX() + 80, briar->GetY() + 20);
  Messenger().m_functionLimit = true;
  press(aster->GetX() + 80, aster->GetY() + 20);
  Messenger().m_functionLimit = false;
  EXPECT_EQ(targeted, std::vector<int32_t>{11});
  targeted.clear();
  auto* list = Open<UIMessengerGroupWnd>(kWindowIdMessenger);
  ASSERT_NE(list, nullptr);
  list->Move(500, 100);
  for (int row : {0, 1, 2})
    press(list->GetX() + 20, list->GetY() + 17 + row * list->RowHeight() + list->RowHeight() / 2);
  EXPECT_EQ(targeted, (std::vector<int32_t>{11, 13}));
}

TEST_F(MiniPartyDrag, APartyRowDraggedOutOfTheListBecomesTheMembersCard) {
  struct Case {
    int dropX, dropY;
    bool made;
    int slot;
  };
  // The list stands at the screen's right; the grid starts at 180.
  const Case cases[] = {
      {40, 180 + 2 * 40 + 5, true, 2},  // in the first column: the row under the pointer
      {400, 100, true, 0},              // elsewhere: the lowest free slot
      {0, 0, false, -1},                // on the list itself: nothing
  };
  for (const Case& c : cases) {
    Manager().RemoveAllWindows();
    ContextParty()->ClearMiniPartyList();
    auto* list = Open<UIMessengerGroupWnd>(kWindowIdMessenger);
    ASSERT_NE(list, nullptr);
    list->Move(500, 100);
    const int rowY = list->GetY() + 17 + list->RowHeight() + list->RowHeight() / 2;  // Briar's row
    MoveTo(list->GetX() + 20, rowY);
    Frame();
    PressLeft();
    Frame();
    auto* ghost = dynamic_cast<UIDragMiniPartyWnd*>(Manager().MiniPartyDragWindow());
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetMember().m_name, "Briar");
    EXPECT_EQ(ghost->GetWidth(), list->GetWidth());
    EXPECT_EQ(ghost->GetHeight(), list->RowHeight());
    EXPECT_EQ(ghost->GetGauge(), nullptr);  // Briar has no actor on a map
    const int dropX = c.made ? c.dropX : list->GetX() + 30, dropY = c.made ? c.dropY : list->GetY() + 60;
    MoveTo(dropX, dropY);
    Frame();
    // The copy follows the pointer by where the row was taken.
    EXPECT_EQ(ghost->GetX(), dropX - 20);
    ReleaseLeft();
    Frame();
    EXPECT_EQ(Manager().MiniPartyDragWindow(), nullptr);
    const UIMiniPartyBase* card = Manager().FindMiniPartyWindowByMember(12);
    EXPECT_EQ(card != nullptr, c.made) << dropX << "," << dropY;
    EXPECT_EQ(SavedSlot(12), c.slot);
    if (card) {
      EXPECT_EQ(card->m_slot, c.slot);
    }
  }
}

TEST_F(MiniPartyDrag, AMemberWithACardOrTheFunctionLimitLiftsNoCopy) {
  for (bool limit : {false, true}) {
    Manager().RemoveAllWindows();
    ContextParty()->ClearMiniPartyList();
    if (!limit) MakeCard(12, 0);
    Messenger().m_functionLimit = limit;
    auto* list = Open<UIMessengerGroupWnd>(kWindowIdMessenger);
    ASSERT_NE(list, nullptr);
    list->Move(500, 100);
    MoveTo(list->GetX() + 20, list->GetY() + 17 + list->RowHeight() + list->RowHeight() / 2);
    Frame();
    PressLeft();
    Frame();
    EXPECT_EQ(Manager().MiniPartyDragWindow(), nullptr) << limit;
    ReleaseLeft();
    Frame();
  }
}

TEST_F(MiniPartyDrag, TheCardsCommandsTellOrToggleThePartySettingsBesideIt) {
  UIMiniPartyWnd* card = MakeCard(12, 1);
  ASSERT_NE(card, nullptr);
  UIMiniPartyInfoWnd* info = card->GetInfo();
  InMode(
      [&] {
        Command(info, UIMiniPartyInfoWnd::kCmdMail);
        Command(info, UIMiniPartyInfoWnd::kCmdInfo);
      },
      kModeGame);
  EXPECT_EQ(boxes, std::vector<std::string>{"not supported"});
  AddWindowOfId(kWindowIdPartyInvitationTo, "invitation", 300, 300, 20, 20);
  Command(info, UIMiniPartyInfoWnd::kCmdPartySettings);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(kWindowIdPartyInvitationTo), nullptr);
  const UIWindow* settings = Manager().FindWindowById(kWindowIdPartySetting);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetX(), card->GetX() + card->GetWidth() + 2);
  EXPECT_EQ(settings->GetY(), card->GetY());
  Command(info, UIMiniPartyInfoWnd::kCmdPartySettings);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(kWindowIdPartySetting), nullptr);
  // Without a party there is nothing to set.
  ContextParty()->m_partyList.clear();
  Command(info, UIMiniPartyInfoWnd::kCmdPartySettings);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdPartySetting), nullptr);
}

}  // namespace
