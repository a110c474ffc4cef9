// The shortcut bar shows slot records that come from the server and from the saved settings, and
// cooldowns the server starts: any records in both sets, any rotations and current row, any running
// or run-out timers with any pies, go through the set-up record, refresh, draw, use, turning, drops
// of skills and items and the hover. Whatever they hold, the bar keeps its rows within one to four,
// every pie within the slots, and ends.
//
// The input is read as: a control byte, the two rotations, the current row, the set-up height, then
// timers (skill, remaining ms, pie slot) until a zero skill, then 7-byte slot records for both sets.
#include <cstddef>
#include <cstdint>

#include "context/clientcontext.h"
#include "context/shortcutstate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "ui/draggeditem.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/shortcutwnd.h"

namespace {

struct BarFuzzInput {
  LEReader reader;
  uint8_t U8() {
    uint8_t v = 0;
    reader.U8(v);
    return v;
  }
  uint16_t U16() {
    uint16_t v = 0;
    reader.U16(v);
    return v;
  }
  uint32_t U32() {
    uint32_t v = 0;
    reader.U32(v);
    return v;
  }
};

void FillBarState(ShortcutState& shortcuts, BarFuzzInput& in) {
  shortcuts.m_shortcutRowOffset = static_cast<int8_t>(in.U8());
  shortcuts.m_shortcutRowOffset2 = static_cast<int8_t>(in.U8());
  shortcuts.m_shortcutPage = in.U8();
  const uint32_t now = timeGetTime();
  for (int n = 0; n < 8; ++n) {
    const uint16_t skill = in.U16();
    if (skill == 0) break;
    CooldownEntry timer;
    timer.skillId = skill;
    timer.total = in.U16();
    timer.endTime = now + static_cast<int16_t>(in.U16());
    const uint8_t slot = in.U8();
    timer.barOverlays.push_back(ShortcutPieEntry{static_cast<int8_t>(slot), 16 + 29 * (slot % 9), 4 + 33 * (slot / 9),
                                                 timer.total, timer.endTime - timer.total});
    shortcuts.m_cooldownList.push_back(timer);
  }
  for (ShortcutSlot* set : {shortcuts.m_shortcutSlots, shortcuts.m_shortcutSlots2}) {
    for (int i = 0; i < ShortcutState::kShortcutSlots; ++i) {
      set[i].isSkill = in.U8() & 1;
      set[i].id = static_cast<int32_t>(in.U32() % 3000);
      set[i].count = static_cast<int16_t>(in.U16());
    }
  }
}

bool PiesInBounds(const ShortcutState& shortcuts) {
  for (const CooldownEntry& timer : shortcuts.m_cooldownList) {
    for (const ShortcutPieEntry& pie : timer.barOverlays) {
      if (pie.slot < -128 || pie.slot >= 128 + UIShortCutWnd::kSlots) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  static const bool metrics = (plat::SetFixedTextMetrics(true), true);
  (void)metrics;
  CClientContext* context = InstanceCClientContext();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!context || !manager || size < 5) return 0;
  manager->SetScreenSize(800, 600);
  BarFuzzInput in{LEReader(data, size)};
  const uint8_t control = in.U8();
  ShortcutState& shortcuts = *ContextShortcuts();
  shortcuts.Reset();
  FillBarState(shortcuts, in);
  context->m_skills.SetSkillUseLevel(UIShortCutWnd::kSetInUseKey, control & 1);
  auto* bar = dynamic_cast<UIShortCutWnd*>(manager->CreateWindowById(kWindowIdShortCut));
  if (!bar) return 0;
  UIRectInfo record;
  record.width = UIShortCutWnd::kWidth;
  record.height = static_cast<int8_t>(control);
  bar->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  if (bar->RowCount() < 1 || bar->RowCount() > UIShortCutWnd::kMaxRows) __builtin_trap();
  bar->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  bar->OnDraw();
  bar->HandleMessage(nullptr, kWndMsgHotKeySet, static_cast<int8_t>(control >> 1), control >> 7, 0, 0);
  for (int slot = 0; slot < 45; slot += 4)
    bar->HandleMessage(nullptr, kWndMsgUseShortcutSlot, slot % 9, slot / 9, 0, 0);
  UIActiveDrag drag;
  drag.fields.flag2 = control & 2 ? 1 : 0;
  drag.fields.words[kDragWordIndex] = static_cast<int32_t>(in.U16());
  drag.fields.words[kDragWordSource] = static_cast<int8_t>(in.U8());
  drag.fields.value = static_cast<int8_t>(in.U8());
  for (int y : {-5, 3, 5, 35, 70, 140}) {
    bar->OnMouseHover(20 + y, y);
    bar->OnDrop(20 + 2 * y, y, &drag);
  }
  bar->HandleMessage(nullptr, kWndMsgCommand, UIShortCutWnd::kCmdSet, 0, 0, 0);
  bar->OnDraw();
  if (!PiesInBounds(shortcuts)) __builtin_trap();
  manager->RemoveAllWindows();
  shortcuts.Reset();
  return 0;
}
