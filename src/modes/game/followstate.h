#pragma once
// Following another character: who (by character id, 0 none), when the last walk toward it was
// asked for and since when it has been missing from the map (0 not missing). It outlives the game
// mode: a map change keeps following.
#include <cstdint>

struct FollowStateData {
  uint32_t charId = 0;
  uint32_t stepTime = 0;
  uint32_t missingTime = 0;

  void Reset() { *this = FollowStateData(); }
};
extern FollowStateData FollowState;
