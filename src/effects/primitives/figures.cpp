// Sprite figures: sprites flying outward from the caster with a tinted outline (167), monster
// figures standing round the caster with a thin glow (153), a monster shown only as three
// wandering afterimages with green outlines (152), and a sprite decal on the ground under the
// caster, sized by the caster's size class (168). All draw each clip as a billboard.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/particles/strparticle.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "effects/primitives/spriteprims.h"
#include "effects/scripted/keseffect.h"
#include "resources/actres.h"
#include "resources/attrres.h"
#include "resources/sprres.h"
#include "world/world.h"

namespace {
namespace spritefigures {

constexpr uint32_t kOwnColours = 0x200;
constexpr uint32_t kAdditiveFlags = 5, kFigureFlags = 0x101;
constexpr float kBehindLift = 0.0002f, kGlowLift = 0.0001f;
constexpr int32_t kFreeFlyerType = 5;

uint32_t Argb(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
  return PackPrimArgb(std::clamp(alpha, 0, 255), red, green, blue);
}

int32_t WholeAlpha(float alpha) { return std::clamp(ClampToInt32(alpha), 0, 255); }

void Bill(const CEffectPrim& prim, const SpriteClipPlace& place, uint32_t flags, float dx = 0, float dy = 0) {
  RenderSpriteBillboard(prim, place.quad, *place.record, place.palette, flags, dx, dy);
}

// --- flying outlined sprites (167) ---

constexpr int32_t kOutwardSpeedAt = 0;
constexpr int32_t kColourOwn = 0, kColourBlue = 1;
constexpr float kFigureShare = 0.85f, kOutlineShare = 0.5f;
constexpr float kOutlineGrowth = 4.0f;

bool StepOutwardSprites(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    layer.points[0] += EffectCos(layer.code) * layer.values[kOutwardSpeedAt];
    layer.points[2] += EffectSin(layer.code) * layer.values[kOutwardSpeedAt];
  }
  const PrimTypeEntry* flyer = ActivePrimTypes().Find(kFreeFlyerType);
  return flyer && flyer->step ? flyer->step(prim) : true;
}

// The colour of a figure (outline false) or its outline under the kind; without own colours the
// segment's, and a kind without a colour of its own keeps the clip's.
uint32_t OutwardColour(const CEffectPrim& prim, const PrimLayer& layer, const PrimSegment& segment,
                       const CSpriteLayer& clip, bool outline) {
  if (!(prim.m_flags & kOwnColours)) return segment.argb;
  const int32_t alpha = ClampToInt32((outline ? kOutlineShare : kFigureShare) * static_cast<float>(clip.m_a));
  switch (layer.bytes[0]) {
    case kColourOwn: return outline ? Argb(alpha, clip.m_r, 55, 55) : Argb(alpha, clip.m_r, clip.m_g, clip.m_b);
    case kColourBlue: return Argb(alpha, 55, 55, 255);
    default: return clip.GetArgb();
  }
}

void DrawOutwardSprites(CEffectPrim& prim, const CMatrix& view) {
  const int32_t segments = std::clamp(prim.m_segCount, 1, kPrimSegmentCount);
  for (const PrimLayer& layer : prim.m_layers) {
    for (int32_t s = 0; s < segments; ++s) {
      const PrimSegment& segment = prim.m_segments[s];
      ForEachSpriteClip(prim, segment.pos + LayerPoint(layer, 0), segment.scale, view, [&](SpriteClipPlace& place) {
        place.quad.color = OutwardColour(prim, layer, segment, *place.clip, false);
        Bill(prim, place, kAdditiveFlags);
        GrowSpriteQuad(place.quad, kOutlineGrowth);
        SetSpriteClipRhw(place, kBehindLift);
        place.quad.color = OutwardColour(prim, layer, segment, *place.clip, true);
        Bill(prim, place, kAdditiveFlags);
      });
    }
  }
}

// --- afterimages (152) ---

constexpr int32_t kLightOutline = 2;
constexpr int32_t kAfterimageRiseTicks = 29, kAfterimageFadeTicks = 30;
constexpr int32_t kWanderAngles = 6, kWanderTargetsAt = 6;
constexpr float kWanderStep = 2.0f;
constexpr float kAfterimageGlow = 2.0f;

void WanderTowardTarget(float& angle, float& target) {
  if (target > angle) {
    angle += kWanderStep;
    if (target <= angle) target = static_cast<float>(Rand() % 360);
  } else {
    angle -= kWanderStep;
    if (target >= angle) target = static_cast<float>(Rand() % 360);
  }
  if (angle < 0.0f) angle += 360.0f;
  if (angle >= 360.0f) angle -= 360.0f;
  if (!std::isfinite(angle)) angle = 0.0f;
}

bool StepAfterimages(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 0) continue;
    const int32_t old = layer.counter;
    const int32_t n = AdvanceCounter(layer);
    layer.code = static_cast<int16_t>(EffectDegree(layer.code));
    layer.phase = static_cast<int16_t>(EffectDegree(layer.phase));
    if (old < kAfterimageRiseTicks) {
      const bool light = layer.bytes[0] == kLightOutline;
      prim.m_alpha = std::min(prim.m_alpha + (light ? 3.0f : 1.0f), light ? 100.0f : 10.0f);
    } else if (n > prim.m_duration - kAfterimageFadeTicks) {
      prim.m_alpha = std::max(prim.m_alpha - 3.0f, 0.0f);
    }
    for (int32_t i = 0; i < kWanderAngles; ++i) WanderTowardTarget(layer.values[i], layer.values[kWanderTargetsAt + i]);
    const float f = layer.scale;
    const auto angle = [&](int32_t i) { return ClampToInt32(layer.values[i]); };
    layer.points[6] += EffectCos(angle(0)) * f;
    layer.points[7] += EffectSin(angle(1)) * f;
    layer.points[0] -= EffectCos(angle(2)) * f;
    layer.points[1] += EffectSin(angle(3)) * f;
    layer.points[9] -= EffectCos(angle(4)) * f;
    layer.points[10] -= EffectSin(angle(5)) * f;
  }
  return FinishSpriteStep(prim);
}

