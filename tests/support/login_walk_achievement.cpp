// The demo walk's achievements: Alt+H opens the achievement window on its overview with the two
// latest achievements the map entry's list brought; a click on the general tab lists its three, a
// click on the crate achievement's row and on its receive button asks the server for its title,
// which it grants; the first row's pin shows the tracker and a second press takes it off again;
// Alt+H closes the window.
#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {
constexpr int kAchWalkStepMs = 60000;
// A press or click is tried at most this often, each try waiting its share of the step.
constexpr int kAchWalkTries = 3;
constexpr int kAchWalkTryMs = kAchWalkStepMs / kAchWalkTries;
// Places in the window: the general tab in the tree (under the overview tab), a list row's middle
// and pin, and the detail pane's receive button.
constexpr int kAchWalkTreeX = 30;
constexpr int kAchWalkGeneralY = 63 + 40 + 20;
constexpr int kAchWalkRowX = 102 + 150;
constexpr int kAchWalkRowY = 63 + 40;
constexpr int kAchWalkRowHeight = 81;
constexpr int kAchWalkPinX = 102 + 5 + 15;
constexpr int kAchWalkPinY = 63 + 5 + 15;
constexpr int kAchWalkReceiveX = 422 + 90 + 20;
constexpr int kAchWalkReceiveY = 63 + 372 + 10;
}  // namespace

std::string LoginWalk::OpensTheAchievements() {
  const std::string& display = m_xvfb.Name();
  const std::string id = std::to_string(kWindowIdAchievement);
  const std::string tracker = std::to_string(kWindowIdAchTracing);
  // A busy client may miss a press or a click: each is tried again when its trace has not come in
  // its share of the step's time. A late trace of an earlier try counts.
  const auto tryUntil = [&](const std::function<bool()>& act, const std::string& trace) {
    const size_t from = m_child.Stderr().size();
    for (int attempt = 0; attempt < kAchWalkTries; ++attempt) {
      if (!act()) return false;
      if (WaitForTraceAfter(trace, from, kAchWalkTryMs)) return true;
    }
    return false;
  };
  const auto pressAltH = [&] { return plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'H'); };
  const size_t pressed = m_child.Stderr().size();
  if (!tryUntil(pressAltH, "game: window " + id + " opened")) return "Alt+H opened no achievements" + Context();
  // The window shows its overview while it is made, before the manager traces it opened.
  if (!WaitForTraceAfter("game: achievement page 0 -1, 0 listed", pressed, kAchWalkStepMs))
    return "no overview page" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdAchievement, x, y, w, h)) return "the window has no place" + Context();
  if (std::string wrong = KeepScreen("achievements", kWindowIdAchievement); !wrong.empty()) return wrong;
  const auto clickAt = [&](int px, int py) {
    return [&display, px, py] { return plat::ClickOnDisplay(display, px, py); };
  };
  if (!tryUntil(clickAt(x + kAchWalkTreeX, y + kAchWalkGeneralY), "game: achievement page 1 -1, 3 listed"))
    return "the general tab listed no achievements" + Context();
  // Completed first by completion (1003, then 1002), then the open 1001.
  if (!tryUntil(clickAt(x + kAchWalkRowX, y + kAchWalkRowY + kAchWalkRowHeight), "game: achievement 1002 shown"))
    return "the second row showed no crate achievement" + Context();
  // The server grants the reward once; a second ask is refused there.
  bool taken = false;
  for (int attempt = 0; attempt < kAchWalkTries && !taken; ++attempt) {
    if (!plat::ClickOnDisplay(display, x + kAchWalkReceiveX, y + kAchWalkReceiveY))
      return "the receive button could not be clicked";
    taken =
        m_demoServer && m_demoServer->WaitForOutput("takes the reward of achievement 1002", kAchWalkTryMs, m_demoFrom);
  }
  if (!taken) return "the receive button asked for no reward" + Context();
  if (!tryUntil(clickAt(x + kAchWalkPinX, y + kAchWalkPinY), "game: window " + tracker + " opened"))
    return "the pin opened no tracker" + Context();
  if (std::string wrong = KeepScreen("achievement-list", kWindowIdAchievement); !wrong.empty()) return wrong;
  if (!tryUntil(clickAt(x + kAchWalkPinX, y + kAchWalkPinY), "game: window " + tracker + " closed"))
    return "a second pin left the tracker open" + Context();
  if (!tryUntil(pressAltH, "game: window " + id + " closed")) return "Alt+H left the achievements open" + Context();
  m_traceFrom = m_child.Stderr().size();
  return {};
}

}  // namespace kestest
