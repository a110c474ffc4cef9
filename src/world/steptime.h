#pragma once
// The millisecond time of the world's step that runs, else the clock's: every scene object of one
// step (actors and effects alike) takes the one moment the world read when it began the step
// (actors/actortime.h holds it).
#include <cstdint>

#include "platform/clock.h"
#include "world/worldstate.h"

inline uint32_t ActorNow() { return WorldState.StepTimeHeld ? WorldState.StepTime : timeGetTime(); }
