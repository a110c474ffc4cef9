#pragma once
// The context's list of tagged entries: pairs of a kind and a value, kept in the order they came.
// A map change on the same server drops the first entry of the kinds that belong to the map left
// behind (4, 200 and 201). One process-wide struct with Reset, as the client context keeps such
// values for the whole session.
#include <cstdint>
#include <span>
#include <vector>

struct TaggedEntry {
  int32_t kind = 0;
  int32_t value = 0;
};

struct TaggedEntryList {
  // The kinds a map change drops.
  static constexpr int32_t kMapBoundKinds[] = {4, 200, 201};

  std::vector<TaggedEntry> entries;

  void Add(int32_t kind, int32_t value) { entries.push_back({kind, value}); }
  // Erases the first entry whose kind is one of the kinds; false when there is none.
  bool RemoveFirstOfKinds(std::span<const int32_t> kinds);
  void Reset() { *this = TaggedEntryList(); }
};
extern TaggedEntryList TaggedEntries;
