// The game-packet fuzz target's seeds of numbers from outside that once froze the client or
// overflowed (scripts/gen-outside-number-seeds.py writes them) played into the game mode: the camera
// takes a rotation of 1e20 as one turn and steps on, counts whose sum passes 2^31 stop at the largest
// count in the cart and the storage, and a gauge given 1,000,000,000 of 100 hit points is full.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "actors/pc.h"
#include "context/itemliststate.h"
#include "network/connection.h"
#include "support/game_packet_fixture.h"
#include "ui/controls/gage.h"
#include "world/view.h"

namespace {

constexpr int32_t kIndex = 5;
constexpr int32_t kMostCount = std::numeric_limits<int32_t>::max();
// The seed's additions: three rounds of 0x0124, 0x01C5, 0x01C4, 0x0A0B and 0x0A0A.
constexpr size_t kAdditionBytes = 3 * (31 + 32 + 32 + 57 + 57);
// The character's appearance and its first gauge (the billion), before the gauge of minus a billion.
constexpr size_t kFirstGaugeBytes = 55 + 14;
constexpr uint32_t kCharacterId = 110010;

std::vector<uint8_t> ReadOutsideSeed(const std::string& name) {
  std::ifstream in(std::string(KES_SOURCE_DIR) + "/tests/fuzz/seeds/gamepackets/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OutsideNumberStreams : public kestest::GamePacketTest {
 protected:
  // Plays the seed's server bytes from `from` (past its flags byte) for `count` bytes, or to its end.
  void Play(const std::vector<uint8_t>& seed, size_t from = 0, size_t count = SIZE_MAX) {
    ASSERT_GT(seed.size(), 1 + from);
    const size_t take = std::min(count, seed.size() - 1 - from);
    InstanceCKesConnection()->PrependReceived(static_cast<int>(take), seed.data() + 1 + from);
    for (int frame = 0; frame < 8 && InstanceCKesConnection()->ReceivedSize() > 0; ++frame) mode->DispatchPackets();
    ASSERT_EQ(InstanceCKesConnection()->ReceivedSize(), 0);
  }
};

TEST_F(OutsideNumberStreams, ARotationOf1e20IsOneTurnAndTheCameraStepsOn) {
  mode->SetView(std::make_unique<CView>(mode->GetWorld()));
  CView& view = *mode->GetView();
  const std::vector<uint8_t> seed = ReadOutsideSeed("camera_rotation_of_1e20");
  ASSERT_EQ(seed.size(), 1u + 15u);
  Play(seed);
  EXPECT_GE(view.m_targetLongitude, 0.0f);
  EXPECT_LT(view.m_targetLongitude, 360.0f);
  for (int step = 0; step < 3; ++step) view.Update();
  EXPECT_GE(view.m_longitude, 0.0f);
  EXPECT_LT(view.m_longitude, 360.0f);
}

TEST_F(OutsideNumberStreams, TwoCartAdditionsPast2To31StopAtTheLargestCount) {
  const std::vector<uint8_t> seed = ReadOutsideSeed("cart_additions_of_one_index_past_2_31");
  ASSERT_EQ(seed.size(), 1u + 62u);
  Play(seed);
  EXPECT_EQ(ContextItemLists()->GetMerchantItemCountOf(kIndex), kMostCount);
}

TEST_F(OutsideNumberStreams, RepeatedAdditionsOfOneIndexStopAtTheLargestCountAndTheLargestRemovalEmptiesIt) {
  const std::vector<uint8_t> seed = ReadOutsideSeed("repeated_additions_of_one_index_then_hostile_removals");
  Play(seed, 0, kAdditionBytes);
  const ItemListState& lists = *ContextItemLists();
  EXPECT_EQ(lists.GetMerchantItemCountOf(kIndex), kMostCount);
  EXPECT_EQ(lists.GetStorageCountOf(kIndex), kMostCount);
  EXPECT_EQ(lists.GetMerchantItemCount(), 1);
  // Then removals of -2^31 and -1 (refused) and of 2^31 - 1, which takes every piece.
  Play(seed, kAdditionBytes);
  EXPECT_EQ(lists.GetMerchantItemCount(), 0);
  EXPECT_EQ(lists.GetStorageCount(), 0);
}

TEST_F(OutsideNumberStreams, AGaugeOfABillionOf100HitPointsIsFullAndOfMinusABillionEmpty) {
  const std::vector<uint8_t> seed = ReadOutsideSeed("gauge_of_a_billion_of_100_hit_points");
  ASSERT_EQ(seed.size(), 1u + 83u);
  Play(seed, 0, kFirstGaugeBytes);
  auto* pc = dynamic_cast<CPc*>(mode->GetWorld()->FindActor(static_cast<int32_t>(kCharacterId)));
  ASSERT_NE(pc, nullptr);
  auto* gauge = dynamic_cast<UIPcGage*>(pc->m_gauge);
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->m_bar1Current, 100);
  EXPECT_EQ(gauge->m_bar1Max, 100);
  EXPECT_EQ(gauge->Bar1().width, gauge->GetWidth() - 2);
  Play(seed, kFirstGaugeBytes);
  EXPECT_EQ(gauge->m_bar1Current, 0);
  EXPECT_FALSE(gauge->Bar1().drawn);
}

}  // namespace
