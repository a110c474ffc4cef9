// The friend and party list on the real window manager inside a game mode of the test's own: its
// height steps and row counts, the row hit test, the 40-row cap, the popup sets, the commands'
// requests and boxes, the function-limit flag, the tab switch and the HP message.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/socialstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "ui/controls/gage.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/tab.h"
#include "ui/uihooks.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/social/messengerstate.h"
#include "windows/social/messengerwnd.h"
#include "windows/social/partymembermenu.h"

namespace {

constexpr uint32_t kMessengerTestOwnAccount = 500;
constexpr const char* kMessengerTestOwnName = "Hero";

CPartyMemberRecord MessengerMember(uint32_t account, const std::string& name, int32_t role, int32_t offline) {
  CPartyMemberRecord r;
  r.m_isValid = 1;
  r.m_accountId = account;
  r.m_charId = account + 1000;
  r.m_name = name;
  r.m_role = role;
  r.m_isOffline = offline;
  return r;
}

// The mode messages a body sent, with the text its first value named while the call lasted.
struct MessengerSent {
  int message;
  intptr_t a1;
  intptr_t a2;
  std::string text;
};

class MessengerWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    Messenger().Reset();
    RequestValues.m_isPartyLeader = 0;
    PlayerState* player = ContextPlayer();
    player->m_accountId = kMessengerTestOwnAccount;
    player->SetCharacterName(kMessengerTestOwnName);
    player->m_hp = 70;
    player->m_maxHp = 90;
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
  }
  void TearDown() override {
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    Messenger().Reset();
    RequestValues.m_isPartyLeader = 0;
    ClientInfo.ServiceType = kServiceKorea;
    ResetUIHooks();
    DialogWindowTest::TearDown();
  }

  static void SetParty(std::vector<CPartyMemberRecord> members) { ContextParty()->m_partyList = std::move(members); }
  static void SetFriends(std::vector<CPartyMemberRecord> friends) {
    ContextSocial()->m_friendList = std::move(friends);
  }
  UIMessengerGroupWnd* OpenList() { return Open<UIMessengerGroupWnd>(kWindowIdMessenger); }
  void PickTab(UIMessengerGroupWnd* w, int32_t tab) { Command(w, UIMessengerGroupWnd::kCmdTab, tab); }
  // A point inside row n (first row 0).
  static int RowY(const UIMessengerGroupWnd* w, int n) { return 17 + n * w->RowHeight() + 1; }
  static void SelectRow(UIMessengerGroupWnd* w, int n) { w->HitTestRow(10, RowY(w, n)); }

  // Runs the body in the test's mode standing for a game mode (boxes answered with boxAnswer);
  // answers the mode messages it heard.
  std::vector<MessengerSent> InGame(const std::function<void()>& body) {
    std::vector<MessengerSent> sent;
    observed = [&sent](int message, intptr_t a1, intptr_t a2) {
      const bool named = message == kReqPartyInvite || message == kReqPartyExpel || message == kReqNameLookup;
      sent.push_back({message, a1, a2, named && a1 ? std::string(reinterpret_cast<const char*>(a1)) : std::string()});
    };
    InMode(body, kModeGame);
    observed = nullptr;
    return sent;
  }

  static constexpr std::pair<int, const char*> kTexts[] = {
      {356, "delete?"},     {357, "leave?"},       {363, "expel?"},     {2070, "leader only"},
      {1533, "hand over?"}, {3041, "name coming"}, {1330, "invite %s"}, {191, "not supported"},
  };
};

std::vector<int> MessengerMessages(const std::vector<MessengerSent>& sent) {
  std::vector<int> out;
  for (const MessengerSent& s : sent) out.push_back(s.message);
  return out;
}

// ---- Geometry ----

struct MessengerResizeCase {
  int mode;
  int sizeMode;
  int32_t service;
  int askedHeight;
  int height;
  int visibleRows;
};

