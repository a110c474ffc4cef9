// The demo walk's shop and party notices: the map entry brings a shop search page, a limited sale,
// the party's invitation setting and sharing rules and the swap set; each handler traces what it
// took.
#include <string>

#include "support/login_walk.h"

namespace kestest {

namespace {
constexpr int kShopNoticesStepMs = 30000;
}  // namespace

std::string LoginWalk::SeesTheShopNotices() {
  const char* const traces[] = {
      "game: shop search 1 results", "game: limited sale of 512 for 3600 s", "game: party invitations accepted",
      "game: party sharing 1 0 1",   "game: swap set 1 of 1 items",
  };
  for (const char* trace : traces) {
    if (!WaitForWorldTrace(trace, kShopNoticesStepMs)) return std::string("no trace \"") + trace + "\"" + Context();
  }
  return {};
}

}  // namespace kestest