void DrawAfterimages(CEffectPrim& prim, const CMatrix& view) {
  const int32_t segments = std::clamp(prim.m_segCount, 1, kPrimSegmentCount);
  for (const PrimLayer& layer : prim.m_layers) {
    const int32_t alpha = WholeAlpha(prim.m_alpha);
    if (layer.active == 0 || alpha <= 0) continue;
    struct Afterimage {
      float dx, dy;
      int32_t alpha;
    };
    const Afterimage images[3] = {{layer.points[6], layer.points[7], alpha},
                                  {layer.points[0], layer.points[1], alpha / 2},
                                  {layer.points[9], layer.points[10], alpha}};
    const int32_t glow = layer.bytes[0] == kLightOutline ? 100 : 10;
    for (int32_t s = 0; s < segments; ++s) {
      const PrimSegment& segment = prim.m_segments[s];
      ForEachSpriteClip(prim, segment.pos, segment.scale, view, [&](SpriteClipPlace& place) {
        const SpriteClipPlace figure = place;
        for (const Afterimage& image : images) {
          if (!std::isfinite(image.dx) || !std::isfinite(image.dy)) continue;
          place = figure;
          place.quad.color = Argb(image.alpha, place.clip->m_r, place.clip->m_g, place.clip->m_b);
          Bill(prim, place, kFigureFlags, image.dx, image.dy);
          GrowSpriteQuad(place.quad, kAfterimageGlow);
          SetSpriteClipRhw(place, kBehindLift);
          place.quad.color = Argb(image.alpha, glow, 255, glow);
          Bill(prim, place, kAdditiveFlags, image.dx, image.dy);
        }
      });
    }
  }
}

// --- standing figures (153) ---

constexpr int32_t kFigureRiseTicks = 48, kFigureFadeTicks = 50;
constexpr float kFigureRise = 5.0f, kFigureMostAlpha = 150.0f;
constexpr int32_t kAdditiveFigure = 1;

bool StepStandingFigures(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 0) continue;
    const int32_t old = layer.counter;
    const int32_t n = AdvanceCounter(layer);
    if (old <= kFigureRiseTicks) {
      prim.m_alpha = std::min(prim.m_alpha + kFigureRise, kFigureMostAlpha);
    } else if (n > prim.m_duration - kFigureFadeTicks) {
      prim.m_alpha = std::max(prim.m_alpha - kFigureRise, 0.0f);
    }
  }
  return FinishSpriteStep(prim);
}

void DrawStandingFigures(CEffectPrim& prim, const CMatrix& view) {
  const int32_t segments = std::clamp(prim.m_segCount, 1, kPrimSegmentCount);
  for (const PrimLayer& layer : prim.m_layers) {
    const int32_t alpha = WholeAlpha(prim.m_alpha);
    if (layer.active == 0 || alpha <= 0) continue;
    const uint32_t flags = layer.bytes[2] == kAdditiveFigure ? kAdditiveFlags : kFigureFlags;
    for (int32_t s = 0; s < segments; ++s) {
      const PrimSegment& segment = prim.m_segments[s];
      ForEachSpriteClip(prim, segment.pos, segment.scale, view, [&](SpriteClipPlace& place) {
        int32_t red = place.clip->m_r, green = place.clip->m_g, blue = place.clip->m_b;
        prim.GetMasterTint(red, green, blue);
        place.quad.color = Argb(alpha, red, green, blue);
        SetSpriteClipRhw(place, 0.0f);
        Bill(prim, place, flags);
        GrowSpriteQuad(place.quad, 1.0f);
        SetSpriteClipRhw(place, kGlowLift);
        Bill(prim, place, kAdditiveFlags);
      });
    }
  }
}

