// The guild's pages: the affiliation asks for its pages once, the information pages set the master
// flag each its own way, the member lists share out the contribution, the change packets wait for
// their page, and the positions are listed by id.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/guildinfo.h"
#include "context/loginvalues.h"
#include "core/shell/gamerequestids.h"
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

constexpr int32_t kGuildInfoOwnCharId = 150001;
const char* const kOwnName = "Hana";
const char* const kUnknownText = "Unknown";

struct MemberEntry {
  int32_t account;
  int32_t character;
  int32_t contribution;
  int32_t position;
  std::string name;  // the older lists' name field
};

void PutMemberEntry(Bytes& p, const MemberEntry& m, bool named) {
  Put32(p, static_cast<uint32_t>(m.account));
  Put32(p, static_cast<uint32_t>(m.character));
  Put16(p, 4);   // head style
  Put16(p, 2);   // head colour
  Put16(p, 1);   // sex
  Put16(p, 12);  // job
  Put16(p, 55);  // level
  Put32(p, static_cast<uint32_t>(m.contribution));
  Put32(p, 1);  // online
  Put32(p, static_cast<uint32_t>(m.position));
  PutText(p, "memo of " + m.name, 50);
  if (named) PutText(p, m.name, 24);
}

Bytes MemberList(uint16_t id, const std::vector<MemberEntry>& members, bool named) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  for (const MemberEntry& m : members) PutMemberEntry(p, m, named);
  return SetLength(p);
}

Bytes GuildinfoJoined(uint16_t id, const MemberEntry& m, bool named) {
  Bytes p;
  Put16(p, id);
  PutMemberEntry(p, m, named);
  return p;
}

Bytes Positions(const std::vector<int32_t>& ids) {
  Bytes p;
  Put16(p, kPacketGuildPositionList);
  Put16(p, 0);
  for (int32_t id : ids) {
    Put32(p, static_cast<uint32_t>(id));
    Put32(p, 0x111);  // rights bits 0, 4 and 8
    Put32(p, static_cast<uint32_t>(id * 10));
    Put32(p, static_cast<uint32_t>(id * 100));
  }
  return SetLength(p);
}

// 0x0150 (master by name) or 0x0A84 (master by character id).
Bytes InfoPage(uint16_t id, const std::string& master, int32_t masterId) {
  Bytes p;
  Put16(p, id);
  Put32(p, 88);  // guild id
  Put32(p, 7);   // level
  Put32(p, 15);  // members (0x0A84: online)
  Put32(p, 40);  // maximum
  Put32(p, 61);  // average level
  Put32(p, 9000);
  for (uint32_t v : {6u, 7u, 8u, 9u}) Put32(p, v);
  Put32(p, 3);  // emblem version
  PutText(p, "Wardens", 24);
  if (id == kPacketGuildInfoPage) {
    PutText(p, master, 24);
    PutText(p, "Prontera", 16);
  } else {
    PutText(p, "Prontera", 20);
    Put32(p, static_cast<uint32_t>(masterId));
  }
  return p;
}

class GuildPages : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    madeNames = !InstanceCPlayerNameDictionary() && CPlayerNameDictionary::CreateInstance();
    SetMsgStringForTest(kMsgUnknownName, kUnknownText);
    GuildInfo.Reset();
    GuildInfo.members.clear();
    PlayerGuildStatus.Reset();
    ContextLogin()->charId = kGuildInfoOwnCharId;
    context->SetCharacterName(kOwnName);
  }
  void TearDown() override {
    GuildInfo.Reset();
    GuildInfo.members.clear();
    PlayerGuildStatus.Reset();
    SetMsgStringForTest(kMsgUnknownName, nullptr);
    if (madeNames) CPlayerNameDictionary::DestroyInstance();
    GamePacketTest::TearDown();
  }
  std::vector<intptr_t> PagesAsked() const {
    std::vector<intptr_t> pages;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == -1 && m.message == kReqGuildPage) pages.push_back(m.a1);
    }
    return pages;
  }

  kestest::WindowNoticeSpy windows;
  bool madeNames = false;
};

TEST_F(GuildPages, TheAffiliationAsksForItsPagesOnce) {
  Bytes p;
  Put16(p, kPacketGuildAffiliation);
  Put32(p, 88);
  Put32(p, 5);     // emblem version
  Put32(p, 0x10);  // bit 4 only
  p.push_back(1);  // master
  p.resize(43, 0);
  Feed(p);
  Feed(p);
  EXPECT_EQ(GuildInfo.guildId, 88);
  EXPECT_EQ(GuildInfo.infoValues3[GuildInfoData::kRightBit0], 0);
  EXPECT_EQ(GuildInfo.infoValues3[GuildInfoData::kRightBit4], 1);
  EXPECT_EQ(GuildInfo.isMaster, 1);
  EXPECT_EQ(PlayerGuildStatus.guildId, 88u);
  EXPECT_EQ(PlayerGuildStatus.expelRight, 1);
  EXPECT_EQ(PlayerGuildStatus.inviteRight, 0);
  EXPECT_EQ(tracedPlayer->GetGuildId(), 88);
  EXPECT_EQ(PagesAsked(), (std::vector<intptr_t>{3, 1})) << "each page once, the information first";
}

