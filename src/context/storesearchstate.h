#pragma once
// The store search's standing for the process: the kind and searches left that the server opened
// the search window (181) with, whether the window is open (it comes back on every map entry while
// it is), whether the server has a further page, and the results received since the last first
// page. The window and the search packets share it; the marked store's cell is the minimap's
// (MinimapValues) and its owner the signs' (UIState.FoundShopOwner).
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"

struct StoreSearchResult {
  uint32_t shopId = 0;
  uint32_t ownerAccountId = 0;
  std::string title;  // the store's name, cut to its field
  CItemRecord item;   // m_price and m_count hold the store's price and amount
};

struct StoreSearchStateData {
  std::vector<StoreSearchResult> results;
  int32_t searchesLeft = 0;
  uint8_t isOpen = 0;
  uint8_t hasNextPage = 0;
  uint16_t searchKind = 0;  // not 0: choosing a store asks first

  void Reset() { *this = StoreSearchStateData(); }
};
extern StoreSearchStateData StoreSearchState;
