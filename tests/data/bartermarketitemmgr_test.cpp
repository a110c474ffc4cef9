// The barter market: the market list packet's entries, the offer, the cart and its totals.
#include "data/bartermarketitemmgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/lebytes.h"
#include "data/datahooks.h"

namespace {

std::vector<uint8_t> PacketEntry(uint32_t item, uint8_t type, int32_t stock, int32_t currency, int32_t price,
                                 int32_t weight, int32_t value) {
  std::vector<uint8_t> bytes;
  LEWriter out(bytes);
  out.U32(item);
  out.U8(type);
  out.I32(stock);
  out.I32(currency);
  out.I32(price);
  out.I32(weight);
  out.I32(value);
  return bytes;
}

BarterItemEntry Chosen(const char* number, int32_t currency, int32_t count, int32_t price = 0, float weight = 0) {
  BarterItemEntry entry;
  entry.record.m_itemNumber = number;
  entry.record.m_count = count;
  entry.currencyItem = currency;
  entry.price = price;
  entry.weight = weight;
  return entry;
}

class BarterTest : public testing::Test {
 protected:
  void SetUp() override {
    GetDataHooks().tellWindow = [this](int window, int message) { told.push_back({window, message}); };
  }
  void TearDown() override { ResetDataHooks(); }
  CBarterMarketItemMgr market;
  std::vector<std::pair<int, int>> told;
};

TEST_F(BarterTest, ThePacketReplacesTheOfferWithItsWholeEntries) {
  market.MergeCartItem(Chosen("1", 2, 3));
  std::vector<uint8_t> body;
  for (auto entry : {PacketEntry(501, 0, 10, 6000, 3, 25, 7), PacketEntry(501, 0, -1, 6001, 1, -25, 0),
                     PacketEntry(502, 3, 4, 6000, 2, 9, 0)}) {
    body.insert(body.end(), entry.begin(), entry.end());
  }
  body.resize(body.size() + 24, 0xFF);  // a part entry
  EXPECT_EQ(market.FillFromPacket(body), 3u);
  EXPECT_EQ(market.GetCartSize(), 0) << "the cart goes with the old offer";
  ASSERT_EQ(market.GetMarketSize(), 3);
  const BarterItemEntry& first = market.GetMarketItems()[0];
  EXPECT_EQ(first.record.m_itemNumber, "501");
  EXPECT_EQ(first.record.m_index, 1);
  EXPECT_EQ(first.record.m_isIdentified, 1);
  EXPECT_EQ(first.price, 3);
  EXPECT_EQ(first.marketValue, 7);
  EXPECT_FLOAT_EQ(first.weight, 2.0f) << "25 tenths, the fraction dropped";
  EXPECT_EQ(first.unlimited, 0);
  EXPECT_FLOAT_EQ(market.GetMarketItems()[1].weight, -2.0f);
  EXPECT_EQ(market.GetMarketItems()[1].unlimited, 1);
  EXPECT_FLOAT_EQ(market.GetMarketItems()[2].weight, 0.0f);
  EXPECT_EQ(market.GetMarketItems()[2].record.m_type, 3);
  // Two offers of one item tell their paying items apart.
  EXPECT_EQ(market.GetMarketCount("501", 6000), 10);
  EXPECT_EQ(market.GetMarketCount("501", 6001), -1);
  EXPECT_EQ(market.GetMarketCount("501", 6002), 0);
  EXPECT_FLOAT_EQ(market.GetMarketWeight("503", 6000), -1.0f);
  EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{334, 23}, {335, 23}}));
  BarterItemEntry shortOne;
  EXPECT_FALSE(CBarterMarketItemMgr::ReadPacketEntry(std::span<const uint8_t>(body).first(24), shortOne));
}

TEST_F(BarterTest, MergingAndRemovingByNumberAndPayingItem) {
  market.MergeMarketItem(Chosen("501", 6000, 5));
  market.MergeMarketItem(Chosen("501", 6000, 2));
  BarterItemEntry unlimited = Chosen("502", 6000, -1);
  unlimited.unlimited = 1;
  market.MergeMarketItem(unlimited);
  market.MergeMarketItem(Chosen("502", 6000, 4));
  EXPECT_EQ(market.GetMarketCount("501", 6000), 7);
  EXPECT_EQ(market.GetMarketCount("502", 6000), -1) << "an unlimited stock stays unlimited";
  market.RemoveMarketItem(Chosen("502", 6000, 1));
  EXPECT_EQ(market.GetMarketCount("502", 6000), -1) << "nothing is taken off an unlimited stock";
  market.RemoveMarketItem(Chosen("501", 6000, 7));
  EXPECT_EQ(market.GetMarketSize(), 1);
  EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{334, 23}}));

  told.clear();
  market.MergeCartItem(Chosen("501", 6000, 2, 3, 1.5f));
  market.MergeCartItem(Chosen("501", 6000, 1, 3, 1.5f));
  market.MergeCartItem(Chosen("501", 6001, 4, 10, 1.5f));
  market.MergeCartItem(Chosen("503", 6000, 1, 5, 2.0f));
  EXPECT_EQ(market.GetCartCount("501", 6000), 3);
  EXPECT_EQ(market.GetCartCountByNumber("501"), 7);
  EXPECT_TRUE(market.CartContains("503"));
  EXPECT_FLOAT_EQ(market.GetCartTotalWeight(), 7 * 1.5f + 2.0f);
  market.RecalculateTotals();
  EXPECT_EQ(market.GetTotals(), (std::map<int32_t, int32_t>{{6000, 3 * 3 + 5}, {6001, 40}}));
  market.RemoveCartItem(Chosen("501", 6000, 1));
  EXPECT_EQ(market.GetCartCount("501", 6000), 2) << "the remainder stays";
  EXPECT_TRUE(told.empty());
  market.RemoveCartItem(Chosen("501", 6000, 2));
  EXPECT_EQ(market.GetCartCount("501", 6000), 0);
  EXPECT_EQ(market.GetCartSize(), 2);
  EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{335, 23}}));
  market.Clear();
  EXPECT_EQ(market.GetCartSize() + market.GetMarketSize(), 0);
  EXPECT_TRUE(market.GetTotals().empty());
}

TEST_F(BarterTest, ServerSizedTotalsWrapInsteadOfOverflowing) {
  market.MergeCartItem(Chosen("1", 6000, 0x7FFFFFFF, 0x7FFFFFFF));
  market.MergeCartItem(Chosen("1", 6000, 1));
  market.RecalculateTotals();
  EXPECT_EQ(market.GetCartCount("1", 6000), INT32_MIN);
  EXPECT_EQ(market.GetTotals().at(6000), INT32_MIN) << "2^31 times 2^31 - 1, in 32 bits";
}

}  // namespace
