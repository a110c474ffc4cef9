// The choices on the map that windows wait for: the macro reporter's character or area, and the
// cell of the vending stall, asked with a yes/no box. They come before every other ground rule and
// use the click up when taken.
#include <algorithm>
#include <cstdint>

#include "core/shell/messagenumbers.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/worldinputnames.h"
#include "resources/attrres.h"
#include "ui/groundchoicewindows.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "world/actorpicknode.h"
#include "world/worldstate.h"

using namespace worldinput;

namespace {

constexpr uint32_t kReportAreaColor = 0x660000FF;
constexpr uint32_t kStallCellColor = 0x66FF0000;

IMacroReporterWindow* WaitingReporter(IMacroReporterWindow::Choice choice) {
  auto* reporter = dynamic_cast<IMacroReporterWindow*>(InstanceUIWindows()->FindWindowById(kWindowIdMacroReporter));
  return reporter && reporter->IsWaiting() && reporter->GetChoice() == choice ? reporter : nullptr;
}

IShopSetupView* StallWindow() {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* window = windows->FindWindowById(kWindowIdMerchantShopMake);
  if (!window) window = windows->FindWindowById(kWindowIdBuyingStoreMake);
  return dynamic_cast<IShopSetupView*>(window);
}

void MarkGroundCell(int32_t x, int32_t y, uint32_t color) { WorldState.GroundMarks.push_back({x, y, color}); }

}  // namespace

bool CGameMode::HandReportedActor(const PickEntry* object) {
  if (!object || !Pressed(ShellState.Mouse.GetLButton())) return false;
  IMacroReporterWindow* reporter = WaitingReporter(IMacroReporterWindow::Choice::kCharacter);
  if (!reporter) return false;
  reporter->TakeActor(object->objectId);
  return true;
}

bool CGameMode::ChooseReportArea() {
  IMacroReporterWindow* reporter = WaitingReporter(IMacroReporterWindow::Choice::kArea);
  int32_t x = 0, y = 0;
  if (!reporter || !GetCellUnderMouse(x, y)) return false;
  // Only cells of the map can be marked: the square is cut at the map's edges, which also bounds
  // it whatever radius the window holds.
  const C3dAttr* grid = m_world ? m_world->m_attr : nullptr;
  const int64_t radius = reporter->GetRadius();
  if (grid && radius >= 0) {
    const int64_t top = std::max<int64_t>(0, y - radius),
                  bottom = std::min<int64_t>(grid->GetGridHeight() - 1, y + radius);
    const int64_t left = std::max<int64_t>(0, x - radius),
                  right = std::min<int64_t>(grid->GetGridWidth() - 1, x + radius);
    for (int64_t cy = top; cy <= bottom; ++cy) {
      for (int64_t cx = left; cx <= right; ++cx) {
        MarkGroundCell(static_cast<int32_t>(cx), static_cast<int32_t>(cy), kReportAreaColor);
      }
    }
  }
  if (!Pressed(ShellState.Mouse.GetRButton())) return false;
  reporter->TakeCell(x, y);
  return true;
}

// The set-up window is busy (hidden) while the player picks the stall's cell on the map.
bool CGameMode::PlaceStall() {
  IShopSetupView* stall = StallWindow();
  if (!stall) return false;
  if (!stall->IsBusy()) {
    int16_t cx = 0, cy = 0;
    if (stall->PlaceCell(cx, cy)) MarkGroundCell(cx, cy, kStallCellColor);
    return false;
  }
  int32_t x = 0, y = 0;
  if (!GetCellUnderMouse(x, y)) return false;
  MarkGroundCell(x, y, kStallCellColor);
  if (!Pressed(ShellState.Mouse.GetLButton())) return false;
  // The window comes back with the cell while the question is asked; no sends it picking again.
  stall->SetBusy(false);
  stall->SetPlaceCell(static_cast<int16_t>(x), static_cast<int16_t>(y));
  if (requests::AskYesNo(GetMsgString(kMsgStallHere)) == kBtnYes) {
    stall->SubmitPlacedShop();
    return true;
  }
  stall->SetBusy(true);
  return true;
}

bool CGameMode::IsPlacingStall() {
  const IShopSetupView* stall = StallWindow();
  return stall && stall->IsBusy();
}
