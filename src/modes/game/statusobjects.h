#pragma once
// What a status object of a kind is made of (statusobjectrows.cpp).
#include <cstdint>

struct StatusObjectRow {
  const char* spr;
  const char* act;
  int32_t action;
  int32_t objectKind;
};

// Kinds 0 to 64 have their own row; any other kind gives the plain sign's.
const StatusObjectRow& StatusObjectRowOf(int32_t kind);
