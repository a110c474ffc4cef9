// The weather's snowfall on the local player (two flakes an update, each living 320 ticks: about
// 640 live) and 50 hit bursts a second on a struck character (each a lens ring and four
// splinters of three trail segments), for 600 ticks, each tick stepped and drawn through the
// world's object list, against the floor of that work done plainly: the same flakes, splinters
// and rings kept in plain arrays, moved with the same arithmetic, their sprite quads placed,
// clipped and filed as upright billboards and the rings' triangles projected (ProjectVertex) and
// filed (AddVertexBatch). Target: at most 1.5 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/actdraw.h"
#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "actors/renderobject.h"
#include "actors/uprightbillboard.h"
#include "bench_target.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "recording_setup.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"
#include "support/temp_dir.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int kTicks = 600;
constexpr int kWarmTicks = 320;  // the snow's first flakes reach the end of their life
constexpr int kBurstsPerSecond = 50, kTicksPerSecond = 60;
constexpr double kMostOverBare = 1.5;
constexpr int32_t kSnowId = 162, kHitId = 0;
constexpr int kMotions = 4;
constexpr int kTrail = 3;
constexpr uint32_t kSpriteFlags = 1;  // a primitive's own render flags
constexpr float kSpriteDepthFactor = 0.16f, kSpriteRhwLift = 0.0001f;

using Clock = std::chrono::steady_clock;

// "이팩트\ef_snow" and "이팩트\particle1".
constexpr const char* kSnowName = "\xc0\xcc\xc6\xd1\xc6\xae\\ef_snow";
constexpr const char* kSplinterName = "\xc0\xcc\xc6\xd1\xc6\xae\\particle1";

void WriteSprite(const std::string& root, const std::string& name) {
  kestest::SprFrameDesc frame;
  frame.width = frame.height = 8;
  frame.indices.assign(64, 1);
  kestest::WriteDataFile(root, CResourceCache::MakeFullPath(name + ".spr", "sprite\\"),
                         kestest::WriteSpr(0x101, {frame}, {}, {{0, 0, 0}, {240, 240, 255}}));
  kestest::ActFileDesc act;
  act.actions.resize(1);
  for (int m = 0; m < kMotions; ++m) {
    kestest::ActMotionDesc motion;
    motion.layers.push_back({-4, -4, 0, 0});
    act.actions[0].push_back(motion);
  }
  kestest::WriteDataFile(root, CResourceCache::MakeFullPath(name + ".act", "sprite\\"), kestest::WriteAct(act));
}

int BurstsDue(int tick) {
  return (tick + 1) * kBurstsPerSecond / kTicksPerSecond - tick * kBurstsPerSecond / kTicksPerSecond;
}

int32_t R(int32_t n) { return n > 0 ? Rand() % n : 0; }

// --- the floor: plain arrays ---

struct BareSprite {
  bool coin = false, follows = false;
  CVec3 origin, relPos, offset, axis;  // axis: the velocity of speed 1
  float speed = 0, speedAccel = 0, vSpeed = 0, vAccel = 0;
  float scale = 0, scaleSpeed = 0, alpha = 0, alphaSpeed = 0;
  int32_t frame = 0, duration = 0, fadeOut = 0, motion = 0, trail = 1;
  CVec3 trailPos[kTrail];
  float trailScale[kTrail] = {}, trailAlpha[kTrail] = {};
};

struct BareRing {
  CVec3 relPos, offset;
  float angle = 0, tilt = 0, speed = 0, speedAccel = 0;
  float top = 0, bottom = 0, height = 0, alpha = 0, alphaSpeed = 0;
  int32_t frame = 0, duration = 0, fadeOut = 0;
};

struct BareBurst {
  int32_t frame = 0;
};

CVec3 Turned(float yaw, float tilt, const CVec3& v) {
  CMatrix m;
  m.MakeYRotation(kessteps::Radians(yaw));
  m.RotateX(kessteps::Radians(tilt));
  return m.Rotate(v);
}

struct BareWorld {
  std::vector<BareSprite> sprites;
  std::vector<BareRing> rings;
  std::vector<BareBurst> bursts;
  std::vector<VertexBatchTriangle> records = std::vector<VertexBatchTriangle>(4096);
  size_t used = 0;

