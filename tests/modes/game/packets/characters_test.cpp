// Characters and travel: the navigation's option digits read as three decimal flags, and the
// guild marks of a pair (the own guild's first removes, another's adds) and of a list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/guildinfo.h"
#include "context/socialstate.h"
#include "data/msgstringtable.h"
#include "navigation/navimgr.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::SetLength;

class CharacterPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCNaviMgr()) {
      ASSERT_TRUE(CNaviMgr::CreateInstance());
      madeNavi = true;
    }
    GuildInfo.ClearMarkedIds();
  }
  void TearDown() override {
    GuildInfo.ClearMarkedIds();
    if (madeNavi) CNaviMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  bool madeNavi = false;
};

TEST_F(CharacterPackets, NavigationDigitsAreThreeDecimalFlags) {
  struct Case {
    uint8_t digits;
    int32_t bits;
  };
  for (const Case& c : {Case{101, 1 | 4}, Case{11, 2 | 4}, Case{0, 0}, Case{111, 7}, Case{255, 1 | 2 | 4}}) {
    SCOPED_TRACE(int{c.digits});
    Bytes p = kestest::Fixed(kPacketNavigationStart);
    Put8(p, 3);
    Put8(p, c.digits);
    Put8(p, 1);
    std::string map = "demofield";
    map.resize(16, '\0');
    p.insert(p.end(), map.begin(), map.end());
    Put16(p, 52);
    Put16(p, 48);
    Put16(p, 0);
    Feed(p);
    const NaviTarget& target = InstanceCNaviMgr()->GetTarget();
    EXPECT_EQ(target.optionBits, c.bits);
    EXPECT_EQ(target.name, "demofield");
    EXPECT_EQ(target.value1, 52);
    EXPECT_EQ(target.source, NaviTarget::kLink);
  }
}

TEST_F(CharacterPackets, GuildMarksFollowTheOwnGuild) {
  ContextSocial()->m_guildId = 500;
  auto pair = [](uint8_t mark, uint32_t first, uint32_t second) {
    Bytes p = kestest::Fixed(kPacketGuildMarkPair);
    Put8(p, mark);
    Put32(p, first);
    Put32(p, second);
    return p;
  };
  Feed(pair(3, 900, 901));  // neither is ours: marked
  Feed(pair(4, 900, 500));  // the second is ours: not marked
  EXPECT_EQ(GuildInfo.GetMarkedId(0), 3);
  EXPECT_EQ(GuildInfo.GetMarkedId(1), 0);
  Feed(pair(3, 500, 900));  // the first is ours: unmarked
  EXPECT_EQ(GuildInfo.GetMarkedId(0), 0);
  Bytes list = kestest::Fixed(kPacketGuildMarkList);
  Put16(list, 0);
  for (uint8_t m : {7, 8}) Put8(list, m);
  Feed(SetLength(list));
  EXPECT_EQ(GuildInfo.GetMarkedId(0), 7);
  EXPECT_EQ(GuildInfo.GetMarkedId(1), 8);
  Bytes empty = kestest::Fixed(kPacketGuildMarkList);
  Put16(empty, 4);
  Feed(empty);
  EXPECT_EQ(GuildInfo.GetMarkedId(0), 0);
  ContextSocial()->m_guildId = 0;
}

TEST_F(CharacterPackets, ExperienceLinesAreTheOwnOnly) {
  kestest::WindowNoticeSpy windows;
  SetMsgStringForTest(3220, "Base %d");
  SetMsgStringForTest(1615, " gained");
  SetMsgStringForTest(1616, " lost");
  struct Case {
    uint32_t actor;
    int64_t amount;
    int16_t kind;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {kPlayerId, 5000000000, 1, {"Base 5000000000 gained"}},
      {kPlayerId, -20, 1, {"Base -20 lost"}},
      {kPlayerId, 7, 9, {" gained"}},
      {kPlayerId, 0, 1, {}},
      {kPlayerId + 1, 7, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    windows.Reset();
    Bytes p = kestest::Fixed(kPacketExperienceGained);
    Put32(p, c.actor);
    Put32(p, static_cast<uint32_t>(c.amount));
    Put32(p, static_cast<uint32_t>(static_cast<uint64_t>(c.amount) >> 32));
    Put16(p, static_cast<uint16_t>(c.kind));
    Put16(p, 0);
    Feed(p);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
  for (int id : {3220, 1615, 1616}) SetMsgStringForTest(id, nullptr);
}

}  // namespace
