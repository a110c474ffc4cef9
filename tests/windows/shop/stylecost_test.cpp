// The styling shop's cost list against a script of its own: the order of the lines, the emptying
// when a change is undone, the raru adding up, the coupons, and the purchase request's fields.
#include "windows/shop/stylecost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace stylingscript;

// Sequence number = goods value (all sold) unless listed; prices by type and goods.
struct FakeShop {
  std::map<std::pair<int32_t, int32_t>, int32_t> sequences;
  std::map<std::pair<int32_t, int32_t>, Payment> prices;
  bool dyeable = true;
  StyleScript Script() const {
    StyleScript script;
    script.sequence = [this](int32_t type, int32_t goods) {
      const auto it = sequences.find({type, goods});
      return it == sequences.end() ? goods : it->second;
    };
    script.mayDye = [this](int32_t) { return dyeable; };
    script.payment = [this](int32_t type, int32_t goods) {
      const auto it = prices.find({type, goods});
      return it == prices.end() ? Payment{} : it->second;
    };
    return script;
  }
};

std::vector<int32_t> TypesOf(const StyleCostList& list) {
  std::vector<int32_t> types;
  for (const StyleCostList::Line& line : list.Lines()) types.push_back(line.type);
  return types;
}

StyleCostList::Purse Raru(int64_t raru, int64_t bank = 0) { return {raru, bank, nullptr}; }

TEST(StyleCost, RaruAddsUpOverTheLinesInOrder) {
  FakeShop shop;
  shop.prices[{kHairStyle, 5}] = {600, 0, 0};
  shop.prices[{kClothesColour, 2}] = {500, 0, 0};
  StyleLook player, preview;
  preview.hairStyle = 5;
  preview.clothesColour = 2;
  StyleCostList list;
  list.Rebuild(player, preview, shop.Script(), false);
  list.Price(preview, shop.Script(), Raru(1000, 200));
  ASSERT_EQ(TypesOf(list), (std::vector<int32_t>{kHairStyle, kClothesColour}));
  EXPECT_TRUE(list.Lines()[0].paid);
  EXPECT_FALSE(list.Lines()[1].paid);
  EXPECT_FALSE(list.Lines()[1].checked);
  EXPECT_EQ(list.Lines()[1].tooltip, StyleCostList::kMsgBankWouldCover);
  EXPECT_FALSE(list.AllPaid());
  list.Price(preview, shop.Script(), Raru(1000, 0));
  EXPECT_EQ(list.Lines()[1].tooltip, StyleCostList::kMsgNotEnoughRaru);
  list.Price(preview, shop.Script(), Raru(1100));
  EXPECT_TRUE(list.AllPaid());
}

TEST(StyleCost, LinesFollowTheOrderOfChangeAndAnUndoRelistsInTypeOrder) {
  FakeShop shop;
  StyleLook player, preview;
  StyleCostList list;
  preview.bodyStyle = 1;
  list.Rebuild(player, preview, shop.Script(), false);
  preview.hairStyle = 4;
  list.Rebuild(player, preview, shop.Script(), false);
  preview.hairColour = 3;
  list.Rebuild(player, preview, shop.Script(), false);
  EXPECT_EQ(TypesOf(list), (std::vector<int32_t>{kBodyStyle, kHairStyle, kHairColour}));
  preview.hairStyle = player.hairStyle;
  list.Rebuild(player, preview, shop.Script(), false);
  EXPECT_EQ(TypesOf(list), (std::vector<int32_t>{kHairColour, kBodyStyle}));
  // Nothing changed: no line, nothing to pay, no purchase.
  list.Rebuild(player, player, shop.Script(), false);
  list.Price(player, shop.Script(), Raru(0));
  EXPECT_TRUE(list.Lines().empty());
  EXPECT_FALSE(list.AllPaid());
  EXPECT_TRUE(list.BuyPacket(player, shop.Script()).empty());
}

