#pragma once
// The shop search's standing for the process: what the search window was opened for, whether the
// server has a further page, how many searches are left, and the result pages received since the
// last first page. The search window (181) reads it; the shop-search packets fill it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"

struct StoreSearchResult {
  uint32_t shopId = 0;
  uint32_t ownerAccountId = 0;
  std::string title;
  CItemRecord item;
};

struct StoreSearchStateData {
  uint16_t searchKind = 0;
  uint8_t searchMode = 0;
  uint8_t hasNextPage = 0;
  uint8_t searchesLeft = 0;
  std::vector<StoreSearchResult> results;

  void Reset() { *this = StoreSearchStateData(); }
};
extern StoreSearchStateData StoreSearchState;
