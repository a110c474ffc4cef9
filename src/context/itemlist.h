#pragma once
// One list of item records of the client context, in insertion order. Copies go in and copies come
// out; a walk finds the first match. Entries are held by value in one block, so the walks that every
// item window makes per frame stay cheap. Look-ups by the index, the item number text and its value
// go through hash indexes of the first entry with each key: an inventory of thousands fills in
// linear time and answers in constant time.
//
// The keys of an entry (its index and item number) are never changed through the pointers handed
// out: an entry that changes key is erased and appended, or replaced whole with Replace, which
// makes the indexes again. Other fields may be changed through the pointers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/saturating.h"
#include "data/itemrecord.h"

namespace itemlist_detail {

inline constexpr uint32_t kNoPosition = 0xFFFFFFFFu;

// Positions by an integer key in one open-addressed block (linear probing, at most half full): no
// allocation per key, so that filling a list of thousands stays a walk over its records.
class FlatPositions {
 public:
  // Empties the slots and keeps their block.
  void Clear() {
    if (m_used == 0) return;
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
    m_used = 0;
  }
  // Room for this many keys without growing.
  void Reserve(size_t keys) {
    if (keys * 2 > m_slots.size()) Rehash(keys * 2);
  }
  // The first position of a key stays.
  void Insert(int32_t key, uint32_t position) {
    if ((m_used + 1) * 2 > m_slots.size()) Rehash(std::max<size_t>(16, m_slots.size() * 2));
    Slot& slot = m_slots[SlotOf(key)];
    if (slot.position != kNoPosition) return;
    slot = {key, position};
    ++m_used;
  }
  uint32_t Find(int32_t key) const { return m_slots.empty() ? kNoPosition : m_slots[SlotOf(key)].position; }

 private:
  struct Slot {
    int32_t key = 0;
    uint32_t position = kNoPosition;
  };
  // The key's slot, or the empty slot where it would go.
  size_t SlotOf(int32_t key) const {
    const size_t mask = m_slots.size() - 1;
    size_t at =
        static_cast<size_t>((static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (m_slots[at].position != kNoPosition && m_slots[at].key != key) at = (at + 1) & mask;
    return at;
  }
  void Rehash(size_t wanted) {
    size_t size = 16;
    while (size < wanted) size *= 2;
    std::vector<Slot> old(size);
    old.swap(m_slots);
    m_used = 0;
    for (const Slot& slot : old) {
      if (slot.position != kNoPosition) Insert(slot.key, slot.position);
    }
  }

  std::vector<Slot> m_slots;  // a power of two in size, or empty
  size_t m_used = 0;
};

// Positions by any other key (the item number text).
template <class Key>
class HashPositions {
 public:
  void Clear() { m_positions.clear(); }
  void Reserve(size_t keys) { m_positions.reserve(keys); }
  void Insert(const Key& key, uint32_t position) { m_positions.try_emplace(key, position); }
  uint32_t Find(const Key& key) const {
    auto it = m_positions.find(key);
    return it == m_positions.end() ? kNoPosition : it->second;
  }

 private:
  std::unordered_map<Key, uint32_t> m_positions;
};

template <class Key>
using PositionsOf = std::conditional_t<std::is_same_v<Key, int32_t>, FlatPositions, HashPositions<Key>>;

// The position of the first entry with each key, made on the first look-up and kept by appends.
// Erasing moves the entries after it, so it drops the index until the next look-up.
template <class Key>
class KeyIndex {
 public:
  static constexpr uint32_t kNone = kNoPosition;

  template <class KeyOf>
  uint32_t Find(const std::vector<CItemRecord>& records, const Key& key, KeyOf keyOf) const {
    if (!m_valid) Build(records, keyOf);
    uint32_t position = m_positions.Find(key);
    if (position == kNone) return kNone;
    // An index that no longer matches its entry is made again: the list stays right even if a key
    // was changed in place after all.
    if (position >= records.size() || !(keyOf(records[position]) == key)) {
      Build(records, keyOf);
      position = m_positions.Find(key);
    }
    return position;
  }
  template <class KeyOf>
  void Added(const std::vector<CItemRecord>& records, size_t position, KeyOf keyOf) {
    if (m_valid) m_positions.Insert(keyOf(records[position]), static_cast<uint32_t>(position));
  }
  void Drop() {
    m_valid = false;
    m_positions.Clear();
  }

 private:
  template <class KeyOf>
  void Build(const std::vector<CItemRecord>& records, KeyOf keyOf) const {
    m_positions.Clear();
    // Room for the list as it is and as much again, so that a list being filled seldom grows it.
    m_positions.Reserve(records.size() * 2);
    for (size_t i = 0; i < records.size(); ++i) m_positions.Insert(keyOf(records[i]), static_cast<uint32_t>(i));
    m_valid = true;
  }

  // Made on demand by look-ups of a const list too.
  mutable PositionsOf<Key> m_positions;
  mutable bool m_valid = false;
};

}  // namespace itemlist_detail

class CItemList {
 public:
  // The first entry the predicate accepts, or null.
  template <class Pred>
  CItemRecord* FindIf(Pred pred) {
    for (CItemRecord& record : m_records) {
      if (pred(record)) return &record;
    }
    return nullptr;
  }
  template <class Pred>
  const CItemRecord* FindIf(Pred pred) const {
    for (const CItemRecord& record : m_records) {
      if (pred(record)) return &record;
    }
    return nullptr;
  }

