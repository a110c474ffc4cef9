// The guild's membership changes: founding and invitation outcomes say their lines, the player who
// leaves or is expelled loses the guild (wholly or only its id), other members leave the list with
// their reason, and the expelled lists keep who went and why.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "context/guildinfo.h"
#include "context/loginvalues.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "modes/game/playerguildstatus.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::PutText;
using serverpackets::SetLength;

constexpr int32_t kMembershipOwnCharId = 150001;
const char* const kMembershipOwnName = "Hana";

struct MembershipText {
  int id;
  const char* text;
};
constexpr MembershipText kMembershipTexts[] = {
    {374, "created"},  {375, "already"}, {376, "taken"},       {405, "no item"},   {2687, "not here"},
    {378, "other"},    {379, "refused"}, {380, "accepted"},    {381, "full"},      {2090, "offline"},
    {364, "%s left"},  {365, "why: %s"}, {370, "%s expelled"}, {371, "cause: %s"}, {489, "you left"},
    {490, "you went"}, {581, "Unknown"},
};

Bytes ResultPacket(uint16_t id, uint8_t result) {
  Bytes p;
  Put16(p, id);
  p.push_back(result);
  return p;
}

Bytes ByName(uint16_t id, const std::string& name, const std::string& reason) {
  Bytes p;
  Put16(p, id);
  PutText(p, name, 24);
  PutText(p, reason, 40);
  return p;
}

Bytes LeftById(int32_t character, const std::string& reason) {
  Bytes p;
  Put16(p, kPacketGuildMemberLeft2);
  Put32(p, static_cast<uint32_t>(character));
  PutText(p, reason, 40);
  return p;
}

Bytes ExpelledById(int32_t character, const std::string& reason) {
  Bytes p;
  Put16(p, kPacketGuildMemberExpelled2);
  PutText(p, reason, 40);
  Put32(p, static_cast<uint32_t>(character));
  return p;
}

class GuildMembership : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    madeNames = !InstanceCPlayerNameDictionary() && CPlayerNameDictionary::CreateInstance();
    for (const auto& [id, text] : kMembershipTexts) SetMsgStringForTest(id, text);
    GuildInfo.Reset();
    GuildInfo.members.clear();
    ContextLogin()->charId = kMembershipOwnCharId;
    context->SetCharacterName(kMembershipOwnName);
    JoinGuild();
  }
  // The player in guild 88 with one other member, the member page asked for.
  void JoinGuild() {
    GuildInfo.Reset();
    GuildInfo.members.clear();
    GuildInfo.guildId = 88;
    GuildInfo.guildName = "Wardens";
    GuildInfo.pageRequested[1] = 1;
    GuildInfo.AddMarkedId(5);
    PlayerGuildStatus.guildId = 88;
    tracedPlayer->SetGuildId(88);
    for (auto [account, character, name] :
         {std::tuple{1, kMembershipOwnCharId, kMembershipOwnName}, std::tuple{2, 102, "Bo"}}) {
      GuildMemberInfo member;
      member.accountId = account;
      member.charId = character;
      member.name = name;
      GuildInfo.AddMember(member);
    }
    context->m_shortcutSlots[3] = ShortcutSlot{1, 10004, 1};
    windows.Reset();
  }
  void TearDown() override {
    GuildInfo.Reset();
    GuildInfo.members.clear();
    PlayerGuildStatus.Reset();
    for (const auto& [id, text] : kMembershipTexts) SetMsgStringForTest(id, nullptr);
    if (madeNames) CPlayerNameDictionary::DestroyInstance();
    GamePacketTest::TearDown();
  }
  // The chat lines said, with their colours.
  std::vector<std::pair<std::string, intptr_t>> Lines() const {
    std::vector<std::pair<std::string, intptr_t>> lines;
    for (const auto& m : windows.managerMessages) {
      if (m.message == kMgrMsgChatLine) lines.push_back({m.text, m.a2});
    }
    return lines;
  }
  bool ModeGot(int message) const {
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == -1 && m.message == message) return true;
    }
    return false;
  }

  kestest::WindowNoticeSpy windows;
  bool madeNames = false;
};

using LineList = std::vector<std::pair<std::string, intptr_t>>;

