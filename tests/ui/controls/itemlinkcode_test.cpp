// The item-link code: what this client writes, other clients read.
#include "ui/controls/itemlinkcode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "data/itemtexttables.h"

namespace {

class ItemLinkCode : public testing::Test {
 protected:
  void SetUp() override { ItemTables().Reset(); }
  void TearDown() override { ItemTables().Reset(); }

  static void Name(int32_t number, const char* name, int32_t slots = 0) {
    ItemTables().items[number].identifiedName = name;
    ItemTables().items[number].slotCount = slots;
  }
};

struct EncodeCase {
  const char* what;
  int32_t type;
  uint32_t location;
  int32_t number;
  int32_t refine;
  uint16_t appearance;
  int32_t tableSlots;
  std::vector<int32_t> cards;
  std::string code;
};
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.what; }

class ItemLinkEncoding : public ItemLinkCode, public testing::WithParamInterface<EncodeCase> {};

TEST_P(ItemLinkEncoding, WritesTheFieldsInOrder) {
  const EncodeCase& c = GetParam();
  Name(c.number, "Thing", c.tableSlots);
  CItemRecord item;
  item.m_type = c.type;
  item.m_wearLocation = c.location;
  item.SetItemNumber(c.number);
  item.m_refine = c.refine;
  item.m_equipWordA = c.appearance;
  for (size_t i = 0; i < c.cards.size(); ++i) item.SetCard(c.cards[i], static_cast<int>(i));
  EXPECT_EQ(ItemLinkEncode(item), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Records, ItemLinkEncoding,
    testing::Values(
        EncodeCase{"refine 7, four table slots", 4, 2, 1201, 7, 0, 4, {}, "000021jn%07&00(00(00(00(00"},
        EncodeCase{"refine 0, two table slots", 4, 2, 1201, 0, 0, 2, {}, "000021jn&00(00(00"},
        EncodeCase{"refine 10", 4, 2, 1201, 10, 0, 1, {}, "000021jn%0a&00(00"},
        EncodeCase{"an item number below 62", 0, 0, 5, 0, 0, 0, {}, "00000005&00(00(00(00(00"},
        EncodeCase{"no table slots and no cards", 2, 0, 501, 0, 0, 0, {}, "00000085&00(00(00(00(00"},
        EncodeCase{"a card with one table slot", 4, 2, 1201, 0, 0, 1, {0, 4001}, "000021jn&00(00(12x(00(00"},
        EncodeCase{"more table slots than a record holds", 4, 2, 1201, 0, 0, 6, {}, "000021jn&00(00(00(00(00"},
        EncodeCase{"an appearance number", 5, 256, 2301, 0, 100, 1, {}, "000481B7&1C(00"}));

TEST_F(ItemLinkCode, FourCardsAndFiveOptionsRoundTrip) {
  Name(1201, "Knife", 4);
  CItemRecord item;
  item.m_type = 4;
  item.m_wearLocation = 34;
  item.SetItemNumber(1201);
  item.m_refine = 9;
  item.m_equipWordA = 7;
  const int32_t cards[] = {4001, 4002, 0, 65535};
  for (int i = 0; i < 4; ++i) item.SetCard(cards[i], i);
  const int16_t ids[] = {1, -2, 300, 32767, -32768};
  const int16_t values[] = {-1, 5, 0, -300, 12};
  for (int i = 0; i < 5; ++i) {
    const uint32_t packed =
        static_cast<uint16_t>(ids[i]) | (static_cast<uint32_t>(static_cast<uint16_t>(values[i])) << 16);
    item.SetRandomOption(packed, static_cast<uint8_t>(10 * i + 1), i);
  }
  item.m_optionCount = 5;

  ItemLinkFields fields;
  ASSERT_TRUE(ItemLinkDecode(ItemLinkEncode(item), fields));
  EXPECT_EQ(fields.cards, (std::vector<int32_t>{4001, 4002, 0, 65535}));
  ASSERT_EQ(fields.options.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(fields.options[static_cast<size_t>(i)].id, ids[i]) << i;
    EXPECT_EQ(fields.options[static_cast<size_t>(i)].value, values[i]) << i;
    EXPECT_EQ(fields.options[static_cast<size_t>(i)].parameter, 10 * i + 1) << i;
  }
  CItemRecord read;
  ASSERT_TRUE(ItemLinkToRecord(fields, read));
  EXPECT_EQ(read.m_wearLocation, 34u);
  EXPECT_EQ(read.m_type, 4);
  EXPECT_EQ(read.GetItemNumber(), 1201);
  EXPECT_EQ(read.m_refine, 9);
  EXPECT_EQ(read.m_equipWordA, 7);
  EXPECT_EQ(read.m_isIdentified, 1);
  EXPECT_EQ(read.m_name, "Knife");
  EXPECT_EQ(read.m_optionCount, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(read.m_cards[i], cards[i]) << i;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(read.GetOptionId(i), static_cast<uint16_t>(ids[i])) << i;
    EXPECT_EQ(read.GetOptionValue(i), static_cast<uint16_t>(values[i])) << i;
    EXPECT_EQ(read.GetOptionParameter(i), 10 * i + 1) << i;
  }
  EXPECT_EQ(ItemLinkEncode(read), ItemLinkEncode(item));
}

TEST_F(ItemLinkCode, ANegativeOptionValueTravelsAsItsUnsignedValue) {
  Name(1201, "Knife", 4);
  CItemRecord item;
  item.SetItemNumber(1201);
  item.SetRandomOption(3u | (0xFFFFu << 16), 0, 0);
  item.m_optionCount = 1;
  const std::string code = ItemLinkEncode(item);
  EXPECT_NE(code.find("*03+00,h31"), std::string::npos) << code;
  ItemLinkFields fields;
  ASSERT_TRUE(ItemLinkDecode(code, fields));
  ASSERT_EQ(fields.options.size(), 1u);
  EXPECT_EQ(fields.options[0].value, -1);
}

TEST_F(ItemLinkCode, ReadsEveryField) {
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

TEST_F(ItemLinkCode, ACodeEndingInAnOptionGroupReadsItsValue) {
  ItemLinkFields fields;
  ASSERT_TRUE(ItemLinkDecode("000000jn&00*05+01,2s", fields));
  ASSERT_EQ(fields.options.size(), 1u);
  EXPECT_EQ(fields.options[0].value, 2 * 62 + 28);
}

TEST_F(ItemLinkCode, ASixthOptionIsIgnored) {
  ItemLinkFields fields;
  ASSERT_TRUE(ItemLinkDecode("000000jn&00*01+01,01*02+02,02*03+03,03*04+04,04*05+05,05*06+06,06", fields));
  ASSERT_EQ(fields.options.size(), 5u);
  EXPECT_EQ(fields.options[4].id, 5);
  EXPECT_EQ(fields.options[4].value, 5);
}

TEST_F(ItemLinkCode, TokensAfterSeparatorsTheWriterNeverUsesAreIgnored) {
  ItemLinkFields fields;
  ASSERT_TRUE(ItemLinkDecode("000021jn!zzzzzzz#5$7'1)2-3/4&01", fields));
  EXPECT_EQ(fields.location, 2);  // not the seven digits after '!'
  EXPECT_EQ(fields.equipmentFlag, 1);
  EXPECT_EQ(fields.itemId, 1201);
  EXPECT_EQ(fields.appearance, 1);
  EXPECT_TRUE(fields.cards.empty());
}

TEST_F(ItemLinkCode, ShortCodesAreNotRead) {
  ItemLinkFields fields;
  EXPECT_FALSE(ItemLinkDecode("0000", fields));
  EXPECT_TRUE(ItemLinkDecode("00002", fields));
  EXPECT_EQ(fields.location, 2);
  EXPECT_EQ(fields.itemId, 0);
}

TEST_F(ItemLinkCode, ANameHoldingUnknownItemIsRefused) {
  Name(1201, "Knife");
  Name(1202, "an UNKNOWN ITEM here");
  EXPECT_TRUE(IsReadableItemLink("000021jn"));
  EXPECT_FALSE(IsReadableItemLink("000021jo"));
  EXPECT_FALSE(IsReadableItemLink("000021jp"));  // no entry at all
  EXPECT_FALSE(IsReadableItemLink("0"));
  ItemLinkFields fields;
  ASSERT_TRUE(ItemLinkDecode("000021jo", fields));
  CItemRecord record;
  EXPECT_FALSE(ItemLinkToRecord(fields, record));
  EXPECT_EQ(record.m_isIdentified, 0);
}

TEST_F(ItemLinkCode, ExtractStepsOverLinksThatGiveNoItem) {
  Name(1201, "Knife");
  const std::string text = "a<ITEML>000000zz</ITEML>b<ITEML>000000jn</ITEML>c";
  ItemLinkSpan span;
  CItemRecord item;
  ASSERT_TRUE(ExtractItemLink(text, 0, span, &item));
  EXPECT_EQ(span.open, text.find("<ITEML>000000jn"));
  EXPECT_EQ(span.end, text.size() - 1);
  EXPECT_EQ(span.code, "000000jn");
  EXPECT_EQ(item.m_name, "Knife");
  EXPECT_FALSE(ExtractItemLink(text, span.end, span));
}

TEST_F(ItemLinkCode, ExtractTakesTheLastOpeningBeforeTheClosing) {
  Name(1201, "Knife");
  const std::string text = "<ITEML>junk <ITEML>000000jn</ITEML>";
  ItemLinkSpan span;
  ASSERT_TRUE(ExtractItemLink(text, 0, span));
  EXPECT_EQ(span.open, 12u);
  EXPECT_FALSE(ExtractItemLink("<ITEML>000000jn", 0, span));  // never closed
}

}  // namespace
