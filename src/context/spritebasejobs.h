#pragma once
// The jobs that take another job's sprites, skill tabs and name, from src/context/spritebasejobs.tsv
// (scripts/gen-sprite-base-jobs.py writes spritebasejobdata.cpp), sorted by job.
#include <cstdint>
#include <span>

struct SpriteBaseJobRow {
  int32_t job;
  int32_t base;
};

extern const std::span<const SpriteBaseJobRow> kSpriteBaseJobRows;