TEST_F(MessengerWindow, ResizeStepsToWholeRowsAndCountsTheVisibleRows) {
  const MessengerResizeCase cases[] = {
      // Party, big: 58 + 12 rows of 34 at most.
      {UIMessengerGroupWnd::kModeParty, 0, kServiceKorea, 1000, 466, 12},
      // Party, small: the minimum 179 first, then whole rows of 27.
      {UIMessengerGroupWnd::kModeParty, 1, kServiceKorea, 100, 166, 4},
      {UIMessengerGroupWnd::kModeParty, 0, kServiceKorea, 400, 398, 10},
      // Friends: rows of 23 (12 at most), the visible count by (h - 180) / 23 + 5...
      {UIMessengerGroupWnd::kModeFriends, 0, kServiceKorea, 1000, 334, 11},
      {UIMessengerGroupWnd::kModeFriends, 0, kServiceKorea, 300, 311, 10},
      // ...but for these services by the party rule.
      {UIMessengerGroupWnd::kModeFriends, 0, kServiceGermany, 1000, 334, 12},
      {UIMessengerGroupWnd::kModeFriends, 0, kServiceFrance, 300, 311, 11},
      {UIMessengerGroupWnd::kModeFriends, 0, kServiceBrazil, 340, 334, 12},
      {UIMessengerGroupWnd::kModeFriends, 0, kServiceVietnam, 326, 311, 11},
  };
  for (const MessengerResizeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " size " << c.sizeMode << " service " << c.service
                                    << " height " << c.askedHeight);
    ClientInfo.ServiceType = c.service;
    UIMessengerGroupWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    PickTab(w, c.mode == UIMessengerGroupWnd::kModeFriends ? UIMessengerGroupWnd::kTabFriends
                                                           : UIMessengerGroupWnd::kTabParty);
    // The size mode is kept in the saved record from the case before.
    Command(w, c.sizeMode == 1 ? UIFrameWnd::kMinimizeButtonId : UIMessengerGroupWnd::kCmdMaximize);
    w->HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottomRight, 0, c.askedHeight, 0);
    EXPECT_EQ(w->GetWidth(), c.sizeMode ? UIMessengerGroupWnd::kSmallWidth : UIMessengerGroupWnd::kBigWidth);
    EXPECT_EQ(w->GetHeight(), c.height);
    EXPECT_EQ(w->VisibleRows(), c.visibleRows);
    Manager().CloseWindowById(kWindowIdMessenger);
    Frame();
  }
}

TEST_F(MessengerWindow, TheRowHitTestKeepsInsideTheListAndTheEntries) {
  SetParty({MessengerMember(1, "A", 0, 0), MessengerMember(2, "B", 1, 0)});
  UIMessengerGroupWnd* w = OpenList();
  ASSERT_NE(w, nullptr);
  const int h = w->RowHeight();
  struct HitCase {
    int x;
    int y;
    int selected;
  };
  const int w1 = w->GetWidth();
  const HitCase cases[] = {
      {1, 20, -1},
      {w1 - 1, 20, -1},
      {2, 20, 0},
      {w1 - 2, 20, 0},
      {10, 16, -1},
      {10, 17, 0},
      {10, 17 + h - 1, 0},
      {10, 17 + h, 1},
      {10, 17 + 2 * h, -1},  // past the last entry
      {10, 17 + w->VisibleRows() * h, -1},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    w->HitTestRow(10, 20);  // something selected before
    const CPartyMemberRecord hit = w->HitTestRow(c.x, c.y);
    EXPECT_EQ(w->Selected(), c.selected);
    EXPECT_EQ(hit.m_isValid, c.selected >= 0 ? 1 : 0);
  }
}

TEST_F(MessengerWindow, ALongListShowsItsFirstFortyRowsOnly) {
  std::vector<CPartyMemberRecord> members;
  for (uint32_t i = 0; i < 41; ++i) members.push_back(MessengerMember(10 + i, "m" + std::to_string(i), 1, 0));
  SetParty(members);
  InGame([&] {
    UIMessengerGroupWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Entries().size(), 40u);
    EXPECT_EQ(w->Entries().back().m_accountId, 49u);
    // The 41st member's HP finds no row.
    EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgCommand, UIMessengerGroupWnd::kCmdHitPoints, 50, 1, 2), 0);
    // Scrolled to the end, the last row still has its own gauge.
    w->HandleMessage(nullptr, kWndMsgScrollVertical, 100, 0, 0, 0);
    EXPECT_EQ(w->FirstRow(), 40 - w->VisibleRows());
    Manager().CloseWindowById(kWindowIdMessenger);
  });
}

