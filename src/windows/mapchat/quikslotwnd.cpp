// The quick slot window: its saved record, the refresh of its two slot copies, the hit test, the
// draw with the pies, and the slots at work (use, drag, drop, description, tooltip).
#include "windows/mapchat/quikslotwnd.h"

#include <algorithm>
#include <functional>
#include <string>

#include "context/itemliststate.h"
#include "context/itempaths.h"
#include "context/playeroperations.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "core/shell/frameredraw.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/controlbitmap.h"
#include "ui/draggeditem.h"
#include "ui/shownvaluewindows.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowrectrecord.h"
#include "windows/mapchat/shortcutslotrules.h"
#include "windows/mapchat/shortcutwnd.h"

REGISTER_WINDOW(UIQuikSlotWnd::kWindowId, UIQuikSlotWnd);
WINDOW_SHOWS_VALUES(UIQuikSlotWnd::kWindowId, QuikSlot, ShownValueBit(ShownValue::kItemCounts));

namespace {

constexpr int kQuickSlotFirstX = 5;
constexpr int kQuickSlotHitLeft = 4;
constexpr int kQuickSlotReach = 30;
constexpr int kQuickSlotDragLeft = 60;
constexpr uint32_t kQuickSlotHoverColour = 0xB4FFB4;
constexpr uint32_t kQuickSlotCountColour = 0x000000;
constexpr uint32_t kQuickSlotCountOutline = 0xFFFFFF;
constexpr int kQuickSlotFontHeight = 11;
constexpr int kQuickSlotCountRight = 14;
constexpr int kQuickSlotCountY = 20;
constexpr int kQuickSlotTipRight = 4;
constexpr int kQuickSlotTipRise = 17;
constexpr int kMsgQuickSlotItemTip = 183;
// The overlay's own limit (its default) lets the pies over icons at y 5 through.
constexpr int kQuickSlotPieLimit = 0;

const ShortcutSlot* QuickSlotRecords() {
  const ShortcutState* shortcuts = ContextShortcuts();
  return shortcuts ? shortcuts->m_quickSlots : nullptr;
}

CItemRecord QuickSlotEntry(int32_t itemNumber) {
  CItemRecord entry;
  if (const ItemListState* lists = ContextItemLists()) lists->FindInventoryItemByNumber(entry, itemNumber, true);
  return entry;
}

// A skill the window can show and use: known with a learned level.
bool QuickSlotSkillUsable(const SkillInfoRecord& skill) { return skill.known != 0 && skill.level != 0; }

// A skill dropped on a slot: while its timer runs, its pie of the source slot follows; without one,
// a pie already over the target icon goes (the next draw lays a new one).
void CarryQuickPie(ShortcutState& shortcuts, int32_t skillId, int32_t source, int32_t target) {
  const int32_t timerSkill = shortcutrules::TimerSkillOf(skillId);
  const uint32_t now = shortcutrules::PieClock();
  const int32_t x = UIQuikSlotWnd::SlotX(target);
  for (CooldownEntry& timer : shortcuts.m_cooldownList) {
    if (timer.skillId != timerSkill || !shortcutrules::TimerRuns(timer, now)) continue;
    std::vector<ShortcutPieEntry>& pies = timer.quickOverlays;
    auto it = std::find_if(pies.begin(), pies.end(), [source](const ShortcutPieEntry& p) { return p.slot == source; });
    if (it != pies.end()) {
      it->slot = target;
      it->x = x;
    } else {
      auto at = std::find_if(pies.begin(), pies.end(), [x](const ShortcutPieEntry& p) { return p.x == x; });
      if (at != pies.end()) pies.erase(at);
    }
  }
}

}  // namespace

int UIQuikSlotWnd::SlotX(int slot) { return slot == 0 || slot == 1 ? kQuickSlotFirstX + kSlotStride * slot : -1; }

