// Skill effect playback: the caster, target and ground effects the skill-effect script names, and
// the hit effects, which fall back on the built-in rows (skillhitrows.tsv) for a skill the script
// does not describe.
#include <cmath>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/skillhitplay.h"
#include "context/skillpresentation.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"
#include "core/sound/soundmgr.h"

namespace {

// The scripted-effect ids with a duration; a ground effect id past them has no launcher.
constexpr int32_t kScriptedEffectIdCount = 1600;
constexpr int32_t kLauncherExtraFrames = 10;

SkillEffectStage* CurrentStage() { return GetContextHooks().skillEffectStage(); }

const char* AskText(CLuaBridge* bridge, const char* function, int32_t skillId) {
  const char* text = "";
  if (!CallLuaFunction(bridge, function, "d>s", skillId, &text) || !text) return "";
  return text;
}

bool AskCount(CLuaBridge* bridge, const char* function, int32_t skillId, int32_t& count) {
  return CallLuaFunction(bridge, function, "d>d", skillId, &count);
}

// The effect id at the position, or -1 when the call fails.
int32_t AskEffectId(CLuaBridge* bridge, const char* function, int32_t skillId, int32_t index) {
  int32_t effect = -1;
  if (!CallLuaFunction(bridge, function, "dd>d", skillId, index, &effect)) return -1;
  return effect;
}

bool ScriptDescribes(CLuaBridge* bridge, int32_t skillId) {
  bool described = false;
  return CallLuaFunction(bridge, "HaveSkillEffectInfo", "d>b", skillId, &described) && described;
}

void PlayNamedWave(CLuaBridge* bridge, const char* function, int32_t skillId) {
  // The script's text lives only until the next call into it: played at once.
  const char* name = AskText(bridge, function, skillId);
  if (name[0] != '\0') PlaySkillWave(name);
}

}  // namespace

void PlaySkillWave(const char* name) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(name, 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
}

SkillEffectActor* HitPlay::Who(SkillHitWho who) const {
  switch (who) {
    case SkillHitWho::kA: return &a;
    case SkillHitWho::kB: return &b;
    case SkillHitWho::kPlayer: return stage ? stage->Player() : nullptr;
  }
  return nullptr;
}

void HitPlay::Aim(LaunchedEffect effect, const SkillEffectActor& at) const {
  if (stage && effect) stage->Aim(effect, at.Position());
}

void HitPlay::AimById(LaunchedEffect effect, const SkillEffectActor& at) const {
  if (stage && effect) stage->Aim(effect, EffectPlace{0.0f, static_cast<float>(at.ObjectId()), 0.0f});
}

void HitPlay::SetValue(LaunchedEffect effect, int32_t value) const {
  if (stage && effect) stage->SetValue(effect, value);
}

void HitPlay::Quake() const {
  if (CMode* mode = GetContextHooks().gameMode()) mode->HandleMessage(kReqCameraShake, 0, 0, 0, 0);
}

ClassEffect HitPlay::Create(const SkillEffectActor& master, int32_t kind, int32_t positionSource,
                            int32_t parameter) const {
  if (!stage) return nullptr;
  return stage->CreateClassEffect(master.ObjectId(), kind, master.Position(), positionSource, parameter);
}

bool HitPlay::HasClass(const SkillEffectActor& master, int32_t kind) const {
  return stage && stage->HasClassEffect(master.ObjectId(), kind);
}

float HitPlay::SectorAngle() const {
  float angle = a.Facing() + (stage ? stage->CameraAngle() : 0.0f);
  if (angle >= 360.0f) angle -= 360.0f;
  return angle;
}

namespace {

// A launch and its modifiers; false when it made nothing.
bool RunLaunch(const HitPlay& play, const SkillHitAction& action) {
  SkillEffectActor* on = play.Who(action.who);
  LaunchedEffect effect = on ? play.Launch(*on, action.effectId) : nullptr;
  bool needsEffect = false;
  for (const SkillHitModifier& mod : action.mods) needsEffect |= mod.kind != SkillHitMod::kNone;
  if (!effect) return !needsEffect;
  for (const SkillHitModifier& mod : action.mods) {
    SkillEffectActor* at = play.Who(mod.who);
    switch (mod.kind) {
      case SkillHitMod::kNone: break;
      case SkillHitMod::kAim:
        if (at) play.Aim(effect, *at);
        break;
      case SkillHitMod::kAimById:
        if (at) play.AimById(effect, *at);
        break;
      case SkillHitMod::kLevel: play.SetValue(effect, play.level); break;
      case SkillHitMod::kValue: play.SetValue(effect, mod.value); break;
    }
  }
  return true;
}

}  // namespace

