// The rules the shortcut bar and the quick slot window share.
#include "windows/mapchat/shortcutslotrules.h"

#include <algorithm>
#include <cstdio>

#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "ui/uihooks.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/cartchoicewnds.h"

namespace shortcutrules {
namespace {

constexpr int32_t kConfirmedItem = 12802;
constexpr int kMsgConfirmShortcutUse = 2373;
constexpr int kMsgConfirmShortcutOpen = 1226;
constexpr int kShortcutYesNoBox = 2;
constexpr int kShortcutBoxWidth = 280;
constexpr int kShortcutBoxHeight = 120;
constexpr int kArrowSlotKind = 15;
constexpr int kShortcutRowHeight = 33;
constexpr int32_t kBoxItemType = 18;

bool IsOneOfTypes(int32_t type, std::initializer_list<int32_t> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

void SendShortcutRequest(int32_t request, intptr_t a1, intptr_t a2) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(request, a1, a2, 0, 0);
}

bool AskShortcutYesNo(const std::string& text) {
  UIWindows* mgr = InstanceUIWindows();
  return mgr && mgr->MessageBox(text.c_str(), kShortcutYesNoBox, 1, 0, 0, UIMessageBox::kKoreanCaption,
                                kShortcutBoxWidth, kShortcutBoxHeight, 0) == kBtnYes;
}

CItemRecord FirstIdentifiedEntry(int32_t itemNumber) {
  CItemRecord entry;
  if (const ItemListState* lists = ContextItemLists()) lists->FindInventoryItemByNumber(entry, itemNumber, true);
  return entry;
}

void EraseFirstPieAt(std::vector<ShortcutPieEntry>& pies, int32_t slot) {
  auto it = std::find_if(pies.begin(), pies.end(), [slot](const ShortcutPieEntry& p) { return p.slot == slot; });
  if (it != pies.end()) pies.erase(it);
}

using PieList = std::vector<ShortcutPieEntry> CooldownEntry::*;

// The pie of the slot from the list of the skill's timer.
void RemovePie(ShortcutState& shortcuts, PieList pies, int32_t timerSkill, int32_t slot) {
  for (CooldownEntry& timer : shortcuts.m_cooldownList) {
    if (timer.skillId == timerSkill) EraseFirstPieAt(timer.*pies, slot);
  }
}

// The first pie on the slot from the list of any timer.
void RemoveFirstPieAt(ShortcutState& shortcuts, PieList pies, int32_t slot) {
  for (CooldownEntry& timer : shortcuts.m_cooldownList) {
    std::vector<ShortcutPieEntry>& list = timer.*pies;
    const size_t before = list.size();
    EraseFirstPieAt(list, slot);
    if (list.size() != before) return;
  }
}

}  // namespace

bool CanUseSkill(const SkillInfoRecord& skill, int16_t count, SlotUser user) {
  if (skill.known == 0 || skill.level == 0) return false;
  return user == kUserQuickSlot || (count != 0 && skill.level >= count);
}

ItemUse ItemUseOf(const CItemRecord& entry, SlotUser user) {
  ItemUse use;
  const int32_t type = entry.m_type;
  if (IsOneOfTypes(type, {0, 1, 2})) {
    use.request = kReqUseItem;
    use.a1 = entry.m_index;
    if (user == kUserBar && entry.GetItemNumber() == kConfirmedItem)
      use.question = GetMsgString(kMsgConfirmShortcutUse);
  } else if (IsOneOfTypes(type, {10, 16, 17, 19})) {
    if (entry.m_wearState != kSpecialWornState) return use;
    use.request = kReqEquipPlain;
    use.a1 = entry.m_index;
    use.a2 = entry.m_wearLocation;
    use.takeOffFirst = user == kUserQuickSlot;
  } else if (type == kBoxItemType) {
    use.request = kReqUseItem;
    use.a1 = entry.m_index;
    use.question = FormatMessageText(GetMsgString(kMsgConfirmShortcutOpen), {entry.GetDisplayName()});
  } else if (entry.m_wearLocation != 0 && entry.m_wearState == 0 && entry.m_isIdentified) {
    use.request = kReqEquipItem;
    use.a1 = entry.m_index;
    use.a2 = entry.m_wearLocation;
  }
  return use;
}

void UseSlot(const ShortcutSlot& slot, SlotUser user) {
  if (slot.id == 0) return;
  if (slot.isSkill != 0) {
    SkillInfoRecord skill = ContextGetSkillInfo(slot.id);
    if (CanUseSkill(skill, slot.count, user)) {
      SendShortcutRequest(kReqUseSkillFromList, reinterpret_cast<intptr_t>(&skill), slot.count);
    }
    return;
  }
  const CItemRecord entry = FirstIdentifiedEntry(slot.id);
  if (entry.m_index == 0) return;
  const ItemUse use = ItemUseOf(entry, user);
  if (use.request == 0) return;
  // A box the player answers no (or that cannot be shown) sends nothing.
  if (!use.question.empty() && !AskShortcutYesNo(use.question)) return;
  if (use.takeOffFirst) SendShortcutRequest(kReqUnequipItem, kArrowSlotKind, 0);
  SendShortcutRequest(use.request, use.a1, use.a2);
}

bool TakesItemType(const CItemRecord& entry) {
  const int32_t type = entry.m_type;
  if (IsOneOfTypes(type, {0, 1, 2, 10, 16, 17, 19})) return true;
  return IsOneOfTypes(type, {4, 5, 8, 9, 11, 12, 13, 14, 15}) && entry.m_wearLocation != 0;
}

void StartDragFromSlot(const ShortcutSlot& slot, int32_t source, int32_t sourceSlot, SlotUser user) {
  if (slot.isSkill != 0) {
    const SkillInfoRecord skill = ContextGetSkillInfo(slot.id);
    if (CanUseSkill(skill, slot.count, user)) {
      GetUIHooks().startSkillDrag(source, slot.id, skill.name, slot.count, sourceSlot);
    }
    return;
  }
  const CItemRecord entry = FirstIdentifiedEntry(slot.id);
  if (entry.m_index != 0) GetUIHooks().startItemDrag(source, entry, entry.m_count, -1);
}

void EndDrag() { SendShortcutRequest(kReqEndDrag, 0, 0); }

void Describe(const ShortcutSlot& slot, int windowX, int windowY, int mouseX, int mouseY, SlotUser user) {
  UIWindows* mgr = InstanceUIWindows();
  if (!mgr || slot.id == 0) return;
  if (slot.isSkill == 0) {
    CItemRecord entry = FirstIdentifiedEntry(slot.id);
    if (entry.m_index == 0) return;
    if (UIWindow* w = mgr->CreateWindowById(kWindowIdItemCollection)) {
      w->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&entry), 0, 0, 0);
    }
    return;
  }
  const SkillInfoRecord skill = ContextGetSkillInfo(slot.id);
  if (user == kUserBar ? skill.level < slot.count : (skill.known == 0 || skill.level == 0)) return;
  auto* open = dynamic_cast<UISkillDescribeWnd*>(mgr->FindWindowById(kWindowIdSkillDescribe));
  if (open && open->ShownSkill() == slot.id) {
    mgr->CloseWindowById(kWindowIdSkillDescribe);
    return;
  }
  UIWindow* w = mgr->CreateWindowById(kWindowIdSkillDescribe);
  if (!w) return;
  w->HandleMessage(nullptr, UISkillDescribeWnd::kMsgShowSkill, slot.id, 0, 0, 0);
  int x = windowX + mouseX;
  x -= std::max(0, x + w->GetWidth() - mgr->ScreenWidth());
  const int rowTop = windowY + mouseY / kShortcutRowHeight * kShortcutRowHeight;
  const int y = windowY < mgr->ScreenHeight() / 2 ? rowTop + kShortcutRowHeight : rowTop - w->GetHeight();
  w->Move(x, y);
}

