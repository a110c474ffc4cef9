#include "actors/actortime.h"

#include "context/clientcontext.h"

namespace {

uint32_t ReadServerTime() {
  CClientContext* context = InstanceCClientContext();
  return context ? context->GetServerElapsed() : timeGetTime();
}

}  // namespace

uint32_t ActorServerNow() { return WorldState.StepTimeHeld ? WorldState.StepServerTime : ReadServerTime(); }

ActorStepClock::ActorStepClock() : m_outer(WorldState.StepTimeHeld == 0) {
  if (!m_outer) return;
  WorldState.StepTime = timeGetTime();
  WorldState.StepServerTime = ReadServerTime();
  WorldState.StepTimeHeld = 1;
}

ActorStepClock::~ActorStepClock() {
  if (m_outer) WorldState.StepTimeHeld = 0;
}
