// The shortcut bars' two sets and the two quick slots, the duplicate rule that moves a skill or an
// item inside the shown row, the cooldown overlays tied to the slots, and the labelled entries,
// cached ids and keyed values kept beside them.
#include <algorithm>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"
#include "data/skillinforecord.h"
#include "platform/clock.h"

namespace {

constexpr const char* kEmptyEntry = "nothing";
constexpr int32_t kShortcutRows = CClientContext::kShortcutSlots / CClientContext::kShortcutPageSlots;
constexpr int32_t kAnySkillCooldown = 577;  // its cooldown holds every skill back
constexpr int32_t kFirstGuildSkill = 10000;
constexpr int32_t kLastGuildSkill = 10019;

void TellGameMode(int32_t slot, int32_t set) {
  if (CMode* mode = GetContextHooks().gameMode()) {
    mode->HandleMessage(kReqSaveShortcutSlot, slot, set, 0, 0);
  }
}

// The first slot of a row counted from the set's turned rows. Offsets come with the shortcut
// records from the server or a replay, so any value is folded into the four rows.
int32_t TurnedRowStart(int64_t row) {
  const int64_t rows = ((row % kShortcutRows) + kShortcutRows) % kShortcutRows;
  return static_cast<int32_t>(rows * CClientContext::kShortcutPageSlots);
}

// The second half of the duplicate rule: a skill without use levels counts as the same at any
// level. Asked only when everything else already matched.
bool SameButLevel(const ShortcutSlot& slot, int32_t id) { return slot.id == id && !CallIsLevelUseSkill(slot.id); }

// The duplicate rule of the bars: the same kind and id, and the same count unless the skill has
// no use levels.
bool IsSameEntry(const ShortcutSlot& slot, uint8_t isSkill, int32_t id, int16_t count) {
  if (slot.id != id || slot.isSkill != isSkill) return false;
  return slot.count == count || SameButLevel(slot, id);
}

void RemoveOverlay(CooldownEntry& entry, int32_t position) {
  auto& overlays = entry.overlayPositions;
  auto it = std::find(overlays.begin(), overlays.end(), position);
  if (it != overlays.end()) overlays.erase(it);
}

}  // namespace

int32_t ShortcutState::MapShortcutPosition(int32_t position, int32_t set) const {
  const int32_t offset = set == 0 ? m_shortcutRowOffset : set == 1 ? m_shortcutRowOffset2 : 0;
  if ((set != 0 && set != 1) || offset == 0) return position;
  const int64_t slot = int64_t{position} + int64_t{kShortcutPageSlots} * offset;
  return static_cast<int32_t>(((slot % kShortcutSlots) + kShortcutSlots) % kShortcutSlots);
}

int32_t ShortcutState::ShownRowStart(int32_t set) const {
  const int32_t offset = set == 0 ? m_shortcutRowOffset : set == 1 ? m_shortcutRowOffset2 : 0;
  return TurnedRowStart(int64_t{m_shortcutPage} + offset);
}

bool ShortcutState::IsSameShortcut(int32_t slot, uint8_t isSkill, int32_t id, int16_t count) const {
  if (slot < 0 || slot >= kShortcutSlots) return false;
  return IsSameEntry(m_shortcutSlots[slot], isSkill, id, count);
}

void ShortcutState::SetShortcutSlot(uint8_t isSkill, int32_t id, int16_t count, int32_t position, int32_t set) {
  ShortcutSlot* slots = set == 0 ? m_shortcutSlots : set == 1 ? m_shortcutSlots2 : nullptr;
  const int32_t target = MapShortcutPosition(position, set);
  if (slots && target >= 0 && target < kShortcutSlots) {
    const int32_t rowStart = ShownRowStart(set);
    const uint32_t now = timeGetTime();
    if (id != 0) {
      for (int32_t i = rowStart; i < rowStart + kShortcutPageSlots; ++i) {
        ShortcutSlot& held = slots[i];
        if (!IsSameEntry(held, isSkill, id, count)) continue;
        const int32_t overlayPosition = m_shortcutPage * kShortcutPageSlots + i - rowStart;
        for (CooldownEntry& entry : m_cooldownList) {
          if (entry.skillId == held.id && static_cast<int32_t>(entry.endTime - now) > 0) {
            RemoveOverlay(entry, overlayPosition);
          }
        }
        held = ShortcutSlot();
        TellGameMode(i, set);
      }
      slots[target] = ShortcutSlot{isSkill, id, count};
    } else {
      if (isSkill != 0) {
        for (CooldownEntry& entry : m_cooldownList) RemoveOverlay(entry, position);
      }
      slots[target] = ShortcutSlot();
    }
  }
  TellGameMode(target, set);
}

