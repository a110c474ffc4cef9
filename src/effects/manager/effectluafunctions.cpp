#include "effects/manager/effectluafunctions.h"

#include <algorithm>
#include <cmath>
#include <lua.hpp>
#include <string>

#include "core/file/confinedname.h"
#include "core/lua/luabridge.h"
#include "core/lua/luafunctions.h"
#include "effects/classes/animatedemittereffect.h"
#include "effects/classes/emittereffect.h"
#include "effects/classes/evilspaweffect.h"
#include "effects/classes/groundfigures.h"
#include "effects/manager/effectmgr.h"
#include "effects/manager/effecttool.h"
#include "platform/log.h"

namespace {

constexpr int32_t kToolReinit = 0;
constexpr int32_t kMostColour = 255;
constexpr int32_t kToolDepthFlag = 43;

enum EmitterSetting : int32_t {
  kSetSpeedMin = 1,
  kSetSpeedMax = 2,
  kSetAcceleration = 3,
  kSetPosition = 4,
  kSetSpread = 5,
  kSetColour = 6,
  kSetRate = 7,
  kSetSize = 8,
  kSetLife = 9,
  kSetTexture = 10,
  kSetSpeedScale = 11,
  kSetSrcBlend = 12,
  kSetDestBlend = 13,
  kSetParticleCount = 14,
};

enum PawSetting : int32_t { kSetPawSize = 8, kSetPawPeriod = 11, kSetPawOffset = 44 };

enum ToolValueId : int32_t { kToolFirstFloat = 16, kToolFirstInt = 17, kToolTruncatedFloat = 18, kToolLast = 42 };

// A number argument that is finite: a NaN index would read as 0, the first effect.
double ToolNumber(lua_State* state, int at) {
  const double n = luaL_checknumber(state, at);
  if (!std::isfinite(n)) luaL_argerror(state, at, "finite number expected");
  return n;
}

int32_t ToolInt(lua_State* state, int at) { return LuaNumberToInt32(ToolNumber(state, at)); }
float ToolFloat(lua_State* state, int at) { return static_cast<float>(ToolNumber(state, at)); }

CVec3 ToolVector(lua_State* state, int at) {
  return {ToolFloat(state, at), ToolFloat(state, at + 1), ToolFloat(state, at + 2)};
}

// The effect the setter names, counted for the trace; null (no change) outside the map's readers.
CEffect* ToolEffect(int32_t kind, int32_t index, const char* setter) {
  EffectToolState& tool = EffectToolNow();
  if (!tool.readersRunning) {
    plat::LogWarning("effect tool: %s called outside the map's readers, nothing changes", setter);
    return nullptr;
  }
  const CEffectMgr* effects = InstanceCEffectMgr();
  CEffect* effect = effects ? effects->FindByKind(kind, static_cast<unsigned>(index)) : nullptr;
  ++(effect ? tool.settings : tool.withoutEffect);
  return effect;
}

void SetEmitterSetting(lua_State* state, CEmitterEffect& emitter, int32_t id) {
  constexpr int kFirst = 3;
  switch (id) {
    case kToolReinit: emitter.ReinitParticles(); return;
    case kSetSpeedMin: emitter.m_speedMin = ToolVector(state, kFirst); break;
    case kSetSpeedMax: emitter.m_speedMax = ToolVector(state, kFirst); break;
    case kSetAcceleration: emitter.m_acceleration = ToolVector(state, kFirst); break;
    case kSetPosition: emitter.SetPosition(ToolVector(state, kFirst)); return;
    case kSetSpread: emitter.m_spread = ToolVector(state, kFirst); break;
    case kSetColour: {
      const auto colour = [&](int at) { return std::min(ToolInt(state, at), kMostColour); };
      emitter.m_red = colour(kFirst);
      emitter.m_green = colour(kFirst + 1);
      emitter.m_blue = colour(kFirst + 2);
      emitter.m_alphaSetting = colour(kFirst + 3);
      return;
    }
    case kSetRate:
      emitter.m_rateMin = ToolFloat(state, kFirst);
      emitter.m_rateMax = ToolFloat(state, kFirst + 1);
      break;
    case kSetSize:
      emitter.m_sizeMin = ToolFloat(state, kFirst);
      emitter.m_sizeMax = ToolFloat(state, kFirst + 1);
      break;
    case kSetLife:
      emitter.m_lifeMin = ToolFloat(state, kFirst);
      emitter.m_lifeMax = ToolFloat(state, kFirst + 1);
      break;
    case kSetTexture: {
      const char* name = luaL_checkstring(state, kFirst);
      if (!IsConfinedName(name)) luaL_argerror(state, kFirst, "a texture name inside the data folder expected");
      emitter.m_textureName = name;
      return;
    }
    case kSetSpeedScale: emitter.SetSpeedScale(ToolFloat(state, kFirst)); return;
    case kSetSrcBlend: emitter.m_srcBlendSetting = ToolInt(state, kFirst); return;
    case kSetDestBlend: emitter.m_destBlendSetting = ToolInt(state, kFirst); return;
    case kSetParticleCount: emitter.SetParticleCount(ToolInt(state, kFirst)); return;
    case kToolDepthFlag: emitter.m_depthTest = ToolInt(state, kFirst) != 0; return;
    default: return;
  }
  // Speeds, rates, sizes and lives no fountain can run on read their defaults.
  emitter.CheckSettings();
}

int SetEmitterOfKind(lua_State* state, int32_t kind, const char* setter) {
  const int32_t index = ToolInt(state, 1);
  auto* emitter = dynamic_cast<CEmitterEffect*>(ToolEffect(kind, index, setter));
  if (!emitter) return 0;
  SetEmitterSetting(state, *emitter, ToolInt(state, 2));
  return 0;
}

// The base tool values by id, as each id stores them.
void SetToolValue(CEffect& effect, int32_t id, double value) {
  if (id == kToolFirstFloat || id == kToolLast) {
    effect.SetToolFloat(id, static_cast<float>(value));
  } else if (id == kToolTruncatedFloat || (id > kToolTruncatedFloat + 2 && id < kToolLast)) {
    effect.SetToolFloat(id, static_cast<float>(LuaNumberToInt32(value)));
  } else if (id >= kToolFirstInt && id < kToolLast) {
    effect.SetToolInt(id, LuaNumberToInt32(value));
  }
}

int ApplyToolValue(lua_State* state, CEffect* effect, int32_t id, int valueAt) {
  if (!effect) return 0;
  if (id == kToolReinit) {
    effect->ReinitParticles();
  } else if (CEffect::ToolSlotForId(id) >= 0) {
    SetToolValue(*effect, id, ToolNumber(state, valueAt));
  }
  return 0;
}

}  // namespace

