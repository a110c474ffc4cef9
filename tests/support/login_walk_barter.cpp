// The demo walk's barter at Guide Maren: the demo world opens her market and the chosen list at once
// (as her "Barter" option does); the potion is dragged onto the list, Enter takes the amount
// window's first value, Buy (at its place in the chosen list) sends the exchange the server logs
// byte for byte. Her box of luck then opens the same way (a picture each); its cancel button
// closes it.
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

constexpr int kBarterWalkStepMs = 60000;
constexpr int kBarterKeyPauseMs = 500;
constexpr const char* kBarterKind = "barter";
constexpr const char* kLuckBoxKind = "luckbox";
// The middle of the market's first row, from its top left; a point inside the chosen list's Buy
// (106 left of its right edge, 24 above its bottom); the box's cancel button, from its top left.
constexpr int kBarterFirstRowX = 40 + 16, kBarterFirstRowY = 17 + 16;
constexpr int kBarterBuyLeftOfRight = 106 - 12, kBarterBuyAboveBottom = 24 - 8;
constexpr int kBoxWidth = 400, kBoxHeight = 250, kBoxCancelX = 280 + 12, kBoxCancelY = 226 + 8;

}  // namespace

// The demo world opens the guide's market or box at once when asked (its control's "open"), as her
// talk's option opens it; the step waits for the window.
std::string LoginWalk::OpensTheGuidesOption(const char* kind, int windowId) {
  const std::string opened = "game: window " + std::to_string(windowId) + " opened";
  if (!AskAndWaitForTrace("open Guide Maren " + std::string(kind), opened, kBarterWalkStepMs))
    return "asking for Guide Maren's " + std::string(kind) + " opened nothing" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kBarterKeyPauseMs));
  return {};
}

std::string LoginWalk::TradesAtTheBarterMarket() {
  const demoserver::WorldData& world = DemoWorldData();
  if (world.barterOffers.empty()) return "the world file gives no barter offers";
  const std::string& display = m_xvfb.Name();
  if (std::string wrong = OpensTheGuidesOption(kBarterKind, kWindowIdBarterItemPurchase); !wrong.empty()) return wrong;
  if (std::string wrong = KeepScreen("barter", kWindowIdBartermarket); !wrong.empty()) return wrong;
  int mx = 0, my = 0, mw = 0, mh = 0, lx = 0, ly = 0, lw = 0, lh = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdBartermarket, mx, my, mw, mh) ||
      !TracedPlace(m_child.Stderr(), kWindowIdBarterItemPurchase, lx, ly, lw, lh))
    return "no places of the barter windows" + Context();
  if (!plat::DragOnDisplay(display, mx + kBarterFirstRowX, my + kBarterFirstRowY, lx + lw / 2, ly + lh / 2))
    return "the market's first row could not be dragged";
  std::this_thread::sleep_for(std::chrono::milliseconds(kBarterKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  std::this_thread::sleep_for(std::chrono::milliseconds(kBarterKeyPauseMs));
  if (!plat::ClickOnDisplay(display, lx + lw - kBarterBuyLeftOfRight, ly + lh - kBarterBuyAboveBottom))
    return "Buy could not be clicked";
  const int32_t number = world.barterOffers.front().itemNumber;
  char bytes[64];
  std::snprintf(bytes, sizeof bytes, "got 0F 0B 12 00 %02X %02X %02X %02X", number & 0xFF, (number >> 8) & 0xFF,
                (number >> 16) & 0xFF, (number >> 24) & 0xFF);
  if (!WaitForDemoServer(bytes)) return "the server did not get \"" + std::string(bytes) + "\"" + Context();
  // Then the box of luck, which opens in the middle of the screen.
  if (std::string wrong = OpensTheGuidesOption(kLuckBoxKind, kWindowIdRiveroBox); !wrong.empty()) return wrong;
  if (std::string wrong = KeepScreen("luck-box", kWindowIdRiveroBox); !wrong.empty()) return wrong;
  const size_t closing = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, (kScreenW - kBoxWidth) / 2 + kBoxCancelX,
                            (kScreenH - kBoxHeight) / 2 + kBoxCancelY))
    return "the box's cancel could not be clicked";
  const std::string boxClosed = "game: window " + std::to_string(kWindowIdRiveroBox) + " closed";
  if (!WaitForTraceAfter(boxClosed, closing, kBarterWalkStepMs)) return "the box stayed after cancel" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
