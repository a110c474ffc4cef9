// The item list's keyed look-ups against a plain walk of its entries: after any mix of appends,
// merges, lowers, erases and clears, every look-up by index, item number text and item number value
// finds the first entry the walk finds (or none), on the list and on a const view of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "context/itemlist.h"

namespace {

CItemRecord ListRecord(int32_t index, int32_t number, int32_t count = 1) {
  CItemRecord record;
  record.m_index = index;
  record.m_count = count;
  record.SetItemNumber(number);
  return record;
}

template <class Pred>
const CItemRecord* Walk(const CItemList& list, Pred pred) {
  for (const CItemRecord& record : list) {
    if (pred(record)) return &record;
  }
  return nullptr;
}

// Every key the operations use is looked up both ways; the two must name the same entry.
void ExpectLookUpsMatchWalk(const CItemList& list, int keys) {
  for (int32_t key = 0; key < keys; ++key) {
    SCOPED_TRACE("key " + std::to_string(key));
    const std::string text = std::to_string(500 + key);
    EXPECT_EQ(list.FindIndex(key), Walk(list, [&](const CItemRecord& r) { return r.m_index == key; }));
    EXPECT_EQ(list.FindText(text), Walk(list, [&](const CItemRecord& r) { return r.m_itemNumber == text; }));
    EXPECT_EQ(list.FindNumber(500 + key),
              Walk(list, [&](const CItemRecord& r) { return r.GetItemNumber() == 500 + key; }));
  }
}

TEST(ItemList, DuplicateKeysAnswerTheFirstEntryUntilItGoes) {
  CItemList list;
  list.Append(ListRecord(3, 501, 1));
  list.Append(ListRecord(3, 502, 2));  // appended without a merge: the same index twice
  list.Append(ListRecord(4, 501, 3));  // and the same item number
  ASSERT_NE(list.FindIndex(3), nullptr);
  EXPECT_EQ(list.FindIndex(3)->m_count, 1);
  EXPECT_EQ(list.FindText("501")->m_count, 1);
  EXPECT_EQ(list.FindNumber(501)->m_count, 1);

  list.Erase(list.FindIndex(3));
  EXPECT_EQ(list.FindIndex(3)->m_count, 2);
  EXPECT_EQ(list.FindText("501")->m_count, 3);
  EXPECT_EQ(list.FindNumber(502)->m_count, 2);
  EXPECT_EQ(list.FindIndex(9), nullptr);

  // An append after the indexes were made is found; the earlier entry of a key still wins.
  list.Append(ListRecord(9, 501, 4));
  EXPECT_EQ(list.FindIndex(9)->m_count, 4);
  EXPECT_EQ(list.FindText("501")->m_count, 3);
  list.Clear();
  EXPECT_EQ(list.FindIndex(4), nullptr);
  EXPECT_EQ(list.FindText("501"), nullptr);
}

TEST(ItemList, TextAndValueKeysDiffer) {
  CItemList list;
  CItemRecord padded = ListRecord(1, 0);
  padded.m_itemNumber = "0501";  // the same value as "501", another text
  list.Append(padded);
  list.Append(ListRecord(2, 501));
  EXPECT_EQ(list.FindText("501")->m_index, 2);
  EXPECT_EQ(list.FindText("0501")->m_index, 1);
  EXPECT_EQ(list.FindNumber(501)->m_index, 1);
}

TEST(ItemList, RandomOperationsKeepLookUpsEqualToAWalk) {
  constexpr int kKeys = 40;
  std::mt19937 random(38);
  CItemList list;
  for (int step = 0; step < 3000; ++step) {
    const int32_t key = static_cast<int32_t>(random() % kKeys);
    switch (random() % 8) {
      case 0:
      case 1:
      case 2: list.Append(ListRecord(key, 500 + static_cast<int32_t>(random() % kKeys))); break;
      case 3: list.MergeOrAppend(list.FindIndex(key), ListRecord(key, 500 + key, 2)); break;
      case 4:
        if (CItemRecord* entry = list.FindNumber(500 + key)) list.Lower(entry, 1 + static_cast<int32_t>(random() % 3));
        break;
      case 5:
        if (const CItemRecord* entry = list.FindText(std::to_string(500 + key))) list.Erase(entry);
        break;
      case 6: list.EraseIf([key](const CItemRecord& r) { return r.m_index == key; }); break;
      default:
        if (random() % 50 == 0) list.Clear();
        break;
    }
    if (step % 100 == 0) {
      SCOPED_TRACE("step " + std::to_string(step));
      ExpectLookUpsMatchWalk(list, kKeys);
    }
  }
  ExpectLookUpsMatchWalk(list, kKeys);
  const CItemList copy = list;  // a copy answers for its own entries
  ExpectLookUpsMatchWalk(copy, kKeys);
}

TEST(ItemList, KeysOfEveryRangeAreFoundApartWhileTheIndexGrows) {
  // Keys far apart, negative, at the ends of the range and many sharing their low bits.
  std::vector<int32_t> keys = {0, -1, 1, INT32_MIN, INT32_MAX, -65536, 1 << 30};
  for (int32_t i = 1; i <= 200; ++i) keys.push_back(i << 16);
  CItemList list;
  EXPECT_EQ(list.FindIndex(0), nullptr);  // the index is made empty, then kept by every append
  for (size_t i = 0; i < keys.size(); ++i) list.Append(ListRecord(keys[i], static_cast<int32_t>(i)));
  list.Append(ListRecord(-1, 9999));  // a second entry of a key
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(keys[i]);
    ASSERT_NE(list.FindIndex(keys[i]), nullptr);
    EXPECT_EQ(list.FindIndex(keys[i])->GetItemNumber(), static_cast<int32_t>(i));
  }
  EXPECT_EQ(list.FindIndex(2), nullptr);
  EXPECT_EQ(list.FindIndex(201 << 16), nullptr);
  list.Erase(list.FindIndex(-1));
  EXPECT_EQ(list.FindIndex(-1)->GetItemNumber(), 9999);
  EXPECT_EQ(list.FindIndex(INT32_MIN)->GetItemNumber(), 3);
}

TEST(ItemList, FillOfThousandsKeepsOrderAndFindsEveryIndex) {
  CItemList list;
  for (int32_t i = 0; i < 20000; ++i) list.MergeOrAppend(list.FindIndex(i + 2), ListRecord(i + 2, 500 + i));
  ASSERT_EQ(list.Count(), 20000);
  for (int32_t i = 0; i < 20000; i += 997) {
    CItemRecord out;
    list.GetAt(out, i);
    EXPECT_EQ(out.m_index, i + 2);
    EXPECT_EQ(list.FindIndex(i + 2), &list.Records()[static_cast<size_t>(i)]);
  }
}

}  // namespace
