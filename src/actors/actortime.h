#pragma once
// The time of one logic step. The world reads the millisecond clock and the server time once when
// it steps its objects, and every actor of that step takes those: a step is one moment for all of
// them, and five hundred walking actors do not each ask the system clock twice. Outside a step
// (an actor stepped by itself, a message between frames) each read asks the clock.
#include <cstdint>

#include "actors/actorframe.h"
#include "platform/clock.h"
#include "world/steptime.h"
#include "world/worldstate.h"

// The client context's server time now (the millisecond clock without a context).
uint32_t ReadActorServerTime();
// The client context's server time of the step that runs, else the context's (the millisecond
// clock without a context).
inline uint32_t ActorServerNow() { return WorldState.StepTimeHeld ? WorldState.StepServerTime : ReadActorServerTime(); }

// Holds the step's times while it lives, and the frame's values (actorframe.h); steps inside steps
// keep the outer one's.
class ActorStepClock {
 public:
  ActorStepClock();
  ~ActorStepClock();
  ActorStepClock(const ActorStepClock&) = delete;
  ActorStepClock& operator=(const ActorStepClock&) = delete;

 private:
  bool m_outer = false;
  ActorFrameScope m_frame;
};
