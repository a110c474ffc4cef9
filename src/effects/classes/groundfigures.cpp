#include "effects/classes/groundfigures.h"

#include <algorithm>
#include <cmath>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/classes/pooledparticles.h"
#include "effects/classes/skill.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "resources/attrres.h"
#include "world/world.h"

REGISTER_EFFECT_CLASS(CCellRangeEffect);
REGISTER_EFFECT_CLASS(CSquareRangeEffect);
REGISTER_EFFECT_CLASS(CMagicFloorEffect);
REGISTER_EFFECT_CLASS(CMapChainEffect);

namespace {

constexpr int32_t kFigureInverseSrcAlpha = 6;
constexpr int32_t kFigureDestAlpha = 7;
constexpr int32_t kFigureSrcAlpha = 5;

// Cell markers.
constexpr float kMarkerFirstScale = 8.0f;
constexpr float kMarkerScale = 2.5f;
constexpr float kMarkerLift = 1.2f;
constexpr const char* kMarkerTexture = "effect\\makibishi.bmp";

// The square.
constexpr float kSquareRange = 7.0f;
constexpr float kSquareScalePerRange = 2.5f;
constexpr int16_t kSquareGrey = 92;
constexpr const char* kSquareTexture = "effect\\SquareRange.tga";

// The magic floor.
constexpr const char* kDiscTextures[CMagicFloorEffect::kDiscs] = {"effect\\hero_011.tga", "effect\\hero_001.tga",
                                                                  "effect\\hero_021.tga", "effect\\hero_002.tga",
                                                                  "effect\\hero_031.tga", "effect\\hero_003.tga"};
constexpr int32_t kDiscSpins[CMagicFloorEffect::kDiscs] = {1, 1, 2, 2, -1, -1};
constexpr float kDiscScale = 30.0f;
constexpr const char* kCloudTexture = "effect\\cloud11.tga";
constexpr int32_t kCloudArc = 30;
constexpr int32_t kCloudWidestArc = 180;
constexpr int32_t kCloudArcStep = 3;
constexpr int32_t kCloudTurn = 5;
constexpr int32_t kCloudTilt = 80;
constexpr int32_t kCloudTiltSpread = 21;
constexpr int32_t kCloudCycle = 300;
constexpr int32_t kCloudFadeFrom = 100;
constexpr int32_t kCloudRiseUntil = 12;
constexpr int32_t kCloudCycleAlpha = 50;
constexpr float kCloudWidth = 1.0f;
constexpr int kCloudTiltValue = 1;
constexpr int kCloudArcValue = 2;
constexpr int kCloudWidthValue = 3;
// Where the effect tool keeps the values of ids 42, 17 and 19.
constexpr int kToolSlotSize = 1;
constexpr int kToolSlotAngle = 2;
constexpr int kToolSlotAlpha = 4;

// The chain.
constexpr int32_t kChainAzimuths[CMapChainEffect::kRings] = {25, 50, 95, 120, 165};
constexpr int kChainFirstPulsing = 6;
constexpr int kChainStripStarts = 6;
constexpr int32_t kChainStartStep = 60;
constexpr float kChainHalfWidth = 10.0f;
constexpr float kChainRadius = 14.0f;
constexpr float kChainHeight = -14.0f;
constexpr float kChainSpin = 1.0f;
constexpr int32_t kChainArc = 60;
constexpr int32_t kChainPulseCycle = 600;
constexpr int32_t kChainPulseHold = 250;
constexpr int32_t kChainPulseStep = 3;
constexpr uint8_t kChainPolygonFlag = 1;
constexpr const char* kChainTexture = "effect\\hero_005.tga";
constexpr int kChainAzimuthValue = 1;
constexpr int kChainArcValue = 2;
constexpr int kChainHeightValue = 3;
constexpr int kChainSpinValue = 4;

}  // namespace

CCellRangeEffect::~CCellRangeEffect() { CCellRangeEffect::Release(); }

