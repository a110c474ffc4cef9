#pragma once
// A non-player character drawn with a player job's body. Until its layered drawing comes it steps
// its state like any actor and draws its one body.
#include "actors/gameactor.h"

class CCharacterNpc : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
};
