// The demo walk's store search: the line "store search" typed into the open chat row makes the
// demo server open the search window; "Potion" typed into its item name and Enter search the
// stores, and the server's page names Wanderer's stall with his red potions. The window is kept as
// a picture and closes by its close button, which tells the server.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kStoreSearchWalkStepMs = 30000;
constexpr const char* kStoreSearchWalkLine = "store search";
constexpr const char* kStoreSearchWalkItem = "Potion";
// The close button's middle from the window's top right corner.
constexpr int kStoreSearchWalkCloseFromRight = 14 - 5, kStoreSearchWalkCloseY = 3 + 5;

std::string StoreSearchWalkTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdSearchStoreInfo) + " " + what;
}

}  // namespace

std::string LoginWalk::SearchesTheStores() {
  const std::string& display = m_xvfb.Name();
  m_traceFrom = m_child.Stderr().size();
  if (!TypeLineUntilTrace(kStoreSearchWalkLine, StoreSearchWalkTrace("opened"), m_traceFrom, kStoreSearchWalkStepMs)) {
    return "\"store search\" opened no search window" + Context();
  }
  // The item name's edit has the focus once the window is made; Enter there runs Find.
  if (!plat::TypeTextOnDisplay(display, kStoreSearchWalkItem) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "the item name could not be typed";
  }
  if (!WaitForTraceAfter("game: store search for ", m_traceFrom, kStoreSearchWalkStepMs)) {
    return "Find sent no search" + Context();
  }
  if (!WaitForTraceAfter("game: shop search 1 results", m_traceFrom, kStoreSearchWalkStepMs)) {
    return "the search brought no page of Wanderer's stall" + Context();
  }
  if (std::string wrong = KeepScreen("store-search", kWindowIdSearchStoreInfo); !wrong.empty()) {
    return wrong + Context();
  }
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdSearchStoreInfo, x, y, w, h)) return "the search window has no place";
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + w - kStoreSearchWalkCloseFromRight, y + kStoreSearchWalkCloseY)) {
    return "the search window's close button could not be clicked";
  }
  if (!WaitForTraceAfter(StoreSearchWalkTrace("closed"), m_traceFrom, kStoreSearchWalkStepMs)) {
    return "the search window's close button left it open" + Context();
  }
  return {};
}

}  // namespace kestest
