#pragma once
// An actor of the map: a player, a monster or a non-player character.
//
// Only what the world and the windows read of an actor exists yet; the actor's state, drawing and
// messages come with the actors.
#include <cstdint>

#include "actors/gameobject.h"
#include "context/contextactor.h"

class CGameActor : public CGameObject, public IContextActor {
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
  int32_t m_id = 0;      // the server id that packets name
  uint8_t m_kind = 0;    // 0: a player character
  int32_t m_charId = 0;  // the character id of a player character
  CVec3 m_pos;           // the camera follows the player's
};
