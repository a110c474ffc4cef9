// The monster information answer: each one opens a window of its own with the packet's record;
// a packet short of its length reaches no window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/msgstringtable.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/uimonsterinfownd.h"

namespace {

class MonsterInfoPacket : public kestest::GamePacketTest {
 protected:
  std::vector<UIMonsterInfoWnd*> MonsterWindows() {
    std::vector<UIMonsterInfoWnd*> found;
    for (UIWindow* w : InstanceUIWindowMgr()->Windows()) {
      if (auto* monster = dynamic_cast<UIMonsterInfoWnd*>(w)) found.push_back(monster);
    }
    return found;
  }
  // Job 1002, level 12, large, 500 hit points, element 23 and the nine element values 1 to 9.
  static std::vector<uint8_t> Answer(uint32_t hp) {
    std::vector<uint8_t> p = {
        0x8C, 0x01, 0xEA, 0x03, 12, 0, 2,  0, static_cast<uint8_t>(hp), static_cast<uint8_t>(hp >> 8), 0, 0,
        7,    0,    3,    0,    9,  0, 23, 0};
    for (uint8_t v = 1; v <= 9; ++v) p.push_back(v);
    return p;
  }
};

TEST_F(MonsterInfoPacket, EveryAnswerOpensAWindowWithItsRecord) {
  LoadMsgStringTable();
  Feed(Answer(500));
  Feed(Answer(600));
  const std::vector<UIMonsterInfoWnd*> windows = MonsterWindows();
  ASSERT_EQ(windows.size(), 2u);
  std::vector<uint32_t> hps = {windows[0]->GetRecord().hp, windows[1]->GetRecord().hp};
  std::sort(hps.begin(), hps.end());
  EXPECT_EQ(hps, (std::vector<uint32_t>{500, 600}));
  EXPECT_EQ(windows[0]->GetRecord().element, 23);
  EXPECT_EQ(windows[0]->GetRecord().elementValues[8], 9);
}

TEST_F(MonsterInfoPacket, AShortAnswerOpensNothing) {
  std::vector<uint8_t> packet = Answer(500);
  packet.pop_back();
  Feed(packet);
  EXPECT_TRUE(MonsterWindows().empty());
}

}  // namespace
