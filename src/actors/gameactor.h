#pragma once
// An actor of the map: a player, a monster or a non-player character.
//
// Only the job that the actor is drawn with exists yet; the actor's state, drawing and messages come
// with the actors.
#include <cstdint>

#include "context/contextactor.h"

class CGameActor : public IContextActor {
 public:
  // The job id the actor is drawn with (mounts and transformations change it).
  int32_t GetSpriteJob() const override { return m_job; }
  // The companion kinds that the hot keys look for.
  virtual bool IsHomunculus() const { return false; }
  virtual bool IsMercenary() const { return false; }
  // The actor's record operation: a record whose first value says what it carries, and an argument
  // (record 9: the companion's state starts over; argument 0 the homunculus, 1 the mercenary). The
  // actor classes act on it.
  virtual void OnRecord(const int32_t* record, int32_t argument) {
    (void)record;
    (void)argument;
  }

  int32_t m_job = 0;
};
