// 200 live scripted effects of the later builder tables (the thunder marker 348, the light fans of
// 386 as its twelve calls, the quake 522, the thunder sparkles 310 as its twenty calls and the
// afterimage 617, 40 each), their launch frame and 100 updates, each builder found as the effect's
// step finds it (the id's row, its builder by index), against a plain switch over the same ids
// calling the same builders with the same arguments into the same world. Target: at most 1.3 times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/pc.h"
#include "bench_target.h"
#include "core/syslib/random.h"
#include "effects/scripted/builderargs.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/world.h"

namespace {

constexpr int kEach = 40;
constexpr int kUpdates = 100;
constexpr double kMostOverPlain = 1.3;
constexpr int32_t kIds[] = {348, 386, 522, 310, 617};
constexpr int32_t kFanCalls = 12;
constexpr int32_t kSparkleCalls = 20;

using Clock = std::chrono::steady_clock;

BuilderArgs FanArgs(int32_t blade) {
  BuilderArgs args;
  args.count = 3;
  args.arg[0] = {BuilderArgKind::kTexture, 0, 0.0f, "effect\\alpha_center.tga"};
  args.arg[1] = {BuilderArgKind::kFloat, blade, static_cast<float>(blade), nullptr};
  args.arg[2] = {BuilderArgKind::kInt, 3, 3.0f, nullptr};
  return args;
}

// One update of the effect as its step runs it: the id's row, its builder by index.
bool TableUpdate(CKesEffect& effect) {
  const int32_t id = effect.GetEffectId();
  if (id == 386) {
    for (int32_t blade = 0; blade < kFanCalls; ++blade) CallBuilder(effect, "ScriptForId366", FanArgs(blade));
    return true;
  }
  const EffectIdRow* row = FindEffectIdRow(id);
  if (!row) return true;
  const ScriptBuilder builder = RegisteredScriptBuilders().Find(row->builder);
  if (!builder) return true;
  const int32_t calls = id == 310 ? kSparkleCalls : 1;
  for (int32_t call = 0; call < calls; ++call) builder(effect, row->args);
  return true;
}

// The plain form: the builders taken once, a switch over the ids.
struct PlainBuilders {
  ScriptBuilder marker = RegisteredScriptBuilders().Find(FindScriptBuilderIndex("ScriptForId348"));
  ScriptBuilder fan = RegisteredScriptBuilders().Find(FindScriptBuilderIndex("ScriptForId366"));
  ScriptBuilder quake = RegisteredScriptBuilders().Find(FindScriptBuilderIndex("ScriptForId522"));
  ScriptBuilder sparkle = RegisteredScriptBuilders().Find(FindScriptBuilderIndex("ScriptForId310"));
  ScriptBuilder afterimage = RegisteredScriptBuilders().Find(FindScriptBuilderIndex("ScriptForId617"));
  BuilderArgs markerArgs = FindEffectIdRow(348)->args;
  BuilderArgs none;
  BuilderArgs fans[kFanCalls];
  PlainBuilders() {
    for (int32_t blade = 0; blade < kFanCalls; ++blade) fans[blade] = FanArgs(blade);
  }
  bool Ready() const { return marker && fan && quake && sparkle && afterimage; }
  void Update(CKesEffect& effect) const {
    switch (effect.GetEffectId()) {
      case 348: marker(effect, markerArgs); break;
      case 386:
        for (const BuilderArgs& args : fans) fan(effect, args);
        break;
      case 522: quake(effect, none); break;
      case 310:
        for (int32_t call = 0; call < kSparkleCalls; ++call) sparkle(effect, none);
        break;
      case 617: afterimage(effect, none); break;
      default: break;
    }
  }
};

// The effects launched on a master of their own, their updates run by `update`, and the world
// emptied (the master with it).
template <class Update>
double RunEffects(CWorld& world, Update&& update) {
  SRand(5);
  auto* owner = new CPc();
  owner->m_gid = 110001;
  owner->m_pos = {0, 0, 80};
  world.m_objectList.push_back(owner);
  CPc& master = *owner;
  std::vector<CKesEffect*> effects;
  for (const int32_t id : kIds) {
    for (int i = 0; i < kEach; ++i) {
      CKesEffect* effect = master.LaunchEffect(id, {}, 0);
      if (!effect) continue;
      effect->SetDuration(1 << 20);
      effects.push_back(effect);
    }
  }
  const auto t0 = Clock::now();
  for (int frame = 0; frame <= kUpdates; ++frame) {
    for (CKesEffect* effect : effects) {
      effect->m_frame = frame;
      update(*effect);
    }
  }
  const double seconds = Seconds(Clock::now() - t0);
  world.ClearObjects();
  return seconds;
}

void BM_LaterFrameScripts(benchmark::State& state) {
  BuildTrigTables();
  CWorld world;
  const auto savedWorld = ActorHooks.world;
  ActorHooks.world = [&world] { return &world; };
  {
    const PlainBuilders plain;
    if (!plain.Ready()) state.SkipWithError("a builder of the tables is not registered");
    TimeAgainstFloor(
        state, [&] { return RunEffects(world, TableUpdate); },
        [&] { return RunEffects(world, [&plain](CKesEffect& effect) { plain.Update(effect); }); }, kMostOverPlain);
  }
  BuilderCalls().Reset();
  ActorHooks.world = savedWorld;
}
BENCHMARK(BM_LaterFrameScripts)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The last tables: 200 live effects of the endless disc 321, the glows of 411 as their 46 calls,
// the falling pictures 573 as their 80 calls, the waterfall 349 with its 40 sprays and the petals
// 163, 40 each, their launch frame and 100 updates, each call finding its builder by name as the
// cue rows' calls do, against a plain switch calling the builders taken once. At most 1.3 times.
constexpr int32_t kLastIds[] = {321, 411, 573, 349, 163};
constexpr int32_t kGlowCalls = 30, kHopCalls = 16, kPictureCalls = 80, kSprayCalls = 40;

BuilderArgs LastArgs(std::initializer_list<BuilderArg> list) {
  BuilderArgs args;
  for (const BuilderArg& arg : list) args.arg[args.count++] = arg;
  return args;
}
BuilderArg Tex(const char* name) { return {BuilderArgKind::kTexture, 0, 0.0f, name}; }
BuilderArg Int(int32_t value) { return {BuilderArgKind::kInt, value, static_cast<float>(value), nullptr}; }

struct LastCalls {
  BuilderArgs disc = LastArgs({Tex("effect\\ring_blue.tga"), Int(0)});
  BuilderArgs glow = LastArgs({Tex("effect\\whitelight.tga"), Int(0)});
  BuilderArgs hops[kHopCalls];
  BuilderArgs picture = LastArgs({Int(0)});
  BuilderArgs fall = LastArgs({Tex(""), Int(0), Int(0), Int(0)});
  BuilderArgs spray = LastArgs({Int(0), Int(0)});
  BuilderArgs none;
  LastCalls() {
    for (int32_t i = 0; i < kHopCalls; ++i) {
      hops[i] = LastArgs({Tex("effect\\peong1.tga"), Int(90 * (i / 4)), Int(0)});
    }
  }
};

bool LastTableUpdate(CKesEffect& effect, const LastCalls& c) {
  switch (effect.GetEffectId()) {
    case 321: return CallBuilder(effect, "ScriptForId321", c.disc);
    case 411:
      effect.CallBuilderTimes(kGlowCalls, "ScriptForId411B", c.glow);
      for (const BuilderArgs& hop : c.hops) CallBuilder(effect, "ScriptForId411", hop);
      return true;
    case 573: return effect.CallBuilderTimes(kPictureCalls, "ScriptForId573", c.picture);
    case 349:
      CallBuilder(effect, "ScriptForId349", c.fall);
      return effect.CallBuilderTimes(kSprayCalls, "ScriptForId349B", c.spray);
    case 163: return CallBuilder(effect, "ScriptForId163", c.none);
    default: return true;
  }
}

ScriptBuilder Named(const char* name) { return RegisteredScriptBuilders().Find(FindScriptBuilderIndex(name)); }

struct LastPlain {
  ScriptBuilder disc = Named("ScriptForId321"), glow = Named("ScriptForId411B"), hop = Named("ScriptForId411");
  ScriptBuilder picture = Named("ScriptForId573"), fall = Named("ScriptForId349"), spray = Named("ScriptForId349B");
  ScriptBuilder petals = Named("ScriptForId163");
  bool Ready() const { return disc && glow && hop && picture && fall && spray && petals; }
  void Update(CKesEffect& effect, const LastCalls& c) const {
    switch (effect.GetEffectId()) {
      case 321: disc(effect, c.disc); break;
      case 411:
        for (int32_t i = 0; i < kGlowCalls; ++i) glow(effect, c.glow);
        for (const BuilderArgs& args : c.hops) hop(effect, args);
        break;
      case 573:
        for (int32_t i = 0; i < kPictureCalls; ++i) picture(effect, c.picture);
        break;
      case 349:
        fall(effect, c.fall);
        for (int32_t i = 0; i < kSprayCalls; ++i) spray(effect, c.spray);
        break;
      case 163: petals(effect, c.none); break;
      default: break;
    }
  }
};

template <class Update>
double RunLastEffects(CWorld& world, Update&& update) {
  SRand(5);
  auto* owner = new CPc();
  owner->m_gid = 110002;
  owner->m_pos = {0, 0, 80};
  world.m_objectList.push_back(owner);
  std::vector<CKesEffect*> effects;
  for (const int32_t id : kLastIds) {
    for (int i = 0; i < kEach; ++i) {
      CKesEffect* effect = owner->LaunchEffect(id, {}, 0);
      if (!effect) continue;
      effect->SetDuration(1 << 20);
      effects.push_back(effect);
    }
  }
  const auto t0 = Clock::now();
  for (int frame = 0; frame <= kUpdates; ++frame) {
    for (CKesEffect* effect : effects) {
      effect->m_frame = frame;
      update(*effect);
    }
  }
  const double seconds = Seconds(Clock::now() - t0);
  world.ClearObjects();
  return seconds;
}

void BM_LastFrameScripts(benchmark::State& state) {
  BuildTrigTables();
  CWorld world;
  const auto savedWorld = ActorHooks.world;
  ActorHooks.world = [&world] { return &world; };
  {
    const LastCalls calls;
    const LastPlain plain;
    if (!plain.Ready()) state.SkipWithError("a builder of the last tables is not registered");
    TimeAgainstFloor(
        state, [&] { return RunLastEffects(world, [&calls](CKesEffect& e) { LastTableUpdate(e, calls); }); },
        [&] { return RunLastEffects(world, [&](CKesEffect& e) { plain.Update(e, calls); }); }, kMostOverPlain);
  }
  BuilderCalls().Reset();
  ActorHooks.world = savedWorld;
}
BENCHMARK(BM_LastFrameScripts)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
