// The barter market list comes from the server: only whole 25-byte entries become offers, each
// unlimited exactly when its stock is -1, and the cart operations over them stay within the lists.
#include <cstddef>
#include <cstdint>

#include "data/bartermarketitemmgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CBarterMarketItemMgr market;
  const size_t read = market.FillFromPacket({data, size});
  if (read != size / CBarterMarketItemMgr::kPacketEntrySize) __builtin_trap();
  if (market.GetMarketItems().size() != read) __builtin_trap();
  for (const BarterItemEntry& entry : market.GetMarketItems()) {
    if ((entry.unlimited != 0) != (entry.record.m_count == -1)) __builtin_trap();
  }
  // Every offer into the cart twice and out once; the totals and weights over what is left.
  const std::vector<BarterItemEntry> offers = market.GetMarketItems();
  for (const BarterItemEntry& entry : offers) {
    market.MergeCartItem(entry);
    market.MergeCartItem(entry);
    market.MergeMarketItem(entry);
    market.RemoveCartItem(entry);
    market.RemoveMarketItem(entry);
  }
  market.RecalculateTotals();
  (void)market.GetCartTotalWeight();
  if (market.GetCartSize() > static_cast<int32_t>(read)) __builtin_trap();
  return 0;
}