  CItemRecord* FindIndex(int32_t index) { return At(m_byIndex.Find(m_records, index, IndexOf)); }
  const CItemRecord* FindIndex(int32_t index) const { return At(m_byIndex.Find(m_records, index, IndexOf)); }
  // By the item number text, byte for byte.
  CItemRecord* FindText(const std::string& itemNumber) { return At(m_byText.Find(m_records, itemNumber, TextOf)); }
  const CItemRecord* FindText(const std::string& itemNumber) const {
    return At(m_byText.Find(m_records, itemNumber, TextOf));
  }
  // The count of the entry of the item number text; 0 without one.
  int32_t CountOfText(const std::string& itemNumber) const {
    const CItemRecord* entry = FindText(itemNumber);
    return entry ? entry->m_count : 0;
  }
  // Every entry's price times its count, summed in 64 bits: a basket of expensive items passes
  // 2^31 long before a vendor's total would.
  int64_t PriceTotal() const {
    int64_t total = 0;
    for (const CItemRecord& r : m_records) total += static_cast<int64_t>(r.m_price) * r.m_count;
    return total;
  }
  // By the decimal value of the item number text.
  CItemRecord* FindNumber(int32_t number) { return At(m_byNumber.Find(m_records, number, NumberOf)); }
  const CItemRecord* FindNumber(int32_t number) const { return At(m_byNumber.Find(m_records, number, NumberOf)); }

  // Appends a copy (copy construction keeps the list-specific fields of the record).
  void Append(const CItemRecord& record) {
    m_records.emplace_back(record);
    Appended();
  }
  void Append(CItemRecord&& record) {
    m_records.emplace_back(std::move(record));
    Appended();
  }
  // Reads a record straight into a new last entry, which stays when read answers true: a list
  // read from saved bytes fills thousands of entries without a copy of each.
  template <class Read>
  bool AppendRead(Read read) {
    if (!read(m_records.emplace_back())) {
      m_records.pop_back();
      return false;
    }
    Appended();
    return true;
  }
  // Merges the record into the entry (its count grows) or appends it: true when appended.
  bool MergeOrAppend(CItemRecord* entry, const CItemRecord& record) {
    if (!entry) {
      Append(record);
      return true;
    }
    entry->m_count = AddSaturated(entry->m_count, record.m_count);
    return false;
  }
  // Lowers the entry's count by the amount and erases it at 0 or less: true when erased.
  bool Lower(CItemRecord* entry, int32_t amount) {
    entry->m_count = SubtractSaturated(entry->m_count, amount);
    if (entry->m_count > 0) return false;
    Erase(entry);
    return true;
  }
  // The entry takes the record's values in place (its list position kept); the indexes are made
  // again when a key changed.
  void Replace(CItemRecord* entry, const CItemRecord& record) {
    const bool keyChanged = entry->m_index != record.m_index || entry->m_itemNumber != record.m_itemNumber;
    entry->CopyFrom(record);
    if (keyChanged) DropIndexes();
  }
  void Erase(const CItemRecord* entry) {
    m_records.erase(m_records.begin() + (entry - m_records.data()));
    DropIndexes();
  }
  template <class Pred>
  void EraseIf(Pred pred) {
    if (std::erase_if(m_records, pred) > 0) DropIndexes();
  }

  // Copies the entry into out, or clears out when there is none.
  static void CopyOut(CItemRecord& out, const CItemRecord* entry) {
    if (entry) out = *entry;
    else out.Clear();
  }
  // The entry at position n (0-based); out cleared when n is out of range.
  void GetAt(CItemRecord& out, int n) const {
    CopyOut(out, n >= 0 && static_cast<size_t>(n) < m_records.size() ? &m_records[static_cast<size_t>(n)] : nullptr);
  }
  // The count of the entry with that index, 0 when absent.
  int32_t AmountOf(int32_t index) const {
    const CItemRecord* entry = FindIndex(index);
    return entry ? entry->m_count : 0;
  }

  int32_t Count() const { return static_cast<int32_t>(m_records.size()); }
  bool Empty() const { return m_records.empty(); }
  void Clear() {
    m_records.clear();
    DropIndexes();
  }
  const std::vector<CItemRecord>& Records() const { return m_records; }
  std::vector<CItemRecord>::const_iterator begin() const { return m_records.begin(); }
  std::vector<CItemRecord>::const_iterator end() const { return m_records.end(); }

 private:
  static int32_t IndexOf(const CItemRecord& r) { return r.m_index; }
  static const std::string& TextOf(const CItemRecord& r) { return r.m_itemNumber; }
  static int32_t NumberOf(const CItemRecord& r) { return r.GetItemNumber(); }
  CItemRecord* At(uint32_t position) {
    return position == itemlist_detail::KeyIndex<int32_t>::kNone ? nullptr : &m_records[position];
  }
  const CItemRecord* At(uint32_t position) const {
    return position == itemlist_detail::KeyIndex<int32_t>::kNone ? nullptr : &m_records[position];
  }
  void Appended() {
    const size_t position = m_records.size() - 1;
    m_byIndex.Added(m_records, position, IndexOf);
    m_byText.Added(m_records, position, TextOf);
    m_byNumber.Added(m_records, position, NumberOf);
  }
  void DropIndexes() {
    m_byIndex.Drop();
    m_byText.Drop();
    m_byNumber.Drop();
  }

  std::vector<CItemRecord> m_records;
  itemlist_detail::KeyIndex<int32_t> m_byIndex;
  itemlist_detail::KeyIndex<std::string> m_byText;
  itemlist_detail::KeyIndex<int32_t> m_byNumber;
};
