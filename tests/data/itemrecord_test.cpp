// The item record: what clearing and the two kinds of copy keep, the setters, the number ranges
// and the tagged form replays carry.
#include "data/itemrecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/lebytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Record(Bytes& out, uint16_t tag, const Bytes& payload) {
  LEWriter writer(out);
  writer.U16(tag);
  writer.U32(static_cast<uint32_t>(payload.size()));
  writer.Bytes(payload.data(), payload.size());
}

Bytes U32(uint32_t v) {
  Bytes b(4);
  StoreLE32(b.data(), v);
  return b;
}

CItemRecord FilledRecord() {
  CItemRecord r;
  r.m_type = 4;
  r.m_wearLocation = 0x22;
  r.m_index = -3;
  r.m_wearState = 2;
  r.m_count = 1;
  r.m_price = 1500;
  r.m_price2 = 1400;
  r.SetCard(4001, 0);
  r.SetCard(-7, 3);
  r.SetItemNumber(1101);
  r.SetName("Hero's \xB0\xCB");
  r.m_isIdentified = 1;
  r.m_isDamaged = 1;
  r.m_refine = 7;
  r.m_equipWordA = 0xBEEF;
  r.m_expireTime = 1700000000;
  r.m_equipWordB = 0x1234;
  return r;
}

TEST(ItemRecord, ClearLeavesTheListFieldsAndCopiesDifferInThem) {
  CItemRecord source = FilledRecord();
  source.m_auxValue = 11;
  source.m_listWord = 12;
  source.m_listValue2 = 13;
  source.m_listValue3 = 14;
  source.m_listByte2 = 15;
  std::strcpy(source.m_listText1, "source one");
  std::strcpy(source.m_listText2, "source two");
  source.m_flagA = 1;
  source.m_listValue1 = 16;
  source.SetRandomOption(0x00050001, 9, 0);
  source.m_optionCount = 1;

  CItemRecord target;
  std::strcpy(target.m_listText1, "target");
  target.m_listValue2 = 99;
  target = source;
  EXPECT_STREQ(target.m_listText1, "target");
  EXPECT_EQ(target.m_listValue2, 99);
  EXPECT_EQ(target.m_auxValue, 0u);
  EXPECT_EQ(target.m_itemNumber, "1101");
  EXPECT_EQ(target.m_name, source.m_name);
  EXPECT_EQ(target.m_listValue1, 16);
  EXPECT_EQ(target.m_flagA, 1);
  EXPECT_EQ(target.GetOptionValue(0), 5);

  CItemRecord copy(source);
  EXPECT_STREQ(copy.m_listText1, "source one");
  EXPECT_STREQ(copy.m_listText2, "source two");
  EXPECT_EQ(copy.m_auxValue, 11u);
  EXPECT_EQ(copy.m_listWord, 12);

  copy.Clear();
  EXPECT_EQ(copy.m_type, 0);
  EXPECT_TRUE(copy.m_itemNumber.empty());
  EXPECT_TRUE(copy.m_name.empty());
  EXPECT_EQ(copy.m_listValue1, 0);
  EXPECT_EQ(copy.GetOptionId(0), 0);
  EXPECT_STREQ(copy.m_listText1, "source one");
  EXPECT_EQ(copy.m_listValue3, 14);
  EXPECT_EQ(copy.m_listByte2, 15);
}

TEST(ItemRecord, SettersKeepToTheirSlots) {
  CItemRecord r;
  r.SetRandomOption(0xFFFFFFFF, 0xFF, 5);
  r.SetCard(1, 4);
  r.SetCard(1, -1);
  for (uint8_t b : r.m_options) EXPECT_EQ(b, 0);
  for (int32_t card : r.m_cards) EXPECT_EQ(card, 0);

  r.SetRandomOption(0x00640007, 3, 4);
  const uint8_t last[5] = {0x07, 0x00, 0x64, 0x00, 0x03};
  EXPECT_EQ(std::memcmp(r.m_options + 20, last, 5), 0);
  EXPECT_EQ(r.GetOptionId(4), 7);
  EXPECT_EQ(r.GetOptionValue(4), 100);
  EXPECT_EQ(r.GetOptionParameter(4), 3);

  r.SetItemNumber(-25);
  EXPECT_EQ(r.m_itemNumber, "-25");
  EXPECT_FALSE(r.SetName(""));
  EXPECT_TRUE(r.SetName("x"));

  ItemWindowEntry entry;
  entry.optionCount = 6;
  entry.options[0] = 9;
  entry.itemNumber = "512";
  r.AssignFromEntry(entry);
  EXPECT_EQ(r.m_optionCount, 0);
  EXPECT_EQ(r.m_options[20], 7) << "no option is copied from an entry with too many";
  EXPECT_EQ(r.m_options[0], 0);
  EXPECT_EQ(r.m_itemNumber, "512");

  ItemCartEntry cart{-1, 10, 20, 3, 1, "909"};
  r.FillFromCartEntry(cart);
  EXPECT_EQ(r.m_isListed, 0);
  cart.index = 4;
  r.FillFromCartEntry(cart);
  EXPECT_EQ(r.m_isListed, 1);
  EXPECT_EQ(r.m_itemNumber, "909");
}

