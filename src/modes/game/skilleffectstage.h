#pragma once
// The stage the client context plays skill effects on, over the running game mode, its world, the
// effect manager and the scripted-effect durations; and the view of an effect-carrying actor that
// the context's playback takes. The callers of the playback wrap their actors in an
// ActorEffectView for the call.
#include "actors/abletomakeeffect.h"
#include "context/skilleffectstage.h"

class ActorEffectView : public SkillEffectActor {
 public:
  explicit ActorEffectView(CAbleToMakeEffect& actor) : m_actor(actor) {}
  int32_t ObjectId() const override { return m_actor.m_gid; }
  EffectPlace Position() const override { return {m_actor.m_pos.x, m_actor.m_pos.y, m_actor.m_pos.z}; }
  float Facing() const override { return m_actor.m_direction; }
  float Scale() const override { return m_actor.m_scale; }
  LaunchedEffect Launch(int32_t effectId) override;
  bool Carries(int32_t effectId) const override { return m_actor.HasEffect(effectId); }
  CAbleToMakeEffect& Actor() const { return m_actor; }

 private:
  CAbleToMakeEffect& m_actor;
};

// The process's stage; the context hook skillEffectStage answers it.
SkillEffectStage* GameSkillEffectStage();