TEST_F(GuildMembership, FoundingResultsSayTheirLines) {
  struct Case {
    uint8_t result;
    const char* line;  // null: nothing
    intptr_t colour;
    bool closes;
  };
  const Case cases[] = {{0, "created", 0xFFFF00, true},   {1, "already", 0x00FFFF, false},
                        {2, "taken", 0x00FFFF, false},    {3, "no item", 0x00FFFF, false},
                        {4, "not here", 0x00FFFF, false}, {5, nullptr, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(+c.result);
    windows.Reset();
    Feed(ResultPacket(kPacketGuildCreateResult, c.result));
    EXPECT_EQ(Lines(), (c.line ? LineList{{c.line, c.colour}} : LineList{}));
    EXPECT_EQ(windows.closedWindows, (c.closes ? std::vector<int>{214, 213, 212} : std::vector<int>{}));
  }
}

TEST_F(GuildMembership, InvitationAnswersShowTheChatFirst) {
  struct Case {
    uint8_t result;
    const char* line;
    intptr_t colour;
  };
  const Case cases[] = {{0, "other", 0x0000FF}, {1, "refused", 0x0000FF}, {2, "accepted", 0xFFFF00},
                        {3, "full", 0x0000FF},  {4, "offline", 0x0000FF}, {7, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(+c.result);
    windows.Reset();
    Feed(ResultPacket(kPacketGuildJoinAnswer, c.result));
    ASSERT_FALSE(windows.managerMessages.empty());
    EXPECT_EQ(windows.managerMessages.front().message, kMgrMsgShowChatWindow);
    EXPECT_EQ(Lines(), (c.line ? LineList{{c.line, c.colour}} : LineList{}));
  }
}

// Leaving by name resets the whole record; expelled by name, only the guild id goes.
TEST_F(GuildMembership, ThePlayersOwnLeaveTakesItsVariant) {
  struct Case {
    const char* label;
    Bytes packet;
    bool wholeReset;
    const char* line;
    bool shortcutsCleared;
    int32_t characterGuild;
    size_t markedIds;
  };
  const Case cases[] = {
      {"left by name", ByName(kPacketGuildMemberLeft, kMembershipOwnName, "bye"), true, "you left", false, 0, 0},
      {"left by id", LeftById(kMembershipOwnCharId, "bye"), true, "you left", true, 0, 0},
      {"expelled by name", ByName(kPacketGuildMemberExpelled, kMembershipOwnName, "out"), false, "you went", false, 88,
       1},
      {"expelled by id", ExpelledById(kMembershipOwnCharId, "out"), false, "you went", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    JoinGuild();
    trace.clear();
    Feed(c.packet);
    EXPECT_EQ(GuildInfo.guildId, 0);
    EXPECT_EQ(PlayerGuildStatus.guildId, 0u);
    EXPECT_EQ(GuildInfo.guildName, c.wholeReset ? "" : "Wardens");
    EXPECT_EQ(GuildInfo.members.size(), c.wholeReset ? 0u : 2u);
    EXPECT_EQ(Lines(), (LineList{{c.line, 0x0000FF}}));
    EXPECT_EQ(windows.closedWindows, std::vector<int>{59});
    EXPECT_TRUE(ModeGot(kReqClearGuildMarks));
    EXPECT_EQ(+context->m_shortcutSlots[3].id, c.shortcutsCleared ? 0 : 10004);
    EXPECT_EQ(tracedPlayer->GetGuildId(), c.characterGuild);
    EXPECT_EQ(GuildInfo.GetMarkedIdCount(), c.markedIds);
  }
}

TEST_F(GuildMembership, AnotherMemberLeavesWithItsReasonLine) {
  kestest::TracedActor* nearby = AddTracedActor(102);
  nearby->SetGuildId(88);
  InstanceCPlayerNameDictionary()->SetName(102, "Bo");
  Feed(LeftById(102, "%d moved on"));
  ASSERT_EQ(GuildInfo.members.size(), 1u);
  EXPECT_EQ(GuildInfo.members[0].charId, kMembershipOwnCharId);
  EXPECT_EQ(Lines(), (LineList{{"Bo left", 0x00FFFF}, {"why: %d moved on", 0x00FFFF}}));
  EXPECT_EQ(nearby->GetGuildId(), 0) << "the member nearby shows no emblem";
  EXPECT_EQ(GuildInfo.guildId, 88);
}

TEST_F(GuildMembership, LeavesBeforeTheMemberPageKeepTheList) {
  GuildInfo.pageRequested[1] = 0;
  Feed(ByName(kPacketGuildMemberLeft, "Bo", "gone"));
  EXPECT_EQ(GuildInfo.members.size(), 2u);
  EXPECT_EQ(Lines(), (LineList{{"Bo left", 0x00FFFF}, {"why: gone", 0x00FFFF}}));
}

TEST_F(GuildMembership, AnExpelledMemberIsRecorded) {
  Feed(ExpelledById(102, "rude"));
  Feed(ByName(kPacketGuildMemberExpelled, "Cy", "late"));
  EXPECT_EQ(GuildInfo.members.size(), 1u);
  ASSERT_EQ(GuildInfo.leftMembers.size(), 2u);
  EXPECT_EQ(GuildInfo.leftMembers[0].name, "Unknown<NAMELESS>");
  EXPECT_EQ(GuildInfo.leftMembers[0].reason, "rude");
  EXPECT_EQ(GuildInfo.leftMembers[0].charId, 0);
  EXPECT_EQ(GuildInfo.leftMembers[1].name, "Cy");
  EXPECT_EQ(Lines(), (LineList{{"Unknown<NAMELESS> expelled", 0x00FFFF},
                               {"cause: rude", 0x00FFFF},
                               {"Cy expelled", 0x00FFFF},
                               {"cause: late", 0x00FFFF}}));
}

TEST_F(GuildMembership, TheExpelledListsReplaceTheRecord) {
  GuildInfo.leftMembers.push_back({9, "Old", "old"});
  InstanceCPlayerNameDictionary()->SetName(104, "Di");
  Bytes byId;
  Put16(byId, kPacketGuildExpelledList2);
  Put16(byId, 0);
  for (int32_t character : {0, 104}) {
    Put32(byId, static_cast<uint32_t>(character));
    PutText(byId, "reason " + std::to_string(character), 40);
  }
  Feed(SetLength(byId));
  ASSERT_EQ(GuildInfo.leftMembers.size(), 1u) << "an entry without character is not listed";
  EXPECT_EQ(GuildInfo.leftMembers[0].charId, 104);
  EXPECT_EQ(GuildInfo.leftMembers[0].name, "Di");
  EXPECT_EQ(GuildInfo.leftMembers[0].reason, "reason 104");

  Bytes byName;
  Put16(byName, kPacketGuildExpelledList);
  Put16(byName, 0);
  PutText(byName, "Ed", 24);
  PutText(byName, "spam", 40);
  byName.push_back(0);  // a trailing byte that makes no entry
  Feed(SetLength(byName));
  ASSERT_EQ(GuildInfo.leftMembers.size(), 1u);
  EXPECT_EQ(GuildInfo.leftMembers[0].name, "Ed");
  EXPECT_EQ(GuildInfo.leftMembers[0].reason, "spam");
  EXPECT_EQ(windows.statusRefreshes, 2);
}

}  // namespace
