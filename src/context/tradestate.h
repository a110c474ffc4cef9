#pragma once
// Where a trade between two players stands, for the process: the partner the last request named
// (remembered from the request, or from a restored request dialog), a trade offered and not yet
// answered, and the exchange the server accepted whose items are under way. The trade packets,
// requests and windows read it; a new game mode starts it over.
#include <cstdint>
#include <string>

struct TradeFamilyState {
  std::string m_partnerName;
  int32_t m_isTradePending = 0;
  uint8_t m_isExchanging = 0;

  void Reset() { *this = TradeFamilyState(); }
};
extern TradeFamilyState TradeState;
