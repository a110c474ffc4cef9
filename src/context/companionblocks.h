#pragma once
// What the client knows of the player's companions as their information windows show it: the
// homunculus, the mercenary and the pet. The game's packet handlers fill the blocks; the windows
// read them, and write only what the player changes there (a new name, the deleted companion).
// The names live beside the companions' actor ids in the client context.
#include <cstdint>

inline constexpr int kCompanionCombatValues = 7;

struct HomunBlock {
  int32_t combat[kCompanionCombatValues] = {};
  int32_t attackDelay = 0;
  int32_t job = -1;  // -1: no homunculus
  int32_t level = 0;
  int32_t hp = 0;
  int32_t maxHp = 0;
  int32_t sp = 0;
  int32_t maxSp = 0;
  int32_t intimacy = 0;  // 0 .. 1000
  int32_t exp = 0;
  int32_t nextExp = 0;
  int32_t fullness = 0;
  int32_t maxFullness = 100;
  uint8_t stateFlags = 0;  // bit 0: the name is drawn in the title row
  uint8_t selfFeeding = 0;

  void Reset() { *this = HomunBlock(); }
};

struct MercBlock {
  int32_t combat[kCompanionCombatValues] = {};
  int32_t attackDelay = 0;
  int32_t job = -1;  // -1: no mercenary
  int32_t level = 0;
  int32_t hp = 0;
  int32_t maxHp = 0;
  int32_t sp = 0;
  int32_t maxSp = 0;
  int32_t contractEnd = 0;  // seconds since 1970 (UTC)
  int32_t trust = 0;
  int32_t summonCount = 0;
  int32_t killCount = 0;

  void Reset() { *this = MercBlock(); }
};

struct PetBlock {
  int32_t nameFlag = 0;   // not 0: the name is also drawn as text
  int32_t accessory = 0;  // item id, 0: none
  int32_t job = -1;       // -1: no pet
  int32_t level = 0;
  int32_t fullness = 0;
  int32_t intimacy = 0;  // 0 .. 1000
  int32_t eggIndex = 0;  // inventory index of the pet's egg
  uint8_t autoFeeding = 0;

  void Reset() { *this = PetBlock(); }
};
