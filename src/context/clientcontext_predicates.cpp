// The number-space predicates: which job, skill and item ids fall in which set, the player's own
// units, the gauge bands and the companion reaction codes. Every bound is inclusive; "unsigned"
// tests take a negative id as a very large one, so it falls outside.
#include <algorithm>
#include <cstdint>

#include "context/clientcontext.h"
#include "context/contextactor.h"
#include "context/contexthooks.h"
#include "data/petevolutionmgr.h"

namespace {

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }
// The test made on the value taken as unsigned.
bool InRangeUnsigned(int32_t value, uint32_t low, uint32_t high) {
  const auto u = static_cast<uint32_t>(value);
  return u >= low && u <= high;
}
template <size_t N>
bool OneOf(int32_t value, const int32_t (&set)[N]) {
  return std::find(std::begin(set), std::end(set), value) != std::end(set);
}

constexpr int kReactionEntries = 175;

}  // namespace

bool JobRules::IsHomunJob(int32_t job) { return InRange(job, 6001, 6052); }
bool JobRules::IsHomunBaseJob(int32_t job) { return InRange(job, 6001, 6016) || InRange(job, 6048, 6052); }
bool JobRules::IsHomunEvolvedJob(int32_t job) { return InRange(job, 6018, 6052); }
bool JobRules::IsHomunJob6048To6052(int32_t job) { return InRange(job, 6048, 6052); }
bool JobRules::IsJob1285To1287(int32_t job) { return InRange(job, 1285, 1287); }
bool JobRules::IsJob4190To4193(int32_t job) { return InRange(job, 4190, 4193); }

bool JobRules::IsSuperNoviceJob(int32_t job) {
  static constexpr int32_t kJobs[] = {23, 4045, 4128, 4172};
  return OneOf(job, kJobs);
}

bool JobRules::IsSpecialLevelJob(int32_t job) { return IsSuperNoviceJob(job) || IsJob4190To4193(job); }

bool JobRules::IsJob4211Group(int32_t job) {
  static constexpr int32_t kJobs[] = {4223, 4224, 4229, 4231, 4232};
  return InRange(job, 4211, 4216) || OneOf(job, kJobs) || InRange(job, 4239, 4242);
}

bool JobRules::IsJob4211Subset(int32_t job) {
  static constexpr int32_t kJobs[] = {4223, 4224, 4231, 4232};
  return InRange(job, 4211, 4214) || OneOf(job, kJobs);
}

bool JobRules::IsSmallBodyJob(int32_t job) {
  static constexpr int32_t kJobs[] = {4191, 4220, 4241, 4242, 4244, 4247, 4248};
  return InRange(job, 4023, 4045) || InRange(job, 4096, 4112) || InRange(job, 4158, 4182) ||
         InRange(job, 4193, 4196) || InRange(job, 4205, 4210) || InRange(job, 4222, 4238) || OneOf(job, kJobs);
}

bool JobRules::IsSexBoundJob(int32_t job, int32_t sex) {
  static constexpr int32_t kFirst[] = {19, 4020, 4042, 4068, 4075, 4104};
  static constexpr int32_t kSecond[] = {20, 4021, 4043, 4069, 4076, 4105};
  return sex == 0 ? OneOf(job, kFirst) : OneOf(job, kSecond);
}

bool JobRules::IsDoramJob(int32_t job) { return InRange(job, 4217, 4221); }

bool JobRules::IsSpecialHeadgearPair(int32_t, int32_t, int32_t bottom) { return bottom == 331 || bottom == 1931; }

float JobRules::GetSmallBodyScale(int32_t job) {
  // The small-body list is asked first: of the Doram jobs only the one on it is scaled.
  if (!IsSmallBodyJob(job)) return 1.0f;
  if (IsDoramJob(job)) return 0.8f;
  if (InRange(job, 4023, 4029) || job == 4045 || job == 4191) return 0.75f;
  return 0.82f;
}

int32_t JobRules::GetPaletteJobId(int32_t job) {
  switch (job) {
    case 4117: return 4049;
    case 4183: return 4001;
    case 4184: return 4002;
    case 4185: return 4003;
    case 4186: case 4187: return 4005;
    case 4188: return 4006;
    case 4189: return 4007;
    case 4200: return 4008;
    default: return job;
  }
}

