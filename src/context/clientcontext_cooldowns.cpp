// The cooldown list: each running skill cooldown with its end on the system tick, its length and
// the overlays (cooldown pies) drawn over the slots that hold the skill.
#include <algorithm>

#include "context/shortcutstate.h"

namespace {

constexpr int32_t kFirstQuickSlotPosition = ShortcutState::kShortcutSlots;

void AddOverlayOnce(CooldownEntry& entry, int32_t position) {
  auto& overlays = entry.overlayPositions;
  if (std::find(overlays.begin(), overlays.end(), position) == overlays.end()) overlays.push_back(position);
}

}  // namespace

void ShortcutState::AddCooldownRecord(int32_t skillId, uint32_t endTime, uint32_t total) {
  m_cooldownList.push_back(CooldownEntry{skillId, endTime, {}, total});
}

void ShortcutState::SetCooldownRecordEnd(int32_t skillId, uint32_t endTime, uint32_t total) {
  auto it = std::find_if(m_cooldownList.begin(), m_cooldownList.end(),
                         [skillId](const CooldownEntry& entry) { return entry.skillId == skillId; });
  if (it == m_cooldownList.end()) AddCooldownRecord(skillId, endTime, total);
  else it->endTime = endTime;
}

bool ShortcutState::HasCooldownRecord(int32_t skillId) const {
  return std::any_of(m_cooldownList.begin(), m_cooldownList.end(),
                     [skillId](const CooldownEntry& entry) { return entry.skillId == skillId; });
}

void ShortcutState::StartSlotCooldown(int32_t skillId, uint32_t endTime, uint32_t total) {
  auto record = [this, skillId]() -> CooldownEntry* {
    for (CooldownEntry& entry : m_cooldownList) {
      if (entry.skillId == skillId) return &entry;
    }
    return nullptr;
  };
  const bool hadRecord = record() != nullptr;
  const int32_t rowStart = ShownRowStart(0);
  for (int32_t column = 0; column < kShortcutPageSlots; ++column) {
    const ShortcutSlot& slot = m_shortcutSlots[rowStart + column];
    if (slot.isSkill == 0 || slot.id != skillId) continue;
    if (!record()) AddCooldownRecord(skillId, endTime, total);
    AddOverlayOnce(*record(), m_shortcutPage * kShortcutPageSlots + column);
  }
  if (hadRecord) return;
  // A skill the bar already covers shows no pie on the quick slots.
  for (int32_t q = 0; q < kQuickSlotCount; ++q) {
    const ShortcutSlot& slot = m_quickSlots[q];
    if (slot.isSkill == 0 || slot.id != skillId || record()) continue;
    AddCooldownRecord(skillId, endTime, total);
    AddOverlayOnce(*record(), kFirstQuickSlotPosition + q);
  }
}

namespace {

std::list<int32_t> SlotsHoldingSkill(const ShortcutState& context, int32_t skillId) {
  std::list<int32_t> positions;
  const int32_t rowStart = context.ShownRowStart(0);
  for (int32_t column = 0; column < ShortcutState::kShortcutPageSlots; ++column) {
    const ShortcutSlot& slot = context.m_shortcutSlots[rowStart + column];
    if (slot.isSkill != 0 && slot.id == skillId)
      positions.push_back(context.m_shortcutPage * ShortcutState::kShortcutPageSlots + column);
  }
  for (int32_t q = 0; q < ShortcutState::kQuickSlotCount; ++q) {
    const ShortcutSlot& slot = context.m_quickSlots[q];
    if (slot.isSkill != 0 && slot.id == skillId) positions.push_back(kFirstQuickSlotPosition + q);
  }
  return positions;
}

// The skill that status 46 holds (its record answers for any skill), the one of status 684, and
// the guild skills that status 175 holds.
constexpr int32_t kStatusAllSkills = 46;
constexpr int32_t kAllSkillsCooldownId = 577;
constexpr int32_t kStatus9999 = 684;
constexpr int32_t kCooldownId9999 = 9999;
constexpr int32_t kStatusGuildSkills = 175;
constexpr int32_t kFirstGuildCooldownSkill = 10000;
constexpr int32_t kGuildCooldownSkillCount = 20;

}  // namespace

void ShortcutState::AddSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total) {
  for (CooldownEntry& entry : m_cooldownList) {
    if (entry.skillId != skillId) continue;
    for (int32_t position : SlotsHoldingSkill(*this, skillId)) AddOverlayOnce(entry, position);
    return;
  }
  AppendSkillCooldown(skillId, endTime, total);
}

void ShortcutState::AppendSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total) {
  m_cooldownList.push_back(CooldownEntry{skillId, endTime, SlotsHoldingSkill(*this, skillId), total});
}

bool ShortcutState::StartStatusCooldown(int32_t statusId, uint32_t now, uint32_t remaining, uint32_t total) {
  const uint32_t endTime = now + remaining;
  switch (statusId) {
    case kStatusAllSkills: AddCooldownRecord(kAllSkillsCooldownId, endTime, total); return true;
    case kStatus9999: AddCooldownRecord(kCooldownId9999, endTime, total); return true;
    case kStatusGuildSkills:
      for (int32_t id = kFirstGuildCooldownSkill; id < kFirstGuildCooldownSkill + kGuildCooldownSkillCount; ++id) {
        SetCooldownRecordEnd(id, endTime, total);
      }
      return true;
    default: return false;
  }
}

void ShortcutState::DropEndedCooldowns(uint32_t now) {
  // The end is compared as a distance on the wrapping tick.
  std::erase_if(m_cooldownList,
                [now](const CooldownEntry& entry) { return static_cast<int32_t>(entry.endTime - now) <= 0; });
}
