// The demo walk's look at the character sheet: the basic window stands at the top left of the map
// in its full layout; and a line typed on the map comes back from the server as the player's own.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/character/basicinfownd.h"

namespace kestest {

namespace {

constexpr int kBasicWalkStepMs = 60000;
constexpr const char* kTypedLine = "hello";

}  // namespace

std::string LoginWalk::SeesTheBasicWindow() {
  const std::string basic = "game: window " + std::to_string(kWindowIdBasicInfo) + " at 0 0 " +
                            std::to_string(UIBasicInfoWnd::kWidth) + " " + std::to_string(UIBasicInfoWnd::kFullHeight);
  if (!WaitForWorldTrace(basic, kBasicWalkStepMs)) return "the basic window does not stand at the top left" + Context();
  return {};
}

std::string LoginWalk::TalkOnTheMap() {
  const std::string& display = m_xvfb.Name();
  // Enter opens the chat row, the line goes with the second Enter; the server sends it back as
  // the player's own line, "NAME : hello".
  if (!plat::PressKeyOnDisplay(display, VK_RETURN) || !plat::TypeTextOnDisplay(display, kTypedLine) ||
      !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "the chat line could not be typed";
  }
  const std::string own = "kestrune: game: own chat: ";
  const std::string said = std::string(" : ") + kTypedLine + " (at ";
  const bool back = WaitUntil(kBasicWalkStepMs, [&] {
    const std::string log = m_child.Stderr();
    for (size_t at = log.find(own); at != std::string::npos; at = log.find(own, at + 1)) {
      if (log.substr(at, log.find('\n', at) - at).find(said) != std::string::npos) return true;
    }
    return false;
  });
  if (!back) return "the line typed on the map did not come back" + Context();
  // The traces that came while the line went round are passed: the next steps wait for their own
  // lines from here, not for ones their pictures would no longer show.
  m_traceFrom = m_child.Stderr().size();
  KeepPictureAfter("own-chat", 300);
  return {};
}

}  // namespace kestest
