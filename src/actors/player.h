#pragma once
// The local player: created by the world when it loads a map (and when it is repopulated in place).
// The player stands on the world's object list, never on its actor list.
#include "actors/gameactor.h"

class CPlayer : public CGameActor {};
