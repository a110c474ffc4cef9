#include "effects/primitives/snowflakes.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "actors/effectsceneview.h"
#include "actors/renderobject.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/spritesegments.h"
#include "effects/scripted/keseffect.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "world/worldstate.h"

CSnowFlakeStore SnowFlakes;

namespace {

constexpr uint32_t kSnowFlakeRenderFlags = 1;
constexpr int32_t kSnowFlakeAction = 0;
constexpr int32_t kSnowFlakeFrameDelay = 4;
constexpr int32_t kSnowFlakeRed = 255, kSnowFlakeGreen = 255, kSnowFlakeBlue = 255;
constexpr float kSnowFlakeMinAlpha = 0.0f;
constexpr size_t kSnowFlakeMotionsAPass = 8;

template <class Res>
Res* TakeFlakeRes(const char* name) {
  CResourceCache* cache = InstanceCResourceCache();
  Res* res = cache && name ? dynamic_cast<Res*>(cache->GetRes(name)) : nullptr;
  if (res) res->AddRef();
  return res;
}

}  // namespace

uint32_t SnowFlakeArgb(float alpha) {
  return PackPrimArgb(ClampToInt32(alpha), kSnowFlakeRed, kSnowFlakeGreen, kSnowFlakeBlue);
}

CSnowFlakeStore::~CSnowFlakeStore() {
  // The resource cache may be gone at the process's end: the uses die with it.
  for (SnowFlake& flake : m_flakes) {
    flake.act = nullptr;
    flake.spr = nullptr;
  }
}

SnowFlake* CSnowFlakeStore::Launch(CKesEffect& master) {
  // As a primitive: the world's end of its objects ends it.
  if (!SceneWorld()) return nullptr;
  const uint32_t index = m_masters.Take(master);
  SnowFlake& flake = m_flakes.emplace_back();
  flake.master = index;
  flake.pos = master.m_pos;
  flake.origin = master.m_pos;
  return &flake;
}

void CSnowFlakeStore::SetSprites(SnowFlake& flake, const char* sprName, const char* actName) {
  Drop(flake);
  flake.spr = TakeFlakeRes<CSprRes>(sprName);
  flake.act = TakeFlakeRes<CActRes>(actName);
}

void CSnowFlakeStore::UseSprites(SnowFlake& flake, CSprRes* spr, CActRes* act) {
  Drop(flake);
  if (spr) spr->AddRef();
  if (act) act->AddRef();
  flake.spr = spr;
  flake.act = act;
}

void CSnowFlakeStore::Drop(SnowFlake& flake) {
  if (flake.spr) flake.spr->Release();
  if (flake.act) flake.act->Release();
  flake.spr = nullptr;
  flake.act = nullptr;
}

void CSnowFlakeStore::MasterGone(CKesEffect& master) { m_masters.Gone(master); }

const CKesEffect* CSnowFlakeStore::MasterOf(const SnowFlake& flake) const { return m_masters.EffectAt(flake.master); }

size_t CSnowFlakeStore::CountOf(const CKesEffect& master) const { return m_masters.CountOf(master); }

void CSnowFlakeStore::BeginStep() { m_walk.Begin(m_flakes.size()); }

void CSnowFlakeStore::StepFlake(SnowFlake& flake, Master& master) const {
  if (master.stepPass != m_pass) {
    master.stepPass = m_pass;
    master.framesLeft = static_cast<double>(master.effect->GetDuration()) - master.effect->m_frame;
  }
  // The flyer's step: it moves along its axis from the frame after its start.
  flake.speed += flake.speedAccel;
  flake.offset =
      flake.offset + CVec3{flake.axis.x * flake.speed, flake.axis.y * flake.speed, flake.axis.z * flake.speed};
  flake.scale += flake.scaleSpeed;
  flake.pos = flake.origin + flake.relPos + flake.offset;
  // The alpha: fading with the effect once it ends first, then the flake's own fade.
  StepRecordFade(flake, master);
  flake.alpha = std::min(kFlakeMaxAlpha, std::max(kSnowFlakeMinAlpha, flake.alpha + flake.alphaSpeed));
  flake.argb = SnowFlakeArgb(flake.alpha);
  // The looping animation: a motion more every four frames.
  if (flake.frame % kSnowFlakeFrameDelay == 0) {
    const int32_t motions = flake.act ? flake.act->GetMotionCount(kSnowFlakeAction) : 1;
    if (flake.motion < INT32_MAX) ++flake.motion;
    flake.motion = flake.motion >= 0 ? flake.motion % motions : 0;
  }
}

void CSnowFlakeStore::Step() {
  ++m_pass;
  StepStoreRecords(
      m_flakes, m_walk.End(m_flakes.size()), m_masters, WorldState.g_logicTickCount > 0,
      [this](SnowFlake& flake, Master& master) { StepFlake(flake, master); }, [](SnowFlake& flake) { Drop(flake); });
}

void CSnowFlakeStore::Render(const CMatrix& view) {
  ++m_pass;
  m_drawn = 0;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  // The flakes of one sprite share a motion's layer records: found once a pass, not once a flake.
  struct MotionDraw {
    const CActRes* act;
    const CSprRes* spr;
    int32_t motion;
    std::optional<SpriteFrameDraw> draw;
  };
  std::vector<MotionDraw> motions;
  motions.reserve(kSnowFlakeMotionsAPass);
  const auto drawOf = [&](const SnowFlake& flake) -> const SpriteFrameDraw* {
    for (const MotionDraw& known : motions) {
      if (known.act == flake.act && known.spr == flake.spr && known.motion == flake.motion) {
        return known.draw ? &*known.draw : nullptr;
      }
    }
    MotionDraw& made = motions.emplace_back(MotionDraw{flake.act, flake.spr, flake.motion, std::nullopt});
    if (!flake.act || !flake.spr) return nullptr;
    const std::vector<CActFrame>& frames = flake.act->GetAction(kSnowFlakeAction);
    if (flake.motion < 0 || static_cast<size_t>(flake.motion) >= frames.size()) return nullptr;
    const PrimSpriteFrame found{flake.act, flake.spr, renderer, &frames[static_cast<size_t>(flake.motion)]};
    made.draw.emplace(found, kSnowFlakeAction, flake.motion);
    return &*made.draw;
  };
  for (const SnowFlake& flake : m_flakes) {
    Master& master = m_masters[flake.master];
    if (master.drawPass != m_pass) {
      master.drawPass = m_pass;
      master.shown = CEffectPrim::MasterInView(master.effect);
    }
    if (!master.shown) continue;
    const SpriteFrameDraw* draw = drawOf(flake);
    if (!draw) continue;
    ++m_drawn;
    VisitSegmentClips(*draw, 0.0f, flake.pos, flake.scale, view, [&](SpriteClipPlace& place) {
      place.quad.color = flake.argb;
      RenderSpriteBillboard(0, place.quad, *place.record, place.palette, kSnowFlakeRenderFlags, 0, 0);
    });
  }
}

void CSnowFlakeStore::Clear() {
  m_masters.Clear();
  for (SnowFlake& flake : m_flakes) Drop(flake);
  m_flakes.clear();
  m_walk.Clear();
}
