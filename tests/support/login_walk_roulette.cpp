// The demo walk's roulette: the line "roulette" typed into the open chat row makes the demo server
// offer the roulette; the client asks for the board, and the 42 prizes open the roulette window.
// Its start button asks for a spin, the highlight runs its laps down to the won slot and the prize
// is traced; the board is kept as a picture and closes by its close button.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kRouletteWalkStepMs = 30000;
constexpr int kRouletteWalkClickMs = 8000;
constexpr int kRouletteWalkClickTries = 3;
constexpr const char* kRouletteWalkLine = "roulette";
// The start button's middle (at 339, 398, 99 x 40 in the demo's picture) and the close button's
// middle from the window's top right corner.
constexpr int kRouletteWalkStartX = 339 + 49, kRouletteWalkStartY = 398 + 20;
constexpr int kRouletteWalkCloseFromRight = 14 - 5, kRouletteWalkCloseY = 3 + 5;

std::string RouletteWalkTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdRoullette) + " " + what;
}

}  // namespace

std::string LoginWalk::SpinsTheRoulette() {
  const std::string& display = m_xvfb.Name();
  m_traceFrom = m_child.Stderr().size();
  if (!TypeLineUntilTrace(kRouletteWalkLine, RouletteWalkTrace("opened"), m_traceFrom, kRouletteWalkStepMs)) {
    return "\"roulette\" opened no roulette window" + Context();
  }
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdRoullette, x, y, w, h)) return "the roulette window has no place";
  // A click under load can be missed: it is tried again while no spin came.
  bool spun = false;
  for (int attempt = 0; attempt < kRouletteWalkClickTries && !spun; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(display, x + kRouletteWalkStartX, y + kRouletteWalkStartY)) {
      return "the roulette's start button could not be clicked";
    }
    spun = WaitForTraceAfter("roulette: spin at stage 0", from, kRouletteWalkClickMs);
  }
  if (!spun) return "the roulette's start button brought no spin" + Context();
  if (!WaitForTraceAfter("roulette: won item ", m_traceFrom, kRouletteWalkStepMs)) {
    return "the roulette's spin did not stop on a prize" + Context();
  }
  if (std::string wrong = KeepScreen("roulette", kWindowIdRoullette); !wrong.empty()) return wrong + Context();
  bool closed = false;
  for (int attempt = 0; attempt < kRouletteWalkClickTries && !closed; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(display, x + w - kRouletteWalkCloseFromRight, y + kRouletteWalkCloseY)) {
      return "the roulette's close button could not be clicked";
    }
    closed = WaitForTraceAfter(RouletteWalkTrace("closed"), from, kRouletteWalkClickMs);
  }
  if (!closed) return "the roulette's close button left it open" + Context();
  return {};
}

}  // namespace kestest