// --- ground decal (168) ---

constexpr int32_t kSizedDecalEffect = 1240;
constexpr float kDecalDepthFactor = 0.16f, kDecalRhwLift = 0.00001f;

void FollowMaster(CEffectPrim& prim) {
  if (prim.m_master) prim.m_pos = prim.m_master->m_pos;
}

bool StepGroundDecal(CEffectPrim& prim) {
  FollowMaster(prim);
  return prim.AdvanceActFrame();
}

void DrawGroundDecal(CEffectPrim& prim, const CMatrix& view) {
  FollowMaster(prim);
  PrimSpriteFrame found;
  if (!FindPrimSpriteFrame(prim, found)) return;
  const CSprRes* spr = found.spr;
  const CFrameRenderer* renderer = found.renderer;
  const CActFrame& frame = *found.frame;
  CVec3 anchor = prim.m_pos;
  if (const CWorld* world = SceneWorld()) {
    AttrHeightMemo memo;
    float ground = 0;
    if (world->GetGroundHeight(anchor.x, anchor.z, ground, memo)) anchor.y = ground;
  }
  const float depth = anchor.x * view.m02 + anchor.y * view.m12 + anchor.z * view.m22 + view.tz;
  float sx = 0, sy = 0, rhw = 0;
  renderer->ProjectPoint(anchor, view, sx, sy, rhw);
  const float g = GroundDecalScale(prim, renderer->ScaleByScreen(rhw));
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(g) || !std::isfinite(depth)) return;
  const float screenW = static_cast<float>(renderer->GetWidth()), screenH = static_cast<float>(renderer->GetHeight());
  const ActLayerRecords records(found.act, spr, prim.m_curAction, prim.m_curMotion);
  for (int i = 0; i < frame.GetLayerCount(); ++i) {
    const CSpriteLayer& clip = frame.GetSprClip(i);
    const SprImg* image = clip.m_sprIndex == -1 ? nullptr : spr->GetSprite(clip.m_sprType, clip.m_sprIndex);
    const CActDrawRecord* record = records.Layer(i);
    if (!image || !record) return;
    const float width = static_cast<float>(image->width) * static_cast<float>(image->isHalfW + 1);
    const float height = static_cast<float>(image->height) * static_cast<float>(image->isHalfH + 1);
    const float x = static_cast<float>(clip.m_x), y = static_cast<float>(clip.m_y);
    LayerQuad quad;
    quad.left = x * g * clip.m_xScale + sx;
    quad.right = (x + width) * g * clip.m_xScale + sx + 1.0f;
    quad.top = y * g * clip.m_yScale + sy;
    quad.bottom = (y + height) * g * clip.m_yScale + sy + 1.0f;
    if (quad.top >= screenH || quad.bottom <= 0 || quad.left >= screenW || quad.right <= 0) return;
    quad.left += static_cast<float>(prim.m_screenOffsetX);
    quad.right += static_cast<float>(prim.m_screenOffsetX);
    quad.topRhw = 1.0f / (depth - (quad.top - sy) * kDecalDepthFactor) + kDecalRhwLift;
    quad.bottomRhw = 1.0f / (depth - (quad.bottom - sy) * kDecalDepthFactor) + kDecalRhwLift;
    quad.color = clip.GetArgb();
    quad.angle = clip.m_angle;
    RenderSpriteBillboard(prim, quad, *record, spr->m_pal, static_cast<uint32_t>(prim.m_renderFlags), 0, 0);
  }
}

}  // namespace spritefigures
}  // namespace

float GroundDecalScale(const CEffectPrim& prim, float g) {
  if (!prim.m_master || prim.m_master->GetEffectId() != spritefigures::kSizedDecalEffect) return g;
  const CRenderObject* owner = prim.m_master->GetMaster();
  return owner ? ScaleBySizeClass(*owner, g) : g;
}

REGISTER_PRIM_TYPE(152, spritefigures::StepAfterimages, spritefigures::DrawAfterimages, kPrimDraws);
REGISTER_PRIM_TYPE(153, spritefigures::StepStandingFigures, spritefigures::DrawStandingFigures, kPrimDraws);
REGISTER_PRIM_TYPE(167, spritefigures::StepOutwardSprites, spritefigures::DrawOutwardSprites,
                   kPrimMayEndEarly | kPrimDraws);
REGISTER_PRIM_TYPE(168, spritefigures::StepGroundDecal, spritefigures::DrawGroundDecal, kPrimDraws);
