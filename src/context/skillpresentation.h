#pragma once
// How a skill is shown (clientcontext_skillcast.cpp, clientcontext_skilleffects.cpp): the effect
// and motion of a cast or use, and the effects a hit plays, from the skill-effect script first,
// then the built-in tables.
#include <cstdint>

class CClientContext;
class SkillEffectActor;

// Cast and use presentation (clientcontext_skillcast.cpp): the effect to launch and the motion
// to switch to for a skill; the skill-effect script first, then the built-in tables.
int32_t GetBeginEffectId(CClientContext& context, int32_t skillId);
void GetBeginCastInfo(CClientContext& context, int32_t skillId, int32_t& effect, int32_t& motion, int32_t element,
                      int32_t casterJob);
void GetSkillActionType(CClientContext& context, int32_t skillId, int32_t& effect, int32_t& motion);
// Skill effect playback (clientcontext_skilleffects.cpp): what the skill-effect script names,
// else for hits the built-in rows. True when the script knows the skill.
bool PlaySkillCasterEffects(CClientContext& context, int32_t skillId, int32_t flag, SkillEffectActor* caster,
                            SkillEffectActor* target);
bool PlaySkillHitEffects(CClientContext& context, int32_t skillId, int32_t level, SkillEffectActor* actorA,
                         SkillEffectActor* actorB);
bool PlaySkillTargetEffects(CClientContext& context, int32_t skillId, int32_t level, SkillEffectActor* actorA,
                            SkillEffectActor* actorB);
bool PlaySkillGroundEffects(CClientContext& context, int32_t skillId, float x, float y, float z);
