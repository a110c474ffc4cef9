// The demo walk's refine at Guide Maren: "Refine" ends her talk and opens the refining window with
// the materials for the unworn armour; the first material is chosen and Refine pressed, the server
// raises the armour and the window plays the attempt to its result line (a picture); Close asks the
// server to end the refining and the window goes.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kRefineWalkStepMs = 60000;
constexpr int kRefineKeyPauseMs = 500;
constexpr const char* kRefineOption = "Refine";
// Points inside the refining window: the first material box, the refine button and Close.
constexpr int kFirstMaterialX = 11 + 23, kFirstMaterialY = 55 + 26;
constexpr int kRefineButtonX = 84 + 48, kRefineButtonY = 262 + 22;
constexpr int kCloseX = 204 + 28, kCloseY = 322 + 10;
// A point of the inventory's title bar.
constexpr int kInventoryGripX = 120, kInventoryGripY = 8;

}  // namespace

std::string LoginWalk::RefineAtTheGuide() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide || guide->refineMaterials.empty()) return "the world file has Guide Maren refine nothing";
  const auto unworn = std::find_if(DemoWorldData().equipment.begin(), DemoWorldData().equipment.end(),
                                   [](const serverpackets::ItemEntry& e) { return e.wornAt == 0; });
  if (unworn == DemoWorldData().equipment.end()) return "the world file gives the player nothing to refine";
  const std::string& display = m_xvfb.Name();
  // Where the inventory stood when the walk last opened it: the refining moves it beside itself.
  int homeX = 0, homeY = 0, homeW = 0, homeH = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdItem, homeX, homeY, homeW, homeH))
    return "the inventory was not opened before the refining" + Context();
  if (std::string wrong = ClickTheGuide(guide->id, guide->talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kRefineKeyPauseMs));
  const size_t nexted = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string menuOpened = "game: window " + std::to_string(kWindowIdChoose) + " opened";
  if (!WaitForTraceAfter(menuOpened, nexted, kRefineWalkStepMs)) return "Next showed no menu" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kRefineKeyPauseMs));
  const size_t picked = m_child.Stderr().size();
  if (std::string wrong = PickOption(guide->id, kRefineOption); !wrong.empty()) return wrong;
  const std::string opened = "game: window " + std::to_string(kWindowIdRefining) + " opened";
  const std::string offered = "ui: refining item " + std::to_string(unworn->index) + " with " +
                              std::to_string(guide->refineMaterials.size()) + " materials";
  if (!WaitForTraceAfter(opened, picked, kRefineWalkStepMs) || !WaitForTraceAfter(offered, picked, kRefineWalkStepMs))
    return "\"" + std::string(kRefineOption) + "\" opened no refining window with \"" + offered + "\"" + Context();
  // Her page still shows Close and takes Enter before any other window: Enter ends the talk.
  const size_t talked = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string talkClosed = "game: window " + std::to_string(kWindowIdSayDialog) + " closed";
  if (!WaitForTraceAfter(talkClosed, talked, kRefineWalkStepMs)) return "Enter did not end her talk" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdRefining, x, y, w, h)) return "no place of the refining" + Context();
  if (!plat::ClickOnDisplay(display, x + kFirstMaterialX, y + kFirstMaterialY)) return "no click on the material";
  std::this_thread::sleep_for(std::chrono::milliseconds(kRefineKeyPauseMs));
  if (std::string wrong = KeepScreen("refining", kWindowIdRefining); !wrong.empty()) return wrong;
  const size_t pressed = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kRefineButtonX, y + kRefineButtonY)) return "Refine could not be clicked";
  const std::string refined =
      "refines item " + std::to_string(unworn->index) + " to +" + std::to_string(unworn->refine + 1);
  if (!WaitForDemoServer(refined)) return "the server did not get the refine (\"" + refined + "\")" + Context();
  if (!WaitForTraceAfter("ui: refining result 3: ", pressed, kRefineWalkStepMs))
    return "the refine showed no result line" + Context();
  KeepPictureAfter("refining-success", kRefineKeyPauseMs);
  const size_t closing = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kCloseX, y + kCloseY)) return "Close could not be clicked";
  if (!WaitForDemoServer("closes the refining")) return "the server did not get the refining's close" + Context();
  const std::string closed = "game: window " + std::to_string(kWindowIdRefining) + " closed";
  if (!WaitForTraceAfter(closed, closing, kRefineWalkStepMs)) return "the refining stayed after Close" + Context();
  // The inventory that opened beside it (its left edge on the refining's right one, both bottoms
  // level; traced before that move) goes back by its title bar to where it stood, as the later steps
  // click the field it would cover, and closes: the walk's own look into it opens it later.
  const int ix = x + w, iy = y + h - homeH;
  if (!plat::DragOnDisplay(display, ix + kInventoryGripX, iy + kInventoryGripY, homeX + kInventoryGripX,
                           homeY + kInventoryGripY))
    return "the inventory could not be dragged back";
  std::this_thread::sleep_for(std::chrono::milliseconds(kRefineKeyPauseMs));
  const std::string inventoryClosed = "game: window " + std::to_string(kWindowIdItem) + " closed";
  const std::string inventoryHome = "game: window " + std::to_string(kWindowIdItem) + " at " + std::to_string(homeX) +
                                    " " + std::to_string(homeY) + " ";
  for (const std::string& traced : {inventoryClosed, inventoryHome, inventoryClosed}) {
    const size_t pressed = m_child.Stderr().size();
    plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'I');
    if (!WaitForTraceAfter(traced, pressed, kRefineWalkStepMs))
      return "Alt+I did not bring \"" + traced + "\"" + Context();
    std::this_thread::sleep_for(std::chrono::milliseconds(kRefineKeyPauseMs));
  }
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
