// A skill list from the server replaces the list its packet names: the player's (whose skill
// tree is set up again), the homunculus's or the mercenary's. Entries of ids that no list holds
// are skipped.
#include <cstdint>
#include <vector>

#include "context/idrules.h"
#include "context/skilloperations.h"
#include "context/skillstate.h"
#include "data/skillinforecord.h"
#include "modes/game/gamemode.h"
#include "network/packetids.h"

namespace {

enum class SkillListOwner : uint8_t { kNone, kPlayer, kHomunculus, kMercenary };

constexpr int32_t kFirstPlayerSkill = 1;
constexpr int32_t kLastPlayerSkill = 5236;

SkillListOwner SkillListOwnerOf(uint16_t packetId) {
  switch (packetId) {
    case kPacketSkillList:
    case kPacket0B32: return SkillListOwner::kPlayer;
    case kPacket0235: return SkillListOwner::kHomunculus;
    case kPacket029D: return SkillListOwner::kMercenary;
    default: return SkillListOwner::kNone;
  }
}

bool IsListedSkillId(int32_t id) {
  return (id >= kFirstPlayerSkill && id <= kLastPlayerSkill) || IdRules::IsHomunSkillId(id) ||
         IdRules::IsMercenarySkillId(id);
}

SkillInfoRecord SkillRecordOf(const SkillListEntry& entry) {
  SkillInfoRecord record;
  record.known = 1;
  record.id = entry.skillId;
  record.type = entry.targetKind;
  record.level = entry.level;
  record.spCost = entry.spCost;
  record.upgradable = entry.upgradable;
  record.range = entry.range;
  record.name = GetSkillIdNameOf(record);
  return record;
}

}  // namespace

void CGameMode::ApplySkillList(uint16_t packetId, std::span<const SkillListEntry> entries) {
  SkillState* context = ContextSkills();
  const SkillListOwner owner = SkillListOwnerOf(packetId);
  if (!context || owner == SkillListOwner::kNone) return;
  SkillState& skills = (*context);
  switch (owner) {
    case SkillListOwner::kPlayer:
      skills.m_charSkillList.clear();
      ContextInitSkillTreeView();
      break;
    case SkillListOwner::kHomunculus: skills.m_homunSkillList.clear(); break;
    case SkillListOwner::kMercenary: skills.m_mercSkillList.clear(); break;
    case SkillListOwner::kNone: break;
  }
  for (const SkillListEntry& entry : entries) {
    if (!IsListedSkillId(entry.skillId)) continue;
    SkillInfoRecord record = SkillRecordOf(entry);
    ContextApplyCounterUpdate(record);
    switch (owner) {
      case SkillListOwner::kPlayer: ContextAddOrUpdateCharSkill(record, false); break;
      case SkillListOwner::kHomunculus: ContextUpdateHomunSkill(record, false); break;
      case SkillListOwner::kMercenary: ContextUpdateMercenarySkill(record, false); break;
      case SkillListOwner::kNone: break;
    }
  }
  switch (owner) {
    case SkillListOwner::kPlayer: ContextRefreshCharSkillWindows(); break;
    case SkillListOwner::kHomunculus: ContextRefreshHomunSkillWindows(); break;
    case SkillListOwner::kMercenary: ContextRefreshMercSkillWindows(); break;
    case SkillListOwner::kNone: break;
  }
}