  void LaunchFlake(const CVec3& player) {
    BareSprite s;
    const float yaw = static_cast<float>(R(360));
    const float z = static_cast<float>(R(300) - 300);
    s.origin = player;
    s.relPos = Turned(yaw, 0, {0, -100, z});
    s.axis = Turned(0, 90, {0, 0, 1});
    s.duration = 320;
    s.speed = -0.5f;
    s.scale = static_cast<float>(R(15) + 25) / 50;
    s.alphaSpeed = 25.4f;
    s.fadeOut = 320 - 64;
    sprites.push_back(s);
  }
  void LaunchBurst(const CVec3& master) {
    bursts.push_back({});
    BareRing ring;
    ring.duration = 10;
    ring.tilt = -90;
    ring.relPos = {0, -10, 0};
    ring.speed = 0.7f;
    ring.speedAccel = -0.5f * 0.7f / 10;
    ring.top = 10;
    ring.bottom = 5;
    ring.height = 3.5f;
    ring.fadeOut = 5;
    rings.push_back(ring);
    for (int k = 0; k < 4; ++k) {
      BareSprite s;
      s.coin = k >= 2;
      s.follows = true;
      const float yaw = static_cast<float>(R(80) + (s.coin ? 140 : -40));
      const float tilt = static_cast<float>(R(100) - 50);
      const float reach = static_cast<float>(R(4) + 4);
      s.relPos = Turned(yaw, tilt, {0, 0, reach}) + CVec3{0, -10, 0};
      s.axis = s.coin ? Turned(yaw, 0, {0, 0, 1}) : Turned(yaw, tilt, {0, 0, 1});
      s.origin = master;
      s.duration = R(24) + 6;
      const float life = static_cast<float>(s.duration);
      s.speed = static_cast<float>(R(90) + 60) / 100;
      s.speedAccel = -0.5f * s.speed / life;
      if (s.coin) {
        s.vSpeed = -static_cast<float>(R(90) + 30) / 100;
        s.vAccel = -2.0f * s.vSpeed / life;
      }
      s.scale = static_cast<float>(R(100) + 60) / 100;
      s.alpha = 254;
      s.trail = kTrail;
      s.fadeOut = 0;
      sprites.push_back(s);
    }
  }
  static float Fade(float alpha, float& speed, int32_t frame, int32_t fadeOut, int32_t duration) {
    if (frame == fadeOut) speed = -(duration - frame != 0 ? alpha / static_cast<float>(duration - frame) : 0.0f);
    return std::min(254.0f, std::max(0.0f, alpha + speed));
  }
  // False when the sprite's life ended.
  static bool Step(BareSprite& s, const CVec3& master) {
    if (s.follows) s.origin = master + s.relPos;
    if (s.coin) {
      s.vSpeed += s.vAccel;
      s.speed = std::max(0.0f, s.speed + s.speedAccel);
      s.offset.x += s.axis.x * s.speed;
      s.offset.z += s.axis.z * s.speed;
      s.offset.y += s.vSpeed;
    } else {
      s.speed += s.speedAccel;
      s.offset = s.offset + s.axis * s.speed;
    }
    s.scale += s.scaleSpeed;
    const CVec3 pos = s.origin + (s.follows ? CVec3{} : s.relPos) + s.offset;
    if (s.coin && s.vSpeed > 0 && pos.y > kessteps::GroundHeight(pos.x, pos.z)) s.vSpeed /= -1.5f;
    s.alpha = Fade(s.alpha, s.alphaSpeed, s.frame, s.fadeOut, s.duration);
    for (int i = s.trail - 1; i >= 1; --i) {
      s.trailPos[i] = s.trailPos[i - 1];
      s.trailAlpha[i] = s.alpha - s.alpha / static_cast<float>(s.trail) * static_cast<float>(i);
      s.trailScale[i] = s.scale - s.scale / static_cast<float>(s.trail) * static_cast<float>(i) * 0.5f;
    }
    s.trailPos[0] = pos;
    s.trailAlpha[0] = s.alpha;
    s.trailScale[0] = s.scale;
    if (s.frame % 4 == 0) s.motion = (s.motion + 1) % kMotions;
    return s.frame++ < s.duration;
  }
  static bool Step(BareRing& r) {
    r.speed += r.speedAccel;
    CMatrix m;
    m.MakeXRotation(kessteps::Radians(r.tilt));
    m.RotateY(kessteps::Radians(r.angle));
    r.offset = r.offset + m.Rotate({0, -r.speed, 0});
    r.alpha = Fade(r.alpha, r.alphaSpeed, r.frame, r.fadeOut, r.duration);
    return r.frame++ < r.duration;
  }
  template <class T, class StepOne>
  static void StepAll(std::vector<T>& list, StepOne step) {
    for (size_t i = 0; i < list.size();) {
      if (step(list[i])) {
        ++i;
      } else {
        list[i] = list.back();
        list.pop_back();
      }
    }
  }

