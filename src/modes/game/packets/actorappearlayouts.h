#pragma once
// Where the appearance packets keep their fields: one row per id, with the offset of each field
// (-1: the generation has none) and the width of the fields whose width changed between
// generations. Ids that share a layout share its offsets; the lengths come from the packet list.
#include <cstdint>

enum class AppearKind : uint8_t { kStand, kSpawn, kMove };
// Old: no shield and 16-bit weapons (0x0078, 0x0079, 0x007B, 0x007C); mid: the later fixed
// generations; named: the variable generations that end in the actor's name; gauge: the named
// generations that also carry a health gauge (0x090F and later).
enum class AppearGeneration : uint8_t { kOld, kMid, kNamed, kGauge };

struct AppearLayout {
  uint16_t id;
  AppearKind kind;
  AppearGeneration generation;
  // The three messages: to an actor already in the world, to a new one, and the new one's second
  // value (the named stand and spawn generations send 121 and 124 to player characters instead).
  int existingMessage, newMessage, newValue;
  int16_t objectType, actorId, speed, bodyState, healthState, option, job, head, weapon, shield, lower, firstGarment,
      middle, upper, headPalette, bodyPalette, headDirection, garment, guildId, emblemVersion, conduct, flags,
      actionMode, sex, position, xSize, ySize, stance, level, titleStyle, name, moveStart, maxHp, hp, gaugeFlag, charId,
      bodyStyle;
  bool option32, weapon32, flags32;
};

// The row of an appearance id; null for any other id.
const AppearLayout* FindAppearLayout(uint16_t id);
