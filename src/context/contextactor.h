#pragma once
// A map actor as the client context's queries read it. The actors implement it, so that the
// context asks an actor without including the actors.
#include <cstdint>

class IContextActor {
 public:
  virtual ~IContextActor() = default;
  // The job id the actor is drawn with (mounts and transformations change it).
  virtual int32_t GetSpriteJob() const = 0;
};