  void DrawSprite(const BareSprite& s, const CMatrix& view, CFrameRenderer& r, const CRenderObject& object,
                  const CActDrawRecord& record, const uint32_t* palette) const {
    for (int i = 0; i < s.trail; ++i) {
      const CVec3& p = s.trailPos[i];
      const float depth = p.x * view.m02 + p.y * view.m12 + p.z * view.m22 + view.tz;
      float sx = 0, sy = 0, rhw = 0;
      r.ProjectPoint(p, view, sx, sy, rhw);
      const float k = s.trailScale[i] * r.ScaleByScreen(rhw);
      if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(k) || !std::isfinite(depth)) continue;
      LayerQuad q;
      q.top = -4 * k + sy;
      q.bottom = 4 * k + sy;
      q.left = -4 * k + sx;
      q.right = 4 * k + sx;
      if (q.top >= static_cast<float>(r.GetHeight()) || q.bottom <= 0 || q.left >= static_cast<float>(r.GetWidth()) ||
          q.right <= 0) {
        continue;
      }
      q.topRhw = 1.0f / ((q.top - sy) * kSpriteDepthFactor + depth) + kSpriteRhwLift;
      q.bottomRhw = 1.0f / ((q.bottom - sy) * kSpriteDepthFactor + depth) + kSpriteRhwLift;
      q.color = PackPrimArgb(static_cast<int32_t>(s.trailAlpha[i]), 255, 255, 255);
      UprightBillboard billboard;
      MakeUprightBillboard(q, record, palette, kSpriteFlags, billboard);
      FileUprightBillboard(object, billboard, kSpriteFlags);
    }
  }
  void DrawRing(const BareRing& ring, const CVec3& master, const CMatrix& view, CFrameRenderer& r) {
    CMatrix m;
    m.MakeXRotation(kessteps::Radians(ring.tilt));
    m.RotateY(kessteps::Radians(ring.angle));
    const CVec3 pos = master + ring.relPos + ring.offset;
    const auto place = [&](float radius, float y, int32_t t) {
      return m.Transform({radius * GetCosByDegree(t % 360), y, radius * GetSinByDegree(t % 360)}) + pos;
    };
    const uint32_t argb = PackPrimArgb(static_cast<int32_t>(ring.alpha), 255, 255, 255);
    for (int32_t t = 0; t <= 360 - 36; t += 36) {
      const CVec3 b0 = place(ring.bottom, 0, t), b1 = place(ring.bottom, 0, t + 36);
      const CVec3 t0 = place(ring.top, -ring.height, t), t1 = place(ring.top, -ring.height, t + 36);
      const CVec3* tris[2][3] = {{&b0, &b1, &t0}, {&t1, &t0, &b1}};
      for (const auto& tri : tris) {
        VertexBatchTriangle& rec = records[used++ % records.size()];
        rec.srcBlend = 5;
        rec.destBlend = 2;
        for (int k = 0; k < 3; ++k) {
          rec.vertices[k] = ScreenVertex{0, 0, 0, 0, argb, 0xFF000000u, 0, 0};
          r.ProjectVertex(*tri[k], view, rec.vertices[k]);
        }
        r.AddVertexBatch(&rec, 1);
      }
    }
  }
};

