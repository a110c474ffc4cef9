// The demo walk's barter at Guide Maren: "Barter" ends her talk and opens the market and the chosen
// list; the potion is dragged onto the list, Enter takes the amount window's first value, Buy (at
// its place in the chosen list) sends the exchange the server logs byte for byte. "Box of Luck"
// then opens the synthesis box (a picture each); its cancel button closes it.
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
constexpr const char* kBarterOption = "Barter";
constexpr const char* kLuckBoxOption = "Box of Luck";
// The middle of the market's first row, from its top left; a point inside the chosen list's Buy
// (106 left of its right edge, 24 above its bottom); the box's cancel button, from its top left.
constexpr int kBarterFirstRowX = 40 + 16, kBarterFirstRowY = 17 + 16;
constexpr int kBarterBuyLeftOfRight = 106 - 12, kBarterBuyAboveBottom = 24 - 8;
constexpr int kBoxWidth = 400, kBoxHeight = 250, kBoxCancelX = 280 + 12, kBoxCancelY = 226 + 8;

}  // namespace

std::string LoginWalk::OpensTheGuidesOption(const char* option, int windowId) {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  const std::string& display = m_xvfb.Name();
  const size_t from = m_child.Stderr().size();
  if (std::string wrong = ClickTheGuide(guide->id, guide->talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kBarterKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string menuOpened = "game: window " + std::to_string(kWindowIdChoose) + " opened";
  if (!WaitForTraceAfter(menuOpened, from, kBarterWalkStepMs)) return "Next showed no menu" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kBarterKeyPauseMs));
  if (std::string wrong = PickOption(guide->id, option); !wrong.empty()) return wrong;
  const std::string opened = "game: window " + std::to_string(windowId) + " opened";
  if (!WaitForTraceAfter(opened, from, kBarterWalkStepMs))
    return "\"" + std::string(option) + "\" opened nothing" + Context();
  // Her page still shows Close and takes Enter before the other windows: Enter ends the talk.
  const size_t talked = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string talkClosed = "game: window " + std::to_string(kWindowIdSayDialog) + " closed";
  if (!WaitForTraceAfter(talkClosed, talked, kBarterWalkStepMs)) return "Enter did not end her talk" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kBarterKeyPauseMs));
  return {};
}

std::string LoginWalk::TradesAtTheBarterMarket() {
  const demoserver::WorldData& world = DemoWorldData();
  if (world.barterOffers.empty()) return "the world file gives no barter offers";
  const std::string& display = m_xvfb.Name();
  if (std::string wrong = OpensTheGuidesOption(kBarterOption, kWindowIdBarterItemPurchase); !wrong.empty())
    return wrong;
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
  if (std::string wrong = OpensTheGuidesOption(kLuckBoxOption, kWindowIdRiveroBox); !wrong.empty()) return wrong;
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
