#pragma once
// The view of an effect-carrying actor that the client context's skill-effect playback takes
// (context/skilleffectstage.h). The callers of the playback, the actors' skill messages and the game
// mode, wrap their actors in one for the call; the game's stage reaches the actor back through it.
#include "actors/abletomakeeffect.h"
#include "context/instantvar.h"
#include "context/skilleffectstage.h"

class ActorEffectView : public SkillEffectActor {
 public:
  explicit ActorEffectView(CAbleToMakeEffect& actor) : m_actor(actor) {}
  int32_t ObjectId() const override { return m_actor.m_gid; }
  EffectPlace Position() const override { return {m_actor.m_pos.x, m_actor.m_pos.y, m_actor.m_pos.z}; }
  float Facing() const override { return m_actor.m_direction; }
  float Scale() const override { return m_actor.m_scale; }
  LaunchedEffect Launch(int32_t effectId) override { return m_actor.LaunchEffect(effectId, CVec3(), 0.0f); }
  bool Carries(int32_t effectId) const override { return m_actor.HasEffect(effectId); }
  // The keyed values its effects keep on it (a spin's count and the facing it turns back to).
  CInstantVar& Keys() const { return m_actor.m_instantVar; }
  CAbleToMakeEffect& Actor() const { return m_actor; }

 private:
  CAbleToMakeEffect& m_actor;
};
