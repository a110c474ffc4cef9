#pragma once
// Copies out of the context's record lists for the queries that answer a record by value: a
// position outside the list, or a search that finds nothing, gives an empty record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <class Record>
Record CopyAt(const std::vector<Record>& list, int32_t position) {
  if (position < 0 || static_cast<size_t>(position) >= list.size()) return Record();
  return list[static_cast<size_t>(position)];
}

template <class Record, class Pred>
Record CopyFirst(const std::vector<Record>& list, Pred pred) {
  const auto it = std::find_if(list.begin(), list.end(), pred);
  return it == list.end() ? Record() : *it;
}