int UIQuikSlotWnd::HitSlot(int x, int y) const {
  if (y > kSlotsBottom || (x > kSlotsRight && x < m_w)) return -1;
  const int slot = (x - kQuickSlotHitLeft) / kSlotStride;
  // Beyond the window's right edge the division names slots the window does not have.
  if (slot < 0 || slot >= kSlots) return -1;
  return x <= slot * kSlotStride + kQuickSlotReach ? slot : -1;
}

bool UIQuikSlotWnd::IsValidLayout(const UIRectInfo& record, int screenWidth, int screenHeight) {
  return record.width > 0 && record.height > 0 && record.x >= 0 && record.x <= screenWidth - record.width &&
         record.y >= 0 && record.y <= screenHeight - record.height;
}

void UIQuikSlotWnd::ResetLayout(UIRectInfo& record, int screenWidth) {
  record.x = screenWidth - kDefaultRightInset;
  record.y = 0;
  record.width = kDefaultWidth;
  record.height = kDefaultHeight;
}

void UIQuikSlotWnd::SaveLayout() { SaveWindowRect(m_layout, *this); }

void UIQuikSlotWnd::OnCreate(int, int) {}

void UIQuikSlotWnd::OnProcess() {
  // A redraw at every frame would remake the window's surface for nothing: it is drawn again when
  // what its slots show changed. While a cooldown is listed its pies are queued at every frame.
  const ShortcutState* shortcuts = ContextShortcuts();
  const uint64_t shown = ShownSignature();
  if (shown != m_shownSignature) Invalidate();
  m_shownSignature = shown;
  m_piesDue = shortcuts && !shortcuts->m_cooldownList.empty();
}

bool UIQuikSlotWnd::Render(bool force) {
  m_piesQueued = false;
  const bool changed = UIFrameWnd::Render(force);
  if (m_piesDue && !m_piesQueued) QueuePies();
  m_piesDue = false;
  return changed;
}

uint64_t UIQuikSlotWnd::ShownSignature() const {
  FrameSignature signature;
  for (const ShortcutSlot& copy : m_slots) {
    if (copy.id == 0) {
      signature.Mix(0);
      continue;
    }
    signature.Mix(static_cast<uint32_t>(copy.isSkill) | static_cast<uint64_t>(static_cast<uint32_t>(copy.id)) << 32);
    if (copy.isSkill != 0) {
      const SkillInfoRecord skill = ContextGetSkillInfo(copy.id);
      signature.Mix(static_cast<uint32_t>(skill.known) | static_cast<uint64_t>(static_cast<uint32_t>(skill.level))
                                                             << 32);
      signature.Mix(std::hash<std::string>{}(skill.name));
      signature.Mix(static_cast<uint32_t>(copy.count));
    } else {
      const CItemRecord entry = QuickSlotEntry(copy.id);
      signature.Mix(static_cast<uint32_t>(entry.m_index) | static_cast<uint64_t>(static_cast<uint32_t>(entry.m_count))
                                                               << 32);
      signature.Mix(static_cast<uint32_t>(entry.m_isIdentified));
      signature.Mix(std::hash<std::string>{}(entry.m_itemNumber));
    }
  }
  return signature.Value();
}

void UIQuikSlotWnd::ApplyLayout(UIRectInfo* record) {
  m_layout = record;
  if (!record) return;
  UIWindows* mgr = InstanceUIWindows();
  if (!IsValidLayout(*record, mgr->ScreenWidth(), mgr->ScreenHeight())) ResetLayout(*record, mgr->ScreenWidth());
  Refresh();
  Move(record->x, record->y);
}

void UIQuikSlotWnd::Refresh() {
  const ShortcutSlot* records = QuickSlotRecords();
  ShortcutState* shortcuts = ContextShortcuts();
  for (int i = 0; i < kSlots; ++i) {
    m_slots[i] = ShortcutSlot();
    if (!records || records[i].id == 0) continue;
    const ShortcutSlot& held = records[i];
    if (held.isSkill != 0) {
      SkillInfoRecord skill = ContextGetCharSkill(held.id);
      if (skill.known == 0) {
        if (shortcuts) shortcutrules::RemoveQuickPie(*shortcuts, held.id, i);
        skill = ContextGetSkillInfo(held.id);
      }
      if (!QuickSlotSkillUsable(skill)) continue;
      const int16_t count = ContextGetSkillUseValue(held.id) != 0 ? held.count : static_cast<int16_t>(skill.level);
      m_slots[i] = ShortcutSlot{1, held.id, count};
    } else if (QuickSlotEntry(held.id).m_index != 0) {
      m_slots[i] = ShortcutSlot{0, held.id, 0};
    }
  }
  Invalidate();
}