void CCellRangeEffect::OnCreate() {
  const auto* unit = dynamic_cast<const CSkill*>(FindMasterActor(m_masterId));
  if (!unit) return;
  const int32_t range = std::min(unit->m_range, kMostRange);
  for (int32_t row = -range; row <= range; ++row) {
    for (int32_t column = -range; column <= range; ++column) {
      CParticle* particle = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
      if (!particle) continue;
      particle->m_tags[kRingStripColumnTag] = column;
      particle->m_tags[kRingStripRingTag] = row;
      particle->m_alpha = 255;
      particle->SetRgb(255, 255, 255);
      particle->m_scale = kMarkerFirstScale;
      m_particles.push_back(particle);
    }
  }
}

void CCellRangeEffect::Update() {
  const CWorld* world = SceneWorld();
  const C3dAttr* attr = world ? world->m_attr : nullptr;
  CMatrix turn;
  turn.MakeXRotation(DegreesToRadians(CurrentParticleCamera().latitude));
  turn.RotateX(kEffectHalfTurn);
  for (CParticle* particle : m_particles) {
    const float x = m_position.x + static_cast<float>(particle->m_tags[kRingStripColumnTag]) * m_cellSize;
    const float z = m_position.z + static_cast<float>(particle->m_tags[kRingStripRingTag]) * m_cellSize;
    const float ground = attr ? attr->GetHeight(x, z) : m_position.y;
    particle->m_position = CVec3{x, ground - kMarkerLift, z};
    CMatrix scale;
    scale.MakeScale(particle->m_scale, particle->m_scale, 1.0f);
    particle->m_localMatrix.Multiply(scale, turn);
    ++particle->m_age;
  }
}

