// The demo walk's look at the basic window's button bar: it stands below the basic window, and its
// status button opens the status window and closes it again.
#include <string>

#include "platform/display.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kBarWalkStepMs = 60000;
// Into the first button of the bar (the status button leads its flow), past its edge.
constexpr int kBarIntoButton = 10;

std::string BarWindowTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

}  // namespace

std::string LoginWalk::SeesTheButtonBar() {
  if (!WaitForWorldTrace(BarWindowTrace(kWindowIdButtonsOfBasic, "at"), kBarWalkStepMs))
    return "the button bar did not open with the basic window" + Context();
  if (std::string wrong = KeepScreen("button-bar", kWindowIdButtonsOfBasic); !wrong.empty()) return wrong + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdButtonsOfBasic, x, y, w, h))
    return "no place of the button bar" + Context();
  for (const char* step : {"opened", "closed"}) {
    m_traceFrom = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kBarIntoButton, y + kBarIntoButton))
      return "the bar's status button could not be clicked";
    if (!WaitForTraceAfter(BarWindowTrace(kWindowIdStatus, step), m_traceFrom, kBarWalkStepMs))
      return std::string("the bar's status button left the status window not ") + step + Context();
    if (std::string(step) == "opened") KeepPictureAfter("button-bar-status", 300);
  }
  return {};
}

}  // namespace kestest