std::string SkillTip(const char* key, const SkillInfoRecord& skill, int32_t level) {
  const bool percent = IdRules::IsSkillWithoutSpCost(skill.id);
  const std::string name = GetSkillNameOf(skill);
  const int32_t sp = skill.GetLevelUseSpAmount(level);
  char text[512];
  if (key) {
    std::snprintf(text, sizeof text, percent ? "%s %s Use Lv %d (Sp : %d%%)" : "%s %s Use Lv %d (Sp : %d)", key,
                  name.c_str(), level, sp);
  } else {
    std::snprintf(text, sizeof text, percent ? "%s Use Lv %d (Sp : %d%%)" : "%s Use Lv %d (Sp : %d)", name.c_str(),
                  level, sp);
  }
  return text;
}

uint32_t PieClock() {
  const CReplayMgr* replay = InstanceCReplayMgr();
  if (ShellState.ReplayPlaybackActive && replay) return replay->PlayClock();
  return timeGetTime();
}

bool TimerRuns(const CooldownEntry& timer, uint32_t now) { return static_cast<int32_t>(timer.endTime - now) > 0; }

bool TimerCovers(const CooldownEntry& timer, int32_t skillId) {
  if (timer.skillId == skillId) return true;
  const bool companion = IdRules::IsHomunSkillId(skillId) || IdRules::IsMercenarySkillId(skillId);
  if (timer.skillId == kAnySkillTimer) return !IdRules::IsHomunSkillId(skillId);
  return timer.skillId == kCompanionTimer && companion;
}

