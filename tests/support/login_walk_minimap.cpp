// The demo walk's mini map: Alt+N opens it over the field (the head at the player's cell, the
// guide's and the tool dealer's marks, the warp); its memo button arms a note, a click by the pond
// opens the note's entry, "pond" and Enter leave a point that the map's memo file keeps; its close
// button closes it again.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/display.h"
#include "support/login_walk.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kMiniMapWalkStepMs = 60000;
constexpr int kMiniMapWalkPauseMs = 400;
// The memo button sits 120 left of the window's right edge and 23 above its foot; the note goes
// right of the picture's middle, where the demo field's pond lies.
constexpr int kMiniMapMemoDx = 120 - 10, kMiniMapMemoDy = 23 - 8;
constexpr int kMiniMapNoteX = 360, kMiniMapNoteY = 250;
constexpr int kMiniMapCloseDx = UIFrameWnd::kSystemButtonStep - 5, kMiniMapCloseY = UIFrameWnd::kSystemButtonTop + 5;

std::string MiniMapWindowTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

size_t MemoFileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  size_t lines = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line != "\r") ++lines;
  }
  return lines;
}

}  // namespace

std::string LoginWalk::OpensTheMiniMap() {
  const std::string& display = m_xvfb.Name();
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'N')) return "Alt+N could not be pressed";
  if (!WaitForTraceAfter(MiniMapWindowTrace(kWindowIdMiniMap, "opened"), m_traceFrom, kMiniMapWalkStepMs)) {
    return "Alt+N opened no mini map" + Context();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kMiniMapWalkPauseMs));
  if (std::string wrong = KeepScreen("minimap", kWindowIdMiniMap); !wrong.empty()) return wrong;
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdMiniMap, x, y, w, h)) return "the mini map has no place";
  if (!plat::ClickOnDisplay(display, x + w - kMiniMapMemoDx, y + h - kMiniMapMemoDy))
    return "the memo button could not be clicked";
  std::this_thread::sleep_for(std::chrono::milliseconds(kMiniMapWalkPauseMs));
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kMiniMapNoteX, y + kMiniMapNoteY)) return "the pond could not be clicked";
  if (!WaitForTraceAfter(MiniMapWindowTrace(kWindowIdEditCtrl, "opened"), m_traceFrom, kMiniMapWalkStepMs)) {
    return "the click by the pond opened no note" + Context();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kMiniMapWalkPauseMs));
  m_traceFrom = m_child.Stderr().size();
  if (!plat::TypeTextOnDisplay(display, "pond") || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "the note could not be typed";
  }
  if (!WaitForTraceAfter(MiniMapWindowTrace(kWindowIdEditCtrl, "closed"), m_traceFrom, kMiniMapWalkStepMs)) {
    return "Enter did not close the note" + Context();
  }
  const std::string memo = m_dir.File("memo/$$demofield.txt");
  if (MemoFileLines(memo) != 1) return "the memo file " + memo + " holds no one note" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kMiniMapWalkPauseMs));
  if (std::string wrong = KeepScreen("minimap-memo", kWindowIdMiniMap); !wrong.empty()) return wrong;
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + w - kMiniMapCloseDx, y + kMiniMapCloseY))
    return "the mini map's close could not be clicked";
  if (!WaitForTraceAfter(MiniMapWindowTrace(kWindowIdMiniMap, "closed"), m_traceFrom, kMiniMapWalkStepMs)) {
    return "the mini map did not close" + Context();
  }
  return {};
}

}  // namespace kestest
