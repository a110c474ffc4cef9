#pragma once
// The local player: created by the world when it loads a map (and when it is repopulated in place).
// The player stands on the world's object list, never on its actor list. Its plans, messages and
// drawing come with the local player; until then it steps its state like any actor.
#include "actors/gameactor.h"

class CPlayer : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
};
