#include "world/worldstate.h"

WorldStateData WorldState;
