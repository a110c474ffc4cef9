// The status packets: the fields of the newer forms as the status change reads them, the values of
// 0x0A3B by length, the switch of status 184, and the old form's own list and table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actors/actormessages.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/statusicons.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

class StatusPackets : public kestest::GamePacketTest {
 protected:
  static constexpr uint32_t kStrangerId = 2000077;

  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCCooltimerMgr()) madeTimers = CCooltimerMgr::CreateInstance();
  }
  void TearDown() override {
    if (madeTimers) CCooltimerMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  static Bytes Old(int16_t status, uint32_t actor, uint8_t on) {
    Bytes p;
    Put16(p, kPacketStatusChangeOld);
    Put16(p, static_cast<uint16_t>(status));
    Put32(p, actor);
    Put8(p, on);
    return p;
  }
  static Bytes Repeatable(uint16_t length, uint8_t on) {
    Bytes p;
    Put16(p, kPacketStatus895Values);
    Put16(p, length);
    Put32(p, kPlayerId);
    Put8(p, on);
    for (uint16_t v = 1; p.size() < length; ++v) Put8(p, static_cast<uint8_t>(v));
    return p;
  }
  std::vector<int32_t> ListedIds() const {
    std::vector<int32_t> ids;
    for (const auto& entry : GameModeStatusIcons(*mode).m_statusIconList) ids.push_back(entry.values[0]);
    return ids;
  }
  bool madeTimers = false;
};

TEST_F(StatusPackets, TheChangeReadsItsFields) {
  Bytes p;
  Put16(p, kPacketStatusChange);
  Put16(p, 0xFFFF);  // status -1: listed, though no row names it
  Put32(p, kPlayerId);
  Put8(p, 1);
  Put32(p, 7000);  // total
  Put32(p, 3000);  // remaining
  for (uint32_t v : {1u, 2u, 3u}) Put32(p, v);
  Feed(p);
  ASSERT_EQ(GameModeStatusIcons(*mode).m_statusIconList.size(), 1u);
  const auto& entry = GameModeStatusIcons(*mode).m_statusIconList.front().values;
  EXPECT_EQ(entry[0], -1);
  EXPECT_EQ(entry[3], 7000);
  EXPECT_EQ(entry[4], 3000);
  Bytes enter;
  Put16(enter, kPacketStatusOnEnter);
  Put32(enter, kPlayerId);
  Put16(enter, 895);
  Put32(enter, 0);
  Put32(enter, 9999);
  for (uint32_t v : {8u, 0u, 0u}) Put32(enter, v);
  Feed(enter);
  ASSERT_EQ(GameModeStatusIcons(*mode).m_statusIconList.size(), 2u);
  EXPECT_EQ(GameModeStatusIcons(*mode).m_statusIconList[1].values[2], 8) << "value 1 of 895 is kept";
}

// 0x0A3B applies one value per whole two bytes behind its nine-byte header.
struct RepeatCase {
  uint16_t length;
  std::vector<int32_t> values;
};

TEST_F(StatusPackets, Status895ValuesCountWholePairs) {
  const RepeatCase cases[] = {{12, {0x0201}}, {13, {0x0201, 0x0403}}};
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(c.length);
    GameModeStatusIcons(*mode).m_statusIconList.clear();
    Feed(Repeatable(c.length, 1));
    std::vector<int32_t> values;
    for (const auto& entry : GameModeStatusIcons(*mode).m_statusIconList) values.push_back(entry.values[2]);
    EXPECT_EQ(values, c.values);
  }
}

TEST_F(StatusPackets, Status184SwitchesItsFirstEntry) {
  const Bytes on = {0xF5, 0x0A, 1};
  const Bytes off = {0xF5, 0x0A, 0};
  Feed(on);
  Feed(on);
  EXPECT_EQ(ListedIds(), (std::vector<int32_t>{184, 184}));
  EXPECT_EQ(GameModeStatusIcons(*mode).m_statusIconList[0].values[3], 9999);
  Feed(off);
  Feed(off);
  Feed(off);
  EXPECT_TRUE(GameModeStatusIcons(*mode).m_statusIconList.empty());
}

// The old form: 40 and 42 stack in the list, every other id stands once.
struct OldListCase {
  int16_t status;
  size_t entries;
};

TEST_F(StatusPackets, TheOldFormStacksOnly40And42) {
  const OldListCase cases[] = {{40, 2}, {42, 2}, {12, 1}};
  for (const OldListCase& c : cases) {
    SCOPED_TRACE(c.status);
    GameModeStatusIcons(*mode).m_statusIconList.clear();
    Feed(Old(c.status, kPlayerId, 1));
    Feed(Old(c.status, kPlayerId, 1));
    EXPECT_EQ(GameModeStatusIcons(*mode).m_statusIconList.size(), c.entries);
    EXPECT_EQ(GameModeStatusIcons(*mode).m_statusIconList[0].values[1], 999999);
  }
  Feed(Old(64, kPlayerId, 1));
  GameModeStatusIcons(*mode).m_statusIconList.push_back({{900, 0, 0, 0, 0}});
  GameModeStatusIcons(*mode).m_statusIconList.push_back({{907, 0, 0, 0, 0}});
  Feed(Old(64, kPlayerId, 0));
  EXPECT_EQ(ListedIds(), (std::vector<int32_t>{12, 907})) << "64 off takes 897 to 906 along";
}

TEST_F(StatusPackets, TheOldFormOfAStrangerIsOnlyItsLook) {
  AddTracedActor(static_cast<int32_t>(kStrangerId));
  Feed(Old(2, kStrangerId, 1));
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kStrangerId)), std::vector<int>{kActorMsgStatusVisual});
  EXPECT_TRUE(GameModeStatusIcons(*mode).m_statusIconList.empty());
  EXPECT_TRUE(MessagesTo(static_cast<int32_t>(kPlayerId)).empty());
  Feed(Old(5000, kPlayerId, 1));
  EXPECT_TRUE(MessagesTo(static_cast<int32_t>(kPlayerId)).empty()) << "an id the table does not name";
  Feed(Old(2, kPlayerId, 1));
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kPlayerId)), std::vector<int>{kActorMsgStatusVisual});
}

}  // namespace