// ---- Popup ----

struct MessengerMenuCase {
  const char* what;
  int mode;
  bool ownRow;
  bool leader;
  bool online;
  std::vector<int32_t> commands;
};

TEST_F(MessengerWindow, ThePopupOffersTheCommandsOfTheRowAndTheLeader) {
  using W = UIMessengerGroupWnd;
  const MessengerMenuCase cases[] = {
      {"own row",
       W::kModeParty,
       true,
       false,
       true,
       {partymenu::kMail, partymenu::kLeave, partymenu::kAddCard, partymenu::kRemoveCard}},
      {"own row, leader",
       W::kModeParty,
       true,
       true,
       true,
       {partymenu::kMail, partymenu::kLeave, partymenu::kAddCard, partymenu::kRemoveCard}},
      {"member",
       W::kModeParty,
       false,
       false,
       true,
       {partymenu::kMail, partymenu::kWhisper, partymenu::kAddCard, partymenu::kRemoveCard}},
      {"member, leader",
       W::kModeParty,
       false,
       true,
       true,
       {partymenu::kMail, partymenu::kWhisper, partymenu::kExpel, partymenu::kDelegate, partymenu::kAddCard,
        partymenu::kRemoveCard}},
      {"offline member, leader",
       W::kModeParty,
       false,
       true,
       false,
       {partymenu::kMail, partymenu::kWhisper, partymenu::kExpel, partymenu::kDelegate}},
      {"friend", W::kModeFriends, false, false, true, {partymenu::kWhisper, partymenu::kMail, partymenu::kDelete}},
      {"friend, leader",
       W::kModeFriends,
       false,
       true,
       true,
       {partymenu::kWhisper, partymenu::kMail, partymenu::kDelete, partymenu::kInvite}},
      {"offline friend, leader",
       W::kModeFriends,
       false,
       true,
       false,
       {partymenu::kWhisper, partymenu::kMail, partymenu::kDelete}},
  };
  for (const MessengerMenuCase& c : cases) {
    SCOPED_TRACE(c.what);
    RequestValues.m_isPartyLeader = c.leader ? 1 : 0;
    const std::string name = c.ownRow ? kMessengerTestOwnName : "Other";
    SetParty({MessengerMember(c.ownRow ? kMessengerTestOwnAccount : 7, name, c.leader == c.ownRow ? 0 : 1,
                              c.online ? 0 : 1)});
    SetFriends({MessengerMember(8, "Pal", 1, c.online ? 0 : 1)});
    UIMessengerGroupWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    PickTab(w, c.mode == W::kModeFriends ? W::kTabFriends : W::kTabParty);
    w->OnRButtonUp(10, RowY(w, 0));
    std::vector<int32_t> commands;
    for (const PopupMenuEntry& e : w->MenuEntries()) commands.push_back(e.m_id);
    EXPECT_EQ(commands, c.commands);
    if (c.mode == W::kModeFriends && c.leader && c.online) {
      EXPECT_EQ(w->MenuEntries().back().m_text, "invite Pal");
    }
    Manager().CloseWindowById(kWindowIdMenu);
    Manager().CloseWindowById(kWindowIdMessenger);
    Frame();
  }
}

TEST_F(MessengerWindow, ARightClickOffTheRowsOpensNoMenu) {
  SetParty({MessengerMember(7, "Other", 0, 0)});
  UIMessengerGroupWnd* w = OpenList();
  ASSERT_NE(w, nullptr);
  w->OnRButtonUp(10, RowY(w, 3));
  EXPECT_TRUE(w->MenuEntries().empty());
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMenu), nullptr);
}

// ---- Commands ----

struct MessengerCommandCase {
  const char* what;
  int mode;
  bool ownRow;
  int32_t command;
  int answer;
  std::vector<std::string> boxes;
  std::vector<int> messages;
};

