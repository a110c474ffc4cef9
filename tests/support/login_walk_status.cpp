// The demo walk's look at the character sheet: the basic window stands at the top left of the map
// in its full layout.
#include <string>

#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/character/basicinfownd.h"

namespace kestest {

namespace {

constexpr int kBasicWalkStepMs = 60000;

}  // namespace

std::string LoginWalk::SeesTheBasicWindow() {
  const std::string basic = "game: window " + std::to_string(kWindowIdBasicInfo) + " at 0 0 " +
                            std::to_string(UIBasicInfoWnd::kWidth) + " " + std::to_string(UIBasicInfoWnd::kFullHeight);
  if (!WaitForWorldTrace(basic, kBasicWalkStepMs)) return "the basic window does not stand at the top left" + Context();
  return {};
}

}  // namespace kestest
