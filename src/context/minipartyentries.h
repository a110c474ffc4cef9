#pragma once
// The mini-party windows the player keeps: one entry per party member shown in a small window of
// its own, with the grid slot of that window. Saved with the character's settings.
#include <cstdint>
#include <vector>

struct MiniPartyEntry {
  bool valid = false;
  int32_t memberId = 0;
  int32_t slot = 0;
};

class CMiniPartyEntryList {
 public:
  int Count() const { return static_cast<int>(m_entries.size()); }
  // Null past the end.
  const MiniPartyEntry* At(int index) const;
  // The valid entry of a member, or null.
  MiniPartyEntry* FindMember(int32_t memberId);
  void SetSlot(int32_t memberId, int32_t slot);
  void Forget(int32_t memberId);
  void Clear() { m_entries.clear(); }
  // Adds the member's entry, or updates it, with the slot.
  void Save(int32_t memberId, int32_t slot);

 private:
  std::vector<MiniPartyEntry> m_entries;
};
