#pragma once
// What a status object of a kind is made of: the rows of src/modes/game/statusobjectrows.tsv
// (scripts/gen-status-object-rows.py writes statusobjectrowdata.cpp), kinds 0 to 64 in order.
#include <cstdint>
#include <span>

struct StatusObjectRow {
  const char* spr;
  const char* act;
  int32_t action;
  int32_t objectKind;
};

extern const std::span<const StatusObjectRow> kStatusObjectRows;

// Kinds 0 to 64 have their own row; any other kind gives the plain sign's.
const StatusObjectRow& StatusObjectRowOf(int32_t kind);