bool JobRules::IsMonster(const IContextActor* actor) {
  if (!actor) return false;
  const int32_t job = actor->GetSpriteJob();
  return InRange(job, 1001, 3998) || InRangeUnsigned(job, 20021, 31999);
}

bool CClientContext::IsPlayerActor(const void* object) const {
  // The player's own object lives in the game mode's world; without a map there is none.
  return object && object == GetContextHooks().worldPlayer();
}

bool CompanionState::IsOwnUnitId(int32_t id) const {
  if (id == -1) return false;
  return id == m_homunId || id == m_mercId || id == m_petId || id == m_companionId4;
}

bool CClientContext::IsPartyMemberAccount(int32_t accountId, int32_t onlineOnly) const {
  for (const CPartyMemberRecord& member : m_party.m_partyList) {
    if (member.m_accountId == static_cast<uint32_t>(accountId)) return !(onlineOnly && member.m_isOffline != 0);
  }
  return false;
}

CGameActor* CClientContext::GetActorById(int32_t id) const {
  // Actors live in the game mode's world; until a world is loaded no id has one.
  (void)id;
  return nullptr;
}

bool IdRules::IsHomunSkillId(int32_t skillId) { return InRangeUnsigned(skillId, 8000, 8044); }
bool IdRules::IsMercenarySkillId(int32_t skillId) {
  return InRange(skillId, 8200, 8241) || InRange(skillId, 8400, 8442);
}
bool IdRules::IsGuildSkillId(int32_t skillId) { return InRangeUnsigned(skillId, 10000, 10019); }
bool IdRules::IsHiddenNameSkill(int32_t skillId) { return InRange(skillId, 291, 295) || InRange(skillId, 297, 303); }
bool IdRules::IsSkillWithoutSpCost(int32_t skillId) { return skillId == 2039 || skillId == 2464; }

bool IdRules::IsPetEggItem(int32_t itemNumber) { return IsPetEggItemNumber(itemNumber); }

bool IdRules::IsUsableItemType(int32_t type) {
  static constexpr int32_t kTypes[] = {0, 1, 2, 18};
  return OneOf(type, kTypes);
}

bool IdRules::IsItemTypeInSet(int32_t type) {
  static constexpr int32_t kTypes[] = {4, 5, 8, 9, 11, 12, 13, 14, 15};
  return OneOf(type, kTypes);
}

bool IdRules::IsEtcItemType(int32_t type) {
  static constexpr int32_t kTypes[] = {3, 6, 7, 10, 16, 17, 19};
  return OneOf(type, kTypes);
}

bool IdRules::IsListedFlagValue(int32_t location) {
  static constexpr int32_t kValues[] = {1024,  2048,   3072,   4096,   5120,   6144,    7168,   8192,
                                        16384, 65536, 131072, 262144, 524288, 1048576, 2097152};
  return OneOf(location, kValues);
}

bool IdRules::HasStatusIcon(int32_t statusId) { return GetContextHooks().hasStatusIcon(statusId); }

int32_t IdRules::GetGaugeLevel(int32_t percent) {
  if (InRange(percent, 91, 100)) return 4;
  if (InRange(percent, 76, 90)) return 3;
  if (InRange(percent, 26, 75)) return 2;
  if (InRange(percent, 11, 25)) return 1;
  return 0;
}

int32_t IdRules::GetGaugeLevelTenths(int32_t tenths) { return tenths == 0 ? 0 : GetGaugeLevel(tenths / 10); }

int32_t IdRules::GetLevelBand(int32_t value) {
  if (value > 40) return 4;
  if (value >= 21) return 3;
  if (value >= 10) return 2;
  return 1;
}

int32_t CClientContext::GetIndexedValue(int32_t i, int32_t j, int32_t k) const {
  // Callers pass bands 0 to 4 and k 0 to 6; anything outside the table answers as an empty entry.
  const int64_t at = (5 * static_cast<int64_t>(i) + j) * 7 + k;
  if (at < 0 || at >= kReactionEntries) return -1;
  const int32_t entry = m_reactionTable[at];
  return entry == -1 ? -1 : entry * 10 + 2;
}

int32_t PlayerState::MakePetTalkCode(int32_t a, int32_t b, int32_t c) { return 1000 * a + 100 * b + 10 * c + GetSex(); }

int32_t PlayerState::GetSex() {
  if (m_sexCopy != m_sexMaster) m_sexCopy = m_sexMaster;
  return m_sexMaster;
}
