// The demo walk's look at the entry queue and the launcher: the button bar's battle-field button
// opens the entry queue window, which lists the demo's one battlefield and shows its picture and
// details (a picture); the same button closes it again. The launcher stands below the basic
// window; the pointer rests on its mail icon (a picture with the tool tip and the hot key).
#include <string>

#include "platform/display.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kQueueWalkStepMs = 60000;
// The bar's buttons are 26 x 24 in the demo art; the battle-field button is the eighth laid out.
constexpr int kQueueBarButtonW = 26;
constexpr int kQueueBarButtonH = 24;
constexpr int kQueueBattleFieldPlace = 7;
constexpr int kQueueIntoButton = 10;
// Inside the panel: icon k at ((k mod 5) x 42 + 9, (k div 5) x 43 + 23), 38 pixels square in the art.
constexpr int kQueueMailIconX = 3 * 42 + 9 + 19;
constexpr int kQueueMailIconY = 2 * 43 + 23 + 19;
constexpr int kQueuePanelOverlap = 4;
constexpr int kQueueHoverMs = 1500;
// The one battlefield of the demo's EntryQueueList.lua.
constexpr const char* kQueueDemoBattlefield = "Pond Skirmish";

std::string QueueWindowTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

// Where the bar lays out its n-th button: a row until the next one would not fit.
void QueueBarButtonAt(int barWidth, int n, int& x, int& y) {
  x = 0;
  y = 0;
  for (int i = 0; i < n; ++i) {
    if (x + 2 * kQueueBarButtonW <= barWidth) {
      x += kQueueBarButtonW;
    } else {
      x = 0;
      y += kQueueBarButtonH;
    }
  }
}

}  // namespace

std::string LoginWalk::OpensTheEntryQueue() {
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdButtonsOfBasic, x, y, w, h))
    return "no place of the button bar" + Context();
  int bx = 0, by = 0;
  QueueBarButtonAt(w, kQueueBattleFieldPlace, bx, by);
  for (const char* step : {"opened", "closed"}) {
    m_traceFrom = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(m_xvfb.Name(), x + bx + kQueueIntoButton, y + by + kQueueIntoButton))
      return "the bar's battle-field button could not be clicked";
    if (!WaitForTraceAfter(QueueWindowTrace(kWindowIdEntryQueue, step), m_traceFrom, kQueueWalkStepMs))
      return std::string("the battle-field button left the entry queue window not ") + step + Context();
    if (std::string(step) == "opened") {
      const std::string shown = "game: entry queue shown " + std::string(kQueueDemoBattlefield);
      if (!WaitForTraceAfter(shown, m_traceFrom, kQueueWalkStepMs))
        return "the entry queue window shows no " + std::string(kQueueDemoBattlefield) + Context();
      if (std::string wrong = KeepScreen("entry-queue", kWindowIdEntryQueue); !wrong.empty()) return wrong + Context();
    }
  }
  return {};
}

std::string LoginWalk::SeesTheMenuIcons() {
  if (!WaitForWorldTrace(QueueWindowTrace(kWindowIdMenuIcon, "at"), kQueueWalkStepMs))
    return "the menu icons did not open with the basic window" + Context();
  // The basic window moves the panel to its lower-left corner after the panel's first place.
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdBasicInfo, x, y, w, h)) return "no place of the basic window" + Context();
  const int panelY = y + h - kQueuePanelOverlap;
  // The mail icon (the fourteenth: row 2, column 3), clear of the button bar over the first row.
  plat::WarpPointerOnDisplay(m_xvfb.Name(), x + kQueueMailIconX, panelY + kQueueMailIconY);
  KeepPictureAfter("menu-icons", kQueueHoverMs);
  return {};
}

}  // namespace kestest
