#include "context/taggedentries.h"

#include <algorithm>

TaggedEntryList TaggedEntries;

bool TaggedEntryList::RemoveFirstOfKinds(std::span<const int32_t> kinds) {
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const TaggedEntry& entry) {
    return std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end();
  });
  if (found == entries.end()) return false;
  entries.erase(found);
  return true;
}
