// The screen overlays, drawn in pixels in front of the scene and hung off the master's screen
// anchor: the rectangle that drifts, grows and turns (0; with marker 98 the status icon), the
// rectangle that orbits the anchor (1), and the four-pointed diamond (2).
#include <algorithm>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/statusicon.h"
#include "effects/scripted/keseffect.h"

namespace {
namespace overlayprims {

constexpr uint32_t kQuadStandsOnPos = 0x1;
constexpr uint32_t kQuadSizeStops = 0x2;
constexpr uint32_t kQuadAbsolute = 0x4;
constexpr uint32_t kQuadJitters = 0x8;
constexpr int32_t kJitterSpan = 16, kJitterBack = 8;
constexpr int32_t kJitterPeriodFirst = 10, kJitterPeriodSpan = 10;
constexpr int32_t kChannelMost = 255;
constexpr float kHalfPixel = 0.5f;
constexpr float kDiamondSlant = 1.2f;
constexpr uint32_t kDiamondTip = 0xFFFFFFFFu;

CVec3 Anchor(const CEffectPrim& prim) { return prim.m_master ? prim.m_master->m_screenPos : CVec3{}; }

void PulseBack(CEffectPrim& prim) {
  if ((prim.m_alphaSpeed < 0.0f && prim.m_alpha <= prim.m_minAlpha) ||
      (prim.m_alphaSpeed >= 0.0f && prim.m_alpha >= prim.m_maxAlpha)) {
    prim.m_alphaSpeed = -prim.m_alphaSpeed;
  }
}

void StepColours(CEffectPrim& prim) {
  prim.m_red += prim.m_colorSpeed[0];
  if (prim.m_red > kChannelMost) prim.m_red = 0;
  if (prim.m_red < 0) prim.m_red = kChannelMost;
  prim.m_green = std::clamp(prim.m_green + prim.m_colorSpeed[1], 0, kChannelMost);
  prim.m_blue = std::clamp(prim.m_blue + prim.m_colorSpeed[2], 0, kChannelMost);
}

bool StepDriftingQuad(CEffectPrim& prim) {
  PrimLayer& marker = prim.m_layers[0];
  if (marker.active == kStatusIconMarker) marker.counter = StatusIconSeconds(LookAtStatusTimer(marker.code));
  if (prim.m_frame == prim.m_changeFrame) prim.TakePendingRates();
  const CVec3 base = (prim.m_flags & kQuadAbsolute) ? CVec3{} : Anchor(prim);
  prim.m_pos.x = base.x + prim.m_relPos.x;
  prim.m_pos.y = base.y + prim.m_relPos.y;
  prim.m_speed += prim.m_speedAccel;
  prim.m_angle3Speed += prim.m_angle3Accel;
  prim.m_widthSpeed += prim.m_widthAccel;
  prim.m_heightSpeed += prim.m_heightAccel;
  if ((prim.m_flags & kQuadSizeStops) && prim.m_frame >= prim.m_period) {
    prim.m_widthSpeed = prim.m_widthAccel = 0;
    prim.m_heightSpeed = prim.m_heightAccel = 0;
  }
  if (prim.m_flags & kPrimFlagPulse) PulseBack(prim);
  prim.m_angle3 += prim.m_angle3Speed;
  prim.m_width += prim.m_widthSpeed;
  prim.m_height += prim.m_heightSpeed;
  prim.m_offset.x += DegreeSin(prim.m_angle) * prim.m_speed;
  prim.m_offset.y -= DegreeCos(prim.m_angle) * prim.m_speed;
  prim.m_pos.x += prim.m_offset.x;
  prim.m_pos.y += prim.m_offset.y;
  StepColours(prim);
  // A jitter period a script left at 0 counts as 1.
  if ((prim.m_flags & kQuadJitters) && prim.m_frame % AtLeastOne(prim.m_period) == 0) {
    prim.m_angle += static_cast<float>(Rand() % kJitterSpan - kJitterBack);
    prim.m_period = kJitterPeriodFirst + Rand() % kJitterPeriodSpan;
  }
  prim.UpdateAlpha();
  return prim.AdvanceTexFrame();
}

bool StepOrbitingQuad(CEffectPrim& prim) {
  const CVec3 anchor = Anchor(prim);
  prim.m_origin.x = anchor.x + prim.m_relPos.x;
  prim.m_origin.y = anchor.y + prim.m_relPos.y;
  prim.m_radiusSpeed += prim.m_radiusAccel;
  prim.m_angleSpeed += prim.m_angleAccel;
  prim.m_widthSpeed += prim.m_widthAccel;
  prim.m_heightSpeed += prim.m_heightAccel;
  prim.m_angle3Speed += prim.m_angle3Accel;
  prim.m_radius += prim.m_radiusSpeed;
  prim.m_angle += prim.m_angleSpeed;
  prim.m_angle3 += prim.m_angle3Speed;
  prim.m_width += prim.m_widthSpeed;
  prim.m_height += prim.m_heightSpeed;
  prim.m_pos.x = prim.m_origin.x + DegreeSin(prim.m_angle) * prim.m_radius;
  prim.m_pos.y = prim.m_origin.y - DegreeCos(prim.m_angle) * prim.m_radius;
  prim.UpdateAlpha();
  return prim.AdvanceTexFrame();
}

// A corner relative to m_pos turned by m_angle3 (clockwise on screen) and put on the screen.
CVec3 Turned(const CEffectPrim& prim, float x, float y, float shift) {
  const float c = DegreeCos(prim.m_angle3), s = DegreeSin(prim.m_angle3);
  return {x * c - y * s + prim.m_pos.x + shift, x * s + y * c + prim.m_pos.y + shift, 0};
}

void DrawRectangle(CEffectPrim& prim, const CMatrix&) {
  const PrimLayer& marker = prim.m_layers[0];
  const bool statusIcon = marker.active == kStatusIconMarker;
  if (statusIcon) prim.m_curMotion = 0;
  const float w = prim.m_width;
  const bool stands = (prim.m_flags & kQuadStandsOnPos) != 0;
  const float top = stands ? -2.0f * prim.m_height : -prim.m_height;
  const float bottom = stands ? 0.0f : prim.m_height;
  const CVec3 bottomLeft = Turned(prim, -w, bottom, -kHalfPixel), topLeft = Turned(prim, -w, top, -kHalfPixel);
  const CVec3 bottomRight = Turned(prim, w, bottom, -kHalfPixel), topRight = Turned(prim, w, top, -kHalfPixel);
  const uint32_t argb = prim.m_argb;
  const uint32_t flags = prim.m_useRenderFlags ? static_cast<uint32_t>(prim.m_renderFlags) : 1u;
  CTexture* texture = prim.TextureAt(prim.m_curMotion);
  int32_t count = 0;
  FileScreenTriangle(prim, count, {{bottomLeft, 0, 1, argb}, {topLeft, 0, 0, argb}, {bottomRight, 1, 1, argb}}, texture,
                     kPrimBlendOne, flags);
  FileScreenTriangle(prim, count, {{bottomRight, 1, 1, argb}, {topLeft, 0, 0, argb}, {topRight, 1, 0, argb}}, texture,
                     kPrimBlendOne, flags);
  if (statusIcon && StatusTimerRunning(LookAtStatusTimer(marker.code))) {
    SceneDrawStatusPie(marker.code, ClampToInt32(prim.m_pos.x), ClampToInt32(prim.m_pos.y));
  }
}

void DrawDiamond(CEffectPrim& prim, const CMatrix&) {
  const float w = prim.m_width / 2.0f, h = prim.m_height / 2.0f;
  const CVec3 left = Turned(prim, -w, h / kDiamondSlant - h, 0), bottom = Turned(prim, 0, h, 0);
  const CVec3 top = Turned(prim, 0, -h, 0), right = Turned(prim, w, h - h / kDiamondSlant, 0);
  const uint32_t argb = prim.m_argb;
  CTexture* texture = prim.TextureAt(prim.m_curMotion);
  int32_t count = 0;
  FileScreenTriangle(prim, count, {{left, 0, 0.5f, argb}, {bottom, 0.5f, 1, kDiamondTip}, {top, 0.5f, 0, argb}},
                     texture);
  FileScreenTriangle(prim, count, {{right, 1, 0.5f, argb}, {bottom, 0.5f, 1, kDiamondTip}, {top, 0.5f, 0, argb}},
                     texture);
}

}  // namespace overlayprims
}  // namespace

REGISTER_PRIM_TYPE(0, overlayprims::StepDriftingQuad, overlayprims::DrawRectangle, kPrimMayEndEarly | kPrimDraws);
REGISTER_PRIM_TYPE(1, overlayprims::StepOrbitingQuad, overlayprims::DrawRectangle, kPrimMayEndEarly | kPrimDraws);
REGISTER_PRIM_TYPE(2, overlayprims::StepDriftingQuad, overlayprims::DrawDiamond, kPrimMayEndEarly | kPrimDraws);
