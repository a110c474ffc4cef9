// The offsets of the appearance packets' fields, one row per id in rising id order.
#include <algorithm>
#include <iterator>

#include "modes/game/packets/actorappearlayouts.h"

namespace {

// Columns after the messages: object type, id, speed, body state, health state, option, job, head,
// weapon, shield, lower, first garment, middle, upper headgear, head palette, body palette, head
// direction, garment, guild id, emblem version, conduct, appearance flags, action mode, sex, packed
// position or move, x size, y size, stance, level, title style, name, move start, maximum and
// current hit points, gauge flag, character id, body style; then whether the option, the weapon and
// the appearance flags are 32 bits wide.
// clang-format off
constexpr AppearLayout kAppearLayouts[] = {
    {0x0078, AppearKind::kStand, AppearGeneration::kOld, 3, 4, 0, 2, 3, 7, 9, 11, 13, 15, 17, 19, -1, 21, 23, 25, 27, 29, 31, 33, -1, 35, 39, 41, 43, 45, 46, 47, 50, 51, 52, 53, -1, -1, -1, -1, -1, -1, -1, -1, false, false, false},
    {0x0079, AppearKind::kSpawn, AppearGeneration::kOld, 3, 4, 2, -1, 2, 6, 8, 10, 12, 14, 16, 18, -1, 20, 22, 24, 26, 28, 30, 32, -1, 34, 38, 40, 42, 44, 45, 46, 49, 50, -1, 51, -1, -1, -1, -1, -1, -1, -1, -1, false, false, false},
    {0x007B, AppearKind::kMove, AppearGeneration::kOld, 5, 6, 0, -1, 2, 6, 8, 10, 12, 14, 16, 18, -1, 20, 26, 28, 30, 32, 34, 36, -1, 38, 42, 44, 46, 48, 49, 50, -1, -1, -1, 58, -1, -1, 22, -1, -1, -1, -1, -1, false, false, false},
    {0x007C, AppearKind::kSpawn, AppearGeneration::kOld, 3, 4, 1, 2, 3, 7, 9, 11, 13, 21, 15, 17, -1, 19, 23, 25, 27, 29, 31, 33, -1, -1, -1, -1, -1, 35, 36, 37, 40, 41, -1, 42, -1, -1, -1, -1, -1, -1, -1, -1, false, false, false},
    {0x01D8, AppearKind::kStand, AppearGeneration::kMid, 124, 121, 0, -1, 2, 6, 8, 10, 12, 14, 16, 18, 22, 26, -1, 28, 30, 32, 34, 36, -1, 38, 42, 44, 46, 48, 49, 50, 53, 54, 55, 56, -1, -1, -1, -1, -1, -1, -1, -1, false, true, false},
    {0x01D9, AppearKind::kSpawn, AppearGeneration::kMid, 124, 121, 2, -1, 2, 6, 8, 10, 12, 14, 16, 18, 22, 26, -1, 28, 30, 32, 34, 36, -1, 38, 42, 44, 46, 48, 49, 50, 53, 54, -1, 55, -1, -1, -1, -1, -1, -1, -1, -1, false, true, false},
    {0x01DA, AppearKind::kMove, AppearGeneration::kMid, 123, 122, 0, -1, 2, 6, 8, 10, 12, 14, 16, 18, 22, 26, -1, 32, 34, 36, 38, 40, -1, 42, 46, 48, 50, 52, 53, 54, -1, -1, -1, 62, -1, -1, 28, -1, -1, -1, -1, -1, false, true, false},
    {0x022A, AppearKind::kStand, AppearGeneration::kMid, 124, 121, 0, -1, 2, 6, 8, 10, 12, 16, 18, 20, 24, 28, -1, 30, 32, 34, 36, 38, -1, 40, 44, 46, 48, 52, 53, 54, 57, 58, 59, 60, -1, -1, -1, -1, -1, -1, -1, -1, true, true, true},
    {0x022B, AppearKind::kSpawn, AppearGeneration::kMid, 124, 121, 2, -1, 2, 6, 8, 10, 12, 16, 18, 20, 24, 28, -1, 30, 32, 34, 36, 38, -1, 40, 44, 46, 48, 52, 53, 54, 57, 58, -1, 59, -1, -1, -1, -1, -1, -1, -1, -1, true, true, true},
    {0x022C, AppearKind::kMove, AppearGeneration::kMid, 123, 122, 0, 2, 3, 7, 9, 11, 13, 17, 19, 21, 25, 29, -1, 35, 37, 39, 41, 43, -1, 45, 49, 51, 53, 57, 58, 59, -1, -1, -1, 67, -1, -1, 31, -1, -1, -1, -1, -1, true, true, true},
    {0x02EC, AppearKind::kMove, AppearGeneration::kNamed, 123, 122, 0, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 37, 39, 41, 43, 45, 47, 49, 53, 55, 57, 61, 62, 63, -1, -1, -1, 71, 73, 75, 33, -1, -1, -1, -1, -1, true, true, true},
    {0x02ED, AppearKind::kSpawn, AppearGeneration::kMid, 124, 121, 2, -1, 2, 6, 8, 10, 12, 16, 18, 20, 24, 28, -1, 30, 32, 34, 36, 38, -1, 40, 44, 46, 48, 52, 53, 54, 57, 58, -1, 59, 61, -1, -1, -1, -1, -1, -1, -1, true, true, true},
    {0x02EE, AppearKind::kStand, AppearGeneration::kMid, 124, 121, 0, -1, 2, 6, 8, 10, 12, 16, 18, 20, 24, 28, -1, 30, 32, 34, 36, 38, -1, 40, 44, 46, 48, 52, 53, 54, 57, 58, 59, 60, 62, -1, -1, -1, -1, -1, -1, -1, true, true, true},
    {0x07F7, AppearKind::kMove, AppearGeneration::kNamed, 123, 122, 0, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 37, 39, 41, 43, 45, 47, 49, 53, 55, 57, 61, 62, 63, -1, -1, -1, 71, 73, 75, 33, -1, -1, -1, -1, -1, true, true, true},
    {0x07F8, AppearKind::kSpawn, AppearGeneration::kNamed, 3, 4, 1, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 33, 35, 37, 39, 41, 43, 45, 49, 51, 53, 57, 58, 59, 62, 63, -1, 64, 66, 68, -1, -1, -1, -1, -1, -1, true, true, true},
    {0x07F9, AppearKind::kStand, AppearGeneration::kNamed, 3, 4, 0, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 33, 35, 37, 39, 41, 43, 45, 49, 51, 53, 57, 58, 59, 62, 63, 64, 65, 67, 69, -1, -1, -1, -1, -1, -1, true, true, true},
    {0x0856, AppearKind::kMove, AppearGeneration::kNamed, 123, 122, 0, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 37, 39, 41, 43, 45, 47, 49, 53, 55, 57, 61, 62, 63, -1, -1, -1, 71, 73, 75, 33, -1, -1, -1, -1, -1, true, true, true},
    {0x0857, AppearKind::kStand, AppearGeneration::kNamed, 3, 4, 0, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 33, 35, 37, 39, 41, 43, 45, 49, 51, 53, 57, 58, 59, 62, 63, 64, 65, 67, 69, -1, -1, -1, -1, -1, -1, true, true, true},
    {0x0858, AppearKind::kSpawn, AppearGeneration::kNamed, 3, 4, 1, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 33, 35, 37, 39, 41, 43, 45, 49, 51, 53, 57, 58, 59, 62, 63, -1, 64, 66, 68, -1, -1, -1, -1, -1, -1, true, true, true},
    {0x090F, AppearKind::kSpawn, AppearGeneration::kGauge, 3, 4, 1, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 33, 35, 37, 39, 41, 43, 45, 49, 51, 53, 57, 58, 59, 62, 63, -1, 64, 66, 77, -1, 68, 72, 76, -1, -1, true, true, true},
    {0x0914, AppearKind::kMove, AppearGeneration::kGauge, 123, 122, 0, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 37, 39, 41, 43, 45, 47, 49, 53, 55, 57, 61, 62, 63, -1, -1, -1, 71, 73, 84, 33, 75, 79, 83, -1, -1, true, true, true},
    {0x0915, AppearKind::kStand, AppearGeneration::kGauge, 3, 4, 0, 4, 5, 9, 11, 13, 15, 19, 21, 23, 27, 31, -1, 33, 35, 37, 39, 41, 43, 45, 49, 51, 53, 57, 58, 59, 62, 63, 64, 65, 67, 78, -1, 69, 73, 77, -1, -1, true, true, true},
    {0x09DB, AppearKind::kMove, AppearGeneration::kGauge, 123, 122, 0, 4, 5, 13, 15, 17, 19, 23, 25, 27, 31, 35, -1, 41, 43, 45, 47, 49, 51, 53, 57, 59, 61, 65, 66, 67, -1, -1, -1, 75, 77, 88, 37, 79, 83, 87, 9, -1, true, true, true},
    {0x09DC, AppearKind::kSpawn, AppearGeneration::kGauge, 3, 4, 1, 4, 5, 13, 15, 17, 19, 23, 25, 27, 31, 35, -1, 37, 39, 41, 43, 45, 47, 49, 53, 55, 57, 61, 62, 63, 66, 67, -1, 68, 70, 81, -1, 72, 76, 80, 9, -1, true, true, true},
    {0x09DD, AppearKind::kStand, AppearGeneration::kGauge, 3, 4, 0, 4, 5, 13, 15, 17, 19, 23, 25, 27, 31, 35, -1, 37, 39, 41, 43, 45, 47, 49, 53, 55, 57, 61, 62, 63, 66, 67, 68, 69, 71, 82, -1, 73, 77, 81, 9, -1, true, true, true},
    {0x09FD, AppearKind::kMove, AppearGeneration::kGauge, 123, 122, 0, 4, 5, 13, 15, 17, 19, 23, 25, 27, 31, 35, -1, 41, 43, 45, 47, 49, 51, 53, 57, 59, 61, 65, 66, 67, -1, -1, -1, 75, 77, 90, 37, 79, 83, 87, 9, 88, true, true, true},
    {0x09FE, AppearKind::kSpawn, AppearGeneration::kGauge, 3, 4, 1, 4, 5, 13, 15, 17, 19, 23, 25, 27, 31, 35, -1, 37, 39, 41, 43, 45, 47, 49, 53, 55, 57, 61, 62, 63, 66, 67, -1, 68, 70, 83, -1, 72, 76, 80, 9, 81, true, true, true},
    {0x09FF, AppearKind::kStand, AppearGeneration::kGauge, 3, 4, 0, 4, 5, 13, 15, 17, 19, 23, 25, 27, 31, 35, -1, 37, 39, 41, 43, 45, 47, 49, 53, 55, 57, 61, 62, 63, 66, 67, 68, 69, 71, 84, -1, 73, 77, 81, 9, 82, true, true, true},
};
// clang-format on

// Whether a field of `bytes` at offset ends before `end` (an absent field does).
constexpr bool EndsBy(int16_t offset, int bytes, int end) { return offset < 0 || offset + bytes <= end; }

// The rows with a name keep every fixed field before it: a packet that reaches its name holds them
// all, and its handler reads them unchecked.
constexpr bool FieldsBeforeName(const AppearLayout& l) {
  if (l.name < 0) return true;
  const int end = l.name;
  const int16_t narrow[] = {l.speed,       l.bodyState,     l.healthState, l.job,           l.head,
                            l.lower,       l.firstGarment,  l.middle,      l.upper,         l.headPalette,
                            l.bodyPalette, l.headDirection, l.garment,     l.emblemVersion, l.conduct,
                            l.level,       l.titleStyle,    l.bodyStyle};
  const int16_t wide[] = {l.actorId, l.guildId, l.moveStart, l.maxHp, l.hp, l.charId};
  const int16_t bytes[] = {l.objectType, l.actionMode, l.sex, l.xSize, l.ySize, l.stance, l.gaugeFlag};
  for (const int16_t offset : narrow) {
    if (!EndsBy(offset, 2, end)) return false;
  }
  for (const int16_t offset : wide) {
    if (!EndsBy(offset, 4, end)) return false;
  }
  for (const int16_t offset : bytes) {
    if (!EndsBy(offset, 1, end)) return false;
  }
  return EndsBy(l.option, l.option32 ? 4 : 2, end) && EndsBy(l.weapon, l.weapon32 ? 4 : 2, end) &&
         (!l.weapon32 || EndsBy(l.shield, 4, end)) && EndsBy(l.flags, l.flags32 ? 4 : 2, end) &&
         EndsBy(l.position, l.kind == AppearKind::kMove ? 6 : 3, end);
}

constexpr bool AllFieldsBeforeNames() {
  for (const AppearLayout& l : kAppearLayouts) {
    if (!FieldsBeforeName(l)) return false;
  }
  return true;
}
static_assert(AllFieldsBeforeNames(), "a row with a name has a field after it");

}  // namespace

const AppearLayout* FindAppearLayout(uint16_t id) {
  const auto* end = std::end(kAppearLayouts);
  const auto* row =
      std::lower_bound(std::begin(kAppearLayouts), end, id, [](const AppearLayout& l, uint16_t v) { return l.id < v; });
  return row != end && row->id == id ? row : nullptr;
}
