#pragma once
// The shortcut bar and the hot keys: two sets of four rows of nine slots, the quick slots, the
// cooldown overlays, the labelled entries kept with the layout, and the hot-key switches.
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "context/achievementprogress.h"
#include "context/chatcommandswitch.h"
#include "context/contexttypes.h"
#include "context/shortcutslots.h"

struct ShortcutState {
  uint8_t m_hotKeySetFlags[2] = {};
  int32_t m_hotKeyFlag135 = 0;
  std::vector<uint8_t> m_hotKeyEnable;  // 7-byte entries, one per hot key; the first byte enables it
  bool IsHotKeyEnabled(int index) const {
    const size_t at = static_cast<size_t>(index) * 7;
    return index >= 0 && at < m_hotKeyEnable.size() && m_hotKeyEnable[at] != 0;
  }
  // Groups count from 0 here and from 1 in the script. Group 2 holds reserved script indexes that
  // no window shows; visible positions step over them.
  struct HotKeyDef {
    int32_t keyCode = 0;      // virtual-key code
    int32_t modifierKey = 0;  // the modifier's virtual-key code, 0 for none
    std::string firstText;
    std::string secondText;
  };
  // How many reserved indexes the first n visible positions of the group step over.
  static int32_t CountHotKeyGaps(int32_t group, int32_t n);
  static bool IsReservedHotKey(int32_t group, int32_t index);
  // The page of nine slots the shortcut bar shows.
  static constexpr int kShortcutSlots = 36;
  static constexpr int kShortcutPageSlots = 9;
  uint8_t m_shortcutPage = 0;
  static constexpr int kNameSlotCount = 36;
  std::string m_nameSlots[kNameSlotCount];
  int32_t m_nameSlotValues[kNameSlotCount] = {};
  // Two sets of four rows of nine; a set's row offset turns the rows, so that position p of the
  // set is slot (p + 9 x offset) mod 36. Every change tells the game mode (message 311) which slot
  // changed; quick slots are 36 and 37 there.
  static constexpr int kQuickSlotCount = 2;
  void ClearShortRecords();
  void ClearStateBlock();
  void ClearExtraShortcuts();
  // The labelled entries the window manager keeps with the shortcut layout ("nothing" and 0 when
  // empty): an entry replaces an equal one (text and value) in the shown row.
  void SetNameSlotEntry(const std::string& text, int32_t value, int32_t index);
  // An entry replaces one of the same text in the shown row (the value is not compared).
  void SetNameSlot(const std::string& name, int32_t slot);
  void SetNameSlotValue(int32_t value, int32_t index);
  int32_t GetNameSlotValue(int32_t index) const;
  void ClearNameSlotValues();
  ShortcutSlot m_shortcutSlots[kShortcutSlots] = {};
  ShortcutSlot m_shortcutSlots2[kShortcutSlots] = {};
  int32_t m_shortcutRowOffset = 0;
  int32_t m_shortcutRowOffset2 = 0;
  ShortcutSlot m_quickSlots[kQuickSlotCount] = {};
  std::list<CooldownEntry> m_cooldownList;
  std::vector<std::pair<int32_t, int32_t>> m_keyedValues;

  void AddCooldownRecord(int32_t skillId, uint32_t endTime, uint32_t total);
  // The skill's first cooldown takes the new end (its total kept); appended when it has none.
  void SetCooldownRecordEnd(int32_t skillId, uint32_t endTime, uint32_t total);
  bool HasCooldownRecord(int32_t skillId) const;
  // The cooldowns a status starts while it turns on for the player: 46 holds every skill (the
  // record of 577), 684 the record of 9999, 175 the guild skills 10000 to 10019. False for any
  // other status.
  bool StartStatusCooldown(int32_t statusId, uint32_t now, uint32_t remaining, uint32_t total);
  // Drops the cooldowns whose end lies at or before now.
  void DropEndedCooldowns(uint32_t now);
  // The skill cooldowns with their overlays (clientcontext_cooldowns.cpp). Overlay positions are
  // those of the shown row (page x 9 + column); the quick slots' are 36 and 37.
  // A cooldown started for the skill: an overlay on each slot of the shown row of set 0 that
  // holds it (one per slot), in the skill's record or in a new one; the quick slots get theirs
  // only when the skill had no record. A skill on no slot adds nothing.
  void StartSlotCooldown(int32_t skillId, uint32_t endTime, uint32_t total);
  // A cooldown the server names with its length: an overlay on every slot that holds the skill
  // (the shown row of set 0 and the quick slots), added to the skill's record (each slot once) or
  // in a new record.
  void AddSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total);
  // The same as a new record, whether or not the skill has one.
  void AppendSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total);
  void ResetNameSlots();
  const std::string& GetStringArrayText(int32_t n) const;
  int32_t MapShortcutPosition(int32_t position, int32_t set) const;
  // The first slot of the shown row in the set (its row offset applied).
  int32_t ShownRowStart(int32_t set) const;
  // The duplicate test of SetShortcutSlot for one slot of set 0 (false outside the set).
  bool IsSameShortcut(int32_t slot, uint8_t isSkill, int32_t id, int16_t count) const;
  void SetShortcutSlot(uint8_t isSkill, int32_t id, int16_t count, int32_t position, int32_t set);
  void SetQuickSlot(uint8_t isSkill, int32_t id, int16_t count, int32_t quickSlot);
  // Empties every slot holding a guild skill, set 0 first.
  void ClearGuildSkillShortcuts();
  void SetKeyedValue(int32_t key, int32_t value);
  int32_t GetKeyedValue(int32_t key) const;  // -1 for an absent key
  // The end of the first cooldown of the skill (an entry of skill 577 answers any); 0 when none.
  uint32_t GetCooldownEndTime(int32_t skillId) const;
  void ClearCooldownList() { m_cooldownList.clear(); }

  void Reset() { *this = ShortcutState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
ShortcutState* ContextShortcuts();