void BM_SnowfallAndHitBursts(benchmark::State& state) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  WriteSprite(dir.Path(), kSnowName);
  WriteSprite(dir.Path(), kSplinterName);
  BuildTrigTables();
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  CView camera;
  const auto savedView = ActorHooks.view;
  const auto savedWorld = ActorHooks.world;
  ActorHooks.view = [&camera] { return &camera; };
  {
    // The player and the struck character stand outside the object list, so that only the effects
    // step; they outlive the world, whose effects tell them when they end.
    auto player = std::make_unique<CPlayer>();
    player->m_pos = {0, 0, 400};
    auto struck = std::make_unique<CPc>();
    struck->m_pos = {0, 0, 200};
    CWorld world;
    ActorHooks.world = [&world] { return &world; };
    world.m_player = player.get();
    WorldState.g_logicTickCount = 1;
    SRand(3);
    // Without the game's options an effect draws only when forced to, as in the other benchmarks.
    const auto launch = [](CPc& on, int32_t id) {
      CKesEffect* effect = on.LaunchEffect(id, {}, 0);
      if (effect) effect->m_forceRender = true;
      return effect != nullptr;
    };
    if (!launch(*player, kSnowId)) state.SkipWithError("no snowfall");
    int tick = 0;
    const auto houseTick = [&] {
      for (int b = BurstsDue(tick); b > 0; --b) launch(*struck, kHitId);
      world.Update();
      world.RenderObjects(camera.m_viewMatrix);
      ++tick;
    };
    BareWorld bare;
    CResourceCache* cache = InstanceCResourceCache();
    auto* snowAct = dynamic_cast<CActRes*>(cache->GetRes((std::string("sprite\\") + kSnowName + ".act").c_str()));
    auto* snowSpr = dynamic_cast<CSprRes*>(cache->GetRes((std::string("sprite\\") + kSnowName + ".spr").c_str()));
    const ActLayerRecords snowRecords(snowAct, snowSpr, 0, 0);
    const CActDrawRecord* record = snowRecords.Layer(0);
    if (!record) state.SkipWithError("no sprite record");
    const CActDrawRecord plainRecord = record ? *record : CActDrawRecord{};
    const uint32_t* palette = snowSpr ? snowSpr->m_pal : nullptr;
    CRenderObject filer;
    int bareTick = 0;
    const auto bareStep = [&] {
      for (int b = BurstsDue(bareTick); b > 0; --b) bare.LaunchBurst(struck->m_pos);
      // The snowfall's duration lies far beyond these ticks: two flakes every tick.
      bare.LaunchFlake(player->m_pos);
      bare.LaunchFlake(player->m_pos);
      BareWorld::StepAll(bare.bursts, [](BareBurst& burst) { return ++burst.frame < 50; });
      BareWorld::StepAll(bare.sprites, [&](BareSprite& s) { return BareWorld::Step(s, struck->m_pos); });
      BareWorld::StepAll(bare.rings, [](BareRing& ring) { return BareWorld::Step(ring); });
      for (const BareSprite& s : bare.sprites) bare.DrawSprite(s, camera.m_viewMatrix, *r, filer, plainRecord, palette);
      for (const BareRing& ring : bare.rings) bare.DrawRing(ring, struck->m_pos, camera.m_viewMatrix, *r);
      ++bareTick;
    };
    for (int i = 0; i < kWarmTicks; ++i) {
      houseTick();
      bareStep();
      r->ResetLists();
    }
    size_t houseQueued = 0, bareQueued = 0;
    const auto timed = [&](auto&& stepOne, size_t& queued) {
      double seconds = 0;
      for (int i = 0; i < kTicks; ++i) {
        const auto t0 = Clock::now();
        stepOne();
        seconds += Seconds(Clock::now() - t0);
        queued += r->QueuedCount();
        r->ResetLists();
      }
      return seconds;
    };
    TimeAgainstFloor(
        state, [&] { return timed(houseTick, houseQueued); }, [&] { return timed(bareStep, bareQueued); },
        kMostOverBare);
    // The floor must file about as much as the work: the same primitives, other random draws.
    if (houseQueued == 0 || bareQueued < houseQueued * 8 / 10 || bareQueued > houseQueued * 12 / 10) {
      state.SkipWithError("the floor did not file as much as the world");
    }
    state.counters["quads_per_tick"] = static_cast<double>(houseQueued) / (state.iterations() * kTicks);
    state.counters["bare_quads_per_tick"] = static_cast<double>(bareQueued) / (state.iterations() * kTicks);
    world.ClearObjects();
    ActorHooks.world = savedWorld;
  }
  WorldState.g_logicTickCount = 0;
  ActorHooks.view = savedView;
}
BENCHMARK(BM_SnowfallAndHitBursts)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
