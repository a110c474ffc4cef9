#pragma once
// The element of each pet job in the pet talk table, from src/context/pettalkkeys.tsv
// (scripts/gen-pet-talk-keys.py writes pettalkkeydata.cpp), sorted by job.
#include <cstdint>
#include <span>

struct PetTalkKeyRow {
  int32_t job;
  const char* key;
};

extern const std::span<const PetTalkKeyRow> kPetTalkKeyRows;
