// 400 effect primitives of the last families, 100 each of the helix column (136, 72 squares), the
// lightning fan (135, four arcs of 20 jittered points with their tubes and webs), the note pair
// (155, two steered notes of two quads) and the afterimage figure (152, four layers of three
// afterimages with their glows), each stepped one tick and drawn once, against the floor of that
// work done plainly in the same iterations: the same sums, the same corners turned to the camera
// and projected (ProjectVertex) into triangle records and filed (AddVertexBatch), and the same
// sprite clips filed as billboards (RenderSpriteBillboard). Target: at most 1.5 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "3dlib/actdraw.h"
#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/renderobject.h"
#include "bench_target.h"
#include "core/syslib/random.h"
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
constexpr int32_t kHelix = 136, kFan = 135, kNotes = 155, kFigure = 152;
constexpr int32_t kTypes[] = {kHelix, kFan, kNotes, kFigure};
constexpr int32_t kEffectId = 1580;  // no script and no animation of its own
constexpr double kMostOverBare = 1.5;

using Clock = std::chrono::steady_clock;

int Deg(int64_t d) { return static_cast<int>(((d % 360) + 360) % 360); }
float S(int64_t d) { return GetSinByDegree(Deg(d)); }
float C(int64_t d) { return GetCosByDegree(Deg(d)); }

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
  prim.m_pos = {static_cast<float>(i % 10) * 6 - 30, 0, 80.0f + static_cast<float>(i / 10) * 4};
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = 200;
    layer.counter = 5;
    switch (prim.m_type) {
      case kHelix:
        layer.scale = 1;
        layer.spin = 45;
        layer.points[0] = prim.m_pos.x;
        layer.points[1] = prim.m_pos.y;
        layer.points[2] = prim.m_pos.z;
        layer.active = k == 0 ? 1 : 0;
        break;
      case kFan:
        layer.size = 0.1f;
        layer.scale = 20;
        layer.points[4] = 20;
        layer.angle = 1;
        for (int32_t j = 0; j <= 20; ++j) layer.values[j] = j == 0 ? 180.0f : 180.0f - 9.0f * (j - 1);
        break;
      case kNotes:
        layer.scale = 3;
        layer.size = 0.8f;
        for (const int32_t v : {0, 1, 2, 5, 6, 7}) layer.values[v] = 90;
        for (const int32_t v : {3, 4, 8, 9}) layer.values[v] = 180;
        layer.values[12] = layer.values[13] = 150;
        layer.active = k == 0 ? 1 : 0;
        break;
      default:
        layer.scale = 2;
        for (int32_t v = 0; v < 12; ++v) layer.values[v] = static_cast<float>((v * 37) % 360);
        break;
    }
  }
  if (prim.m_type == kFigure) prim.m_alpha = 10;
}

// The plain form of the records: the corners projected, two triangles a quad.
struct BareWork {
  CFrameRenderer* r;
  const CMatrix& view;
  std::vector<VertexBatchTriangle>& records;
  size_t used = 0;

  void Quad(const CVec3 (&c)[4], uint32_t argb) {
    const int corners[2][3] = {{0, 1, 2}, {3, 2, 0}};
    for (const auto& tri : corners) {
      VertexBatchTriangle& t = records[used++ % records.size()];
      t.texture = nullptr;
      t.srcBlend = 5;
      t.destBlend = 2;
      for (int k = 0; k < 3; ++k) {
        t.vertices[k] = ScreenVertex{0, 0, 0, 0, argb, 0xFF000000u, 0, 0};
        r->ProjectVertex(c[tri[k]], view, t.vertices[k]);
        t.vertices[k].diffuse = argb;
      }
      r->AddVertexBatch(&t, 1);
    }
  }
};

// The camera's turn of a corner (yaw of layer 0, pitch of layer 1).
CVec3 Turned(const CVec3& p, int yaw, int pitch) {
  const float cx = C(pitch), sx = S(pitch), cy = C(yaw), sy = S(yaw);
  const float z1 = cx * p.z - sx * p.y, y1 = cx * p.y + sx * p.z;
  return {cy * p.x - sy * z1, y1, cy * z1 + sy * p.x};
}

void FacingSquare(const CEffectPrim& p, const int (&angles)[4], float w, CVec3 (&c)[4]) {
  for (int i = 0; i < 4; ++i) {
    c[i] = Turned({C(angles[i]) * w, 0, S(angles[i]) * w}, p.m_layers[0].angle, p.m_layers[1].angle);
  }
}

uint32_t Argb(int a, int r, int g, int b) { return PackPrimArgb(std::clamp(a, 0, 255), r, g, b); }

