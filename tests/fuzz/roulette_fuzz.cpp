// The roulette takes whatever the server sends: prize lists of any stages, slots, item numbers and
// counts, open and spin answers of any stage, slot and selected item, and prize receipts, in any
// order, while the board window draws and is pointed at. Every spin ends: with the clock moving
// more than the slowest step each frame, 1,000 frames of StepAndDraw see the highlight stop (or
// the spin refused at once off the board).
//
// The input is read as one byte per action and that action's fields.
#include <cstddef>
#include <cstdint>

#include "core/lebytes.h"
#include "fuzz_quiet.h"
#include "platform/clock.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/shop/roullettemgr.h"
#include "windows/shop/roullettewnd.h"

namespace {

constexpr int kRouletteFuzzMostActions = 48;
constexpr int kRouletteFuzzFrames = 1000;
constexpr uint32_t kRouletteFuzzFrameMs = 300;  // longer than the last lap's step of 257 ms
constexpr uint8_t kRouletteFuzzMostPrizes = 64;

void AddFuzzPrizes(CRoulletteMgr& roulette, LEReader& in) {
  uint8_t count = 0;
  if (!in.U8(count)) return;
  for (uint8_t n = 0; n < count % kRouletteFuzzMostPrizes; ++n) {
    uint16_t stage = 0, slot = 0, amount = 0;
    uint32_t item = 0;
    if (!in.U16(stage) || !in.U16(slot) || !in.U32(item) || !in.U16(amount)) return;
    roulette.AddPrize(static_cast<int16_t>(stage), static_cast<int16_t>(slot), static_cast<int32_t>(item), amount);
  }
}

void SpinToTheEnd(CRoulletteMgr& roulette, plat::FakeClock& clock, LEReader& in) {
  uint16_t stage = 0, slot = 0;
  uint32_t item = 0;
  if (!in.U16(stage) || !in.U16(slot) || !in.U32(item)) return;
  roulette.m_stage = static_cast<int16_t>(stage);
  roulette.SelectPrize(static_cast<int32_t>(item));
  roulette.SetResult(slot, false, (item & 1) != 0);
  roulette.StartSpin(CRoulletteMgr::kSpinStartX, CRoulletteMgr::kResultBottom - roulette.m_stage * 40,
                     CRoulletteMgr::ScreenOffsetX(), CRoulletteMgr::ScreenOffsetY());
  for (int frame = 0; frame < kRouletteFuzzFrames && roulette.m_spinning; ++frame) {
    clock.Advance(kRouletteFuzzFrameMs);
    roulette.StepAndDraw();
  }
  if (roulette.m_spinning) __builtin_trap();
}

void PointAtBoard(UIWindowMgr& manager, LEReader& in) {
  uint16_t x = 0, y = 0;
  if (!in.U16(x) || !in.U16(y)) return;
  auto* board = dynamic_cast<UIRoulletteWnd*>(manager.CreateWindowById(kWindowIdRoullette));
  if (!board) return;
  board->OnDraw();
  (void)board->HitTestPrize(x % 700, y % 520);
  board->OnMouseHover(x % 700, y % 520);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  static plat::FakeClock clock(1);
  plat::SetClock(&clock);
  CRoulletteMgr::DestroyInstance();
  CRoulletteMgr::CreateInstance();
  CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!roulette || !manager) return 0;
  manager->SetScreenSize(800, 600);
  LEReader in(data, size);
  uint8_t action = 0;
  for (int n = 0; n < kRouletteFuzzMostActions && in.U8(action); ++n) {
    switch (action % 5) {
      case 0: AddFuzzPrizes(*roulette, in); break;
      case 1: SpinToTheEnd(*roulette, clock, in); break;
      case 2: PointAtBoard(*manager, in); break;
      case 3: roulette->Reset(); break;
      default: roulette->SetResult(static_cast<uint16_t>(action), (action & 0x10) != 0, (action & 0x20) != 0); break;
    }
  }
  manager->RemoveAllWindows();
  plat::SetClock(nullptr);
  return 0;
}
