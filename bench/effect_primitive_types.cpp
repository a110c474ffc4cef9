// 600 effect primitives of the first families, 100 each of the screen ring (4), the sprite flyer
// (5, ten trail segments), the trailing ring (12), the light column (13), the sphere (14) and the
// oriented quad (15), each stepped one tick and drawn once, against the floor of that work done
// plainly in the same iterations: the same motion sums, the same points placed by the same
// matrices and projected (ProjectVertex) into triangle records and filed (AddVertexBatch), and the
// same sprite clips filed as billboards. Target: at most 1.5 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "3dlib/actdraw.h"
#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/renderobject.h"
#include "bench_target.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "recording_setup.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"
#include "world/view.h"
#include "world/worldstate.h"

namespace {

constexpr int kEach = 100;
constexpr int32_t kTypes[] = {4, 5, 12, 13, 14, 15};
constexpr int32_t kSpriteType = 5;
constexpr int32_t kTrailSegments = 10;
constexpr int32_t kEffectId = 1580;  // no script and no animation of its own
constexpr double kMostOverBare = 1.5;
constexpr float kStep = 36.0f;

using Clock = std::chrono::steady_clock;

// One clip of a 16 x 16 image.
struct BenchSprite {
  CSprRes spr;
  CActRes act;
  BenchSprite() {
    std::vector<uint8_t> pixels(256, 1);
    SprImg img;
    img.width = img.height = 16;
    img.data = EncodeSpriteRle(pixels.data(), pixels.size());
    spr.m_sprites[kSprPalette].push_back(std::move(img));
    CActFrame frame;
    CSpriteLayer clip;
    clip.m_sprIndex = 0;
    clip.m_x = -8;
    clip.m_y = -8;
    frame.m_layers.push_back(clip);
    act.SetActions({{frame}});
  }
};

void Dress(CEffectPrim& prim, int i) {
  prim.m_duration = 1 << 30;
  prim.m_radius = 10;
  prim.m_radiusSpeed = 0.0001f;
  prim.m_maxSize = 4;
  prim.m_size2 = 3;
  prim.m_height = 20;
  prim.m_width = 6;
  prim.m_speed = 0.0001f;
  prim.m_relPos = {static_cast<float>(i % 10) * 4 - 20, 0, static_cast<float>(i / 10) * 3};
  if (prim.m_type == kSpriteType) prim.m_segCount = kTrailSegments;
}

// The plain form of one primitive's tick and drawing: the sums of its step and its records.
struct BareWork {
  CFrameRenderer* r;
  const CMatrix& view;
  std::vector<VertexBatchTriangle>& records;
  size_t used = 0;

