// The demo walk's guild storage log: the line "storage log" typed into the open chat row makes the
// demo server send its log of two entries, the later of them marked; the log window opens with
// that entry on its first row in red, is kept as a picture and closes by its close button.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kStorageLogWalkStepMs = 30000;
constexpr const char* kStorageLogWalkLine = "storage log";
// The first row's texts, from the item column to the time column's end.
constexpr int kStorageLogWalkRowX = 50, kStorageLogWalkRowY = 60, kStorageLogWalkRowW = 360, kStorageLogWalkRowH = 15;
constexpr int kStorageLogWalkCloseX = 350 + 20, kStorageLogWalkCloseY = 225 + 10;

std::string StorageLogWalkTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdGuildStorageLog) + " " + what;
}

// Pixels of strong red, as the marked row's texts are written.
size_t StorageLogRedPixels(const std::vector<uint32_t>& pixels, int width, int x0, int y0, int w, int h) {
  constexpr uint32_t kRedAbove = 180, kOthersBelow = 80;
  size_t count = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      if (((p >> 16) & 0xFFu) > kRedAbove && ((p >> 8) & 0xFFu) < kOthersBelow && (p & 0xFFu) < kOthersBelow) ++count;
    }
  }
  return count;
}

}  // namespace

std::string LoginWalk::ReadsTheGuildStorageLog() {
  const std::string& display = m_xvfb.Name();
  m_traceFrom = m_child.Stderr().size();
  // The row stays open after "/effect": the line is typed straight into it.
  if (!TypeLineUntilTrace(kStorageLogWalkLine, "game: guild storage log 2 entries, 1 put in", m_traceFrom,
                          kStorageLogWalkStepMs)) {
    return "\"storage log\" brought no log" + Context();
  }
  if (!WaitForTraceAfter(StorageLogWalkTrace("opened"), m_traceFrom, kStorageLogWalkStepMs)) {
    return "the log opened no window" + Context();
  }
  if (std::string wrong = KeepScreen("guild-storage-log", kWindowIdGuildStorageLog); !wrong.empty()) {
    return wrong + Context();
  }
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdGuildStorageLog, x, y, w, h)) return "the log window has no place";
  if (!Blind()) {
    std::vector<uint32_t> screen;
    int width = 0, height = 0;
    if (!m_xvfb.Capture(screen, width, height) || x < 0 || y < 0 ||
        x + kStorageLogWalkRowX + kStorageLogWalkRowW > width ||
        y + kStorageLogWalkRowY + kStorageLogWalkRowH > height) {
      return "no picture of the log window";
    }
    if (StorageLogRedPixels(screen, width, x + kStorageLogWalkRowX, y + kStorageLogWalkRowY, kStorageLogWalkRowW,
                            kStorageLogWalkRowH) == 0) {
      return "the marked entry's row is not red" + Context();
    }
  }
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kStorageLogWalkCloseX, y + kStorageLogWalkCloseY)) {
    return "the log's close button could not be clicked";
  }
  if (!WaitForTraceAfter(StorageLogWalkTrace("closed"), m_traceFrom, kStorageLogWalkStepMs)) {
    return "the log's close button left it open" + Context();
  }
  return {};
}

}  // namespace kestest
