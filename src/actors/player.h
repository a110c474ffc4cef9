#pragma once
// The local player: created by the world when it loads a map (and when it is repopulated in place).
// The player stands on the world's object list, never on its actor list. It is a player character
// with the client context's own look; its plans, messages and drawing of its own come with the
// local player, until then it steps its state like any character.
#include "actors/pc.h"

class CPlayer : public CPc {
 public:
  // The look the client context keeps of the logged-in character: job, sex, hair, palettes,
  // garment and the account's id.
  void TakeContextLook();
};
