// A status change on the fake clock: the player's status list with its timers and cooldowns, the
// indirect status 64, the statuses without end, the inbox number, the notices of the player and
// of party members, the numbered notice of status 252, and the statuses that no row names.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/statusapply.h"
#include "modes/game/statuschange.h"
#include "modes/game/statusicons.h"
#include "platform/log.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/ksdexsystemmgr.h"

namespace {

// A chat window that notes its lines with their colours and kinds.
struct StatusLine {
  std::string text;
  uint32_t colour;
  intptr_t kind;
  bool operator==(const StatusLine&) const = default;
};
class StatusLineWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    if (message == kWndMsgAddChatLine)
      lines.push_back({reinterpret_cast<const char*>(a1), static_cast<uint32_t>(a2), a3});
    return 0;
  }
  std::vector<StatusLine> lines;
};

class StatusChangeTest : public kestest::GamePacketTest {
 protected:
  static constexpr uint32_t kMemberId = 2000050;
  static constexpr uint32_t kStrangerId = 2000077;

  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCCooltimerMgr()) madeTimers = CCooltimerMgr::CreateInstance();
    if (!InstanceCKsdexSystemMgr()) madeMail = CKsdexSystemMgr::CreateInstance();
    for (int id : {1275, 463, 464, 3247, 3248, 2471, 2472, 1231}) {
      texts[id] = "m" + std::to_string(id);
    }
    texts[1275] = "[%s] ";
    texts[2471] = "%d min v%d";
    texts[2472] = "%d h %d min v%d";
    for (const auto& [id, text] : texts) SetMsgStringForTest(id, text.c_str());
    chat = new StatusLineWindow();
    Windows().AddWindow(chat);
    Windows().SetWindowOfId(kWindowIdNewChat, chat);
  }
  void TearDown() override {
    Windows().SetWindowOfId(kWindowIdNewChat, nullptr);
    for (const auto& [id, text] : texts) SetMsgStringForTest(id, nullptr);
    if (madeMail) CKsdexSystemMgr::DestroyInstance();
    if (madeTimers) CCooltimerMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  static UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  void JoinParty(uint32_t id, const char* name, int32_t offline = 0) {
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_accountId = id;
    member.m_name = name;
    member.m_isOffline = offline;
    context->m_party.m_partyList.push_back(member);
  }
  void Change(uint32_t actor, bool on, int32_t status, int32_t remaining = 9999, int32_t v1 = 0, int32_t v2 = 0,
              int32_t total = 0) {
    ApplyStatusChange(*mode, actor, on ? 1 : 0, status, remaining, v1, v2, 0, 0, total);
  }
  // The status ids of the player's list, in order.
  std::vector<int32_t> ListedIds() const {
    std::vector<int32_t> ids;
    for (const auto& entry : GameModeStatusIcons(*mode).m_statusIconList) ids.push_back(entry.values[0]);
    return ids;
  }
  // The status ids of the messages 110 the actor received.
  std::vector<intptr_t> VisualsOf(uint32_t actor) const {
    std::vector<intptr_t> out;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == static_cast<int32_t>(actor) && m.message == kActorMsgStatusVisual) out.push_back(m.a1);
    }
    return out;
  }
  static uint32_t Now() { return CCooltimerMgr::Now(); }

  std::map<int, std::string> texts;
  StatusLineWindow* chat = nullptr;
  bool madeTimers = false;
  bool madeMail = false;
};

TEST_F(StatusChangeTest, Status64StandsForTheStatusOfItsValue) {
  Change(kPlayerId, true, 64, 9999, 3);
  EXPECT_EQ(ListedIds(), std::vector<int32_t>{900});
  EXPECT_EQ(VisualsOf(kPlayerId), std::vector<intptr_t>{}) << "900 is named by no row";
  plat::LogCapture log;
  Change(kPlayerId, true, 64, 9999, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ListedIds(), std::vector<int32_t>{900}) << "897 + value 1 past 32 bits names no status";
  EXPECT_TRUE(log.Contains("stands for no status"));
}