void ShortcutState::SetQuickSlot(uint8_t isSkill, int32_t id, int16_t count, int32_t quickSlot) {
  if (quickSlot < 0 || quickSlot >= kQuickSlotCount) return;
  for (int32_t i = 0; i < kQuickSlotCount; ++i) {
    ShortcutSlot& held = m_quickSlots[i];
    // Unlike the bars, a quick slot's kind is not compared when the skill has no use levels.
    const bool same = (held.id == id && held.count == count && held.isSkill == isSkill) || SameButLevel(held, id);
    if (!same) continue;
    held = ShortcutSlot();
    TellGameMode(kShortcutSlots + i, 0);
  }
  m_quickSlots[quickSlot] = id != 0 ? ShortcutSlot{isSkill, id, count} : ShortcutSlot{0, 0, 0};
  TellGameMode(kShortcutSlots + quickSlot, 0);
}

void ShortcutState::ClearGuildSkillShortcuts() {
  for (int32_t set = 0; set < 2; ++set) {
    const ShortcutSlot* slots = set == 0 ? m_shortcutSlots : m_shortcutSlots2;
    for (int32_t slot = 0; slot < kShortcutSlots; ++slot) {
      const ShortcutSlot& held = slots[slot];
      if (held.isSkill != 0 && held.id >= kFirstGuildSkill && held.id <= kLastGuildSkill) {
        SetShortcutSlot(1, 0, 0, slot, set);
      }
    }
  }
}

void ShortcutState::ClearShortRecords() {
  std::fill(std::begin(m_shortcutSlots), std::end(m_shortcutSlots), ShortcutSlot());
}

void ShortcutState::ClearStateBlock() {
  std::fill(std::begin(m_shortcutSlots2), std::end(m_shortcutSlots2), ShortcutSlot());
}

void ShortcutState::ClearExtraShortcuts() {
  std::fill(std::begin(m_quickSlots), std::end(m_quickSlots), ShortcutSlot());
}

void ShortcutState::SetNameSlotEntry(const std::string& text, int32_t value, int32_t index) {
  if (index < 0 || index >= kNameSlotCount) return;
  const int32_t rowStart = (m_shortcutPage % kShortcutRows) * kShortcutPageSlots;
  for (int32_t i = rowStart; i < rowStart + kShortcutPageSlots; ++i) {
    if (m_nameSlots[i] == text && m_nameSlotValues[i] == value) {
      m_nameSlots[i] = kEmptyEntry;
      m_nameSlotValues[i] = 0;
    }
  }
  m_nameSlots[index] = text.empty() ? kEmptyEntry : text;
  m_nameSlotValues[index] = text.empty() ? 0 : value;
}

void ShortcutState::SetNameSlot(const std::string& name, int32_t slot) {
  if (slot < 0 || slot >= kNameSlotCount) return;
  const int32_t rowStart = (m_shortcutPage % kShortcutRows) * kShortcutPageSlots;
  for (int32_t i = rowStart; i < rowStart + kShortcutPageSlots; ++i) {
    if (m_nameSlots[i] == name) m_nameSlots[i] = kEmptyEntry;
  }
  m_nameSlots[slot] = name.empty() ? kEmptyEntry : name;
}

void ShortcutState::SetNameSlotValue(int32_t value, int32_t index) {
  if (index >= 0 && index < kNameSlotCount) m_nameSlotValues[index] = value;
}

int32_t ShortcutState::GetNameSlotValue(int32_t index) const {
  return index >= 0 && index < kNameSlotCount ? m_nameSlotValues[index] : 0;
}

void ShortcutState::ClearNameSlotValues() { std::fill(std::begin(m_nameSlotValues), std::end(m_nameSlotValues), 0); }

void CClientContext::SetCachedId(int32_t id, int32_t kind) {
  if (kind >= 0 && kind < 3) m_cachedIds[kind] = id;
}

int32_t CClientContext::GetCachedId() const {
  if (m_cachedIds[2] != -1) return m_cachedIds[2];
  if (m_cachedIds[1] != -1) return m_cachedIds[1];
  return m_cachedIds[0];
}

void ShortcutState::SetKeyedValue(int32_t key, int32_t value) {
  for (auto& pair : m_keyedValues) {
    if (pair.first == key) {
      pair.second = value;
      return;
    }
  }
  m_keyedValues.emplace_back(key, value);
}

int32_t ShortcutState::GetKeyedValue(int32_t key) const {
  for (const auto& pair : m_keyedValues) {
    if (pair.first == key) return pair.second;
  }
  return -1;
}

uint32_t ShortcutState::GetCooldownEndTime(int32_t skillId) const {
  for (const CooldownEntry& entry : m_cooldownList) {
    if (entry.skillId == skillId || entry.skillId == kAnySkillCooldown) return entry.endTime;
  }
  return 0;
}
