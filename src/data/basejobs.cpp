#include "data/basejobs.h"

#include <algorithm>

int32_t BaseJobOf(int32_t job) {
  const auto it = std::lower_bound(kBaseJobRows.begin(), kBaseJobRows.end(), job,
                                   [](const BaseJobRow& row, int32_t j) { return row.job < j; });
  return it != kBaseJobRows.end() && it->job == job ? it->base : job;
}
