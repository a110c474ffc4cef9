// The fuzz seeds of the shop, buying-store, guild-storage, party-booking and swap-set packets played
// through the packet pass: every packet is taken, and the lists whose lengths or counts lie keep
// only the records that arrived whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "context/guildstoragelog.h"
#include "context/requestvalues.h"
#include "context/storesearchstate.h"
#include "context/tradestate.h"
#include "modes/game/shopmodestate.h"
#include "network/connection.h"
#include "support/game_packet_fixture.h"

namespace {

std::vector<uint8_t> ReadShopPartySeed(const std::string& name) {
  std::ifstream in(std::string(KES_SOURCE_DIR) + "/tests/fuzz/seeds/gamepackets/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShopPartyStreams : public kestest::GamePacketTest {
 protected:
  void TearDown() override {
    InstanceCKesConnection()->ResetQueues();
    ShopModeState.Reset();
    TradeState.Reset();
    StoreSearchState.Reset();
    GuildStorageLog.Reset();
    GamePacketTest::TearDown();
  }
  void Play(const std::string& name) {
    const std::vector<uint8_t> bytes = ReadShopPartySeed(name);
    ASSERT_GT(bytes.size(), 1u) << name;
    InstanceCKesConnection()->PrependReceived(static_cast<int>(bytes.size() - 1), bytes.data() + 1);
    for (int frame = 0; frame < 3; ++frame) mode->DispatchPackets();
    EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 0) << name << ": every packet of the stream was taken";
  }
};

TEST_F(ShopPartyStreams, EveryIdOfTheFamiliesIsTaken) {
  for (const char* seed : {"shop_and_cash_every_id", "buying_store_and_limited_sales_every_id",
                           "guild_storage_every_id", "party_booking_and_social_every_id", "swap_set_every_id"}) {
    Play(seed);
  }
  // The log's two parts sorted together, the latest first.
  ASSERT_EQ(GuildStorageLog.all.size(), 2u);
  EXPECT_EQ(GuildStorageLog.all[0].timeText, "2026-01-03");
  ASSERT_EQ(StoreSearchState.results.size(), 1u);
  EXPECT_EQ(StoreSearchState.results[0].item.m_optionCount, 2);
  EXPECT_EQ(RequestValues.m_buyingStoreSlotCount, 5);
}

TEST_F(ShopPartyStreams, ListsThatClaimTooMuchKeepOnlyWholeRecords) {
  Play("shop_party_lists_hostile_lengths");
  // The search page's one record lacks its last byte; the log claims 32,767 records of which none
  // arrived whole.
  EXPECT_TRUE(StoreSearchState.results.empty());
  EXPECT_TRUE(GuildStorageLog.all.empty());
}

}  // namespace