int32_t TimerSkillOf(int32_t skillId) {
  return IdRules::IsHomunSkillId(skillId) || IdRules::IsMercenarySkillId(skillId) ? kCompanionTimer : skillId;
}

void DropRunOutTimers(ShortcutState& shortcuts, uint32_t now) {
  shortcuts.m_cooldownList.remove_if([now](const CooldownEntry& timer) { return !TimerRuns(timer, now); });
}

void RemoveBarPie(ShortcutState& shortcuts, int32_t timerSkill, int32_t slot) {
  RemovePie(shortcuts, &CooldownEntry::barOverlays, timerSkill, slot);
}

void RemoveFirstBarPieAt(ShortcutState& shortcuts, int32_t slot) {
  RemoveFirstPieAt(shortcuts, &CooldownEntry::barOverlays, slot);
}

void RemoveQuickPie(ShortcutState& shortcuts, int32_t timerSkill, int32_t slot) {
  RemovePie(shortcuts, &CooldownEntry::quickOverlays, timerSkill, slot);
}

void RemoveFirstQuickPieAt(ShortcutState& shortcuts, int32_t slot) {
  RemoveFirstPieAt(shortcuts, &CooldownEntry::quickOverlays, slot);
}

void CarryBarPie(ShortcutState& shortcuts, int32_t skillId, int32_t source, int32_t target, int32_t x, int32_t y) {
  const int32_t timerSkill = TimerSkillOf(skillId);
  const uint32_t now = PieClock();
  for (CooldownEntry& timer : shortcuts.m_cooldownList) {
    if (timer.skillId != timerSkill || !TimerRuns(timer, now)) continue;
    auto it = std::find_if(timer.barOverlays.begin(), timer.barOverlays.end(),
                           [source, y](const ShortcutPieEntry& p) { return p.slot == source && p.y == y; });
    if (it != timer.barOverlays.end()) {
      it->slot = target;
      it->x = x;
    } else {
      timer.barOverlays.push_back(ShortcutPieEntry{target, x, y, timer.total, timer.endTime - timer.total});
    }
    return;
  }
}

void QueuePies(ShortcutState& shortcuts, std::vector<ShortcutPieEntry> CooldownEntry::*pies,
               const std::vector<VisibleSkillIcon>& icons, int windowX, int windowY, int32_t limit) {
  DropRunOutTimers(shortcuts, PieClock());
  for (CooldownEntry& timer : shortcuts.m_cooldownList) {
    std::vector<ShortcutPieEntry>& list = timer.*pies;
    for (const VisibleSkillIcon& icon : icons) {
      if (!TimerCovers(timer, icon.skillId)) continue;
      const bool has =
          std::any_of(list.begin(), list.end(), [&icon](const ShortcutPieEntry& p) { return p.slot == icon.slot; });
      if (!has) list.push_back(ShortcutPieEntry{icon.slot, icon.x, icon.y, timer.total, timer.endTime - timer.total});
    }
    for (const ShortcutPieEntry& pie : list) GetUIHooks().queueCooldownPie(pie, windowX, windowY, limit);
  }
}

}  // namespace shortcutrules