TEST(ItemRecord, NumberRanges) {
  const struct {
    int32_t number;
    bool reserved, additive, oneOf994To997, potion;
  } cases[] = {
      {993, false, false, false, false},  {994, false, true, true, false},   {997, false, true, true, false},
      {998, false, false, false, false},  {1000, false, true, false, false}, {500, false, false, false, false},
      {501, false, false, false, true},   {599, false, false, false, true},  {600, false, false, false, false},
      {9000, false, false, false, false}, {9001, true, false, false, false}, {9499, true, false, false, false},
      {9500, false, false, false, false}, {9999, false, false, false, false}, {10000, true, false, false, false},
      {10999, true, false, false, false}, {11000, false, false, false, false},
  };
  CItemRecord r;
  for (const auto& c : cases) {
    r.SetItemNumber(c.number);
    EXPECT_EQ(r.IsInReservedNumberRange(), c.reserved) << c.number;
    EXPECT_EQ(r.IsNumber994To997Or1000(), c.additive) << c.number;
    EXPECT_EQ(r.IsNumber994To997(), c.oneOf994To997) << c.number;
    EXPECT_EQ(r.IsNumber501To599(), c.potion) << c.number;
  }
  for (int32_t type : {4, 5, 8, 9, 11, 12, 13, 14, 15, 20}) {
    r.m_type = type;
    EXPECT_TRUE(r.IsEquipmentType()) << type;
  }
  for (int32_t type : {0, 3, 6, 7, 10, 16, 19, 21}) {
    r.m_type = type;
    EXPECT_FALSE(r.IsEquipmentType()) << type;
  }
  CItemRecord a, b;
  a.SetName("abc");
  b.SetName("abcd");
  EXPECT_TRUE(a.NameLess(b));
  b.SetName("\xB0\xA1");
  EXPECT_TRUE(a.NameLess(b)) << "bytes compare unsigned";
}

TEST(ItemRecordTagged, ClearedRecordIsTheFixedRun) {
  Bytes expected;
  Record(expected, 281, {});
  for (uint16_t tag = 283; tag <= 289; ++tag) Record(expected, tag, U32(0));
  Record(expected, 290, Bytes(16, 0));
  Record(expected, 291, U32(0));
  Record(expected, 292, {});
  Record(expected, 293, {0});
  Record(expected, 294, {0});
  Record(expected, 295, U32(0));
  Record(expected, 296, {0, 0});
  Record(expected, 297, U32(0));
  Record(expected, 298, U32(0));
  Record(expected, 282, {});
  CItemRecord cleared;
  const Bytes run = cleared.ToTaggedRecords();
  EXPECT_EQ(run.size(), 172u);
  EXPECT_EQ(run, expected);
}

TEST(ItemRecordTagged, FilledRecordRoundTrips) {
  const CItemRecord source = FilledRecord();
  Bytes run = source.ToTaggedRecords();
  run.push_back(0xAA);  // whatever follows the run is not read
  CItemRecord back;
  EXPECT_EQ(back.FromTaggedRecords(run), static_cast<int32_t>(run.size() - 1));
  EXPECT_EQ(back.ToTaggedRecords(), source.ToTaggedRecords());
  EXPECT_EQ(back.m_name, source.m_name);
  EXPECT_EQ(back.m_cards[3], -7);
  EXPECT_EQ(back.m_equipWordA, 0xBEEF);
}