TEST_F(MessengerWindow, EachCommandAsksWhereItMustAndSendsOnlyOnYes) {
  using W = UIMessengerGroupWnd;
  const MessengerCommandCase cases[] = {
      {"expel", W::kModeParty, false, W::kCmdRemove, kBtnYes, {"expel?"}, {kReqPartyExpel}},
      {"expel refused", W::kModeParty, false, W::kCmdRemove, kBtnNo, {"expel?"}, {}},
      {"expel self", W::kModeParty, true, W::kCmdRemove, kBtnYes, {}, {}},
      {"delete friend", W::kModeFriends, false, W::kCmdRemove, kBtnYes, {"delete?"}, {kReqFriendRemove}},
      {"leave from own row", W::kModeParty, true, W::kCmdLeave, kBtnYes, {"leave?"}, {kReqPartyLeave}},
      {"leave from another row", W::kModeParty, false, W::kCmdLeave, kBtnYes, {}, {}},
      {"leave button", W::kModeParty, false, W::kCmdLeaveAsk, kBtnYes, {"leave?"}, {kReqPartyLeave}},
      {"information", W::kModeParty, false, W::kCmdInfo, kBtnOk, {"not supported"}, {}},
  };
  for (const MessengerCommandCase& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    boxAnswer = c.answer;
    SetParty(
        {MessengerMember(c.ownRow ? kMessengerTestOwnAccount : 7, c.ownRow ? kMessengerTestOwnName : "Other", 0, 0)});
    SetFriends({MessengerMember(8, "Pal", 1, 0)});
    const auto sent = InGame([&] {
      UIMessengerGroupWnd* w = OpenList();
      ASSERT_NE(w, nullptr);
      PickTab(w, c.mode == W::kModeFriends ? W::kTabFriends : W::kTabParty);
      SelectRow(w, 0);
      Command(w, c.command);
      Manager().CloseWindowById(kWindowIdMessenger);
    });
    EXPECT_EQ(boxes, c.boxes);
    ASSERT_EQ(MessengerMessages(sent), c.messages);
    if (c.messages == std::vector<int>{kReqPartyExpel}) {
      EXPECT_EQ(sent[0].text, "Other");
    }
    if (c.messages == std::vector<int>{kReqFriendRemove}) {
      EXPECT_EQ(sent[0].a1, 8);
      EXPECT_EQ(sent[0].a2, 1008);
    }
  }
}

TEST_F(MessengerWindow, OnlyTheLeaderInvites) {
  SetParty({MessengerMember(kMessengerTestOwnAccount, kMessengerTestOwnName, 1, 0), MessengerMember(7, "B", 0, 0)});
  for (const bool leader : {false, true}) {
    SCOPED_TRACE(leader);
    boxes.clear();
    RequestValues.m_isPartyLeader = leader ? 1 : 0;
    InGame([&] {
      UIMessengerGroupWnd* w = OpenList();
      ASSERT_NE(w, nullptr);
      Command(w, UIMessengerGroupWnd::kCmdInvite);
      Manager().CloseWindowById(kWindowIdMessenger);
    });
    EXPECT_EQ(boxes, leader ? std::vector<std::string>{} : std::vector<std::string>{"leader only"});
  }
}

