// The demo walk's dress room at Guide Maren: "Dress room" ends her talk and opens the preview with
// the demo's hair colours listed (a picture); the right arrow turns the character (a picture); the
// title bar's close button closes it.
#include <chrono>
#include <string>
#include <thread>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kDressWalkStepMs = 60000;
constexpr int kDressPauseMs = 500;
constexpr const char* kDressOption = "Dress room";
// Inside the window (395 wide): the middle of the right arrow and of the title bar's close button.
constexpr int kDressRightArrowX = 395 - 19 + 6, kDressRightArrowY = 110 + 6;
constexpr int kDressCloseX = 395 - 14 + 5, kDressCloseY = 3 + 5;

}  // namespace

std::string LoginWalk::OpensTheDressRoom() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide || !guide->talk.FindAnswer(kDressOption)) return "the world file has Guide Maren show no dress room";
  const std::string& display = m_xvfb.Name();
  if (std::string wrong = ClickTheGuide(guide->id, guide->talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kDressPauseMs));
  const size_t nexted = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string menuOpened = "game: window " + std::to_string(kWindowIdChoose) + " opened";
  if (!WaitForTraceAfter(menuOpened, nexted, kDressWalkStepMs)) return "Next showed no menu" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kDressPauseMs));
  const size_t picked = m_child.Stderr().size();
  if (std::string wrong = PickOption(guide->id, kDressOption); !wrong.empty()) return wrong;
  const std::string opened = "game: window " + std::to_string(kWindowIdSecondCostume) + " opened";
  if (!WaitForTraceAfter(opened, picked, kDressWalkStepMs)) return "\"Dress room\" opened no dress room" + Context();
  // Her page still shows Close and takes Enter first: Enter ends the talk.
  const size_t talked = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string talkClosed = "game: window " + std::to_string(kWindowIdSayDialog) + " closed";
  if (!WaitForTraceAfter(talkClosed, talked, kDressWalkStepMs)) return "Enter did not end her talk" + Context();
  if (std::string wrong = KeepScreen("dressroom", kWindowIdSecondCostume); !wrong.empty()) return wrong;
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdSecondCostume, x, y, w, h))
    return "no place of the dress room" + Context();
  const size_t turning = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kDressRightArrowX, y + kDressRightArrowY))
    return "the arrow could not be clicked";
  if (!WaitForTraceAfter("game: dress room turned to 7", turning, kDressWalkStepMs))
    return "the right arrow did not turn the character" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kDressPauseMs));
  if (std::string wrong = KeepScreen("dressroom-turned", kWindowIdSecondCostume); !wrong.empty()) return wrong;
  const size_t closing = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kDressCloseX, y + kDressCloseY)) return "close could not be clicked";
  const std::string closed = "game: window " + std::to_string(kWindowIdSecondCostume) + " closed";
  if (!WaitForTraceAfter(closed, closing, kDressWalkStepMs)) return "close did not close the dress room" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
