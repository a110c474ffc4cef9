// The rounded tooltip's restriction lines and size.
#include "ui/itemmoverestrictions.h"

#include <gtest/gtest.h>

#include "data/itemtexttables.h"

namespace {

TEST(ItemMoveRestrictions, LinesFollowTheShownOrder) {
  ItemTables().Reset();
  ItemMoveInfo trade{};
  trade.itemNumber = 501;
  trade.flags[1] = 1;  // trade
  trade.flags[5] = 1;  // mail
  trade.flags[6] = 1;  // never shown
  ItemTables().moveInfo[501] = trade;
  ItemMoveInfo all{};
  all.itemNumber = 502;
  for (uint8_t& flag : all.flags) flag = 1;
  ItemTables().moveInfo[502] = all;
  EXPECT_EQ(ItemMoveRestrictionMessages(501), (std::vector<int32_t>{2791, 2792}));
  EXPECT_EQ(ItemMoveRestrictionMessages(502), (std::vector<int32_t>{2788, 2789, 2790, 2791, 2792, 2794, 2795}));
  EXPECT_TRUE(ItemMoveRestrictionMessages(503).empty());
  EXPECT_TRUE(ItemMoveRestrictionMessages(0).empty());
  ItemTables().Reset();
}

TEST(ItemMoveRestrictions, ThreeLinesOfTwelveMakeAViewerOf56) {
  EXPECT_EQ(RestrictionViewerHeight(3, 12), 56);
  EXPECT_EQ(RestrictionViewerHeight(3, 12) + 2, 58);
  EXPECT_EQ(RestrictionViewerHeight(1, 12), 23);
}

}  // namespace
