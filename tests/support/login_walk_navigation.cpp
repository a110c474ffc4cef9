// The demo walk's navigation: "/navi demofield X/Y" for the cell three east of the player finds a
// path on the field (its result traced with the path's points), lays its arrows on the ground east
// of the player (a picture whose cells there turned lighter), and a click east of the player walks
// him into the arrival; "/navi2" with a flag of 2 is refused with the unclear-target line. No world
// event is waited for.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "support/login_walk.h"
#include "support/mapset_writers.h"

namespace kestest {

namespace {

constexpr int kNaviWalkStepMs = 20000;
constexpr int kNaviWalkLineMs = 5000;
constexpr int kNaviWalkCellsEast = 3;
constexpr const char* kNaviWalkResult = "game: navigation result 9, ";
constexpr const char* kNaviWalkArrived = "game: navigation arrived";
// The box east of the player's feet where the arrows lie, and how much lighter a pixel of an arrow
// is than the ground under it.
constexpr int kNaviWalkBoxLeft = 10, kNaviWalkBoxRight = 140, kNaviWalkBoxHalfHeight = 40;
constexpr int kNaviWalkLighter = 60;
constexpr int kNaviWalkArrowPixels = 20;
// The click that walks the player: this far right of his feet.
constexpr int kNaviWalkClickDx = 70;
constexpr int kNaviWalkLookMs = 150;

// The player's cell: the goal of his last walk, or the map's start cell.
void NaviWalkPlayerCell(const std::string& log, int& x, int& y) {
  x = kDemoStartCellX;
  y = kDemoStartCellY;
  const std::string key = "kestrune: game: player walks from ";
  const size_t at = log.rfind(key);
  int fromX = 0, fromY = 0;
  if (at != std::string::npos) std::sscanf(log.c_str() + at + key.size(), "%d %d to %d %d", &fromX, &fromY, &x, &y);
}

bool NaviWalkFeet(const std::string& log, int& x, int& y) {
  const std::string key = "kestrune: game: player drawn at ";
  const size_t at = log.rfind(key);
  int left = 0, top = 0, right = 0, bottom = 0;
  if (at == std::string::npos ||
      std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &left, &top, &right, &bottom) != 4) {
    return false;
  }
  x = (left + right) / 2;
  y = bottom - 3;
  return true;
}

int NaviWalkBrightness(uint32_t p) { return static_cast<int>(((p >> 16) & 0xFFu) + ((p >> 8) & 0xFFu) + (p & 0xFFu)); }

// The pixels of the box that turned lighter from before to after.
int NaviWalkLighterPixels(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, int width,
                          int height, int feetX, int feetY) {
  int count = 0;
  for (int y = feetY - kNaviWalkBoxHalfHeight; y < feetY + kNaviWalkBoxHalfHeight; ++y) {
    for (int x = feetX + kNaviWalkBoxLeft; x < feetX + kNaviWalkBoxRight; ++x) {
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      if (NaviWalkBrightness(after[i]) - NaviWalkBrightness(before[i]) > kNaviWalkLighter) ++count;
    }
  }
  return count;
}

}  // namespace

std::string LoginWalk::NavigatesToACell() {
  int cellX = 0, cellY = 0;
  NaviWalkPlayerCell(m_child.Stderr(), cellX, cellY);
  int feetX = 0, feetY = 0;
  if (!NaviWalkFeet(m_child.Stderr(), feetX, feetY)) return "the player was never traced drawn" + Context();
  std::vector<uint32_t> before, after;
  int width = 0, height = 0;
  if (!Blind() && !m_xvfb.Capture(before, width, height)) return "no picture before the navigation";
  size_t from = m_child.Stderr().size();
  const std::string line =
      "/navi demofield " + std::to_string(cellX + kNaviWalkCellsEast) + "/" + std::to_string(cellY);
  if (!TypeLineUntilTrace(line, kNaviWalkResult, from, kNaviWalkStepMs))
    return "\"" + line + "\" found no path on the field" + Context();
  const size_t result = m_child.Stderr().find(kNaviWalkResult, from);
  // The path runs from where the player stands when it is asked (his last walk may have ended short
  // of its goal) to the cell asked for.
  int points = 0, startX = 0, startY = 0;
  std::sscanf(m_child.Stderr().c_str() + result + std::string(kNaviWalkResult).size(), "%d path points from %d %d",
              &points, &startX, &startY);
  const int cells = std::max(std::abs(cellX + kNaviWalkCellsEast - startX), std::abs(cellY - startY)) + 1;
  if (points < cells) {
    return "the path from " + std::to_string(startX) + " " + std::to_string(startY) + " has " + std::to_string(points) +
           " points" + Context();
  }
  if (!Blind()) {
    // The arrows blink: a few looks, until one shows them.
    int lighter = 0;
    for (int look = 0; look < 5 && lighter < kNaviWalkArrowPixels; ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kNaviWalkLookMs));
      if (!m_xvfb.Capture(after, width, height) || after.size() != before.size()) return "no picture of the arrows";
      lighter = NaviWalkLighterPixels(before, after, width, height, feetX, feetY);
    }
    KeepShot("navigation-arrows", width, height, after);
    if (lighter < kNaviWalkArrowPixels)
      return "no arrows east of the player (" + std::to_string(lighter) + " lighter pixels)" + Context();
  }
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(feetX + kNaviWalkClickDx, feetY, kNaviWalkArrived, from, kNaviWalkStepMs))
    return "walking east did not arrive" + Context();
  // The click on the field took the keys from the chat row.
  if (!OpenTheChatRow()) return "the chat row did not open again" + Context();
  from = m_child.Stderr().size();
  if (!TypeLineUntilTrace("/navi2 demofield 16/14 1/2/0", "game: navigation shows -100", from, kNaviWalkLineMs))
    return "\"/navi2\" with a flag of 2 showed no line" + Context();
  return {};
}

}  // namespace kestest
