#pragma once
// The stage the client context plays skill effects on, over the running game mode, its world, the
// effect manager and the scripted-effect durations. The callers of the playback wrap their actors in
// an ActorEffectView (actors/actoreffectview.h) for the call.
#include "actors/actoreffectview.h"
#include "context/skilleffectstage.h"

// The process's stage; the context hook skillEffectStage answers it.
SkillEffectStage* GameSkillEffectStage();