TEST_F(StatusChangeTest, Status895OnAndOffTouchOnlyTheEntryOfItsValue) {
  for (int32_t v : {4, 5, 6}) Change(kPlayerId, true, 895, 9999, v);
  Change(kPlayerId, true, 895, 9999, 5);
  std::vector<int32_t> values;
  for (const auto& entry : GameModeStatusIcons(*mode).m_statusIconList) values.push_back(entry.values[2]);
  EXPECT_EQ(values, (std::vector<int32_t>{4, 6, 5}));
  Change(kPlayerId, false, 895, 0, 5);
  values.clear();
  for (const auto& entry : GameModeStatusIcons(*mode).m_statusIconList) values.push_back(entry.values[2]);
  EXPECT_EQ(values, (std::vector<int32_t>{4, 6}));
}

// The end time and the timer by remaining time: 9999 has none, a real end that reads 999999 is
// moved past it, any other gets now + remaining.
struct EndCase {
  int32_t remaining;
  int64_t end;  // -1: now + remaining
  bool timer;
};

TEST_F(StatusChangeTest, TheEndTimeAndTimerFollowTheRemainingTime) {
  ASSERT_EQ(Now(), 1000000u) << "the fixture's clock";
  const EndCase cases[] = {{9999, 999999, false}, {-1, 1000000, true}, {5000, -1, true}};
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.remaining);
    GameModeStatusIcons(*mode).m_statusIconList.clear();
    InstanceCCooltimerMgr()->RemoveTimer(12);
    Change(kPlayerId, true, 12, c.remaining, 0, 0, 10000);
    ASSERT_EQ(GameModeStatusIcons(*mode).m_statusIconList.size(), 1u);
    const auto& entry = GameModeStatusIcons(*mode).m_statusIconList.front().values;
    EXPECT_EQ(entry[1], c.end < 0 ? static_cast<int32_t>(Now() + 5000) : c.end);
    EXPECT_EQ(entry[3], 10000);
    EXPECT_EQ(entry[4], c.remaining);
    EXPECT_EQ(InstanceCCooltimerMgr()->FindTimer(12) != nullptr, c.timer);
  }
}

TEST_F(StatusChangeTest, Status824OnlySetsTheInboxNumber) {
  Change(kPlayerId, true, 824, 5000, 0, 17, 6000);
  EXPECT_TRUE(GameModeStatusIcons(*mode).m_statusIconList.empty());
  EXPECT_EQ(InstanceCCooltimerMgr()->FindTimer(824), nullptr);
  EXPECT_EQ(InstanceCKsdexSystemMgr()->GetInboxNumber(), 17);
}

TEST_F(StatusChangeTest, AMembersNoticeHasThePrefixAndItsKindThePlayersNot) {
  JoinParty(kMemberId, "Bo");
  AddTracedActor(static_cast<int32_t>(kMemberId));
  Change(kMemberId, true, 241);
  Change(kPlayerId, true, 241);
  Change(kPlayerId, false, 1013);
  EXPECT_EQ(chat->lines,
            (std::vector<StatusLine>{{"[Bo] m1231", 0xFFFF00, 9}, {"m1231", 0xFFFF00, 7}, {"m3248", 0xFFFF00, 7}}));
  EXPECT_EQ(VisualsOf(kMemberId), std::vector<intptr_t>{241}) << "once, before the party test";
  EXPECT_EQ(VisualsOf(kPlayerId), (std::vector<intptr_t>{241, 1013}));
  EXPECT_TRUE(ListedIds() == std::vector<int32_t>{241}) << "a member's status stays off the player's list";
}

