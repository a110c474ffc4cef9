#pragma once
// One skill as the client holds it (the character's, a companion's, the guild's or a skill-tree
// page's), and the queries that ask the data scripts about a skill.
//
// The texts the scripts answer are copied at once: a text of the Lua state may be collected as soon
// as the next call runs.
#include <cstdint>
#include <string>
#include <vector>

struct SkillInfoRecord {
  static constexpr const char* kUnknownName = "Unknown-Skill";

  int32_t known = 0;  // non-zero for a skill the player's side has
  int32_t id = 0;
  int32_t type = 0;  // target type as the server sends it
  int32_t level = 0;
  int32_t spCost = 0;
  int32_t upgradable = 0;
  int32_t range = 0;
  std::string name = kUnknownName;
  int32_t pageSlot = 0;   // skill-tree placement; -1 on no page
  int32_t treeValue = 0;  // carried unchanged
  int32_t pageFlag = 0;
  // Per-level values. The skill-tree script stores the skills a tree skill needs here, as pairs
  // (needed skill id, needed level) one after the other.
  std::vector<int32_t> levels;

  // The SP cost at a level from "GetLevelUseSpAmount"; 0 when the scripts cannot say.
  int32_t GetLevelUseSpAmount(int32_t atLevel) const;
  // The needed skills of a tree skill.
  size_t NeedSkillCount() const { return levels.size() / 2; }
  int32_t NeedSkillId(size_t n) const { return levels[2 * n]; }
  int32_t NeedSkillLevel(size_t n) const { return levels[2 * n + 1]; }
  void AddNeedSkill(int32_t needId, int32_t needLevel) {
    levels.push_back(needId);
    levels.push_back(needLevel);
  }
};

// Display name of a skill ("GetSkillName"); two later skills share the names of older ones, so 5042
// is asked as 5028 and 5043 as 5036. "Unknown-Skill" when the scripts cannot say.
std::string GetSkillName(int32_t skillId);
std::string GetSkillNameOf(const SkillInfoRecord& record);
// The skill's identifier ("GetSkillIdName"); "Zero Skill" when the scripts cannot say.
std::string GetSkillIdNameById(int32_t skillId);
std::string GetSkillIdNameOf(const SkillInfoRecord& record);
// Whether a lower use level can be chosen for the skill ("IsLevelUseSkill"); false when unknown.
bool CallIsLevelUseSkill(int32_t skillId);

// Skills whose target choice depends on the Shift key: friendly skills that Shift (or its
// targeting option) aims at others, and skills for which Shift means the opposite.
bool IsFriendlyShiftSkill(int32_t skillId);
bool IsShiftInvertedSkill(int32_t skillId);
// Skills that show the skill-hit effect on their target: all but a fixed few.
bool IsHitEffectSkill(int32_t skillId);
// The display kind of a skill's cast on a companion; no skill of the tables has one other than 0,
// the kind under which a cast marks its target.
int32_t GetSkillDisplayKind(int32_t skillId);
