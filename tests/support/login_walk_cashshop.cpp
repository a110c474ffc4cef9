// The demo walk's cash shop: the demo world's control opens Guide Maren's cash shop at once; tab 0
// is chosen, its Red Potion added twice and the cart bought (Enter answers the question), and the
// server tells of one kind of two in a purchase of 20 bytes; the shop is kept as a picture. Then the
// Styling Corner's shop opens the same way: the next hair style is priced at 600 raru and bought,
// the done box closes the shop (the server is told); the control closes the cash shop again.
#include <chrono>
#include <string>
#include <thread>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kCashWalkStepMs = 30000;
constexpr int kCashWalkClickMs = 8000;
constexpr int kCashWalkBoxPauseMs = 400;
// In the styling shop: the middle of the preview's upper right arrow (the page at 40, 17) and of the
// buy button.
constexpr int kStyleWalkNextX = 40 + 95 + 5, kStyleWalkNextY = 17 + 30 + 7;
constexpr int kStyleWalkBuyX = 316 + 40, kStyleWalkBuyY = 226 + 10;
// In the shop: the middle of tab 0, of cell 0's add button, and of the buy button.
constexpr int kCashWalkTabX = 8 + 27, kCashWalkTabY = 72 + 15;
constexpr int kCashWalkAddX = 8 + 83 + 40, kCashWalkAddY = 107 + 85 + 10;
constexpr int kCashWalkBuyX = 552 + 75, kCashWalkBuyY = 508 + 14;
constexpr const char* kCashWalkServerBuy = "buys at the cash shop: 20 bytes, 1 kinds, 501 x 2, paid 200";

std::string CashWalkTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

}  // namespace

std::string LoginWalk::BuysAtTheCashShop() {
  const std::string& display = m_xvfb.Name();
  if (!AskAndWaitForTrace("open Guide Maren cashshop", CashWalkTrace(kWindowIdCashShop, "opened"), kCashWalkStepMs))
    return "the control opened no cash shop" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdCashShop, x, y, w, h)) return "the cash shop has no place" + Context();
  const size_t opened = m_child.Stderr().size();
  // The sale's start chose tab 8 for the next opening; the potion is on tab 0.
  if (!ClickUntilTrace(x + kCashWalkTabX, y + kCashWalkTabY, "game: cash shop tab 0", opened, kCashWalkClickMs))
    return "tab 0 of the cash shop could not be chosen" + Context();
  const size_t tabbed = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kCashWalkAddX, y + kCashWalkAddY, "game: cash shop cart 501 x 1", tabbed, kCashWalkClickMs))
    return "the potion's add button put nothing in the cart" + Context();
  const size_t added = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kCashWalkAddX, y + kCashWalkAddY, "game: cash shop cart 501 x 2", added, kCashWalkClickMs))
    return "a second add left one potion in the cart" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen("cashshop-cart", kWindowIdCashShop); !wrong.empty()) return wrong;
  const size_t asking = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kCashWalkBuyX, y + kCashWalkBuyY)) return "buy could not be clicked";
  if (!WaitForTraceAfter("game: cash shop asks to buy for 200", asking, kCashWalkClickMs))
    return "buy asked nothing" + Context();
  // The box takes the keys from its next frame on.
  std::this_thread::sleep_for(std::chrono::milliseconds(kCashWalkBoxPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForTraceAfter("game: cash shop buys 1 kinds for 200", asking, kCashWalkStepMs))
    return "the question's yes bought nothing" + Context();
  if (!WaitForDemoServer(kCashWalkServerBuy)) return "the server did not get one kind of two potions" + Context();
  if (std::string wrong = KeepScreen("cashshop", kWindowIdCashShop); !wrong.empty()) return wrong;
  if (!AskAndWaitForTrace("open Styling Corner styling", CashWalkTrace(kWindowIdStylingShop, "opened"),
                          kCashWalkStepMs))
    return "the control opened no styling shop" + Context();
  if (std::string wrong = KeepScreen("stylingshop", kWindowIdStylingShop); !wrong.empty()) return wrong;
  // The next hair style is priced at 600 raru; the purchase asks, the server takes it, the done box
  // is answered and the shop closes.
  int sx = 0, sy = 0, sw = 0, sh = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdStylingShop, sx, sy, sw, sh)) return "the styling shop has no place";
  const size_t styling = m_child.Stderr().size();
  if (!ClickUntilTrace(sx + kStyleWalkNextX, sy + kStyleWalkNextY, "ui: style cost 600", styling, kCashWalkClickMs))
    return "the next hair style was not priced" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen("stylingshop-cost", kWindowIdStylingShop); !wrong.empty()) return wrong;
  const size_t buying = m_child.Stderr().size();
  if (!ClickUntilTrace(sx + kStyleWalkBuyX, sy + kStyleWalkBuyY, "game: styling shop asks to buy", buying,
                       kCashWalkClickMs))
    return "the styling shop's buy asked nothing" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kCashWalkBoxPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForTraceAfter("game: styling shop buys", buying, kCashWalkStepMs))
    return "the question's yes bought no style" + Context();
  if (!WaitForDemoServer("buys at the styling shop: 0 1 0 0 0 0 0"))
    return "the server did not get the hair style's line" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kCashWalkBoxPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForTraceAfter(CashWalkTrace(kWindowIdStylingShop, "closed"), buying, kCashWalkStepMs))
    return "the done box left the styling shop open" + Context();
  if (!WaitForDemoServer("closes the styling shop")) return "the server was not told of the close" + Context();
  if (!AskAndWaitForTrace("open Guide Maren cashshop", CashWalkTrace(kWindowIdCashShop, "closed"), kCashWalkStepMs))
    return "the cash shop stayed open" + Context();
  return {};
}

}  // namespace kestest
