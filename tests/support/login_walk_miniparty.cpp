// The demo walk's mini party card: Alt+Z opens the party list, Wanderer's row (the leader's, the
// first) is dragged out of it to the screen's left edge, and his card stands there under the
// launcher; the list closes again with Alt+Z. The card stays, as a player keeps it: it stands at the
// left edge, off the middle of the field, and the client saves it at the end.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "windows/social/messengerwnd.h"

namespace kestest {

namespace {

constexpr int kMiniPartyWalkStepMs = 60000;
constexpr int kMiniPartyWalkTries = 3;
constexpr int kMiniPartyWalkTryMs = kMiniPartyWalkStepMs / kMiniPartyWalkTries;
constexpr int kMiniPartyWalkWanderer = 150201;
// The middle of the list's first row (its text, right of the job icon), and where the row is let
// go: in the cards' first column, low on the screen.
constexpr int kMiniPartyWalkRowX = 120;
constexpr int kMiniPartyWalkRowY = 17 + 17;
constexpr int kMiniPartyWalkDropX = 60;
constexpr int kMiniPartyWalkDropY = LoginWalk::kScreenH * 3 / 5;

}  // namespace

std::string LoginWalk::DragsWanderersCard() {
  const std::string& display = m_xvfb.Name();
  const std::string window = "game: window " + std::to_string(UIMessengerGroupWnd::kWindowId);
  const auto pressAltZ = [&] { return plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'Z'); };
  // A busy client may miss a press or a drag: each is tried again when its trace has not come.
  const auto tryUntil = [&](const auto& act, const std::string& trace) {
    const size_t from = m_child.Stderr().size();
    for (int attempt = 0; attempt < kMiniPartyWalkTries; ++attempt) {
      if (!act()) return false;
      if (WaitForTraceAfter(trace, from, kMiniPartyWalkTryMs)) return true;
    }
    return false;
  };
  const size_t opened = m_child.Stderr().size();
  if (!tryUntil(pressAltZ, window + " opened")) return "Alt+Z opened no party list" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr().substr(opened), UIMessengerGroupWnd::kWindowId, x, y, w, h))
    return "the party list has no place" + Context();
  const std::string card = "game: mini party " + std::to_string(kMiniPartyWalkWanderer) + " slot ";
  const auto drag = [&] {
    return plat::DragOnDisplay(display, x + kMiniPartyWalkRowX, y + kMiniPartyWalkRowY, kMiniPartyWalkDropX,
                               kMiniPartyWalkDropY);
  };
  if (!tryUntil(drag, card)) return "Wanderer's row made no card" + Context();
  if (std::string wrong = KeepScreen("mini-party-card"); !wrong.empty()) return wrong;
  if (!tryUntil(pressAltZ, window + " closed")) return "Alt+Z left the party list open" + Context();
  m_traceFrom = m_child.Stderr().size();
  return {};
}

}  // namespace kestest