TEST_F(MessengerWindow, TheFunctionLimitHoldsCommandsMenuAndWhisper) {
  SetParty({MessengerMember(kMessengerTestOwnAccount, kMessengerTestOwnName, 0, 0), MessengerMember(7, "B", 1, 0)});
  RequestValues.m_isPartyLeader = 1;
  const auto sent = InGame([&] {
    UIMessengerGroupWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    // Button 6 (limit clear) sets the flag and hands its place to button 5.
    UIBitmapButton* clear = w->CommandButton(6);
    UIBitmapButton* set = w->CommandButton(5);
    EXPECT_EQ(set->GetX(), -100);
    w->HandleMessage(clear, kWndMsgCommand, UIMessengerGroupWnd::kCmdFunctionLimit, 0, 0, 0);
    EXPECT_TRUE(Messenger().m_functionLimit);
    EXPECT_EQ(set->GetX(), 135);
    EXPECT_EQ(clear->GetX(), -100);
    SelectRow(w, 1);
    for (int32_t command : {UIMessengerGroupWnd::kCmdRemove, UIMessengerGroupWnd::kCmdInvite,
                            UIMessengerGroupWnd::kCmdLeaveAsk, UIMessengerGroupWnd::kCmdInfo})
      Command(w, command);
    w->OnRButtonUp(10, RowY(w, 1));
    EXPECT_TRUE(w->MenuEntries().empty());
    // A popup choice left from before does nothing either.
    w->HandleMessage(nullptr, kWndMsgMenuChosen, 0, 0, 0, 0);
    // Button 5 clears it again.
    w->HandleMessage(set, kWndMsgCommand, UIMessengerGroupWnd::kCmdFunctionLimit, 0, 0, 0);
    EXPECT_FALSE(Messenger().m_functionLimit);
    Manager().CloseWindowById(kWindowIdMessenger);
  });
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(sent.empty());
}

TEST_F(MessengerWindow, ANamelessFriendCannotBeActedOnFromThePopup) {
  SetFriends({MessengerMember(8, "", 1, 0)});
  SetMsgStringForTest(581, "nameless");
  const auto sent = InGame([&] {
    UIMessengerGroupWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    PickTab(w, UIMessengerGroupWnd::kTabFriends);
    w->OnDraw();  // the row takes its shown name
    w->OnRButtonUp(10, RowY(w, 0));
    ASSERT_FALSE(w->MenuEntries().empty());
    w->HandleMessage(nullptr, kWndMsgMenuChosen, 2, 0, 0, 0);  // delete
    Manager().CloseWindowById(kWindowIdMessenger);
  });
  SetMsgStringForTest(581, nullptr);
  EXPECT_EQ(boxes, std::vector<std::string>{"name coming"});
  EXPECT_TRUE(sent.empty());
}

TEST_F(MessengerWindow, ThePopupChoiceRunsItsCommand) {
  RequestValues.m_isPartyLeader = 1;
  SetParty({MessengerMember(kMessengerTestOwnAccount, kMessengerTestOwnName, 0, 0), MessengerMember(7, "B", 1, 0)});
  const auto sent = InGame([&] {
    UIMessengerGroupWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    w->OnRButtonUp(10, RowY(w, 1));
    const std::vector<PopupMenuEntry> entries = w->MenuEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].m_id == partymenu::kMail || entries[i].m_id == partymenu::kDelegate)
        w->HandleMessage(nullptr, kWndMsgMenuChosen, static_cast<intptr_t>(i), 0, 0, 0);
    }
    Manager().CloseWindowById(kWindowIdMessenger);
  });
  EXPECT_EQ(boxes, std::vector<std::string>{"hand over?"});
  ASSERT_EQ(MessengerMessages(sent), (std::vector<int>{kReqNameLookup, kReqPartyLeader}));
  EXPECT_EQ(sent[0].text, "B");
  EXPECT_EQ(sent[1].a1, 7);
}

// ---- Tabs and HP ----

TEST_F(MessengerWindow, TheTabSwitchPicksAModeAndASenderThatIsNoTabPicksNone) {
  SetParty({MessengerMember(7, "B", 0, 0)});
  SetFriends({MessengerMember(8, "Pal", 1, 0), MessengerMember(9, "Mate", 1, 1)});
  UIMessengerGroupWnd* w = OpenList();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Mode(), UIMessengerGroupWnd::kModeParty);
  EXPECT_EQ(w->Entries().size(), 1u);
  PickTab(w, UIMessengerGroupWnd::kTabFriends);
  EXPECT_EQ(w->Mode(), UIMessengerGroupWnd::kModeFriends);
  EXPECT_EQ(w->Entries().size(), 2u);
  EXPECT_EQ(w->RowHeight(), UIMessengerGroupWnd::kFriendRowHeight);
  EXPECT_EQ(w->Tab(0)->IsChecked(), 1);
  EXPECT_EQ(w->TitleText(), std::string(GetMsgString(102)) + "(2/40)");
  // The party tab itself as the sender.
  w->HandleMessage(w->Tab(1), kWndMsgCommand, UIMessengerGroupWnd::kCmdTab, UIMessengerGroupWnd::kTabOfSender, 0, 0);
  EXPECT_EQ(w->Mode(), UIMessengerGroupWnd::kModeParty);
  EXPECT_EQ(w->Tab(1)->IsChecked(), 1);
  EXPECT_EQ(w->Tab(0)->IsChecked(), 0);
  PickTab(w, UIMessengerGroupWnd::kTabOfSender);
  EXPECT_EQ(w->Mode(), UIMessengerGroupWnd::kModeParty);
  EXPECT_EQ(w->Tab(0)->IsChecked(), 0);
  EXPECT_EQ(w->Tab(1)->IsChecked(), 0);
}

