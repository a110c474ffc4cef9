// The storage's categories and the name helpers of its lists.
#include "windows/item/storelists.h"

#include <algorithm>
#include <initializer_list>

#include "data/iteminfomgr.h"
#include "platform/codepage.h"
#include "ui/itemnameruns.h"

namespace storelists {

namespace {

constexpr int kStoreCategoryTexts[kCategoryCount] = {1465, 1466, 1467, 1468, 3151, 1469, 1470, 1471};

bool StoreTypeIsOneOf(int32_t type, std::initializer_list<int32_t> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool StoreNameBytesLess(const CItemRecord& a, const CItemRecord& b) {
  return std::lexicographical_compare(
      a.m_name.begin(), a.m_name.end(), b.m_name.begin(), b.m_name.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

bool IsInCategory(int32_t type, bool isCostume, int category) {
  if (isCostume) return category == kCostumeCategory;
  switch (category) {
    case 0: return StoreTypeIsOneOf(type, {0, 1, 2});
    case 1: return type == 18;
    case 2: return StoreTypeIsOneOf(type, {4, 11, 12, 13, 14});
    case 3: return StoreTypeIsOneOf(type, {5, 8, 9, 15});
    case 5: return StoreTypeIsOneOf(type, {10, 16, 17, 19});
    case 6: return type == 6;
    case 7: return StoreTypeIsOneOf(type, {3, 7});
    default: return false;
  }
}

bool IsCostumeRecord(const CItemRecord& record) {
  CItemInfoMgr* info = InstanceCItemInfoMgr();
  return info && info->GetIsCostume(record.GetItemNumber()) != 0;
}

int CategoryWindowId(int category) {
  if (category < 0 || category >= kCategoryCount) return -1;
  return category == kCategoryCount - 1 ? kWindowIdItemStoreSubOther : kWindowIdItemStoreSubFirst + category;
}

int CategoryOfWindow(int windowId) {
  if (windowId == kWindowIdItemStoreSubOther) return kCategoryCount - 1;
  if (windowId >= kWindowIdItemStoreSubFirst && windowId <= kWindowIdItemStoreSubLast6) {
    return windowId - kWindowIdItemStoreSubFirst;
  }
  return -1;
}

int CategoryTextId(int category) {
  return category >= 0 && category < kCategoryCount ? kStoreCategoryTexts[category] : 0;
}

bool PrepareNames(std::list<CItemRecord>& items) {
  if (items.empty()) return false;
  for (CItemRecord& record : items) {
    ItemNameRuns runs;
    ComposeItemNameRuns(record, runs, false);
    record.SetName(runs.Text());
  }
  return true;
}

bool SortByNameAscending(std::list<CItemRecord>& items) {
  if (!PrepareNames(items)) return false;
  // std::list::sort is stable.
  items.sort(StoreNameBytesLess);
  return true;
}

bool SortByNameDescending(std::list<CItemRecord>& items) {
  if (!SortByNameAscending(items)) return false;
  items.reverse();
  return true;
}

bool ContainsByCharacters(const std::string& text, const std::string& word) {
  if (word.empty()) return true;
  if (word.size() > text.size()) return false;
  const plat::CodePage& page = plat::ProcessCodePage();
  const char* begin = text.data();
  const char* end = begin + text.size();
  for (const char* p = begin; p < end; p = page.Next(p, end)) {
    if (static_cast<size_t>(end - p) < word.size()) return false;
    // Whole characters of the word against whole characters of the text: the word's last
    // character must end where a character of the text ends.
    if (std::equal(word.begin(), word.end(), p)) {
      const char* q = p;
      while (q < p + word.size()) q = page.Next(q, end);
      if (q == p + word.size()) return true;
    }
  }
  return false;
}

bool FilterByName(std::list<CItemRecord>& items, const std::string& word) {
  if (!PrepareNames(items)) return false;
  items.remove_if([&word](const CItemRecord& record) { return !ContainsByCharacters(record.m_name, word); });
  return true;
}

}  // namespace storelists