void UIQuikSlotWnd::DrawSlot(int slot, const ShortcutSlot& copy) {
  const int x = SlotX(slot);
  if (copy.isSkill != 0) {
    const SkillInfoRecord skill = ContextGetSkillInfo(copy.id);
    if (!QuickSlotSkillUsable(skill)) return;
    std::string path;
    ItemPaths::FormatItemIconPath(path, skill.name.c_str());
    if (CBitmapRes* icon = LoadUIBitmap(path)) DrawBitmap(x, kIconTop, icon, true);
    m_visibleSkills.push_back(VisibleSkillIcon{copy.id, slot, x, kIconTop});
    if (copy.count != 0) {
      const std::string text = std::to_string(copy.count);
      TextOutOutlined(x + kQuickSlotCountRight, kQuickSlotCountY, text.c_str(), 0, kQuickSlotCountColour,
                      kQuickSlotCountOutline, 0, kQuickSlotFontHeight, 0);
    }
    return;
  }
  const CItemRecord entry = QuickSlotEntry(copy.id);
  if (entry.m_index != 0) DrawItemIcon(x, kIconTop, entry, false, false);
}

void UIQuikSlotWnd::OnDraw() {
  DrawBackground(0, m_w, (std::string(kUIFolder) + "basic_interface\\quickslot.bmp").c_str());
  if (m_hoverSlot >= 0) FillRect(SlotX(m_hoverSlot), kIconTop, kIconSize, kIconSize, kQuickSlotHoverColour);
  m_visibleSkills.clear();
  for (int i = 0; i < kSlots; ++i) {
    if (m_slots[i].id != 0) DrawSlot(i, m_slots[i]);
  }
  QueuePies();
}

void UIQuikSlotWnd::QueuePies() {
  m_piesQueued = true;
  ShortcutState* shortcuts = ContextShortcuts();
  if (!shortcuts) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  shortcutrules::QueuePies(*shortcuts, &CooldownEntry::quickOverlays, m_visibleSkills, gx, gy, kQuickSlotPieLimit);
}

void UIQuikSlotWnd::UseSlot(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  shortcutrules::UseSlot(m_slots[slot], shortcutrules::kUserQuickSlot);
}

void UIQuikSlotWnd::OnLButtonDblClk(int x, int y) {
  if (ContextGetSkillUseLevel(UIShortCutWnd::kUseLockKey) > 0) return;
  const int slot = HitSlot(x, y);
  if (slot < 0) return;
  const ShortcutSlot& copy = m_slots[slot];
  if (copy.isSkill != 0 && copy.id == shortcutrules::kMarkedSkill) {
    ContextSetSkillUseLevel(shortcutrules::kMarkCountKey, ContextGetSkillUseLevel(shortcutrules::kMarkCountKey) + 1);
  } else {
    ContextSendPendingShortcutPacket();
  }
  HandleMessage(nullptr, kWndMsgUseShortcutSlot, slot, 0, 0, 0);
}

void UIQuikSlotWnd::OnLButtonDown(int x, int y) {
  if (x >= kQuickSlotDragLeft && x < m_w) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  if (ShellState.ReplayPlaybackActive || y > kSlotsBottom || (x > kSlotsRight && x < m_w)) return;
  const int slot = HitSlot(x, y);
  if (slot < 0 || m_slots[slot].id == 0) return;
  shortcutrules::StartDragFromSlot(m_slots[slot], kDragKindQuickSlot, slot, shortcutrules::kUserQuickSlot);
}