int SetEmitterInfo(lua_State* state) { return SetEmitterOfKind(state, CEmitterEffect::kKind, "SetEmitterInfo"); }

int SetAnimatedEmitterInfo(lua_State* state) {
  return SetEmitterOfKind(state, CAnimatedEmitterEffect::kAnimatedKind, "SetAnimatedEmitterInfo");
}

int SetEvilsPawInfo(lua_State* state) {
  const int32_t index = ToolInt(state, 1);
  const int32_t id = ToolInt(state, 2);
  auto* paw = dynamic_cast<CEvilsPawEffect*>(ToolEffect(CEvilsPawEffect::kKind, index, "SetEvilsPawInfo"));
  if (!paw) return 0;
  constexpr int kValueAt = 3;
  switch (id) {
    case kToolReinit: paw->ReinitParticles(); break;
    case kSetPawSize: paw->m_size = TruncToInt32(ToolFloat(state, kValueAt)); break;
    case kSetPawPeriod: paw->m_framePeriod = TruncToInt32(ToolFloat(state, kValueAt)); break;
    case kSetPawOffset: paw->m_offset = ToolVector(state, kValueAt); break;
    default: break;
  }
  return 0;
}

int SetMagicFloorInfo(lua_State* state) {
  const int32_t index = ToolInt(state, 1);
  const int32_t id = ToolInt(state, 2);
  return ApplyToolValue(state, ToolEffect(CMagicFloorEffect::kKind, index, "SetMagicFloorInfo"), id, 3);
}

int SetOtherEffectInfo(lua_State* state) {
  const int32_t kind = ToolInt(state, 1);
  const int32_t index = ToolInt(state, 2);
  CEffect* effect = ToolEffect(kind, index, "SetOtherEffectInfo");
  if (!effect) return 0;
  return ApplyToolValue(state, effect, ToolInt(state, 3), 4);
}

namespace {

const ScriptFunctionRegistrar kFunctions({
    {"SetEmitterInfo", SetEmitterInfo},
    {"SetMagicFloorInfo", SetMagicFloorInfo},
    {"SetEvilsPawInfo", SetEvilsPawInfo},
    {"SetOtherEffectInfo", SetOtherEffectInfo},
    {"SetAnimatedEmitterInfo", SetAnimatedEmitterInfo},
});

}  // namespace
