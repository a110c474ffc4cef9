#pragma once
// Putting an item into a row of slots, as the exchange offer and the mail attachments do: pieces of
// an item already there are added to its slot, else the item takes the first free slot; with no
// slot free it is not stored.
#include <span>

#include "core/saturating.h"
#include "data/itemrecord.h"

inline void MergeIntoSlots(std::span<CItemRecord> slots, const CItemRecord& record) {
  CItemRecord* firstFree = nullptr;
  for (CItemRecord& slot : slots) {
    if (slot.m_count != 0 && slot.m_index == record.m_index) {
      slot.m_count = AddSaturated(slot.m_count, record.m_count);
      return;
    }
    if (slot.m_count == 0 && !firstFree) firstFree = &slot;
  }
  if (firstFree) firstFree->CopyFrom(record);
}