TEST(ItemRecordTagged, MalformedRunsStayInsideTheVector) {
  CItemRecord r = FilledRecord();
  const Bytes before = r.ToTaggedRecords();

  EXPECT_EQ(r.FromTaggedRecords({}), -1);
  Bytes wrongStart;
  Record(wrongStart, 283, U32(5));
  EXPECT_EQ(r.FromTaggedRecords(wrongStart), -1);
  EXPECT_EQ(r.ToTaggedRecords(), before);

  Bytes beginOnly;
  Record(beginOnly, 281, {});
  EXPECT_EQ(r.FromTaggedRecords(beginOnly), 6);

  // A short field changes its low bytes only, a long one no more than the field; an unknown tag is
  // skipped by its length.
  Bytes run;
  Record(run, 281, {});
  Record(run, 283, {0x09, 0x00});
  Record(run, 295, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
  Record(run, 999, {1, 2, 3});
  Record(run, 292, Bytes(400, 'n'));
  Record(run, 282, {});
  CItemRecord fields;
  fields.m_type = 0x11223344;
  EXPECT_EQ(fields.FromTaggedRecords(run), static_cast<int32_t>(run.size()));
  EXPECT_EQ(fields.m_type, 0x11220009);
  EXPECT_EQ(fields.m_refine, 1);
  EXPECT_EQ(fields.m_name, std::string(259, 'n'));

  // A name ends at its first zero byte.
  Bytes zeroName;
  Record(zeroName, 281, {});
  Record(zeroName, 292, {'a', 'b', 0, 'c'});
  EXPECT_EQ(fields.FromTaggedRecords(zeroName), static_cast<int32_t>(zeroName.size()));
  EXPECT_EQ(fields.m_name, "ab");

  // A record that states more than the vector holds: what is there is read, and the run ends at the
  // vector's end.
  Bytes cut;
  Record(cut, 281, {});
  LEWriter writer(cut);
  writer.U16(292);
  writer.U32(1000000);
  writer.Bytes("xyz", 3);
  EXPECT_EQ(fields.FromTaggedRecords(cut), static_cast<int32_t>(cut.size()));
  EXPECT_EQ(fields.m_name, "xyz");

  // A header cut short ends the run where it starts.
  Bytes partial;
  Record(partial, 281, {});
  partial.insert(partial.end(), {0x13, 0x01, 0x04});
  EXPECT_EQ(fields.FromTaggedRecords(partial), 6);
}

// The cards and the item number read from records of every length around the field's: a record
// replaces the low bytes it covers and keeps the rest of what the field held.
struct OverlayCase {
  const char* name;
  uint16_t tag;
  size_t length;
};

class ItemRecordOverlay : public testing::TestWithParam<OverlayCase> {};

TEST_P(ItemRecordOverlay, ReplacesTheBytesItCovers) {
  const CItemRecord source = FilledRecord();
  Bytes payload(GetParam().length);
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(0xA1 + i);
  Bytes run;
  Record(run, 281, {});
  Record(run, GetParam().tag, payload);
  Record(run, 282, {});

  // The field's little-endian bytes before the read, overlaid as the rule says.
  Bytes field(GetParam().tag == 290 ? 16 : 4);
  if (GetParam().tag == 290) {
    for (int i = 0; i < 4; ++i) StoreLE32(field.data() + 4 * i, static_cast<uint32_t>(source.m_cards[i]));
  } else {
    StoreLE32(field.data(), static_cast<uint32_t>(source.GetItemNumber()));
  }
  if (!payload.empty()) std::memcpy(field.data(), payload.data(), std::min(payload.size(), field.size()));

  CItemRecord read = source;
  ASSERT_EQ(read.FromTaggedRecords(run), static_cast<int32_t>(run.size()));
  if (GetParam().tag == 290) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read.m_cards[i], static_cast<int32_t>(LoadLE32(field.data() + 4 * i))) << i;
    EXPECT_EQ(read.GetItemNumber(), source.GetItemNumber());
  } else {
    EXPECT_EQ(read.GetItemNumber(), static_cast<int32_t>(LoadLE32(field.data())));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read.m_cards[i], source.m_cards[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ItemRecordOverlay,
                         testing::Values(OverlayCase{"CardsEmpty", 290, 0}, OverlayCase{"CardsOneSlot", 290, 4},
                                         OverlayCase{"CardsOneByteShort", 290, 15}, OverlayCase{"CardsWhole", 290, 16},
                                         OverlayCase{"CardsLonger", 290, 21}, OverlayCase{"NumberEmpty", 291, 0},
                                         OverlayCase{"NumberOneByte", 291, 1},
                                         OverlayCase{"NumberOneByteShort", 291, 3}, OverlayCase{"NumberWhole", 291, 4},
                                         OverlayCase{"NumberLonger", 291, 6}),
                         [](const testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

// A fresh record holds what clearing leaves, in the list-specific fields too.
TEST(ItemRecord, AFreshRecordIsAClearedOne) {
  CItemRecord cleared = FilledRecord();
  cleared.Clear();
  const CItemRecord fresh;
  EXPECT_EQ(fresh.ToTaggedRecords(), cleared.ToTaggedRecords());
  EXPECT_EQ(fresh.m_auxValue, 0u);
  EXPECT_EQ(fresh.m_listWord, 0);
  EXPECT_EQ(fresh.m_listValue1 | fresh.m_listValue2 | fresh.m_listValue3 | fresh.m_optionCount, 0);
  EXPECT_EQ(fresh.m_flagA | fresh.m_flagB | fresh.m_listByte1 | fresh.m_listByte2 | fresh.m_isListed, 0);
  EXPECT_EQ(std::string(fresh.m_listText1) + fresh.m_listText2, "");
  EXPECT_EQ(fresh.m_itemNumber, "");
  for (uint8_t byte : fresh.m_options) EXPECT_EQ(byte, 0);
}

}  // namespace
