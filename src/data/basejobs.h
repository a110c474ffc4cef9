#pragma once
// The jobs that reduce to a base job (a class line's first-class, second-class, rebirth and
// third-class forms), from src/data/basejobs.tsv (scripts/gen-base-jobs.py writes basejobdata.cpp),
// sorted by job. The skill tree shows a job the tabs of its base; the map entry and the moves
// report the base.
#include <cstdint>
#include <span>

struct BaseJobRow {
  int32_t job;
  int32_t base;
};

extern const std::span<const BaseJobRow> kBaseJobRows;

// The base job of a job; a job not listed is its own.
int32_t BaseJobOf(int32_t job);
