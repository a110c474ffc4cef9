// The demo walk's token shop at Guide Maren: "Token shop" ends her talk and opens the limited-stock
// goods and purchase list; the first row is dragged onto the list, Enter takes the amount window's
// first value, Buy (at its traced place) sends the request the server logs byte for byte, and the
// result window lists what was bought (a picture); its OK ends the shop.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kParaWalkStepMs = 60000;
constexpr int kParaKeyPauseMs = 500;
constexpr int kParaResultKeptMs = 3000;
constexpr const char* kParaOption = "Token shop";
// The middle of the goods' first row, from the window's top left (below the title, behind the
// 40-pixel margin); a point inside the result window's OK, from its bottom right.
constexpr int kParaFirstRowX = 40 + 16, kParaFirstRowY = 17 + 16;
constexpr int kParaOkLeftOfRight = 61 - 12, kParaOkAboveBottom = 24 - 8;

}  // namespace

std::string LoginWalk::BuysAtTheTokenShop() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide || guide->paraStock.empty()) return "the world file gives Guide Maren no token shop";
  const std::string& display = m_xvfb.Name();
  const size_t from = m_child.Stderr().size();
  if (std::string wrong = ClickTheGuide(guide->id, guide->talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kParaKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string menuOpened = "game: window " + std::to_string(kWindowIdChoose) + " opened";
  if (!WaitForTraceAfter(menuOpened, from, kParaWalkStepMs)) return "Next showed no menu" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kParaKeyPauseMs));
  if (std::string wrong = PickOption(guide->id, kParaOption); !wrong.empty()) return wrong;
  const std::string goodsOpened = "game: window " + std::to_string(kWindowIdParaItemShop) + " opened";
  const std::string listOpened = "game: window " + std::to_string(kWindowIdParaItemPurchase) + " opened";
  if (!WaitForTraceAfter(goodsOpened, from, kParaWalkStepMs) || !WaitForTraceAfter(listOpened, from, kParaWalkStepMs))
    return "\"" + std::string(kParaOption) + "\" opened no token shop" + Context();
  // Her page still shows Close and takes Enter before the other windows: Enter ends the talk.
  const size_t talked = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string talkClosed = "game: window " + std::to_string(kWindowIdSayDialog) + " closed";
  if (!WaitForTraceAfter(talkClosed, talked, kParaWalkStepMs)) return "Enter did not end her talk" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kParaKeyPauseMs));
  if (std::string wrong = KeepScreen("para-shop", kWindowIdParaItemShop); !wrong.empty()) return wrong;
  int sx = 0, sy = 0, sw = 0, sh = 0, lx = 0, ly = 0, lw = 0, lh = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdParaItemShop, sx, sy, sw, sh) ||
      !TracedPlace(m_child.Stderr(), kWindowIdParaItemPurchase, lx, ly, lw, lh))
    return "no places of the token shop's windows" + Context();
  const size_t dragged = m_child.Stderr().size();
  if (!plat::DragOnDisplay(display, sx + kParaFirstRowX, sy + kParaFirstRowY, lx + lw / 2, ly + lh / 2))
    return "the token shop's first row could not be dragged";
  std::this_thread::sleep_for(std::chrono::milliseconds(kParaKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForTraceAfter("ui: purchase total ", dragged, kParaWalkStepMs))
    return "nothing went onto the list" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kParaKeyPauseMs));
  int bx = 0, by = 0, bw = 0, bh = 0;
  if (!TracedBoxAfter(m_child.Stderr(), dragged, "kestrune: ui: purchase buy at ", bx, by, bw, bh))
    return "no place of Buy" + Context();
  const size_t bought = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, bx + bw / 2, by + bh / 2)) return "Buy could not be clicked";
  const int32_t number = guide->paraStock.front().itemNumber;
  char bytes[64];
  std::snprintf(bytes, sizeof bytes, "got AA 0A 0E 00 %02X %02X %02X %02X", number & 0xFF, (number >> 8) & 0xFF,
                (number >> 16) & 0xFF, (number >> 24) & 0xFF);
  if (!WaitForDemoServer(bytes)) return "the server did not get \"" + std::string(bytes) + "\"" + Context();
  const std::string resultOpened = "game: window " + std::to_string(kWindowIdParaResult) + " opened";
  if (!WaitForTraceAfter(resultOpened, bought, kParaWalkStepMs)) return "no result window" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  KeepPictureAfter("para-result", kParaResultKeptMs);
  // Its size as traced at its opening; the window then sits in the middle of the screen.
  int rx = 0, ry = 0, rw = 0, rh = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdParaResult, rx, ry, rw, rh)) return "no place of the result" + Context();
  rx = (kScreenW - rw) / 2;
  ry = (kScreenH - rh) / 2;
  const size_t closing = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, rx + rw - kParaOkLeftOfRight, ry + rh - kParaOkAboveBottom))
    return "the result's OK could not be clicked";
  const std::string resultClosed = "game: window " + std::to_string(kWindowIdParaResult) + " closed";
  if (!WaitForTraceAfter(resultClosed, closing, kParaWalkStepMs)) return "the result stayed after OK" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
