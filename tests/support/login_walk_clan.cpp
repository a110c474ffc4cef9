// The demo walk's look at the player's clan: the map entry brought the demo clan (0x098A and its
// member counts); Ctrl+G opens the clan window with its emblem, kept on a picture, and Ctrl+G
// again closes it.
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kClanWalkStepMs = 30000;
// The emblem's place in the window and side; its sun is yellow.
constexpr int kClanWalkEmblemX = 280, kClanWalkEmblemY = 65, kClanWalkEmblemSide = 24;

std::string ClanWalkWindowTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdClanInfoManage) + " " + what;
}

size_t ClanWalkYellowPixels(const std::vector<uint32_t>& pixels, int width, int x0, int y0) {
  constexpr uint32_t kAbove = 200, kBlueBelow = 120;
  size_t count = 0;
  for (int y = y0; y < y0 + kClanWalkEmblemSide; ++y) {
    for (int x = x0; x < x0 + kClanWalkEmblemSide; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      if (((p >> 16) & 0xFFu) > kAbove && ((p >> 8) & 0xFFu) > kAbove - 40 && (p & 0xFFu) < kBlueBelow) ++count;
    }
  }
  return count;
}

}  // namespace

std::string LoginWalk::OpensTheClanWindow() {
  const std::string& display = m_xvfb.Name();
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_CONTROL, 'G')) return "Ctrl+G could not be pressed";
  if (!WaitForTraceAfter(ClanWalkWindowTrace("opened"), m_traceFrom, kClanWalkStepMs)) {
    return "Ctrl+G opened no clan window" + Context();
  }
  if (std::string wrong = KeepScreen("clan-window", kWindowIdClanInfoManage); !wrong.empty()) return wrong + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdClanInfoManage, x, y, w, h)) return "the clan window has no place";
  if (!Blind()) {
    std::vector<uint32_t> screen;
    int width = 0, height = 0;
    const int ex = x + kClanWalkEmblemX, ey = y + kClanWalkEmblemY;
    if (!m_xvfb.Capture(screen, width, height) || x < 0 || y < 0 || ex + kClanWalkEmblemSide > width ||
        ey + kClanWalkEmblemSide > height) {
      return "no picture of the clan window";
    }
    if (ClanWalkYellowPixels(screen, width, ex, ey) == 0) return "the clan window shows no emblem" + Context();
  }
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_CONTROL, 'G')) return "Ctrl+G could not be pressed again";
  if (!WaitForTraceAfter(ClanWalkWindowTrace("closed"), m_traceFrom, kClanWalkStepMs)) {
    return "Ctrl+G left the clan window open" + Context();
  }
  return {};
}

}  // namespace kestest
