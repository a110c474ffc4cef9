// A skill list from the server replaces the list its packet names: the player's (whose skill
// tree is set up again), the homunculus's or the mercenary's. Entries of ids that no list holds
// are skipped.
#include <cstdint>
#include <vector>

#include "context/clientcontext.h"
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
  return (id >= kFirstPlayerSkill && id <= kLastPlayerSkill) || CClientContext::IsHomunSkillId(id) ||
         CClientContext::IsMercenarySkillId(id);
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
  CClientContext* context = InstanceCClientContext();
  const SkillListOwner owner = SkillListOwnerOf(packetId);
  if (!context || owner == SkillListOwner::kNone) return;
  SkillState& skills = context->m_skills;
  switch (owner) {
    case SkillListOwner::kPlayer:
      skills.m_charSkillList.clear();
      context->InitSkillTreeView();
      break;
    case SkillListOwner::kHomunculus: skills.m_homunSkillList.clear(); break;
    case SkillListOwner::kMercenary: skills.m_mercSkillList.clear(); break;
    case SkillListOwner::kNone: break;
  }
  for (const SkillListEntry& entry : entries) {
    if (!IsListedSkillId(entry.skillId)) continue;
    SkillInfoRecord record = SkillRecordOf(entry);
    context->ApplyCounterUpdate(record);
    switch (owner) {
      case SkillListOwner::kPlayer: context->AddOrUpdateCharSkill(record, false); break;
      case SkillListOwner::kHomunculus: context->UpdateHomunSkill(record, false); break;
      case SkillListOwner::kMercenary: context->UpdateMercenarySkill(record, false); break;
      case SkillListOwner::kNone: break;
    }
  }
  switch (owner) {
    case SkillListOwner::kPlayer: context->RefreshCharSkillWindows(); break;
    case SkillListOwner::kHomunculus: context->RefreshHomunSkillWindows(); break;
    case SkillListOwner::kMercenary: context->RefreshMercSkillWindows(); break;
    case SkillListOwner::kNone: break;
  }
}
