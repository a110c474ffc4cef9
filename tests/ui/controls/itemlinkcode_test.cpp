// Reading the item-link code.
#include "ui/controls/itemlinkcode.h"

#include <gtest/gtest.h>

#include "data/itemtexttables.h"

namespace {

TEST(ItemLinkDecode, ReadsEveryField) {
  ItemLinkFields fields;
  ASSERT_TRUE(ItemLinkDecode("000021jn%07&0a(00(01(02(03(04*01+02,03*1+2,3", fields));
  EXPECT_EQ(fields.location, 2);
  EXPECT_EQ(fields.equipmentFlag, 1);
  EXPECT_EQ(fields.itemId, 1201);
  EXPECT_EQ(fields.refine, 7);
  EXPECT_EQ(fields.appearance, 10);
  EXPECT_EQ(fields.cards, (std::vector<int32_t>{0, 1, 2, 3}));  // the fifth is ignored
  ASSERT_EQ(fields.options.size(), 2u);
  EXPECT_EQ(fields.options[1].id, 1);
  EXPECT_EQ(fields.options[1].parameter, 2);
  EXPECT_EQ(fields.options[1].value, 3);
}

TEST(ItemLinkDecode, ShortCodesAreNotRead) {
  ItemLinkFields fields;
  EXPECT_FALSE(ItemLinkDecode("0000", fields));
  EXPECT_TRUE(ItemLinkDecode("00002", fields));
  EXPECT_EQ(fields.location, 2);
  EXPECT_EQ(fields.itemId, 0);
}

TEST(ItemLinkDecode, OnlyNamedItemsAreReadable) {
  ItemTables().Reset();
  ItemTables().items[1201].identifiedName = "Knife";
  ItemTables().items[1202].identifiedName = "UNKNOWN ITEM";
  EXPECT_TRUE(IsReadableItemLink("000021jn"));
  EXPECT_FALSE(IsReadableItemLink("000021jo"));
  EXPECT_FALSE(IsReadableItemLink("000021jp"));  // no entry at all
  EXPECT_FALSE(IsReadableItemLink("0"));
  ItemTables().Reset();
}

}  // namespace