void CCellRangeEffect::Render() {
  if (!m_texture && !m_particles.empty()) {
    m_texture = EffectTexture(kMarkerTexture);
  }
  for (CParticle* particle : m_particles) {
    particle->m_texture = m_texture;
    particle->m_scale = kMarkerScale;
    particle->m_destBlend = kFigureInverseSrcAlpha;
    particle->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
}

void CCellRangeEffect::Release() { FreePooledParticles(m_particles); }

CSquareRangeEffect::~CSquareRangeEffect() { CSquareRangeEffect::Release(); }

void CSquareRangeEffect::OnCreate() {
  m_range = kSquareRange;
  m_duration = kDuration;
  CParticle* particle = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
  if (!particle) return;
  particle->m_alpha = 255;
  particle->SetTexture(kSquareTexture);
  particle->m_scale = m_range * kSquareScalePerRange;
  particle->SetRgb(kSquareGrey, kSquareGrey, kSquareGrey);
  particle->m_destBlend = kFigureInverseSrcAlpha;
  m_particles.push_back(particle);
}

void CSquareRangeEffect::Update() {
  for (CParticle* particle : m_particles) {
    particle->m_position = m_position;
    CMatrix scale, flat;
    scale.MakeScale(particle->m_scale, particle->m_scale, 1.0f);
    flat.MakeXRotation(kEffectQuarterTurn);
    particle->m_localMatrix.Multiply(scale, flat);
    ++particle->m_age;
  }
}

void CSquareRangeEffect::Render() {
  for (CParticle* particle : m_particles) particle->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CSquareRangeEffect::Release() { FreePooledParticles(m_particles); }

CMagicFloorEffect::~CMagicFloorEffect() { CMagicFloorEffect::Release(); }

void CMagicFloorEffect::OnCreate() {
  for (int i = 0; i < kDiscs; ++i) {
    CParticle* disc = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
    if (!disc) continue;
    disc->m_tags[kRingStripColumnTag] = i;
    disc->SetTexture(kDiscTextures[i]);
    disc->m_alpha = 255;
    disc->m_angle = 0.0f;
    disc->m_scale = kDiscScale;
    CParticle::GetUnitQuad(disc->m_corners);
    m_discs.push_back(disc);
  }
  BuildClouds(48.0f, 11.0f);
  BuildClouds(28.0f, 22.0f);
}

void CMagicFloorEffect::BuildClouds(float lowestHeight, float radius) {
  CTexture* texture = EffectTexture(kCloudTexture);
  for (int ring = 0; ring < kCloudRings; ++ring) {
    const float start = static_cast<float>(Rand() % 360);
    for (int index = 0; index < kRingStripColumns; ++index) {
      CParticle* cloud = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
      if (!cloud) continue;
      cloud->m_tags[kRingStripColumnTag] = index;
      cloud->m_tags[kRingStripRingTag] = ring;
      cloud->m_texture = texture;
      cloud->m_alpha = 200;
      cloud->m_values[kCloudArcValue].i = kCloudArc;
      cloud->m_angle = start;
      cloud->m_values[kCloudTiltValue].i = kCloudTilt + Rand() % kCloudTiltSpread;
      cloud->m_values[kCloudWidthValue].f = kCloudWidth;
      cloud->SetRgb(255, 100, 100);
      cloud->m_speedScale = lowestHeight - 5.0f * static_cast<float>(ring);
      cloud->m_scale = radius;
      CParticle::GetUnitQuad(cloud->m_corners);
      m_clouds.push_back(cloud);
    }
  }
}

void CMagicFloorEffect::Update() {
  for (CParticle* disc : m_discs) {
    disc->m_position = m_position;
    const int32_t spin = kDiscSpins[std::clamp(disc->m_tags[kRingStripColumnTag], 0, kDiscs - 1)];
    disc->m_angle = static_cast<float>(EffectDegree(int64_t{TruncToInt32(disc->m_angle)} + spin));
    CMatrix scale, turn;
    scale.MakeScale(disc->m_scale, disc->m_scale, 1.0f);
    turn.MakeZRotation(DegreesToRadians(disc->m_angle));
    turn.RotateX(kEffectQuarterTurn);
    disc->m_localMatrix.Multiply(scale, turn);
    ++disc->m_age;
  }
  for (CParticle* cloud : m_clouds) {
    cloud->m_position = m_position;
    int32_t& arc = cloud->m_values[kCloudArcValue].i;
    arc = std::min(arc + kCloudArcStep, kCloudWidestArc);
    cloud->m_angle = static_cast<float>(EffectDegree(int64_t{TruncToInt32(cloud->m_angle)} + kCloudTurn));
    const int32_t d = (cloud->m_age % kCloudCycle + kCloudCycle) % kCloudCycle;
    if (d == 0) cloud->m_alpha = kCloudCycleAlpha;
    else if (d > kCloudFadeFrom) cloud->m_alpha = std::max(0, cloud->m_alpha - 1);
    if (d < kCloudRiseUntil) ++cloud->m_alpha;
    const int32_t u =
        EffectDegree(TruncToInt32(static_cast<float>(arc / 20 * cloud->m_tags[kRingStripColumnTag]) + cloud->m_angle));
    const float r = cloud->m_scale, h = cloud->m_speedScale, w = cloud->m_values[kCloudWidthValue].f;
    const int32_t tilt = cloud->m_values[kCloudTiltValue].i;
    const float out = w * EffectCos(tilt) + r;
    const CVec3 bottom{r * EffectCos(u), -h, r * EffectSin(u)};
    const CVec3 top{EffectCos(u) * out, -h - w * EffectSin(tilt), EffectSin(u) * out};
    PlaceRingStripPoints(m_cursor, *cloud, bottom, top);
    ++cloud->m_age;
  }
}

void CMagicFloorEffect::Render() {
  for (CParticle* disc : m_discs) disc->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  DrawRingStrip(m_clouds);
}

void CMagicFloorEffect::Release() {
  FreePooledParticles(m_discs);
  FreePooledParticles(m_clouds);
}

void CMagicFloorEffect::SetDiscToolValues(float size, int32_t angle, int32_t alpha) {
  m_toolValues[kToolSlotSize].f = size;
  m_toolValues[kToolSlotAngle].i = angle;
  m_toolValues[kToolSlotAlpha].i = alpha;
}

void CMagicFloorEffect::ReinitParticles() {
  const float size = m_toolValues[kToolSlotSize].f;
  for (CParticle* disc : m_discs) {
    // A size from the maps' scripts that is no number keeps the disc's size.
    if (std::isfinite(size)) disc->m_scale = size;
    disc->m_angle = static_cast<float>(m_toolValues[kToolSlotAngle].i);
    disc->m_alpha = m_toolValues[kToolSlotAlpha].i;
    disc->m_srcBlend = kFigureSrcAlpha;
    disc->m_destBlend = kFigureDestAlpha;
  }
}

CMapChainEffect::~CMapChainEffect() { CMapChainEffect::Release(); }

void CMapChainEffect::OnCreate() {
  CTexture* texture = EffectTexture(kChainTexture);
  for (int32_t azimuth : kChainAzimuths) {
    for (int strip = 0; strip < kStripsPerRing; ++strip) {
      const float start = static_cast<float>(strip % kChainStripStarts * kChainStartStep);
      for (int link = 0; link < kRingStripColumns; ++link) {
        CParticle* particle = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
        if (!particle) continue;
        particle->m_tags[kRingStripColumnTag] = link;
        particle->m_tags[kRingStripRingTag] = strip;
        particle->m_speedScale = kChainHalfWidth;
        particle->m_scale = kChainRadius;
        particle->m_angle = start;
        particle->m_values[kChainAzimuthValue].i = azimuth;
        particle->m_values[kChainArcValue].i = kChainArc;
        particle->m_values[kChainHeightValue].f = kChainHeight;
        particle->m_values[kChainSpinValue].f = kChainSpin;
        particle->m_alpha = 255;
        if (strip >= kChainFirstPulsing) {
          particle->m_srcBlend = kFigureSrcAlpha;
          particle->m_destBlend = kFigureDestAlpha;
        } else {
          particle->m_destBlend = kFigureInverseSrcAlpha;
        }
        CParticle::GetUnitQuad(particle->m_corners);
        particle->m_texture = texture;
        m_particles.push_back(particle);
      }
    }
  }
}

void CMapChainEffect::Update() {
  CMatrix unturn;
  unturn.MakeYRotation(-DegreesToRadians(CurrentParticleCamera().heading));
  for (CParticle* particle : m_particles) {
    particle->m_position = m_position;
    particle->m_angle += particle->m_values[kChainSpinValue].f;
    if (particle->m_angle >= 360.0f) particle->m_angle -= 360.0f;
    if (particle->m_tags[kRingStripRingTag] >= kChainFirstPulsing) {
      const int32_t step = particle->m_age % kChainPulseCycle <= kChainPulseHold ? kChainPulseStep : -kChainPulseStep;
      particle->m_alpha = std::clamp(particle->m_alpha + step, 0, 255);
    }
    particle->m_localMatrix = unturn;
    const int32_t azimuth = particle->m_values[kChainAzimuthValue].i;
    const float perLink = static_cast<float>(particle->m_values[kChainArcValue].i / 20);
    const int32_t u = EffectDegree(
        TruncToInt32(perLink * static_cast<float>(particle->m_tags[kRingStripColumnTag]) + particle->m_angle));
    const float radius = particle->m_scale;
    const CVec3 p{radius * EffectSin(azimuth) * EffectCos(u),
                  radius * EffectSin(u) + particle->m_values[kChainHeightValue].f,
                  radius * EffectCos(azimuth) * EffectCos(u)};
    const CVec3 across = CVec3{EffectCos(azimuth), 0.0f, -EffectSin(azimuth)} * particle->m_speedScale;
    PlaceRingStripPoints(m_cursor, *particle, p + across, p - across);
    ++particle->m_age;
  }
}

void CMapChainEffect::Render() { DrawRingStrip(m_particles, kChainPolygonFlag); }

void CMapChainEffect::Release() { FreePooledParticles(m_particles); }
