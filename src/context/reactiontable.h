#pragma once
// The companions' reaction emotions the client builds in (reactiontable.tsv, written out to
// reactiondata.cpp by scripts/gen-skill-tables.py): row 5 x i + j for the bands i and j of two
// companion values, one emotion per situation, -1 for none.
#include <cstdint>

inline constexpr int kReactionRowCount = 25;
inline constexpr int kReactionSituations = 7;
// An entry the loader leaves as it was.
inline constexpr int32_t kReactionKeep = -2;

extern const int32_t kReactionRows[kReactionRowCount][kReactionSituations];
