// The social answers: a party invitation's outcome by its table, a party member's record with its
// mini-map mark and the leader flag, and a friend request's outcome with the friend it adds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/packets/socialoutcomes.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

namespace {

using kestest::Fixed;
using kestest::LineNotingWindow;
using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

Bytes InviteReply(bool wide, const std::string& name, uint32_t outcome) {
  Bytes p = Fixed(wide ? kPacketPartyInviteReply02C5 : kPacketPartyInviteReply00FD);
  PutText(p, name, 24);
  if (wide) Put32(p, outcome);
  else Put8(p, outcome);
  return p;
}

Bytes MemberInfo(uint32_t account, int32_t role, uint8_t state, const std::string& party, const std::string& name,
                 const std::string& map) {
  Bytes p = Fixed(kPacketPartyMemberInfo);
  Put32(p, account);
  Put32(p, static_cast<uint32_t>(role));
  Put32(p, 0);
  Put8(p, state);
  PutText(p, party, 24);
  PutText(p, name, 24);
  PutText(p, map, 16);
  return p;
}

Bytes FriendResult(int16_t outcome, uint32_t account, uint32_t charId, const std::string& name) {
  Bytes p = Fixed(kPacketFriendAddResult);
  Put16(p, static_cast<uint16_t>(outcome));
  Put32(p, account);
  Put32(p, charId);
  PutText(p, name, 24);
  return p;
}

class PartyAndFriends : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    UseTexts(kTexts);
    chat = OpenAs<LineNotingWindow>(kWindowIdNewChat);
    context->m_currentMapName = "demofield";
    RequestValues.Reset();
  }
  void TearDown() override {
    RequestValues.Reset();
    ItemPacketTest::TearDown();
  }
  static constexpr std::pair<int, const char*> kTexts[] = {
      {80, "in another party"},  {2060, " declined"},        {2061, " accepted"},   {83, "party full"},
      {608, "same account"},     {1324, "refuses"},          {71, "no such one"},   {1388, "%s cannot join here"},
      {1871, "no parties here"}, {3027, "memorial dungeon"}, {3226, "level"},       {3634, "basic skill"},
      {821, "%s is a friend"},   {822, "%s said no"},        {819, "%s list full"}, {820, "%s's list full"},
      {2737, "asking already"},  {3448, "friends already"},  {3449, "not found"},   {3450, "another asks"}};
  LineNotingWindow* chat = nullptr;
};

TEST_F(PartyAndFriends, AnInvitationsOutcomeSaysItsLine) {
  struct Case {
    uint32_t outcome;
    std::string line;  // empty: none
    uint32_t colour;
  };
  const std::vector<Case> cases = {{0, "in another party", 0xFF},
                                   {1, "Briar declined", 0xFF},
                                   {2, "Briar accepted", 0xFFFF00},
                                   {8, "Briar cannot join here", 0xFF},
                                   {18, "basic skill", 0xFF},
                                   {6, "", 0},
                                   {12, "", 0},
                                   {0x10002, "", 0}};
  for (bool wide : {false, true}) {
    for (const Case& c : cases) {
      if (!wide && c.outcome > 0xFF) continue;
      SCOPED_TRACE(testing::Message() << (wide ? "0x02C5 " : "0x00FD ") << c.outcome);
      const size_t lines = chat->lines.size();
      Feed(InviteReply(wide, "Briar", c.outcome));
      if (c.line.empty()) {
        EXPECT_EQ(chat->lines.size(), lines);
      } else {
        ASSERT_EQ(chat->lines.size(), lines + 1);
        EXPECT_EQ(chat->lines.back(), std::make_pair(c.line, c.colour));
      }
    }
  }
}

TEST_F(PartyAndFriends, EveryOutcomeRowIsFoundAndShowsTheNameAsWritten) {
  for (const SocialOutcomeRow& row : kSocialOutcomeRows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.table) << " " << row.outcome);
    EXPECT_EQ(FindSocialOutcome(row.table, row.outcome), &row);
    const std::string text = GetMsgString(row.message);
    const std::string line = SocialOutcomeText(row, "N%d");
    const bool takesName = row.form == SocialOutcomeForm::kNameFirst ||
                           (row.form == SocialOutcomeForm::kNamed && text.find("%s") != std::string::npos);
    if (takesName) {
      EXPECT_NE(line.find("N%d"), std::string::npos) << line;
    } else if (row.form == SocialOutcomeForm::kText) {
      EXPECT_EQ(line, text);
    }
  }
}