void BareHelix(CEffectPrim& p, BareWork& w) {
  PrimLayer& l = p.m_layers[0];
  ++l.counter;
  l.spin = static_cast<int16_t>(Deg(l.spin - 10));
  const CVec3 at{l.points[0], l.points[1], l.points[2]};
  for (int pass = 0; pass < 2; ++pass) {
    const float width = pass == 0 ? l.scale : 2 * l.scale;
    const int angles[4] = {l.spin, l.spin + 90, l.spin + 180, l.spin + 270};
    CVec3 c[4];
    FacingSquare(p, angles, width, c);
    for (int i = 0; i < 36; ++i) {
      const auto theta = static_cast<int16_t>(45 * i + static_cast<int16_t>(l.counter));
      const CVec3 by = at + CVec3{10 * C(theta), -2.0f * static_cast<float>(i), 10 * S(theta)};
      const CVec3 q[4] = {c[0] + by, c[1] + by, c[2] + by, c[3] + by};
      w.Quad(q, Argb(l.alpha, pass ? 25 : 55, pass ? 25 : 55, 255));
    }
  }
}

void BareFan(CEffectPrim& p, BareWork& w) {
  CVec3 kept[21][2] = {};
  for (int k = 0; k < 4; ++k) {
    PrimLayer& l = p.m_layers[k];
    l.points[0] = p.m_pos.x;
    l.points[1] = p.m_pos.y - 10;
    l.points[2] = p.m_pos.z;
    ++l.counter;
    if (l.counter > 10 * k) l.phase = static_cast<int16_t>(Deg(l.phase + (l.angle == 1 ? 2 : -2)));
  }
  for (int k = 0; k < 4; ++k) {
    const PrimLayer& l = p.m_layers[k];
    CVec3 jitter[22] = {};
    for (int j = 0; j < 20; ++j) {
      const float x = static_cast<float>(Rand() % 7) * 0.1f - 0.3f, y = static_cast<float>(Rand() % 7) * 0.1f - 0.3f,
                  z = static_cast<float>(Rand() % 7) * 0.1f - 0.3f;
      jitter[j] = {x, y, z};
    }
    const CVec3 anchor{l.points[0], l.points[1], l.points[2]};
    const auto point = [&](int j) {
      const float a = l.values[j];
      const float d = a > 0 ? a / 90 * l.scale : 0;
      return CVec3{C(l.phase) * d + jitter[j].x, jitter[j].y - 2 - S(static_cast<int>(a)) * l.scale * l.points[3],
                   S(l.phase) * d + jitter[j].z};
    };
    for (int j = 0; j < 20; ++j) {
      CVec3 p0 = point(j), p1 = point(j + 1);
      int16_t side = 0;
      CEffectPrim::GetAngleIndex(p0.x - p1.x, p0.z - p1.z, side);
      const int g = Deg(side + 90);
      p0 = p0 + anchor;
      p1 = p1 + anchor;
      if (j < 1 || j > 18) continue;
      const auto off = [&](int m) {
        return CVec3{C(g) * C(120 * m) * l.size, S(120 * m) * l.size, S(g) * C(120 * m) * l.size};
      };
      if (k == 0) {
        for (int m = 1; m <= 3; ++m) {
          const CVec3 q[4] = {p0 + off(m), p1 + off(m), p1 + off(m - 1), p0 + off(m - 1)};
          w.Quad(q, Argb(l.alpha - 5 * j, 255, 3 * j, 3 * j));
        }
        kept[j][0] = p0 + off(3);
        kept[j][1] = p1 + off(3);
      } else {
        const CVec3 q[4] = {p0 + off(3), p1 + off(3), kept[j][1], kept[j][0]};
        w.Quad(q, Argb(l.alpha, 255, 0, 0));
      }
    }
  }
}

void Steer(float& a, float& b, float sigma, float base, int spread, int back) {
  const float d = a - b;
  bool fresh = false;
  if (d >= 0 && d < 180) {
    a -= sigma;
    fresh = a <= b;
  } else if (d >= -180) {
    a += sigma;
    fresh = a >= b;
  } else {
    a -= sigma;
    fresh = a <= b - 360;
  }
  if (fresh) b = base - static_cast<float>(back) + static_cast<float>(Rand() % spread);
}

