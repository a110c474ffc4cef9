#include "context/minipartyentries.h"

#include <algorithm>

const MiniPartyEntry* CMiniPartyEntryList::At(int index) const {
  return index >= 0 && index < Count() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

MiniPartyEntry* CMiniPartyEntryList::FindMember(int32_t memberId) {
  for (MiniPartyEntry& e : m_entries) {
    if (e.valid && e.memberId == memberId) return &e;
  }
  return nullptr;
}

void CMiniPartyEntryList::SetSlot(int32_t memberId, int32_t slot) {
  if (MiniPartyEntry* e = FindMember(memberId)) e->slot = slot;
}

void CMiniPartyEntryList::Forget(int32_t memberId) {
  std::erase_if(m_entries, [&](const MiniPartyEntry& e) { return e.memberId == memberId; });
}

void CMiniPartyEntryList::Save(int32_t memberId, int32_t slot) {
  if (MiniPartyEntry* e = FindMember(memberId)) {
    e->slot = slot;
    return;
  }
  m_entries.push_back({true, memberId, slot});
}