TEST(StyleCost, AHairThatMayNotBeDyedTakesNoColourLine) {
  FakeShop shop;
  shop.dyeable = false;
  StyleLook player, preview;
  preview.hairStyle = 7;
  preview.hairColour = 2;
  StyleCostList list;
  list.Rebuild(player, preview, shop.Script(), true);
  EXPECT_EQ(TypesOf(list), std::vector<int32_t>{kHairStyle});
  // Only the second race asks; the colour joins after the hair.
  list.Rebuild(player, preview, shop.Script(), false);
  EXPECT_EQ(TypesOf(list), (std::vector<int32_t>{kHairStyle, kHairColour}));
}

TEST(StyleCost, AnAccessoryNotSoldOrASequenceBeyondSixteenBitsIsNeverListed) {
  FakeShop shop;
  shop.sequences[{kTopAccessory, 5001}] = 0;
  shop.sequences[{kHairStyle, 9}] = 70000;
  shop.sequences[{kClothesColour, 2}] = -1;
  StyleLook player, preview;
  preview.topView = 11;
  preview.topItem = 5001;
  preview.hairStyle = 9;
  preview.clothesColour = 2;
  preview.midView = 12;
  preview.midItem = 5002;
  StyleCostList list;
  list.Rebuild(player, preview, shop.Script(), false);
  EXPECT_EQ(TypesOf(list), std::vector<int32_t>{kMidAccessory});
}

TEST(StyleCost, TheRequestCarriesTheCheckedLinesSequenceNumbers) {
  FakeShop shop;
  shop.sequences[{kHairStyle, 8}] = 3;
  shop.sequences[{kBottomAccessory, 5003}] = 0x0102;
  shop.sequences[{kBodyStyle, 1}] = 2;
  StyleLook player, preview;
  preview.hairStyle = 8;
  preview.bottomView = 40;
  preview.bottomItem = 5003;
  preview.bodyStyle = 1;
  StyleCostList list;
  list.Rebuild(player, preview, shop.Script(), false);
  ASSERT_EQ(list.Lines().size(), 3u);
  list.Lines()[2].checked = false;  // the body style's box
  const std::vector<uint8_t> expected = {0xFC, 0x0A, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x01, 0, 0};
  EXPECT_EQ(list.BuyPacket(preview, shop.Script()), expected);
}

TEST(StyleCost, ACouponPaysAndAHeldCouponBoxWaitsToBeOpened) {
  FakeShop shop;
  shop.prices[{kHairStyle, 5}] = {0, 7001, 7002};
  StyleLook player, preview;
  preview.hairStyle = 5;
  StyleCostList list;
  list.Rebuild(player, preview, shop.Script(), false);
  StyleCostList::Purse purse{0, 0, [](int32_t item) { return item == 7001; }};
  list.Price(preview, shop.Script(), purse);
  EXPECT_TRUE(list.AllPaid());
  purse.holds = [](int32_t item) { return item == 7002; };
  list.Price(preview, shop.Script(), purse);
  EXPECT_FALSE(list.AllPaid());
  EXPECT_TRUE(list.Lines()[0].couponBoxHeld);
  EXPECT_EQ(list.Lines()[0].tooltip, StyleCostList::kMsgOpenCouponBox);
  purse.holds = nullptr;
  list.Price(preview, shop.Script(), purse);
  EXPECT_EQ(list.Lines()[0].tooltip, StyleCostList::kMsgNoCoupon);
}

TEST(StyleTables, TheSecondRaceHasItsOwnHairClothesAndBodyTables) {
  EXPECT_EQ(GetStyleTableName(kHairStyle, true), "DoramHeadStyle");
  EXPECT_EQ(GetStyleTableName(kClothesColour, true), "DoramBodyPalette");
  EXPECT_EQ(GetStyleTableName(kBodyStyle, true), "DoramBodyStyle");
  EXPECT_EQ(GetStyleTableName(kHairColour, true), "HeadPalette");
  EXPECT_EQ(GetStyleTableName(kTopAccessory, true), "TopAccessory");
  EXPECT_EQ(GetStyleTableName(kHairStyle, false), "HeadStyle");
  EXPECT_EQ(GetStyleTableName(0, false), "");
  EXPECT_EQ(GetStyleTableName(8, false), "");
}

}  // namespace
