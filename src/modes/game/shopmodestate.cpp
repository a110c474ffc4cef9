// The game mode's shop standing.
#include "modes/game/shopmodestate.h"

ShopModeStateData ShopModeState;