  VertexBatchTriangle& Record(CTexture* texture) {
    VertexBatchTriangle& t = records[used++];
    t.texture = texture;
    t.srcBlend = 5;
    t.destBlend = 2;
    return t;
  }
  void World(const CVec3 (&p)[3], const float (&uv)[6], uint32_t argb) {
    VertexBatchTriangle& t = Record(nullptr);
    for (int k = 0; k < 3; ++k) {
      t.vertices[k] = ScreenVertex{0, 0, 0, 0, 0, 0xFF000000u, 0, 0};
      r->ProjectVertex(p[k], view, t.vertices[k]);
      t.vertices[k].diffuse = argb;
      t.vertices[k].u = uv[2 * k];
      t.vertices[k].v = uv[2 * k + 1];
    }
    r->AddVertexBatch(&t, 1);
  }
  void Screen(const CVec3 (&p)[3], uint32_t argb) {
    VertexBatchTriangle& t = Record(nullptr);
    for (int k = 0; k < 3; ++k) t.vertices[k] = ScreenVertex{p[k].x, p[k].y, 1e-6f, 0.999999f, argb, 0xFF000000u, 0, 0};
    r->AddVertexBatch(&t, 1);
  }
};

void BareStepAndDraw(CEffectPrim& p, BareWork& w, const BenchSprite& sprite) {
  const CVec3 at = p.m_master->m_pos + p.m_relPos;
  const uint32_t argb = p.m_argb;
  const float uv[6] = {0, 1, 0.25f, 1, 0, 0};
  switch (p.m_type) {
    case 4: {
      p.m_radius += p.m_radiusSpeed;
      for (float a = 0; a <= 360 - kStep; a += kStep) {
        const auto on = [&](float d, float t) {
          return CVec3{at.x + d * GetCosByDegree(static_cast<int>(t)), at.y - d * GetSinByDegree(static_cast<int>(t)),
                       0};
        };
        w.Screen({on(p.m_radius - 4, a), on(p.m_radius, a + kStep), on(p.m_radius, a)}, argb);
        w.Screen({on(p.m_radius - 4, a), on(p.m_radius - 4, a + kStep), on(p.m_radius, a + kStep)}, argb);
      }
      break;
    }
    case 12:
    case 13: {
      p.m_speed += p.m_speedAccel;
      CMatrix m;
      m.MakeXRotation(GetRadianByDegree(0));
      m.RotateY(GetRadianByDegree(0));
      for (float t = 0; t <= 360 - kStep; t += kStep) {
        const auto on = [&](float radius, float y, float d) {
          return m.Transform(
                     {radius * GetCosByDegree(static_cast<int>(d)), y, radius * GetSinByDegree(static_cast<int>(d))}) +
                 at;
        };
        w.World({on(10, 0, t), on(10, 0, t + kStep), on(3, -20, t)}, uv, argb);
        w.World({on(3, -20, t + kStep), on(3, -20, t), on(10, 0, t + kStep)}, uv, argb);
      }
      break;
    }
    case 14: {
      p.m_radius += p.m_radiusSpeed;
      const auto on = [&](float lat, float lon) {
        CMatrix m;
        m.MakeXRotation(GetRadianByDegree(static_cast<int>(lat)));
        m.RotateY(GetRadianByDegree(static_cast<int>(lon)));
        return m.Transform({0, 0, p.m_radius}) + at;
      };
      for (float lat = -90; lat <= 90 - kStep; lat += kStep) {
        for (float lon = 0; lon <= 360 - kStep; lon += kStep) {
          w.World({on(lat, lon), on(lat + kStep, lon), on(lat, lon + kStep)}, uv, argb);
          w.World({on(lat + kStep, lon + kStep), on(lat, lon + kStep), on(lat + kStep, lon)}, uv, argb);
        }
      }
      break;
    }
    case 15: {
      const CVec3 a{0, -20, 6}, b{0, -20, -6}, c{0, 20, 6}, d{0, 20, -6};
      w.World({a + at, b + at, c + at}, uv, argb);
      w.World({d + at, c + at, b + at}, uv, argb);
      break;
    }
    case kSpriteType: {
      const ActLayerRecords records(&sprite.act, &sprite.spr, 0, 0);
      const CActDrawRecord* record = records.Layer(0);
      for (int s = 0; s < kTrailSegments && record; ++s) {
        float x = 0, y = 0, rhw = 0;
        w.r->ProjectPoint(at, w.view, x, y, rhw);
        const float g = w.r->ScaleByScreen(rhw);
        LayerQuad quad;
        quad.left = -8 * g + x;
        quad.right = 8 * g + x;
        quad.top = -8 * g + y;
        quad.bottom = 8 * g + y;
        quad.topRhw = quad.bottomRhw = rhw;
        quad.color = argb;
        RenderSpriteBillboard(p, quad, *record, sprite.spr.m_pal, 1, 0, 0);
      }
      break;
    }
    default: break;
  }
}

void BM_FirstPrimitiveTypesTickAndDraw(benchmark::State& state) {
  BuildTrigTables();
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  CView camera;
  const auto savedView = ActorHooks.view;
  ActorHooks.view = [&camera] { return &camera; };
  WorldState.g_logicTickCount = 1;
  BenchSprite sprite;
  {
    CRenderObject master;
    master.m_pos = {0, 0, 80};
    CKesEffect effect;
    effect.Init(&master, kEffectId, {});
    effect.SetDuration(1 << 30);
    effect.m_forceRender = true;
    std::vector<std::unique_ptr<CEffectPrim>> prims;
    for (const int32_t type : kTypes) {
      for (int i = 0; i < kEach; ++i) {
        auto prim = std::make_unique<CEffectPrim>();
        prim->Init(&effect, type, 0, 0, 0);
        Dress(*prim, i);
        if (type == kSpriteType) prim->UseResources(&sprite.spr, &sprite.act);
        prim->InitSegments();
        prims.push_back(std::move(prim));
      }
    }
    const auto tickAndDraw = [&] {
      for (auto& p : prims) p->Update();
      for (auto& p : prims) p->Render(camera.m_viewMatrix);
    };
    std::vector<VertexBatchTriangle> records(static_cast<size_t>(kEach) * 512);
    const auto bareTickAndDraw = [&] {
      BareWork work{r, camera.m_viewMatrix, records};
      for (auto& p : prims) {
        p->m_alpha = std::min(p->m_maxAlpha, std::max(p->m_minAlpha, p->m_alpha + p->m_alphaSpeed));
        BareStepAndDraw(*p, work, sprite);
      }
    };
    tickAndDraw();
    r->ResetLists();
    const auto timed = [&](auto&& run) {
      const auto t0 = Clock::now();
      run();
      const double seconds = Seconds(Clock::now() - t0);
      if (r->QueuedCount() == 0) state.SkipWithError("nothing was drawn");
      r->ResetLists();
      return seconds;
    };
    TimeAgainstFloor(
        state, [&] { return timed(tickAndDraw); }, [&] { return timed(bareTickAndDraw); }, kMostOverBare);
    for (auto& p : prims) p->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
  WorldState.g_logicTickCount = 0;
  ActorHooks.view = savedView;
}
BENCHMARK(BM_FirstPrimitiveTypesTickAndDraw)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
