// The demo walk's rates: the map entry brings the server's rates (100 % each), which the notice
// balloon at the top and the chat show with one decimal.
#include <string>

#include "support/login_walk.h"

namespace kestest {

namespace {
constexpr int kRatesWaitMs = 60000;
}  // namespace

std::string LoginWalk::SeesTheRates() {
  const std::string rates = "game: rates 100.0 100.0 100.0";
  if (!WaitForWorldTrace(rates, kRatesWaitMs)) return "no trace \"" + rates + "\"" + Context();
  KeepPictureAfter("rates", 300);
  return {};
}

}  // namespace kestest