TEST_F(PartyAndFriends, AMemberOnAnotherMapOrOfflineLosesItsMark) {
  struct Case {
    uint8_t state;
    std::string map;
    bool cleared;
  };
  for (const Case& c : std::vector<Case>{{0, "demofield.gat", false},
                                         {0, "demofield.rsw", false},
                                         {0, "otherfield.gat", true},
                                         {1, "demofield.gat", true}}) {
    SCOPED_TRACE(c.map + " " + std::to_string(c.state));
    trace.clear();
    Feed(MemberInfo(2000002, 1, c.state, "Pals", "Briar", c.map));
    const std::vector<int> expected = c.cleared ? std::vector<int>{kReqClearPartyMark} : std::vector<int>{};
    EXPECT_EQ(MessagesTo(-1), expected);
    if (c.cleared) {
      EXPECT_EQ(trace.back().a1, 2000002);
    }
  }
  // One record by name, its map in the ".rsw" form.
  ASSERT_EQ(context->m_party.m_partyList.size(), 1u);
  const CPartyMemberRecord& member = context->m_party.m_partyList[0];
  EXPECT_EQ(member.m_name, "Briar");
  EXPECT_EQ(member.m_mapName, "demofield.rsw");
  EXPECT_EQ(member.m_isOffline, 1);
  EXPECT_EQ(context->m_party.m_partyName, "Pals");
}

TEST_F(PartyAndFriends, OnlyTheOwnRecordAsLeaderSetsTheLeaderFlag) {
  Feed(MemberInfo(kPlayerId, 1, 0, "Pals", "Aster", "otherfield.gat"));
  EXPECT_EQ(RequestValues.m_isPartyLeader, 0);
  // The own record never clears a mark, whatever map it names.
  EXPECT_TRUE(MessagesTo(-1).empty());
  Feed(MemberInfo(2000002, 0, 0, "Pals", "Briar", "demofield.gat"));
  EXPECT_EQ(RequestValues.m_isPartyLeader, 0);
  Feed(MemberInfo(kPlayerId, 0, 0, "Pals", "Aster", "demofield.gat"));
  EXPECT_EQ(RequestValues.m_isPartyLeader, 1);
  Feed(MemberInfo(kPlayerId, 1, 0, "Pals", "Aster", "demofield.gat"));
  EXPECT_EQ(RequestValues.m_isPartyLeader, 1);
}

TEST_F(PartyAndFriends, AnAddedFriendIsListedOnceAndTheListRefreshes) {
  auto* friends = OpenAs<LineNotingWindow>(kWindowIdMessenger);
  Feed(FriendResult(0, 2000002, 150002, "50%"));
  Feed(FriendResult(0, 2000002, 150002, "50%"));
  ASSERT_EQ(context->m_friendList.size(), 1u);
  EXPECT_EQ(context->m_friendList[0].m_accountId, 2000002u);
  EXPECT_EQ(context->m_friendList[0].m_charId, 150002u);
  EXPECT_EQ(context->m_friendList[0].m_name, "50%");
  EXPECT_EQ(friends->refreshes, 2);
  EXPECT_EQ(chat->lines.back(), std::make_pair(std::string("50% is a friend"), 0xFFFF00u));
}

TEST_F(PartyAndFriends, AFriendRequestsOtherOutcomesOnlySay) {
  struct Case {
    int16_t outcome;
    std::string line;  // empty: none
  };
  for (const Case& c : std::vector<Case>{{1, "Briar said no"},
                                         {2, "%s list full"},
                                         {3, "Briar's list full"},
                                         {6, "friends already"},
                                         {5, ""},
                                         {-1, ""}}) {
    SCOPED_TRACE(c.outcome);
    const size_t lines = chat->lines.size();
    Feed(FriendResult(c.outcome, 2000002, 150002, "Briar"));
    if (c.line.empty()) {
      EXPECT_EQ(chat->lines.size(), lines);
    } else {
      ASSERT_EQ(chat->lines.size(), lines + 1);
      EXPECT_EQ(chat->lines.back(), std::make_pair(c.line, 0xFFu));
    }
  }
  EXPECT_TRUE(context->m_friendList.empty());
}

}  // namespace
