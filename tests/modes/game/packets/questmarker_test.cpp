// Quest marks from the server: the game mode keeps the last one per NPC id, a removed mark keeps its
// entry without a point, and a short packet is dropped before it reaches the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "modes/game/minimapmarks.h"
#include "modes/game/npcmarks.h"
#include "modes/game/screenoverlaystate.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"

namespace {

std::vector<uint8_t> QuestMarker(uint32_t npcId, uint16_t x, uint16_t y, int16_t kind, int16_t value) {
  std::vector<uint8_t> p(14, 0);
  const auto put = [&p](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) p[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
  };
  put(0, kPacketQuestMarker, 2);
  put(2, npcId, 4);
  put(6, x, 2);
  put(8, y, 2);
  put(10, static_cast<uint16_t>(kind), 2);
  put(12, static_cast<uint16_t>(value), 2);
  return p;
}

class QuestMarkerPacket : public kestest::GamePacketTest {};

TEST_F(QuestMarkerPacket, TheLastMarkOfAnNpcIsKept) {
  EXPECT_EQ(GameModeNpcMarks(*mode).FindNpcMark(110001), nullptr);
  Feed(QuestMarker(110001, 40, 50, 2, 1));
  Feed(QuestMarker(110002, 7, 8, 6, 0));
  Feed(QuestMarker(110001, 41, 51, 3, -1));
  const NpcMark* first = GameModeNpcMarks(*mode).FindNpcMark(110001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->kind, 3);
  EXPECT_EQ(first->value, 0xFFFF);
  EXPECT_EQ(first->x, 41);
  EXPECT_EQ(first->y, 51);
  const NpcMark* second = GameModeNpcMarks(*mode).FindNpcMark(110002);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->kind, 6);
  EXPECT_EQ(GameModeNpcMarks(*mode).FindNpcMark(110003), nullptr);
}

// The game mode tells the mini map a cell only when it changes: a mini map made later must be
// told the cells it has not seen.
TEST_F(QuestMarkerPacket, ANewMiniMapIsToldThePlayersAndTheBosssCellsAgain) {
  ScreenOverlayState.reportedPlayerX = 40;
  ScreenOverlayState.reportedPlayerY = 50;
  ScreenOverlayState.reportedBossX = 7;
  ScreenOverlayState.reportedBossY = 8;
  ResendMiniMapMarks(*mode);
  EXPECT_EQ(ScreenOverlayState.reportedPlayerX, -1);
  EXPECT_EQ(ScreenOverlayState.reportedPlayerY, -1);
  EXPECT_EQ(ScreenOverlayState.reportedBossX, -1);
  EXPECT_EQ(ScreenOverlayState.reportedBossY, -1);
}

TEST_F(QuestMarkerPacket, ARemovedMarkStaysWithoutAPoint) {
  Feed(QuestMarker(110001, 40, 50, 2, 1));
  Feed(QuestMarker(110001, 40, 50, 9999, 1));
  const NpcMark* mark = GameModeNpcMarks(*mode).FindNpcMark(110001);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->kind, 9999);
  EXPECT_EQ(mark->value, 1);
  EXPECT_EQ(mark->x, -1);
  EXPECT_EQ(mark->y, -1);
}

TEST_F(QuestMarkerPacket, AShortPacketChangesNothing) {
  std::vector<uint8_t> packet = QuestMarker(110001, 40, 50, 2, 1);
  packet.resize(12);
  Feed(packet);
  EXPECT_EQ(GameModeNpcMarks(*mode).FindNpcMark(110001), nullptr);
}

}  // namespace
