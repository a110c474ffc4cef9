#pragma once
// What the shortcut bar and the quick slot window share: using a slot's skill or item, starting a
// drag from a slot, the item types a slot takes, the description window of a right click, the
// skill tooltip, and the pies of the skill timers that sit on their slots.
#include <cstdint>
#include <string>
#include <vector>

#include "context/shortcutslots.h"
#include "data/itemrecord.h"
#include "data/skillinforecord.h"

struct ShortcutState;

namespace shortcutrules {

// Who uses a slot: the bar checks the learned level against the slot's, asks before item 12802,
// and sends 87 alone; the quick slots do neither and take the worn arrow off first (20 with 15).
enum SlotUser { kUserBar, kUserQuickSlot };

inline constexpr int32_t kMarkedSkill = 2036;  // a double click on it counts (state value 4)
inline constexpr int32_t kMarkCountKey = 4;
inline constexpr int32_t kDragFromStorageKind = 6;
inline constexpr int32_t kAnySkillTimer = 577;    // holds back every skill but the homunculus's
inline constexpr int32_t kCompanionTimer = 9999;  // holds back the homunculus and mercenary skills
inline constexpr uint32_t kSpecialWornState = 0x8000;

// A skill the slot can use: known, learned, and (for the bar) learned up to the slot's level.
bool CanUseSkill(const SkillInfoRecord& skill, int16_t count, SlotUser user);
// Sends what using the slot asks of the game mode (113, 27, 87, 19; a question first for some).
void UseSlot(const ShortcutSlot& slot, SlotUser user);
// The game mode request for an item entry by its type; false when the entry does nothing.
// A yes/no question (its text in `question`) comes before the request when it is not empty.
struct ItemUse {
  int32_t request = 0;  // 0: nothing
  intptr_t a1 = 0;
  intptr_t a2 = 0;
  bool takeOffFirst = false;  // 20 with 15 before the request
  std::string question;
};
ItemUse ItemUseOf(const CItemRecord& entry, SlotUser user);
// Item types a slot takes from a drop.
bool TakesItemType(const CItemRecord& entry);
// Starts the drag of the slot's skill or item (nothing for a skill it cannot use).
void StartDragFromSlot(const ShortcutSlot& slot, int32_t source, int32_t sourceSlot, SlotUser user);
// Game-mode message 18: every drop ends the drag.
void EndDrag();
// The description window of the slot: 12 with the item, 46 with the skill (closed when it shows
// that skill), placed at the mouse over or under the row.
void Describe(const ShortcutSlot& slot, int windowX, int windowY, int mouseX, int mouseY, SlotUser user);
// "%s %s Use Lv %d (Sp : %d)" (with "%%" for the skills without an SP cost); a null key leaves the
// key out, as the quick slots do.
std::string SkillTip(const char* key, const SkillInfoRecord& skill, int32_t level);

// The timers.
// The pies' clock: the replay's while one plays, else the millisecond timer.
uint32_t PieClock();
bool TimerRuns(const CooldownEntry& timer, uint32_t now);
// Whether the timer holds the skill back (its own id, 577 for every non-homunculus skill, 9999 for
// the companions').
bool TimerCovers(const CooldownEntry& timer, int32_t skillId);
// The timer a skill drag's pie belongs to: 9999 for homunculus and mercenary skills.
int32_t TimerSkillOf(int32_t skillId);
// Removes run-out timers with both of their pie lists.
void DropRunOutTimers(ShortcutState& shortcuts, uint32_t now);
// The pie of that slot from the bar list of the skill's timer; the first pie on a slot from any.
void RemoveBarPie(ShortcutState& shortcuts, int32_t timerSkill, int32_t slot);
void RemoveFirstBarPieAt(ShortcutState& shortcuts, int32_t slot);
void RemoveQuickPie(ShortcutState& shortcuts, int32_t timerSkill, int32_t slot);
void RemoveFirstQuickPieAt(ShortcutState& shortcuts, int32_t slot);
// A skill dropped from one slot to another: while its timer runs, its pie follows (one on the same
// icon row moves) or a new one is made at the target.
void CarryBarPie(ShortcutState& shortcuts, int32_t skillId, int32_t source, int32_t target, int32_t x, int32_t y);

// A skill icon the last draw showed: the pies are laid over these.
struct VisibleSkillIcon {
  int32_t skillId = 0;
  int32_t slot = 0;
  int32_t x = 0;
  int32_t y = 0;
};
// One frame's pies of a window: run-out timers go, every shown icon under a running timer gets a
// pie in that timer's list (the bar's or the quick slots') unless its slot has one, and each pie of
// the list is queued at the window's screen place, cut at the limit.
void QueuePies(ShortcutState& shortcuts, std::vector<ShortcutPieEntry> CooldownEntry::*pies,
               const std::vector<VisibleSkillIcon>& icons, int windowX, int windowY, int32_t limit);

}  // namespace shortcutrules
