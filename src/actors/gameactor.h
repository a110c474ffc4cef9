#pragma once
// An actor of the map: a player, a monster or a non-player character.
//
// Only the job that the actor is drawn with exists yet; the actor's state, drawing and messages come
// with the actors.
#include <cstdint>

class CGameActor {
 public:
  virtual ~CGameActor() = default;
  // The job id the actor is drawn with (mounts and transformations change it).
  virtual int32_t GetSpriteJob() const { return m_job; }

  int32_t m_job = 0;
};
