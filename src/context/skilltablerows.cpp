// The look-ups of the generated skill tables: binary searches over their sorted rows.
#include "context/skilltablerows.h"

#include <algorithm>
#include <tuple>

const SkillTableRow* FindSkillTableRow(SkillTableKind table, int32_t skillId) {
  const SkillTableRow* end = kSkillTableRows + kSkillTableRowCount;
  const SkillTableRow* it =
      std::lower_bound(kSkillTableRows, end, std::make_tuple(table, skillId),
                       [](const SkillTableRow& row, const std::tuple<SkillTableKind, int32_t>& key) {
                         return std::tie(row.table, row.skillId) < key;
                       });
  return it != end && it->table == table && it->skillId == skillId ? it : nullptr;
}

const char* FindStatusIconName(int32_t statusId, int32_t pass, bool elementIcon) {
  if (pass < 0 || pass >= kStatusIconPassCount) return nullptr;
  const StatusIconRow* end = kStatusIconRows + kStatusIconRowCount;
  const StatusIconRow* it =
      std::lower_bound(kStatusIconRows, end, std::make_pair(pass, statusId),
                       [](const StatusIconRow& row, const std::pair<int32_t, int32_t>& key) {
                         return std::tie(row.pass, row.statusId) < std::tie(key.first, key.second);
                       });
  if (it == end || it->pass != pass || it->statusId != statusId) return nullptr;
  return elementIcon && it->elementFile ? it->elementFile : it->file;
}

const SkillHitRow* FindSkillHitRow(int32_t skillId) {
  const SkillHitId* end = kSkillHitIds + kSkillHitIdCount;
  const SkillHitId* it = std::lower_bound(kSkillHitIds, end, skillId,
                                          [](const SkillHitId& entry, int32_t id) { return entry.skillId < id; });
  if (it == end || it->skillId != skillId) return nullptr;
  return &kSkillHitRows[it->row];
}
