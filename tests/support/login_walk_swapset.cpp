// The demo walk's equipment swap panel: Alt+E opens the equipment window, its set button shows the
// panel below it with the set the map entry sent (the worn knife); the knife dragged from its slot
// onto the panel is put in the set by the server, the change button swaps the set in and the
// button greys for its cool-down (a picture of each); the set button hides the panel again and
// Alt+E closes the window.
#include <string>

#include "demoserver/world.h"
#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/controls/uibutton.h"
#include "ui/windowids.h"
#include "windows/character/uiequipwnd.h"
#include "windows/item/swapequipwnd.h"

namespace kestest {

namespace {

constexpr int kSwapWalkStepMs = 30000;
constexpr int kSwapWalkTryMs = 4000;
// Into the set button from the window's right edge (it ends 15 px before it) and its top.
constexpr int kSwapWalkSetButtonLeftOfRight = 15 + 8;
constexpr int kSwapWalkSetButtonInto = UIBasicButton::kHeight / 2;
constexpr int kSwapWalkSetButtonAboveBottom = 20;
// The change button's place on the panel and a point inside it; the panel's open middle.
constexpr int kSwapWalkChangeX = 81 + 30, kSwapWalkChangeY = 155 + 10;
constexpr int kSwapWalkMiddleX = UISwapEquipmentWnd::kWidth / 2, kSwapWalkMiddleY = 100;
constexpr int kSwapWalkWeaponSlot = 1;
constexpr int kSwapWalkIntoIcon = 8;

std::string SwapWalkEquipTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdEquip) + " " + what;
}

}  // namespace

std::string LoginWalk::ClicksTheEquipmentSetButton(int x, int y, int w, int h, const char* state) {
  const std::string traced = std::string("ui: equipment set panel ") + state;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(m_xvfb.Name(), x + w - kSwapWalkSetButtonLeftOfRight,
                              y + h - kSwapWalkSetButtonAboveBottom + kSwapWalkSetButtonInto))
      return "the set button could not be clicked";
    // A lost click leaves the panel as it was; one that landed is not given again.
    if (WaitForTraceAfter(traced, from, kSwapWalkTryMs)) return {};
  }
  return std::string("the set button left the panel not ") + state + Context();
}

std::string LoginWalk::SwapsTheEquipmentSet() {
  const std::string& display = m_xvfb.Name();
  const demoserver::WorldData& world = DemoWorldData();
  const serverpackets::ItemEntry* knife = nullptr;
  for (const serverpackets::ItemEntry& e : world.equipment) {
    if (e.wornAt != 0) knife = &e;
  }
  if (!knife) return "the world file gives the player nothing worn";
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'E')) return "Alt+E could not be pressed";
  if (!WaitForTrace(SwapWalkEquipTrace("opened"), kSwapWalkStepMs)) return "Alt+E opened no equipment" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdEquip, x, y, w, h)) return "no place of the equipment" + Context();
  if (std::string wrong = ClicksTheEquipmentSetButton(x, y, w, h, "shown"); !wrong.empty()) return wrong;
  // The panel stands below the slots, where the window ended before it grew.
  const int panelX = x, panelY = y + h;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen("swap-panel", kWindowIdEquip); !wrong.empty()) return wrong;

  const UIEquipWnd::SlotPlace weapon = UIEquipWnd::SlotPlaceOf(kSwapWalkWeaponSlot, UIEquipWnd::kSlotTop);
  const std::string setIn =
      "sets item " + std::to_string(knife->index) + " (" + std::to_string(knife->itemNumber) + ") in the equipment set";
  if (!plat::DragOnDisplay(display, x + weapon.iconX + kSwapWalkIntoIcon, y + weapon.iconY + kSwapWalkIntoIcon,
                           panelX + kSwapWalkMiddleX, panelY + kSwapWalkMiddleY))
    return "the knife could not be dragged";
  if (!WaitForDemoServer(setIn)) return "the knife dropped on the panel reached no server" + Context();

  const size_t swapping = m_child.Stderr().size();
  if (!ClickUntilTrace(panelX + kSwapWalkChangeX, panelY + kSwapWalkChangeY, "game: equipment swap result 0", swapping,
                       kSwapWalkTryMs))
    return "the change button swapped nothing in" + Context();
  if (!WaitForDemoServer("swaps in the equipment set")) return "the server swapped nothing in" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  // The button is grey for the cool-down that the swap began.
  if (std::string wrong = KeepScreen("swap-cooling", kWindowIdEquip); !wrong.empty()) return wrong;

  // The button stays where it was, above the panel.
  if (std::string wrong = ClicksTheEquipmentSetButton(x, y, w, h, "hidden"); !wrong.empty()) return wrong;
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'E') ||
      !WaitForTrace(SwapWalkEquipTrace("closed"), kSwapWalkStepMs))
    return "Alt+E left the equipment window open" + Context();
  m_traceFrom = m_child.Stderr().size();
  return {};
}

}  // namespace kestest