void UIQuikSlotWnd::OnDrop(int x, int y, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (drag) {
    const int slot = HitSlot(x, y);
    if (drag->IsSkill()) DropSkill(*drag, slot);
    else if (slot >= 0) DropItem(*drag, slot);
  }
  shortcutrules::EndDrag();
}

void UIQuikSlotWnd::DropSkill(const UIDraggedItem& drag, int slot) {
  ShortcutState* shortcuts = ContextShortcuts();
  if (!shortcuts) return;
  const int32_t skillId = drag.Index();
  // Only a drag out of this window names one of its slots: a bar slot 0 or 1 is another slot.
  const bool fromHere = drag.Kind() == kDragKindQuickSlot;
  const int32_t source = fromHere ? drag.fields.words[kDragWordSource] : -1;
  if (slot < 0) {
    if (source < 0 || source >= kSlots) return;
    shortcutrules::RemoveQuickPie(*shortcuts, shortcutrules::TimerSkillOf(skillId), source);
    shortcuts->SetQuickSlot(1, 0, 0, source);
    Refresh();
    return;
  }
  if (!QuickSlotSkillUsable(ContextGetSkillInfo(skillId))) return;
  shortcuts->SetQuickSlot(1, skillId, static_cast<int16_t>(drag.fields.value), slot);
  if (slot != source) shortcutrules::RemoveFirstQuickPieAt(*shortcuts, slot);
  CarryQuickPie(*shortcuts, skillId, source, slot);
  Refresh();
}

void UIQuikSlotWnd::DropItem(const UIDraggedItem& drag, int slot) {
  ShortcutState* shortcuts = ContextShortcuts();
  if (!shortcuts || drag.Kind() == shortcutrules::kDragFromStorageKind) return;
  CItemRecord entry;
  if (const ItemListState* lists = ContextItemLists()) lists->GetInventoryItem(entry, drag.Index());
  if (entry.m_index == 0 || !entry.m_isIdentified || !shortcutrules::TakesItemType(entry)) return;
  shortcuts->SetQuickSlot(0, entry.GetItemNumber(), 0, slot);
  const bool fromHere = drag.Kind() == kDragKindQuickSlot;
  if (!fromHere || slot != drag.fields.words[kDragWordSource]) shortcutrules::RemoveFirstQuickPieAt(*shortcuts, slot);
  Refresh();
}

void UIQuikSlotWnd::OnRButtonDown(int x, int y) {
  if ((x > kSlotsRight && x < m_w) || y > kSlotsBottom) return;
  const int slot = HitSlot(x, y);
  if (slot < 0 || m_slots[slot].id == 0) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  shortcutrules::Describe(m_slots[slot], gx, gy, x, y, shortcutrules::kUserQuickSlot);
}

std::string UIQuikSlotWnd::TooltipText(int slot) const {
  if (slot < 0 || slot >= kSlots || m_slots[slot].id == 0) return {};
  const ShortcutSlot& copy = m_slots[slot];
  if (copy.isSkill != 0) return shortcutrules::SkillTip(nullptr, ContextGetSkillInfo(copy.id), copy.count);
  const CItemRecord entry = QuickSlotEntry(copy.id);
  return FormatMessageText(GetMsgString(kMsgQuickSlotItemTip), {entry.GetDisplayName(), entry.m_count});
}

void UIQuikSlotWnd::OnMouseHover(int x, int y) {
  const int slot = HitSlot(x, y);
  if (slot != m_hoverSlot) {
    m_hoverSlot = slot;
    Invalidate();
  }
  const std::string text = TooltipText(slot);
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode || text.empty()) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(text.c_str(), gx + kSlotStride * slot + kQuickSlotTipRight, gy - kQuickSlotTipRise, 0, 0);
}

int64_t UIQuikSlotWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgRefreshData: Refresh(); return 0;
    case kWndMsgSetUp: ApplyLayout(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgUseShortcutSlot:
      if (a1 >= 0 && a1 < kSlots) UseSlot(static_cast<int>(a1));
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
