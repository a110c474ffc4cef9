#pragma once
// Periodic sounds of the map (packets/actorlooks.cpp adds and removes them; the frame plays them):
// played at the actor (0: at the player) every interval.
#include <cstdint>
#include <string>
#include <vector>

#include "modes/game/gamemodeparts.h"

struct TimedSound {
  std::string wave;
  int32_t actorId = 0;
  uint32_t interval = 0;
  uint32_t nextTime = 0;
};

struct TimedSoundState {
  std::vector<TimedSound> m_timedSounds;
  void Reset() { *this = TimedSoundState(); }
};

inline TimedSoundState& GameModeTimedSounds(const CGameMode& mode) { return GameModePart<TimedSoundState>(mode); }
