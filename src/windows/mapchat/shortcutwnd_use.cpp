// The shortcut bar's slots at work: using one (by a hot key or a double click), dragging from and
// dropping onto the bar, the description window of a right click, the tooltip, and the turning of a
// set with the pies that follow it.
#include <algorithm>
#include <string>

#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/playeroperations.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindows.h"
#include "windows/mapchat/shortcutslotrules.h"
#include "windows/mapchat/shortcutwnd.h"

namespace {

constexpr int kShortcutDragRight = 276;
constexpr int kShortcutDragLeft = 15;
constexpr int kShortcutDragTop = 4;
constexpr int kShortcutTooltipRise = 17;
constexpr int kMsgShortcutItemTip = 184;

CMode* ShortcutMode() { return CModeRunner::CurrentMode(); }

}  // namespace

void UIShortCutWnd::UseSlot(int displaySlot) {
  if (displaySlot < 0 || displaySlot >= kSlots || !m_slots[displaySlot]) return;
  if (ContextGetSkillUseLevel(kUseLockKey) > 0) return;
  shortcutrules::UseSlot(*m_slots[displaySlot], shortcutrules::kUserBar);
}

void UIShortCutWnd::OnLButtonDblClk(int x, int y) {
  const int column = HitTestSlot(x, y);
  if (column < 0) return;
  const int row = CurrentRow();
  const ShortcutSlot* slot = SlotAt(column + kColumns * row);
  if (slot && slot->isSkill != 0 && slot->id == shortcutrules::kMarkedSkill) {
    ContextSetSkillUseLevel(shortcutrules::kMarkCountKey, ContextGetSkillUseLevel(shortcutrules::kMarkCountKey) + 1);
  } else {
    ContextSendPendingShortcutPacket();
  }
  HandleMessage(nullptr, kWndMsgUseShortcutSlot, column, row, 0, 0);
}

int UIShortCutWnd::CurrentRow() {
  const ShortcutState* shortcuts = ContextShortcuts();
  return shortcuts ? shortcuts->m_shortcutPage : 0;
}

void UIShortCutWnd::OnLButtonDown(int x, int y) {
  if (x >= kShortcutDragRight || x < kShortcutDragLeft || y < kShortcutDragTop) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  if (ShellState.ReplayPlaybackActive) return;
  const int column = HitTestSlot(x, y);
  if (column < 0) return;
  const int displaySlot = column + kColumns * CurrentRow();
  const ShortcutSlot* slot = SlotAt(displaySlot);
  if (!slot || slot->id == 0) return;
  shortcutrules::StartDragFromSlot(*slot, kDragKindShortcut, displaySlot, shortcutrules::kUserBar);
}

void UIShortCutWnd::OnDrop(int x, int y, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (drag) DropOnBar(*drag, x, y);
  shortcutrules::EndDrag();
}

void UIShortCutWnd::DropOnBar(const UIDraggedItem& drag, int x, int y) {
  ShortcutState* shortcuts = ContextShortcuts();
  if (!shortcuts) return;
  const int column = HitTestSlot(x, y);
  const int32_t set = SetInUse();
  if (drag.IsSkill()) {
    const int32_t skillId = drag.Index();
    const int32_t source = drag.fields.words[kDragWordSource];
    if (column < 0) {
      if (source < 0 || source >= kSlots) return;
      shortcutrules::RemoveBarPie(*shortcuts, shortcutrules::TimerSkillOf(skillId), source);
      shortcuts->SetShortcutSlot(1, 0, 0, source, set);
    } else {
      const SkillInfoRecord skill = ContextGetSkillInfo(skillId);
      if (skill.level == 0 && skill.known == 0) return;
      const int row = CurrentRow();
      const int target = column + kColumns * row;
      shortcuts->SetShortcutSlot(1, skillId, static_cast<int16_t>(drag.fields.value), target, set);
      if (target != source) shortcutrules::RemoveFirstBarPieAt(*shortcuts, target);
      shortcutrules::CarryBarPie(*shortcuts, skillId, source, target, kIconLeft + kSlotStride * column,
                                 kIconTop + kRowHeight * row);
    }
    Refresh();
    return;
  }
  if (drag.Kind() == shortcutrules::kDragFromStorageKind || column < 0) return;
  CItemRecord entry;
  if (const ItemListState* lists = ContextItemLists()) lists->GetInventoryItem(entry, drag.Index());
  if (entry.m_index == 0 || !entry.m_isIdentified || !shortcutrules::TakesItemType(entry)) return;
  const int target = column + kColumns * CurrentRow();
  shortcuts->SetShortcutSlot(0, entry.GetItemNumber(), 0, target, set);
  if (target != drag.fields.words[kDragWordSource]) shortcutrules::RemoveFirstBarPieAt(*shortcuts, target);
  Refresh();
}

