// The cell tests and the skill range that the actors, the companion AI and the world input ask the
// game mode for.
#include <cstdlib>

#include "actors/player.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/optionbits.h"
#include "context/skilloperations.h"
#include "core/lua/luabridge.h"
#include "modes/game/gamemode.h"
#include "resources/attrres.h"

namespace {

// The skill whose range no table knows.
constexpr int32_t kFixedRangeSkill = 10000;
constexpr int32_t kFixedRange = 5;

// The target kinds each skill kind accepts, and whether the restriction switch closes it.
struct TargetKindRow {
  int32_t kind;
  int32_t targets[2];
  bool closedByRestriction;
};
constexpr TargetKindRow kTargetKinds[] = {
    {8, {6, 9}, false},    {22, {4, 5}, true},    {160, {4, 5}, false},  {23, {3, 3}, false},    {161, {3, 3}, false},
    {24, {3, 3}, true},    {31, {1, 1}, false},   {33, {9, 1}, false},   {40, {1, 6}, false},    {41, {11, 11}, false},
    {42, {10, 10}, false}, {43, {13, 13}, false}, {44, {12, 22}, false}, {178, {12, 22}, false}, {175, {21, 21}, false},
    {184, {6, 4}, false},  {318, {6, 4}, false},
};

}  // namespace

bool CGameMode::IsWithinRange(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t range) {
  return std::llabs(static_cast<int64_t>(x1) - x2) <= range && std::llabs(static_cast<int64_t>(y1) - y2) <= range;
}

bool CGameMode::IsCellBlocked(int32_t x, int32_t y) const { return !IsWalkableOnGrid(x, y); }

bool CGameMode::IsCellOccupied(int32_t x, int32_t y) const {
  const auto entry = m_occupiedCells.find({x, y});
  if (entry == m_occupiedCells.end()) return false;
  // A hidden actor does not stand in the way; one gone from the map still holds its cell.
  const CGameActor* actor = m_world ? m_world->FindActorOrPlayer(entry->second) : nullptr;
  return !actor || !IsOptionBit1(actor->m_option);
}

bool CGameMode::IsIdListed(int32_t id) const { return m_world && m_world->IsIdListed(id); }

bool CGameMode::CanWalkTo(int32_t x, int32_t y) {
  if (!IsWalkableOnGrid(x, y) || !m_world || !m_world->m_player) return false;
  const CPlayer& player = *m_world->m_player;
  // The cell the player already walks to is no new goal.
  if (!player.m_path.IsEmpty() && player.m_path.m_steps.back().x == x && player.m_path.m_steps.back().y == y) {
    return false;
  }
  int32_t px = 0, py = 0, psx = 0, psy = 0;
  if (!WorldToCellWithOffset(player.m_pos.x, player.m_pos.z, px, py, psx, psy)) return false;
  return HasPathTo(px, py, psx, psy, x, y) && !IsCellOccupied(x, y);
}

bool CGameMode::MatchesTargetKind(int32_t kind, int32_t targetKind, bool restricted) {
  for (const TargetKindRow& row : kTargetKinds) {
    if (row.kind != kind) continue;
    if (row.closedByRestriction && restricted) return false;
    return targetKind == row.targets[0] || targetKind == row.targets[1];
  }
  return false;
}

int32_t GetSkillAttackRange(int32_t skillId, int32_t level) {
  if (skillId == kFixedRangeSkill) return kFixedRange;
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  if (!context) return 1;
  SkillInfoRecord record = ContextGetSkillInfo(skillId);
  int32_t levelHandedOn = level;
  if (record.known == 0) {
    ContextFindKeyedEntry(record, skillId);
    if (record.known == 0) return 1;
    levelHandedOn = record.level;
  }
  int32_t a = 1, b = 0;
  CallLuaFunction(luaBridge, "GetSkillAttackRange", "ddd>dd", skillId, levelHandedOn, record.level, &a, &b);
  return a + record.range - b;
}
