#include "actors/actortime.h"

#include "context/clockstate.h"

uint32_t ReadActorServerTime() {
  ClockState* context = ContextClock();
  return context ? context->GetServerElapsed() : timeGetTime();
}

ActorStepClock::ActorStepClock() : m_outer(WorldState.StepTimeHeld == 0) {
  if (!m_outer) return;
  WorldState.StepTime = timeGetTime();
  WorldState.StepServerTime = ReadActorServerTime();
  WorldState.StepTimeHeld = 1;
}

ActorStepClock::~ActorStepClock() {
  if (m_outer) WorldState.StepTimeHeld = 0;
}
