// The demo walk's equipment preview: the glass crown the player carries, found on the inventory's
// equipment tab, is described by a right click; the description's preview button opens the
// preview with the crown tried on in the ribbon's place (a picture), its left arrow turns the
// character to its side (another); the two close buttons, the first tab and Alt+I put everything
// away.
#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "demoserver/world.h"
#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kPreviewWalkStepMs = 30000;
constexpr int kPreviewWalkTryMs = 4000;
constexpr int kPreviewWalkEquipTab = 1;
// The inventory's grid: its first cell's top left and the cells' pitch.
constexpr int kPreviewWalkGridX = 40, kPreviewWalkGridY = 17, kPreviewWalkCell = 32, kPreviewWalkGridRight = 16;
// Inside the description's preview button (at 9, 117) and the preview's left arrow (at 13, 151).
constexpr int kPreviewWalkButtonX = 9 + 20, kPreviewWalkButtonY = 117 + 8;
constexpr int kPreviewWalkTurnX = 13 + 8, kPreviewWalkTurnY = 151 + 12;
constexpr int kPreviewWalkCloseInto = 5;
constexpr int kPreviewWalkTurnPauseMs = 300;

std::string PreviewWalkTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

// The cell of the item number on the tab's last listing after from, -1 when it lists none.
int PreviewWalkCell(const std::string& log, size_t from, int tab, int32_t itemNumber) {
  const std::string key = "kestrune: ui: inventory tab " + std::to_string(tab) + ":";
  const size_t at = log.rfind(key);
  if (at == std::string::npos || at < from) return -1;
  std::istringstream line(log.substr(at + key.size(), log.find('\n', at) - at - key.size()));
  const std::string wanted = std::to_string(itemNumber) + "x";
  std::string word;
  for (int cell = 0; line >> word; ++cell) {
    if (word.compare(0, wanted.size(), wanted) == 0) return cell;
  }
  return -1;
}

}  // namespace

std::string LoginWalk::TriesOnTheGlassCrown() {
  const std::string& display = m_xvfb.Name();
  const demoserver::WorldData& world = DemoWorldData();
  const auto crown = std::find_if(world.equipment.begin(), world.equipment.end(),
                                  [](const serverpackets::ItemEntry& e) { return e.extra2 != 0 && e.wornAt == 0; });
  if (crown == world.equipment.end()) return "the world file gives the player no headgear to try on";
  const size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'I')) return "Alt+I could not be pressed";
  if (!WaitForTraceAfter(PreviewWalkTrace(kWindowIdItem, "opened"), from, kPreviewWalkStepMs))
    return "Alt+I opened no inventory" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  const std::string tabPlace = "ui: inventory tab " + std::to_string(kPreviewWalkEquipTab) + " at ";
  if (!WaitForTraceAfter(tabPlace, from, kPreviewWalkStepMs) ||
      !TracedBoxAfter(m_child.Stderr(), from, "kestrune: " + tabPlace, x, y, w, h))
    return "no place of the equipment tab" + Context();
  const size_t picked = m_child.Stderr().size();
  const std::string listed = "ui: inventory tab " + std::to_string(kPreviewWalkEquipTab) + ":";
  if (!ClickUntilTrace(x + w / 2, y + h / 2, listed, picked, kPreviewWalkTryMs))
    return "the equipment tab could not be picked" + Context();
  const std::string log = m_child.Stderr();
  const int cell = PreviewWalkCell(log, picked, kPreviewWalkEquipTab, crown->itemNumber);
  int ix = 0, iy = 0, iw = 0, ih = 0;
  if (cell < 0 || !TracedPlace(log, kWindowIdItem, ix, iy, iw, ih))
    return "the equipment tab lists no crown" + Context();
  const int columns = std::max(1, (iw - kPreviewWalkGridX - kPreviewWalkGridRight) / kPreviewWalkCell);
  const int cx = ix + kPreviewWalkGridX + kPreviewWalkCell * (cell % columns) + kPreviewWalkCell / 2;
  const int cy = iy + kPreviewWalkGridY + kPreviewWalkCell * (cell / columns) + kPreviewWalkCell / 2;
  const size_t described = m_child.Stderr().size();
  if (!plat::RightClickOnDisplay(display, cx, cy)) return "the crown could not be right-clicked";
  if (!WaitForTraceAfter(PreviewWalkTrace(kWindowIdItemCollection, "opened"), described, kPreviewWalkStepMs))
    return "a right click on the crown opened no description" + Context();

  int dx = 0, dy = 0, dw = 0, dh = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdItemCollection, dx, dy, dw, dh))
    return "no place of the description" + Context();
  const size_t previewed = m_child.Stderr().size();
  if (!ClickUntilTrace(dx + kPreviewWalkButtonX, dy + kPreviewWalkButtonY,
                       PreviewWalkTrace(kWindowIdPreviewEquip, "opened"), previewed, kPreviewWalkTryMs))
    return "the description's preview button opened no preview" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen("preview-crown", kWindowIdPreviewEquip); !wrong.empty()) return wrong;
  int px = 0, py = 0, pw = 0, ph = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdPreviewEquip, px, py, pw, ph))
    return "no place of the preview" + Context();
  // Two turns: the demo's figures show the first diagonal as the front, the second as the side.
  for (int turn = 0; turn < 2; ++turn) {
    if (!plat::ClickOnDisplay(display, px + kPreviewWalkTurnX, py + kPreviewWalkTurnY)) return "no click on the arrow";
    std::this_thread::sleep_for(std::chrono::milliseconds(kPreviewWalkTurnPauseMs));
  }
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen("preview-turned", kWindowIdPreviewEquip); !wrong.empty()) return wrong;

  const size_t closing = m_child.Stderr().size();
  if (!ClickUntilTrace(px + pw - UIFrameWnd::kSystemButtonStep + kPreviewWalkCloseInto,
                       py + UIFrameWnd::kSystemButtonTop + kPreviewWalkCloseInto,
                       PreviewWalkTrace(kWindowIdPreviewEquip, "closed"), closing, kPreviewWalkTryMs))
    return "the preview's close button left it open" + Context();
  const size_t putAway = m_child.Stderr().size();
  if (!ClickUntilTrace(dx + dw - UIFrameWnd::kSystemButtonStep + kPreviewWalkCloseInto,
                       dy + UIFrameWnd::kSystemButtonTop + kPreviewWalkCloseInto,
                       PreviewWalkTrace(kWindowIdItemCollection, "closed"), putAway, kPreviewWalkTryMs))
    return "the description's close button left it open" + Context();
  // The first tab again, as the walk's later steps find the inventory.
  const std::string firstPlace = "kestrune: ui: inventory tab 0 at ";
  if (!TracedBoxAfter(m_child.Stderr(), from, firstPlace, x, y, w, h)) return "no place of the first tab" + Context();
  const size_t back = m_child.Stderr().size();
  if (!ClickUntilTrace(x + w / 2, y + h / 2, "ui: inventory tab 0:", back, kPreviewWalkTryMs))
    return "the first tab could not be picked again" + Context();
  const size_t hidden = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'I') ||
      !WaitForTraceAfter(PreviewWalkTrace(kWindowIdItem, "closed"), hidden, kPreviewWalkStepMs))
    return "Alt+I left the inventory open" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
