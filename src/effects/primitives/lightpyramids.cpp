// The open pyramids of light (9 and 117): four textured triangles about an apex, oriented by
// m_matrix2 and moved along m_matrix; 9 at a speed that may stop or change 30 ticks before the end,
// 117 in pulses six ticks apart for its first 550 ticks.
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primrecords.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"

namespace {
namespace pyramidprims {

constexpr uint32_t kStopsAtPeriod = 0x1;
constexpr uint32_t kLateSpeed = 0x2;
constexpr int32_t kLateTicks = 30;
constexpr int32_t kPulseFrames = 550;
constexpr int32_t kPulsePeriod = 6;
constexpr int32_t kPulseTake = 2, kPulseBurst = 5;
constexpr float kBurstSpeed = 1.18f, kBurstAccel = 0.01f;
constexpr uint8_t kBlendedVariant = 3;
constexpr float kTexStep = 0.2f;
constexpr uint32_t kBlendedRenderFlags = 5;

void Travel(CEffectPrim& prim) {
  prim.m_speed += prim.m_speedAccel;
  prim.m_velocity = prim.m_matrix.Rotate({0, 0, prim.m_speed});
  prim.m_offset = prim.m_offset + prim.m_velocity;
  prim.m_pos = prim.m_origin + prim.m_offset;
}

void TakeOrigin(CEffectPrim& prim) { prim.m_origin = (prim.m_master ? prim.m_master->m_pos : CVec3{}) + prim.m_relPos; }

bool StepPyramid(CEffectPrim& prim) {
  TakeOrigin(prim);
  if (prim.m_frame == prim.m_changeFrame) {
    prim.m_speedAccel = prim.m_pendingSpeedAccel;
    prim.m_speed = prim.m_pendingSpeed;
  }
  Travel(prim);
  if ((prim.m_flags & kStopsAtPeriod) && prim.m_frame == prim.m_period) prim.m_speed = prim.m_speedAccel = 0;
  if (!(prim.m_flags & kLateSpeed)) {
    prim.UpdateAlpha();
  } else if (int64_t{prim.m_duration} == int64_t{prim.m_frame} + kLateTicks) {
    prim.m_speed = prim.m_pendingVelocity[1];
    prim.m_speedAccel = prim.m_pendingAccel[1];
  }
  return true;
}

bool StepPulsingPyramid(CEffectPrim& prim) {
  TakeOrigin(prim);
  const int32_t phase = prim.m_frame % kPulsePeriod;
  if ((prim.m_frame < kPulseFrames && phase == kPulseTake) || prim.m_frame == kPulseFrames) {
    prim.m_speed = prim.m_pendingSpeed;
    prim.m_speedAccel = prim.m_pendingSpeedAccel;
  } else if (prim.m_frame < kPulseFrames && phase == kPulseBurst) {
    prim.m_speed = kBurstSpeed;
    prim.m_speedAccel = kBurstAccel;
  }
  Travel(prim);
  prim.UpdateAlpha();
  return true;
}

void DrawPyramid(CEffectPrim& prim, const CMatrix& view) {
  const float c = prim.m_scale, h = prim.m_height;
  const CVec3 apex{0, 0, h};
  const CVec3 bases[4][2] = {
      {{-c, -c, 0}, {c, -c, 0}}, {{-c, -c, 0}, {-c, c, 0}}, {{-c, c, 0}, {c, c, 0}}, {{c, c, 0}, {c, -c, 0}}};
  const bool blended = prim.m_layers[0].bytes[0] == kBlendedVariant;
  if (blended)
    prim.m_argb = 0xFF000000u | static_cast<uint32_t>(40 + Rand() % 11) << 16 |
                  static_cast<uint32_t>(40 + Rand() % 11) << 8 | 0xFFu;
  const uint32_t argb = prim.m_argb;
  const auto place = [&prim](const CVec3& p) { return prim.m_matrix2.Transform(p) + prim.m_pos; };
  CTexture* texture = prim.TextureAt(0);
  int32_t count = 0;
  float e = 0;
  for (const auto& base : bases) {
    const PrimPoint points[3] = {
        {place(base[0]), e, 1, argb}, {place(apex), e, 0, argb}, {place(base[1]), e + kTexStep, 1, argb}};
    if (!FileWorldTriangle(prim, count, view, points, texture, kPrimBlendOne, blended ? kBlendedRenderFlags : 1)) {
      return;
    }
    e += kTexStep;
  }
}

}  // namespace pyramidprims
}  // namespace

REGISTER_PRIM_TYPE(9, pyramidprims::StepPyramid, pyramidprims::DrawPyramid, kPrimDraws);
REGISTER_PRIM_TYPE(117, pyramidprims::StepPulsingPyramid, pyramidprims::DrawPyramid, kPrimDraws);