// 0x0150 names the master and sets the flag either way; 0x0A84 only ever sets it.
TEST_F(GuildPages, OnlyTheOlderPageClearsTheMasterFlag) {
  InstanceCPlayerNameDictionary()->SetName(42, "Other");
  struct Case {
    uint16_t id;
    std::string master;  // 0x0150's field, and the name either page stores
    int32_t masterId;
    int32_t flagAfter;
  };
  const Case cases[] = {
      {kPacketGuildInfoPage, "Other", 0, 0},
      {kPacketGuildInfoPage2, "Other", 42, 1},
      {kPacketGuildInfoPage, kOwnName, 0, 1},
      {kPacketGuildInfoPage2, kOwnName, kGuildInfoOwnCharId, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SCOPED_TRACE(c.masterId);
    GuildInfo.isMaster = 1;
    windows.Reset();
    Feed(InfoPage(c.id, c.master, c.masterId));
    EXPECT_EQ(GuildInfo.isMaster, c.flagAfter);
    EXPECT_EQ(GuildInfo.guildName, "Wardens");
    EXPECT_EQ(GuildInfo.masterName, c.master);
    const size_t countSlot = c.id == kPacketGuildInfoPage ? GuildInfoData::kMemberCount : GuildInfoData::kOnlineCount;
    EXPECT_EQ(GuildInfo.infoValues1[countSlot], 15);
    EXPECT_EQ(GuildInfo.infoValues2[GuildInfoData::kGuildValuesAt + 3], 9);
    EXPECT_EQ(windows.statusRefreshes, 1);
  }
}

TEST_F(GuildPages, TheListSharesTheContributionAndEntersMissingPositions) {
  GuildInfo.positionNames[1] = "Knight";
  Feed(MemberList(kPacketGuildMemberList, {{1, 101, 1, 1, "Ari"}, {2, 102, 3, 9, "Bo"}}, true));
  ASSERT_EQ(GuildInfo.members.size(), 2u);
  EXPECT_EQ(GuildInfo.infoValues1[GuildInfoData::kMemberCount], 2);
  EXPECT_FLOAT_EQ(GuildInfo.members[0].share, 25.0f);
  EXPECT_FLOAT_EQ(GuildInfo.members[1].share, 75.0f);
  EXPECT_EQ(GuildInfo.members[0].name, "Ari");
  EXPECT_EQ(GuildInfo.members[0].memberText, "memo of Ari");
  EXPECT_EQ(GuildInfo.members[0].job, 12) << "the job";
  EXPECT_EQ(GuildInfo.members[0].level, 55) << "the level";
  EXPECT_EQ(GuildInfo.members[0].positionName, "Knight");
  ASSERT_EQ(GuildInfo.positionNames.count(9), 1u) << "a position not named yet enters the map";
  EXPECT_EQ(GuildInfo.positionNames[9], "");

  Feed(MemberList(kPacketGuildMemberList, {}, true));
  EXPECT_TRUE(GuildInfo.members.empty());
  EXPECT_EQ(GuildInfo.infoValues1[GuildInfoData::kMemberCount], 0);
}

// Contributions near the int32 limit share out without overflow.
TEST_F(GuildPages, LargeContributionsShareOutWhole) {
  constexpr int32_t kLarge = 0x7FFFFFFF;
  Feed(MemberList(kPacketGuildMemberList, {{1, 101, kLarge, 0, "Ari"}, {2, 102, kLarge, 0, "Bo"}}, true));
  ASSERT_EQ(GuildInfo.members.size(), 2u);
  EXPECT_FLOAT_EQ(GuildInfo.members[0].share, 50.0f);
  EXPECT_FLOAT_EQ(GuildInfo.members[1].share, 50.0f);
}

TEST_F(GuildPages, TheNewerListNamesMembersFromTheCache) {
  InstanceCPlayerNameDictionary()->SetName(102, "Bo");
  Feed(MemberList(kPacketGuildMemberList2, {{1, kGuildInfoOwnCharId, 0, 0, ""}, {2, 102, 0, 0, ""}, {3, 103, 0, 0, ""}},
                  false));
  ASSERT_EQ(GuildInfo.members.size(), 3u);
  EXPECT_EQ(GuildInfo.members[0].name, kOwnName);
  EXPECT_EQ(GuildInfo.members[1].name, "Bo");
  EXPECT_EQ(GuildInfo.members[2].name, std::string(kUnknownText) + "<NAMELESS>");
}

// A member who joins waits for the member page; one who joins twice is listed once.
TEST_F(GuildPages, JoinsWaitForTheMemberPageAndReplaceARepeat) {
  struct Case {
    uint16_t id;
    bool named;
  };
  for (const Case& c : {Case{kPacketGuildMemberJoined, true}, Case{kPacketGuildMemberJoined2, false}}) {
    SCOPED_TRACE(c.id);
    GuildInfo.Reset();
    GuildInfo.members.clear();
    Feed(MemberList(kPacketGuildMemberList, {{1, 101, 1, 0, "Ari"}}, true));
    const MemberEntry joined{2, 102, 1, 0, "Bo"};
    Feed(GuildinfoJoined(c.id, joined, c.named));
    EXPECT_EQ(GuildInfo.members.size(), 1u) << "before the page, nothing";
    GuildInfo.pageRequested[1] = 1;
    Feed(GuildinfoJoined(c.id, joined, c.named));
    Feed(GuildinfoJoined(c.id, {2, 102, 3, 0, "Bo"}, c.named));
    ASSERT_EQ(GuildInfo.members.size(), 2u);
    EXPECT_EQ(GuildInfo.members[1].contribution, 3);
    EXPECT_FLOAT_EQ(GuildInfo.members[1].share, 75.0f);
  }
  EXPECT_EQ(GetPlayerNameById(102), "Bo") << "the older join names the character";
}

TEST_F(GuildPages, PositionsAreListedByIdWithTheirRights) {
  GuildInfo.positionNames[3] = "Squire";
  Feed(Positions({3, 0, 1}));
  ASSERT_EQ(GuildInfo.positions.size(), 3u);
  EXPECT_EQ(GuildInfo.positions[0].positionId, 0);
  EXPECT_EQ(GuildInfo.positions[1].positionId, 1);
  EXPECT_EQ(GuildInfo.positions[2].positionId, 3);
  EXPECT_EQ(GuildInfo.positions[2].name, "Squire");
  EXPECT_EQ(GuildInfo.positions[2].positionValue1, 30);
  EXPECT_EQ(GuildInfo.positions[2].positionValue2, 300);
  EXPECT_EQ(GuildInfo.positions[2].rightBit0 + GuildInfo.positions[2].rightBit4 + GuildInfo.positions[2].rightBit8, 3);
}

// Names are kept across lists; a change waits for the position page and renames what is listed.
TEST_F(GuildPages, PositionNamesAndChanges) {
  Bytes names;
  Put16(names, kPacketGuildPositionNames);
  Put16(names, 0);
  Put32(names, 1);
  PutText(names, "Knight", 24);
  Feed(SetLength(names));
  Feed(Positions({1}));
  Bytes change;
  Put16(change, kPacketGuildPositionChanges);
  Put16(change, 0);
  Put32(change, 1);
  Put32(change, 0x100);
  Put32(change, 5);
  Put32(change, 6);
  PutText(change, "Lord", 24);
  SetLength(change);
  Feed(change);
  EXPECT_EQ(GuildInfo.positions[0].name, "Knight") << "before the page, nothing";
  GuildInfo.pageRequested[2] = 1;
  Feed(change);
  EXPECT_EQ(GuildInfo.positions[0].name, "Lord");
  EXPECT_EQ(GuildInfo.positions[0].rightBit8, 1);
  EXPECT_EQ(GuildInfo.positions[0].rightBit0, 0);
  EXPECT_EQ(GuildInfo.positionNames[1], "Lord");
}

TEST_F(GuildPages, PositionZeroMakesItsMemberTheMaster) {
  Feed(MemberList(kPacketGuildMemberList, {{1, kGuildInfoOwnCharId, 0, 2, kOwnName}, {2, 102, 0, 0, "Bo"}}, true));
  struct Case {
    int32_t account, character, position;
    int32_t master;
  };
  const Case cases[] = {{1, kGuildInfoOwnCharId, 0, 1}, {2, 102, 0, 0}, {1, kGuildInfoOwnCharId, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    Bytes p;
    Put16(p, kPacketGuildMemberPositions);
    Put16(p, 0);
    Put32(p, static_cast<uint32_t>(c.account));
    Put32(p, static_cast<uint32_t>(c.character));
    Put32(p, static_cast<uint32_t>(c.position));
    windows.Reset();
    Feed(SetLength(p));
    EXPECT_EQ(GuildInfo.isMaster, c.master);
    EXPECT_EQ(PlayerGuildStatus.isMaster, c.master);
    EXPECT_EQ(GuildInfo.members[c.account - 1].positionId, c.position);
    EXPECT_EQ(windows.told, (std::vector<kestest::WindowNoticeSpy::Told>{{61, 106, 0}}));
  }
  EXPECT_EQ(GuildInfo.masterCharId, 102) << "the last position 0 names the master";
}

}  // namespace