void RunHitActions(const HitPlay& play, std::span<const SkillHitAction> actions, bool goesOn) {
  for (const SkillHitAction& action : actions) {
    switch (action.op) {
      case SkillHitOp::kLaunch:
        // Only a launch whose effect takes a message is checked: without it the row ends.
        if (!RunLaunch(play, action) && !goesOn) return;
        break;
      case SkillHitOp::kObject:
        if (play.stage) play.stage->LaunchOnObject(action.effectId, play.a, play.b);
        break;
      case SkillHitOp::kLauncher:
        if (SkillEffectActor* at = play.Who(action.who); at && play.stage) {
          play.stage->StartLauncher(at->Position(), action.effectId, action.frames);
        }
        break;
      case SkillHitOp::kQuake: play.Quake(); break;
      case SkillHitOp::kWave: PlaySkillWave(action.wave); break;
    }
  }
}

bool PlaySkillCasterEffects(CClientContext& context, int32_t skillId, int32_t, SkillEffectActor* caster,
                            SkillEffectActor* target) {
  CLuaBridge* bridge = context.m_luaBridge.get();
  if (!ScriptDescribes(bridge, skillId)) return false;
  PlayNamedWave(bridge, "GetEffectWaveFileName", skillId);
  int32_t count = 0;
  if (!AskCount(bridge, "GetEffectNum", skillId, count)) return false;
  SkillEffectStage* stage = CurrentStage();
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t effectId = AskEffectId(bridge, "GetEffectID", skillId, i);
    if (effectId == -1) continue;
    if (stage && stage->IsClassKind(effectId)) {
      if (!caster) continue;
      const int32_t source = target && target->ObjectId() != caster->ObjectId() ? target->ObjectId() : 0;
      stage->CreateClassEffect(caster->ObjectId(), effectId, caster->Position(), source, -1);
      continue;
    }
    if (!caster) continue;
    LaunchedEffect effect = caster->Launch(effectId);
    if (!effect) continue;
    bool onTarget = false;
    if (CallLuaFunction(bridge, "IsOnTarget", "d>b", skillId, &onTarget) && onTarget && target && stage) {
      stage->Aim(effect, target->Position());
    }
  }
  return true;
}

bool PlaySkillTargetEffects(CClientContext& context, int32_t skillId, int32_t, SkillEffectActor*,
                            SkillEffectActor* actorB) {
  CLuaBridge* bridge = context.m_luaBridge.get();
  if (!ScriptDescribes(bridge, skillId)) return false;
  PlayNamedWave(bridge, "GetTargetEffectWaveFileName", skillId);
  int32_t count = 0;
  if (!AskCount(bridge, "GetTargetEffectNum", skillId, count) || count <= 0) return true;
  SkillEffectStage* stage = CurrentStage();
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t effectId = AskEffectId(bridge, "GetTargetEffectID", skillId, i);
    if (effectId == -1 || !actorB) continue;
    if (stage && stage->IsClassKind(effectId)) {
      stage->CreateClassEffect(actorB->ObjectId(), effectId, actorB->Position(), 0, -1);
    } else {
      actorB->Launch(effectId);
    }
  }
  return true;
}

bool PlaySkillGroundEffects(CClientContext& context, int32_t skillId, float x, float y, float z) {
  CLuaBridge* bridge = context.m_luaBridge.get();
  if (!ScriptDescribes(bridge, skillId)) return false;
  PlayNamedWave(bridge, "GetEffectWaveFileName", skillId);
  int32_t count = 0;
  if (!AskCount(bridge, "GetGroundEffectNum", skillId, count)) return true;
  SkillEffectStage* stage = CurrentStage();
  if (!stage) return true;
  const EffectPlace at{x, y, z};
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t effectId = AskEffectId(bridge, "GetGroundEffectID", skillId, i);
    if (effectId == -1) continue;
    if (stage->IsClassKind(effectId)) {
      stage->CreateClassEffect(0, effectId, at, 0, -1);
    } else if (effectId >= 0 && effectId < kScriptedEffectIdCount) {
      // Only the scripted effects have a duration to run the launcher for; any other id is refused.
      stage->StartLauncher(at, effectId, stage->EffectDuration(effectId) + kLauncherExtraFrames);
    }
  }
  return true;
}

bool PlaySkillHitEffects(CClientContext& context, int32_t skillId, int32_t level, SkillEffectActor* actorA,
                         SkillEffectActor* actorB) {
  if (!actorA || !actorB) return false;
  if (PlaySkillTargetEffects(context, skillId, level, actorA, actorB)) return true;
  const SkillHitRow* row = FindSkillHitRow(skillId);
  if (!row) return false;
  const HitPlay play{*actorA, *actorB, level, context.m_isMinEffect == 1, CurrentStage()};
  if (row->told) {
    if (ToldHitRow told = FindToldHitRow(skillId)) told(play, skillId);
    return false;
  }
  RunHitActions(play, std::span(kSkillHitActions + row->firstAction, static_cast<size_t>(row->actionCount)),
                row->goesOn);
  return false;
}
