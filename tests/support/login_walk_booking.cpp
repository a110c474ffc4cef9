// The demo walk's look at the party booking board: the button bar's booking button opens the search
// window, Find asks the server for every recruitment and the demo's three fill the rows (a
// picture), and the window's OK button closes it again.
#include <string>

#include "platform/display.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kBookingWalkStepMs = 60000;
// The bar's buttons are 26 x 24 in the demo art; the booking button is the fifth laid out.
constexpr int kBookingWalkBarButtonW = 26;
constexpr int kBookingWalkBarButtonH = 24;
constexpr int kBookingWalkBarPlace = 4;
constexpr int kBookingWalkIntoButton = 8;
// The search window's Find button (at 480, 37) and OK button (45 from the right, 24 above the
// bottom).
constexpr int kBookingWalkFindX = 480, kBookingWalkFindY = 37;
constexpr int kBookingWalkOkFromRight = 45, kBookingWalkOkUp = 24;
// The demo server's recruitments.
constexpr int kBookingWalkDemoRows = 3;

std::string BookingWalkWindowTrace(int id, const char* what) {
  return "game: window " + std::to_string(id) + " " + what;
}

// Where the bar lays out its n-th button: a row until the next one would not fit.
void BookingWalkBarButtonAt(int barWidth, int n, int& x, int& y) {
  x = 0;
  y = 0;
  for (int i = 0; i < n; ++i) {
    if (x + 2 * kBookingWalkBarButtonW <= barWidth) {
      x += kBookingWalkBarButtonW;
    } else {
      x = 0;
      y += kBookingWalkBarButtonH;
    }
  }
}

}  // namespace

std::string LoginWalk::SearchesTheBookingBoard() {
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdButtonsOfBasic, x, y, w, h))
    return "no place of the button bar" + Context();
  int bx = 0, by = 0;
  BookingWalkBarButtonAt(w, kBookingWalkBarPlace, bx, by);
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + bx + kBookingWalkIntoButton, y + by + kBookingWalkIntoButton))
    return "the bar's booking button could not be clicked";
  if (!WaitForTraceAfter(BookingWalkWindowTrace(kWindowIdSeekPartyList, "opened"), m_traceFrom, kBookingWalkStepMs))
    return "the booking button opened no search window" + Context();
  int lx = 0, ly = 0, lw = 0, lh = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdSeekPartyList, lx, ly, lw, lh))
    return "no place of the search window" + Context();
  const std::string rows = "game: booking list " + std::to_string(kBookingWalkDemoRows) + " rows";
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), lx + kBookingWalkFindX + kBookingWalkIntoButton,
                            ly + kBookingWalkFindY + kBookingWalkIntoButton))
    return "the search window's Find button could not be clicked";
  if (!WaitForTraceAfter(rows, m_traceFrom, kBookingWalkStepMs))
    return "the search found not the demo's recruitments" + Context();
  if (std::string wrong = KeepScreen("booking-list", kWindowIdSeekPartyList); !wrong.empty()) return wrong + Context();
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), lx + lw - kBookingWalkOkFromRight + kBookingWalkIntoButton,
                            ly + lh - kBookingWalkOkUp + kBookingWalkIntoButton))
    return "the search window's OK button could not be clicked";
  if (!WaitForTraceAfter(BookingWalkWindowTrace(kWindowIdSeekPartyList, "closed"), m_traceFrom, kBookingWalkStepMs))
    return "OK left the search window open" + Context();
  return {};
}

}  // namespace kestest
