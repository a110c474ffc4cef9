// The choices on the map that windows wait for: the macro reporter's character or area, and the
// cell of the vending stall, asked with a yes/no box. They come before every other ground rule and
// use the click up when taken.
#include <algorithm>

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
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/actorpicknode.h"
#include "world/worldstate.h"

using namespace worldinput;

namespace {

constexpr uint32_t kReportAreaColor = 0x660000FF;
constexpr uint32_t kStallCellColor = 0x66FF0000;

IMacroReporterWindow* WaitingReporter(IMacroReporterWindow::Choice choice) {
  auto* reporter = dynamic_cast<IMacroReporterWindow*>(InstanceUIWindowMgr()->FindWindowById(kWindowIdMacroReporter));
  return reporter && reporter->IsWaiting() && reporter->GetChoice() == choice ? reporter : nullptr;
}

IStallPlacementWindow* StallWindow() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  UIWindow* window = windows->FindWindowById(kWindowIdMerchantShopMake);
  if (!window) window = windows->FindWindowById(kWindowIdBuyingStoreMake);
  return dynamic_cast<IStallPlacementWindow*>(window);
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

bool CGameMode::PlaceStall() {
  IStallPlacementWindow* stall = StallWindow();
  if (!stall) return false;
  int32_t x = 0, y = 0;
  if (!stall->IsPlacing()) {
    if (stall->GetPlaceCell(x, y)) MarkGroundCell(x, y, kStallCellColor);
    return false;
  }
  if (!GetCellUnderMouse(x, y)) return false;
  MarkGroundCell(x, y, kStallCellColor);
  if (!Pressed(ShellState.Mouse.GetLButton())) return false;
  stall->SetBusy(true);
  stall->SetPlaceCell(x, y);
  if (requests::AskYesNo(GetMsgString(kMsgStallHere)) == kBtnYes) {
    stall->ConfirmPlacement();
    return true;
  }
  stall->SetBusy(false);
  return false;
}

bool CGameMode::IsPlacingStall() {
  const IStallPlacementWindow* stall = StallWindow();
  return stall && stall->IsPlacing();
}
