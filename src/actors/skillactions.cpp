// The look-ups over the skill action tables (skillactions.h): each table is sorted by skill id (the
// sets by set, then skill id).
#include "actors/skillactions.h"

#include <algorithm>

namespace {

template <typename Row>
std::span<const Row> RowsOf(std::span<const Row> table, int32_t skill) {
  const auto first =
      std::lower_bound(table.begin(), table.end(), skill, [](const Row& row, int32_t id) { return row.skill < id; });
  const auto last =
      std::upper_bound(first, table.end(), skill, [](int32_t id, const Row& row) { return id < row.skill; });
  return {first, last};
}

template <typename Row>
const Row* FirstOf(std::span<const Row> table, int32_t skill) {
  const std::span<const Row> rows = RowsOf(table, skill);
  return rows.empty() ? nullptr : &rows.front();
}

}  // namespace

bool IsSkillInSet(SkillSet set, int32_t skill) {
  const auto it = std::lower_bound(
      kSkillSetRows.begin(), kSkillSetRows.end(), skill,
      [set](const SkillSetRow& row, int32_t id) { return row.set != set ? row.set < set : row.skill < id; });
  return it != kSkillSetRows.end() && it->set == set && it->skill == skill;
}

const SkillFirstHitRow* FindSkillFirstHit(int32_t skill) { return FirstOf(kSkillFirstHitRows, skill); }
const SkillHitEffectRow* FindSkillHitEffect(int32_t skill) { return FirstOf(kSkillHitEffectRows, skill); }
std::span<const SkillStepRow> SkillExtraSteps(int32_t skill) { return RowsOf(kSkillExtraSteps, skill); }
std::span<const SkillStepRow> SkillGroundSteps(int32_t skill) { return RowsOf(kSkillGroundSteps, skill); }
