#pragma once
// One list of item records of the client context, in insertion order. Copies go in and copies come
// out; a walk finds the first match. Entries are held by value in one block, so the walks that every
// item window makes per frame stay cheap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/itemrecord.h"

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

  CItemRecord* FindIndex(int32_t index) {
    return FindIf([index](const CItemRecord& r) { return r.m_index == index; });
  }
  const CItemRecord* FindIndex(int32_t index) const {
    return FindIf([index](const CItemRecord& r) { return r.m_index == index; });
  }
  // By the item number text, byte for byte.
  CItemRecord* FindText(const std::string& itemNumber) {
    return FindIf([&itemNumber](const CItemRecord& r) { return r.m_itemNumber == itemNumber; });
  }
  const CItemRecord* FindText(const std::string& itemNumber) const {
    return FindIf([&itemNumber](const CItemRecord& r) { return r.m_itemNumber == itemNumber; });
  }
  // By the decimal value of the item number text.
  CItemRecord* FindNumber(int32_t number) {
    return FindIf([number](const CItemRecord& r) { return r.GetItemNumber() == number; });
  }
  const CItemRecord* FindNumber(int32_t number) const {
    return FindIf([number](const CItemRecord& r) { return r.GetItemNumber() == number; });
  }

  // Appends a copy (copy construction keeps the list-specific fields of the record).
  void Append(const CItemRecord& record) { m_records.push_back(record); }
  // Merges the record into the entry (its count grows) or appends it: true when appended.
  bool MergeOrAppend(CItemRecord* entry, const CItemRecord& record) {
    if (!entry) {
      Append(record);
      return true;
    }
    entry->m_count += record.m_count;
    return false;
  }
  // Lowers the entry's count by the amount and erases it at 0 or less: true when erased.
  bool Lower(CItemRecord* entry, int32_t amount) {
    entry->m_count -= amount;
    if (entry->m_count > 0) return false;
    Erase(entry);
    return true;
  }
  void Erase(const CItemRecord* entry) { m_records.erase(m_records.begin() + (entry - m_records.data())); }
  template <class Pred>
  void EraseIf(Pred pred) {
    std::erase_if(m_records, pred);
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
  void Clear() { m_records.clear(); }
  const std::vector<CItemRecord>& Records() const { return m_records; }
  std::vector<CItemRecord>::const_iterator begin() const { return m_records.begin(); }
  std::vector<CItemRecord>::const_iterator end() const { return m_records.end(); }
  std::vector<CItemRecord>::iterator begin() { return m_records.begin(); }
  std::vector<CItemRecord>::iterator end() { return m_records.end(); }

 private:
  std::vector<CItemRecord> m_records;
};