void BareNotes(CEffectPrim& p, BareWork& w) {
  PrimLayer& l = p.m_layers[0];
  ++l.counter;
  for (const int first : {0, 5}) {
    Steer(l.values[first + 2], l.values[first + 1], 2, l.values[first], 91, 45);
    Steer(l.values[first + 4], l.values[first + 3], 1, 175, 11, 0);
  }
  for (int i = 0; i < 10; ++i) {
    if (l.values[i] < 0) l.values[i] += 360;
    if (l.values[i] >= 360) l.values[i] -= 360;
  }
  const float f = l.size;
  l.points[6] += C(static_cast<int>(l.values[2])) * f;
  l.points[8] += S(static_cast<int>(l.values[2])) * f;
  l.points[7] -= S(static_cast<int>(l.values[4])) * f;
  l.points[0] += C(static_cast<int>(l.values[7])) * f;
  l.points[2] += S(static_cast<int>(l.values[7])) * f;
  l.points[1] += S(static_cast<int>(l.values[9])) * f;
  const int angles[4] = {45, 135, 225, 315};
  CVec3 c[4];
  FacingSquare(p, angles, l.scale, c);
  for (const int at : {6, 0}) {
    const CVec3 by = p.m_pos + CVec3{l.points[at], l.points[at + 1], l.points[at + 2]};
    const CVec3 q[4] = {c[0] + by, c[1] + by, c[2] + by, c[3] + by};
    const int alpha = static_cast<int>(l.values[at == 6 ? 12 : 13]);
    w.Quad(q, Argb(alpha / 3, 255, 255, 255));
    w.Quad(q, Argb(alpha, 50, 50, 255));
  }
}

void BareFigure(CEffectPrim& p, BareWork& w, const BenchSprite& sprite) {
  for (PrimLayer& l : p.m_layers) {
    ++l.counter;
    for (int v = 0; v < 6; ++v) {
      float& a = l.values[v];
      a += l.values[v + 6] > a ? 2.0f : -2.0f;
      if (a < 0) a += 360;
      if (a >= 360) a -= 360;
    }
    const float f = l.scale;
    l.points[6] += C(static_cast<int>(l.values[0])) * f;
    l.points[7] += S(static_cast<int>(l.values[1])) * f;
    l.points[0] -= C(static_cast<int>(l.values[2])) * f;
    l.points[1] += S(static_cast<int>(l.values[3])) * f;
    l.points[9] -= C(static_cast<int>(l.values[4])) * f;
    l.points[10] -= S(static_cast<int>(l.values[5])) * f;
  }
  const ActLayerRecords records(&sprite.act, &sprite.spr, 0, 0);
  const CActDrawRecord* record = records.Layer(0);
  if (!record) return;
  float x = 0, y = 0, rhw = 0;
  w.r->ProjectPoint(p.m_pos, w.view, x, y, rhw);
  const float g = w.r->ScaleByScreen(rhw);
  for (const PrimLayer& l : p.m_layers) {
    const float offsets[3][2] = {{l.points[6], l.points[7]}, {l.points[0], l.points[1]}, {l.points[9], l.points[10]}};
    for (const auto& [dx, dy] : offsets) {
      LayerQuad quad;
      quad.left = -8 * g + x;
      quad.right = 8 * g + x;
      quad.top = -8 * g + y;
      quad.bottom = 8 * g + y;
      quad.topRhw = quad.bottomRhw = rhw;
      quad.color = Argb(10, 255, 255, 255);
      RenderSpriteBillboard(p, quad, *record, sprite.spr.m_pal, 0x101, dx, dy);
      quad.left -= 2;
      quad.top -= 2;
      quad.right += 2;
      quad.bottom += 2;
      quad.color = Argb(10, 10, 255, 10);
      RenderSpriteBillboard(p, quad, *record, sprite.spr.m_pal, 5, dx, dy);
    }
  }
}

void BM_LastPrimitiveTypesTickAndDraw(benchmark::State& state) {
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
    std::vector<std::unique_ptr<CEffectPrim>> prims, bare;
    for (const int32_t type : kTypes) {
      for (int i = 0; i < kEach; ++i) {
        for (auto* list : {&prims, &bare}) {
          auto prim = std::make_unique<CEffectPrim>();
          prim->Init(&effect, type, 0, 0, 0);
          Dress(*prim, i);
          if (type == kFigure) prim->UseResources(&sprite.spr, &sprite.act);
          prim->InitSegments();
          list->push_back(std::move(prim));
        }
      }
    }
    const auto tickAndDraw = [&] {
      for (auto& p : prims) p->Update();
      for (auto& p : prims) p->Render(camera.m_viewMatrix);
    };
    std::vector<VertexBatchTriangle> records(static_cast<size_t>(kEach) * 512);
    const auto bareTickAndDraw = [&] {
      BareWork work{r, camera.m_viewMatrix, records};
      for (auto& p : bare) {
        switch (p->m_type) {
          case kHelix: BareHelix(*p, work); break;
          case kFan: BareFan(*p, work); break;
          case kNotes: BareNotes(*p, work); break;
          default: BareFigure(*p, work, sprite); break;
        }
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
    for (auto* list : {&prims, &bare}) {
      for (auto& p : *list) p->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    }
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
  WorldState.g_logicTickCount = 0;
  ActorHooks.view = savedView;
}
BENCHMARK(BM_LastPrimitiveTypesTickAndDraw)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
