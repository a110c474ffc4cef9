// The demo walk's own stall at Guide Maren: "Mind my stall" ends her talk and the server lists the
// player's stall as open, with a first sale; the own-shop window opens with the goods left and the
// shop's time (a picture), and its Close button closes it again, into the sales log (a picture),
// which its own Close closes.
#include <chrono>
#include <string>
#include <thread>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kStallWalkStepMs = 60000;
constexpr int kStallKeyPauseMs = 500;
constexpr const char* kStallOption = "Mind my stall";
// How long the sales log may take to follow the closed shop.
constexpr int kStallLogWaitMs = 5000;
// A point inside the Close button of the own-shop window and of its sales log, from the bottom right.
constexpr int kStallCloseLeftOfRight = 61 - 12, kStallCloseAboveBottom = 24 - 8;

}  // namespace

std::string LoginWalk::MindsTheStall() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide || guide->stall.itemNumber == 0) return "the world file gives Guide Maren no stall";
  const std::string& display = m_xvfb.Name();
  if (std::string wrong = ClickTheGuide(guide->id, guide->talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kStallKeyPauseMs));
  const size_t nexted = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string menuOpened = "game: window " + std::to_string(kWindowIdChoose) + " opened";
  if (!WaitForTraceAfter(menuOpened, nexted, kStallWalkStepMs)) return "Next showed no menu" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kStallKeyPauseMs));
  const size_t picked = m_child.Stderr().size();
  if (std::string wrong = PickOption(guide->id, kStallOption); !wrong.empty()) return wrong;
  const std::string opened = "game: window " + std::to_string(kWindowIdMerchantItemMyShop) + " opened";
  if (!WaitForTraceAfter(opened, picked, kStallWalkStepMs))
    return "\"" + std::string(kStallOption) + "\" opened no own shop" + Context();
  // Her page still shows Close and takes Enter before any other window: Enter ends the talk.
  const size_t talked = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string talkClosed = "game: window " + std::to_string(kWindowIdSayDialog) + " closed";
  if (!WaitForTraceAfter(talkClosed, talked, kStallWalkStepMs)) return "Enter did not end her talk" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kStallKeyPauseMs));
  if (std::string wrong = KeepScreen("own-shop", kWindowIdMerchantItemMyShop); !wrong.empty()) return wrong;
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdMerchantItemMyShop, x, y, w, h))
    return "no place of the own shop" + Context();
  const size_t closing = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + w - kStallCloseLeftOfRight, y + h - kStallCloseAboveBottom))
    return "the own shop's Close could not be clicked";
  const std::string closed = "game: window " + std::to_string(kWindowIdMerchantItemMyShop) + " closed";
  if (!WaitForTraceAfter(closed, closing, kStallWalkStepMs)) return "the own shop stayed after Close" + Context();
  // The shop closes into its sales log, over the middle of the field: its own Close closes it.
  const std::string logOpened = "game: window " + std::to_string(kWindowIdMerchantItemLog) + " opened";
  if (!WaitForTraceAfter(logOpened, closing, kStallLogWaitMs)) {
    plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
    return {};
  }
  if (std::string wrong = KeepScreen("own-shop-log", kWindowIdMerchantItemLog); !wrong.empty()) return wrong;
  if (!TracedPlace(m_child.Stderr(), kWindowIdMerchantItemLog, x, y, w, h))
    return "no place of the sales log" + Context();
  const size_t logClosing = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + w - kStallCloseLeftOfRight, y + h - kStallCloseAboveBottom))
    return "the sales log's Close could not be clicked";
  const std::string logClosed = "game: window " + std::to_string(kWindowIdMerchantItemLog) + " closed";
  if (!WaitForTraceAfter(logClosed, logClosing, kStallWalkStepMs))
    return "the sales log stayed after Close" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