TEST_F(StatusChangeTest, OthersGetOnlyTheirOwnLook) {
  JoinParty(kMemberId, "Off", 1);
  AddTracedActor(static_cast<int32_t>(kMemberId));
  AddTracedActor(static_cast<int32_t>(kStrangerId));
  Change(kMemberId, true, 2);
  Change(kStrangerId, true, 2);
  Change(kMemberId, true, 621);
  EXPECT_TRUE(chat->lines.empty());
  EXPECT_EQ(VisualsOf(kMemberId), (std::vector<intptr_t>{2, 621}));
  EXPECT_EQ(VisualsOf(kStrangerId), std::vector<intptr_t>{2});
}

TEST_F(StatusChangeTest, Status621OfAMemberShowsOnlyItsLook) {
  JoinParty(kMemberId, "Bo");
  AddTracedActor(static_cast<int32_t>(kMemberId));
  Change(kMemberId, true, 621);
  EXPECT_EQ(VisualsOf(kMemberId), std::vector<intptr_t>{621});
  EXPECT_TRUE(chat->lines.empty());
  Change(kPlayerId, true, 621);
  EXPECT_EQ(VisualsOf(kPlayerId), std::vector<intptr_t>{621}) << "the player's own message, and no second";
}

// Status 252's notice by remaining time: minutes, hours and minutes, nothing under a minute.
struct Notice252Case {
  int32_t remaining;
  std::vector<StatusLine> lines;
};

TEST_F(StatusChangeTest, Status252CountsHoursAndMinutes) {
  const Notice252Case cases[] = {
      {5400000, {{"1 h 30 min v50", 0xFFFF00, 7}}},
      {600000, {{"10 min v50", 0xFFFF00, 7}}},
      {59999, {}},
  };
  for (const Notice252Case& c : cases) {
    SCOPED_TRACE(c.remaining);
    chat->lines.clear();
    Change(kPlayerId, true, 252, c.remaining, 50, 0, c.remaining);
    EXPECT_EQ(chat->lines, c.lines);
  }
}

TEST_F(StatusChangeTest, AnUnlistedStatusIsListedAndTimedButShowsNothing) {
  Change(kPlayerId, true, 4000, 3000, 0, 0, 3000);
  EXPECT_EQ(ListedIds(), std::vector<int32_t>{4000});
  EXPECT_NE(InstanceCCooltimerMgr()->FindTimer(4000), nullptr);
  EXPECT_TRUE(VisualsOf(kPlayerId).empty());
  EXPECT_TRUE(chat->lines.empty());
}

TEST_F(StatusChangeTest, CooldownStatusesAppendOrUpdate) {
  Change(kPlayerId, true, 46, 4000, 0, 0, 4000);
  Change(kPlayerId, true, 46, 4000, 0, 0, 4000);
  size_t records577 = 0;
  for (const auto& entry : context->m_cooldownList) records577 += entry.skillId == 577 ? 1 : 0;
  EXPECT_EQ(records577, 2u);
  Change(kPlayerId, true, 175, 4000, 0, 0, 4000);
  const size_t afterFirst = context->m_cooldownList.size();
  Change(kPlayerId, true, 175, 8000, 0, 0, 8000);
  EXPECT_EQ(context->m_cooldownList.size(), afterFirst) << "the guild skills' records are updated";
  EXPECT_EQ(afterFirst, 2u + 20u);
}

TEST_F(StatusChangeTest, TheGrowingListsStopAtTheirLimit) {
  plat::LogCapture log;
  for (size_t n = 0; n < kStatusListLimit; ++n) Change(kPlayerId, true, 895, 9999, static_cast<int32_t>(n));
  Change(kPlayerId, true, 895, 9999, -7);
  EXPECT_EQ(GameModeStatusIcons(*mode).m_statusIconList.size(), kStatusListLimit);
  EXPECT_TRUE(log.Contains("the status list is full"));
  context->m_cooldownList.assign(kStatusListLimit, CooldownEntry{});
  Change(kPlayerId, true, 684, 1000, 0, 0, 1000);
  EXPECT_EQ(context->m_cooldownList.size(), kStatusListLimit);
  EXPECT_TRUE(log.Contains("the cooldown list is full"));
}

}  // namespace
