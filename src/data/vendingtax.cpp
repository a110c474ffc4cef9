#include "data/vendingtax.h"

namespace {

constexpr int64_t kTaxFreeLimit = 10000000;
constexpr int32_t kTaxPercent = 5;

}  // namespace

int32_t GetVendingTaxRate(int64_t price) { return price > kTaxFreeLimit ? kTaxPercent : 0; }
