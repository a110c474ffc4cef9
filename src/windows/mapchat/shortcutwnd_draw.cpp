// The shortcut bar's drawing: the row frames, the hover mark, the icons with their levels and
// counts, the row numbers, and the cooldown pies over the skill icons it drew.
#include <cstdio>
#include <string>

#include "context/itemliststate.h"
#include "context/itempaths.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "windows/mapchat/shortcutslotrules.h"
#include "windows/mapchat/shortcutwnd.h"

namespace {

constexpr uint32_t kShortcutHoverColour = 0xB4FFB4;
constexpr uint32_t kShortcutRowNumberColour = 0x2F4A4A;
constexpr uint32_t kShortcutCountColour = 0x000000;
constexpr uint32_t kShortcutCountOutline = 0xFFFFFF;
constexpr int kShortcutFontHeight = 11;
constexpr int kShortcutCountRight = 27;
constexpr int kShortcutCountDown = 17;
constexpr int kShortcutHoverDown = 5;
constexpr int kShortcutRowNumberX = 6;
constexpr int kShortcutRowNumberY = 13;
constexpr int kShortcutPieLimitPad = 4;

}  // namespace

void UIShortCutWnd::DrawCount(int x, int y, int32_t count) {
  const std::string text = std::to_string(count);
  TextOutOutlinedRight(x + kShortcutCountRight, y + kShortcutCountDown, text.c_str(), 0, kShortcutCountColour,
                       kShortcutCountOutline, 0, kShortcutFontHeight, 0);
}

void UIShortCutWnd::DrawSlot(int displaySlot, const ShortcutSlot& slot) {
  const int x = kIconLeft + kSlotStride * (displaySlot % kColumns);
  const int y = kIconTop + kRowHeight * (displaySlot / kColumns);
  if (slot.isSkill != 0) {
    const SkillInfoRecord skill = ContextGetSkillInfo(slot.id);
    if (!shortcutrules::CanUseSkill(skill, slot.count, shortcutrules::kUserBar)) return;
    std::string path;
    ItemPaths::FormatItemIconPath(path, skill.name.c_str());
    CBitmapRes* icon = LoadUIBitmap(path);
    if (!icon) icon = LoadUIBitmap(UIFolderPath("item\\am_berserkpitcher.bmp"));
    if (icon) DrawBitmap(x, y, icon, true);
    m_visibleSkills.push_back(VisibleSkillIcon{slot.id, displaySlot, x, y});
    DrawCount(x, y, slot.count);
    return;
  }
  CItemRecord entry;
  if (const ItemListState* lists = ContextItemLists()) lists->FindInventoryItemByNumber(entry, slot.id, true);
  if (entry.m_index == 0) return;
  DrawItemIconByRecord(x, y, entry, false);
  if (entry.m_count != 0) DrawCount(x, y, entry.m_count);
}

void UIShortCutWnd::OnDraw() {
  CBitmapRes* frame = LoadUIBitmap(UIFolderPath("Shortcut\\shortcut_frame.bmp"));
  for (int row = 0; row < m_rowCount; ++row) {
    if (frame) DrawBitmap(0, kRowHeight * row, frame, false);
  }
  if (m_hoverColumn >= 0 && m_hoverRow >= 0) {
    FillRect(kIconLeft + kSlotStride * m_hoverColumn, kShortcutHoverDown + kRowHeight * CurrentRow(), kIconSize,
             kIconSize, kShortcutHoverColour);
  }
  m_visibleSkills.clear();
  for (int slot = 0; slot < m_rowCount * kColumns; ++slot) {
    if (m_slots[slot] && m_slots[slot]->id != 0) DrawSlot(slot, *m_slots[slot]);
  }
  for (int row = 0; row < m_rowCount; ++row) {
    const std::string number = std::to_string(row + 1);
    TextOut(kShortcutRowNumberX, kShortcutRowNumberY + kRowHeight * row, number.c_str(), 0, 0, kShortcutFontHeight,
            kShortcutRowNumberColour, 0);
  }
  QueuePies();
}

void UIShortCutWnd::QueuePies() {
  m_piesQueued = true;
  ShortcutState* shortcuts = ContextShortcuts();
  if (!shortcuts) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int limit = m_rowCount * kRowHeight + kShortcutPieLimitPad;
  shortcutrules::QueuePies(*shortcuts, &CooldownEntry::barOverlays, m_visibleSkills, gx, gy, limit);
}