void UIShortCutWnd::OnRButtonDown(int x, int y) {
  const int column = HitTestSlot(x, y);
  if (column < 0) return;
  const ShortcutSlot* slot = SlotAt(column + kColumns * CurrentRow());
  if (!slot || slot->id == 0) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  shortcutrules::Describe(*slot, gx, gy, x, y, shortcutrules::kUserBar);
}

std::string UIShortCutWnd::TooltipText(int displaySlot) const {
  const ShortcutSlot* slot = SlotAt(displaySlot);
  std::string key;
  ShortcutState::HotKeyDef hotKey;
  if (ContextGetHotKey(hotKey, SetInUse(), displaySlot) && !hotKey.secondText.empty()) key = hotKey.firstText;
  if (!slot || slot->id == 0) return key;
  if (slot->isSkill != 0) {
    const SkillInfoRecord skill = ContextGetSkillInfo(slot->id);
    if (skill.level < slot->count) return key;
    return shortcutrules::SkillTip(key.c_str(), skill, slot->count);
  }
  CItemRecord entry;
  if (const ItemListState* lists = ContextItemLists()) lists->FindInventoryItemByNumber(entry, slot->id, true);
  return FormatMessageText(GetMsgString(kMsgShortcutItemTip), {key, entry.GetDisplayName(), entry.m_count});
}

void UIShortCutWnd::OnMouseHover(int x, int y) {
  const int column = HitTestSlot(x, y);
  if (column != m_hoverColumn) {
    m_hoverColumn = column;
    Invalidate();
  }
  if (m_hoverColumn < 0 || m_hoverRow < 0) return;
  const std::string text = TooltipText(m_hoverColumn + kColumns * CurrentRow());
  CMode* mode = ShortcutMode();
  if (!mode || text.empty()) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(text.c_str(), gx + (x - kShortcutDragLeft) / kSlotStride * kSlotStride + kShortcutDragLeft,
                          gy - kShortcutTooltipRise, 0, 0);
}

void UIShortCutWnd::TurnSet(intptr_t rows, intptr_t set) {
  int64_t turn = rows < kMaxRows ? rows : rows % kMaxRows;
  if (turn <= 0) return;
  ShortcutState* shortcuts = ContextShortcuts();
  if (!shortcuts) return;
  int32_t* rotation = set == 0   ? &shortcuts->m_shortcutRowOffset
                      : set == 1 ? &shortcuts->m_shortcutRowOffset2
                                 : nullptr;
  if (rotation) *rotation = static_cast<int32_t>(((*rotation + turn) % kMaxRows + kMaxRows) % kMaxRows);
  shortcutrules::DropRunOutTimers(*shortcuts, shortcutrules::PieClock());
  for (CooldownEntry& timer : shortcuts->m_cooldownList) {
    for (ShortcutPieEntry& pie : timer.barOverlays) {
      pie.slot -= static_cast<int32_t>(kColumns * turn);
      pie.y -= static_cast<int32_t>(kRowHeight * turn);
      if (pie.slot < 0) {
        pie.slot += kSlots;
        pie.y += kRowHeight * kMaxRows;
      }
    }
  }
  Refresh();
}
