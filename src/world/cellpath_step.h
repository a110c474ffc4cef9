#pragma once
// The segment of a timed path under way at a time, as CCellPath::GetStepAt answers it, written to
// be inlined where a walk asks it every tick: the answer is the step itself, read where the path
// keeps it, with no cell turned into floats.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/cellpath.h"

struct CellPathStepAt {
  int32_t index = -1;              // the segment, -1 before a schedule exists and after it
  const CellStep* next = nullptr;  // the step answered (its time and cell); null: none answered
};

inline CellPathStepAt FindCellPathStep(const std::vector<CellStep>& steps, uint32_t time) {
  const size_t count = steps.size();
  if (count == 0 || steps[0].time == 0) return {};
  const CellStep* s = steps.data();
  if (count > 1) {
    if (time < s[0].time) return {0, &s[1]};
    // From here the first step's time is passed: the first segment asks only for its end.
    if (time < s[1].time) return {0, &s[1]};
    for (size_t i = 1; i + 1 < count; ++i) {
      if (s[i].time <= time && time < s[i + 1].time) return {static_cast<int32_t>(i), &s[i + 1]};
    }
  }
  // The schedule is over (a single step has none to run).
  return {-1, &s[count - 1]};
}