TEST_F(MessengerWindow, TheHitPointMessageFillsTheMembersGauge) {
  SetParty({MessengerMember(kMessengerTestOwnAccount, kMessengerTestOwnName, 0, 0), MessengerMember(7, "B", 1, 0),
            MessengerMember(9, "Away", 1, 1)});
  GetUIHooks().partyMemberVitals = [](uint32_t account) {
    UIPartyMemberVitals v;
    v.present = account != 9;
    v.hp = 10;
    v.maxHp = 20;
    return v;
  };
  InGame([&] {
    UIMessengerGroupWnd* w = OpenList();
    ASSERT_NE(w, nullptr);
    // The refresh took the actors' values: the player's own from the context.
    EXPECT_EQ(w->Gauge(0)->m_bar1Current, 70);
    EXPECT_EQ(w->Gauge(1)->m_bar1Current, 10);
    EXPECT_EQ(w->Gauge(1)->GetShow(), 1);
    EXPECT_EQ(w->Gauge(2)->GetShow(), 0);  // offline
    struct HpCase {
      intptr_t account;
      int64_t answer;
      int gauge;
      int32_t current;
    };
    const HpCase cases[] = {{7, 1, 1, 15}, {kMessengerTestOwnAccount, 1, 0, 70}, {9, 0, 2, 0}, {4, 0, -1, 0}};
    for (const HpCase& c : cases) {
      SCOPED_TRACE(c.account);
      EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgCommand, UIMessengerGroupWnd::kCmdHitPoints, c.account, 15, 30),
                c.answer);
      if (c.gauge >= 0) {
        EXPECT_EQ(w->Gauge(c.gauge)->m_bar1Current, c.current);
      }
    }
    Manager().CloseWindowById(kWindowIdMessenger);
  });
}

TEST_F(MessengerWindow, OutsideAGameTheHitPointMessageChangesNothing) {
  SetParty({MessengerMember(7, "B", 0, 0)});
  UIMessengerGroupWnd* w = OpenList();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgCommand, UIMessengerGroupWnd::kCmdHitPoints, 7, 15, 30), 0);
  EXPECT_EQ(w->Gauge(0)->m_bar1Current, 0);
}

}  // namespace

namespace {

// Window 69 is the list on its saved tab: what Alt+Z toggles.
TEST_F(MessengerWindow, TheSavedTabWindowOpensTheListOnItsTabAndClosesIt) {
  SetFriends({MessengerMember(8, "Pal", 1, 0)});
  for (const int32_t radio : {1, 0}) {
    SCOPED_TRACE(radio);
    Manager().GetRectInfo("MESSENGERGROUPWNDINFO").radio = radio;
    Manager().CreateWindowById(kWindowIdMessengerGroup);
    auto* w = dynamic_cast<UIMessengerGroupWnd*>(Manager().FindWindowById(kWindowIdMessenger));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Mode(), radio == 0 ? UIMessengerGroupWnd::kModeFriends : UIMessengerGroupWnd::kModeParty);
    Manager().CloseWindowById(kWindowIdMessengerGroup);
    Frame();
    EXPECT_EQ(Manager().FindWindowById(kWindowIdMessenger), nullptr);
    // Closing saved the shown mode back into the record.
    EXPECT_EQ(Manager().GetRectInfo("MESSENGERGROUPWNDINFO").radio, radio == 0 ? 0 : 1);
  }
}

}  // namespace
