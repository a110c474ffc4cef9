#include "effects/classes/stormkickeffect.h"

#include <algorithm>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CStormKickEffect);

namespace {

constexpr int32_t kStormKickDuration = 100;
constexpr int32_t kCloudsOnlyDuration = 60;
constexpr int32_t kBladeFadeInAge = 40;
constexpr int32_t kBladeFadeOutAge = 60;
constexpr int32_t kStormCloudFadeInAge = 12;
constexpr int32_t kStormCloudFadeOutAge = 50;
constexpr int32_t kSmallCloudTurnAge = 30;
constexpr int32_t kSmallCloudFade = 3;
constexpr int32_t kCloudGrowAge = 12;
constexpr int32_t kCloudMaxArc = 180;
constexpr float kMasterTurn = 30.0f;

// The band height and the radius of a ring of a cloud layer, by kind.
struct CloudLayer {
  float height(int ring) const { return heightBase - 5.0f * static_cast<float>(ring); }
  float scale(int ring) const { return scaleBase - scaleStep * static_cast<float>(ring); }
  float heightBase;
  float scaleBase;
  float scaleStep;
};

CloudLayer CloudLayerOf(int32_t kind, int layer) {
  const bool storm = kind == CStormKickEffect::kStormKick;
  if (layer == 0) return storm ? CloudLayer{48.0f, 14.0f, 2.0f} : CloudLayer{28.0f, 10.0f, 2.0f};
  return storm ? CloudLayer{28.0f, 6.0f, 1.0f} : CloudLayer{18.0f, 5.0f, 1.0f};
}

void SetBladeCorner(ScreenVertex& corner, float radius, int32_t degree, float y) {
  corner.x = radius * EffectCos(degree);
  corner.y = y;
  corner.z = radius * EffectSin(degree);
}

}  // namespace

CStormKickEffect::~CStormKickEffect() { Release(); }

void CStormKickEffect::OnCreate() {
  if (m_kind == kStormKick) CreateBlades();
  CreateClouds(0);
  CreateClouds(1);
  m_duration = m_kind == kStormKick ? kStormKickDuration : kCloudsOnlyDuration;
}

void CStormKickEffect::OnStart() {
  // "T_회오리차기"
  if (m_kind == kStormKick) AddCue(kCueWave, "effect\\T_\xC8\xB8\xBF\xC0\xB8\xAE\xC2\xF7\xB1\xE2.wav", 5, 0.0f);
}

void CStormKickEffect::CreateBlades() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int i = 0; i < kBladeCount; ++i) {
    CParticle* blade = pools->NewParticle(m_position, CParticle::kEffectRenderFlags);
    if (!blade) continue;
    blade->SetTexture("effect\\storm2.tga");
    blade->Tag(m_kind, i);
    blade->m_speedScale = 40.0f;
    blade->m_alpha = 0;
    blade->m_angle = static_cast<float>(Rand() % 360);
    blade->m_scale = 2.0f;
    blade->m_values[kHeightBase].f = 50.0f;
    blade->m_values[kHeightStep].f = 5.0f;
    blade->SetRgb(50, 50, 255);
    CParticle::GetUnitQuad(blade->m_corners);
    m_blades.push_back(blade);
    PlaceBlade(*blade);
  }
}

void CStormKickEffect::PlaceBlade(CParticle& blade) {
  const int i = blade.m_tags[kColumnTag];
  const float y = static_cast<float>(i) * blade.m_values[kHeightStep].f - blade.m_values[kHeightBase].f - 1.0f;
  const int32_t a = EffectDegree(TruncToInt32(45.0f * static_cast<float>(i) + blade.m_angle));
  float narrowing = 0.0f;
  for (int k = 1; k <= i; ++k) narrowing += 2.2f - 0.2f * static_cast<float>(k);
  const float r = blade.m_speedScale - blade.m_scale * narrowing;
  // Top-left, top-right, bottom-left, bottom-right: a flat square turned by a.
  SetBladeCorner(blade.m_corners[0], r, a + 270, y);
  SetBladeCorner(blade.m_corners[1], r, a + 180, y);
  SetBladeCorner(blade.m_corners[2], r, a, y);
  SetBladeCorner(blade.m_corners[3], r, a + 90, y);
}

void CStormKickEffect::CreateClouds(int layer) {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  const CloudLayer shape = CloudLayerOf(m_kind, layer);
  for (int ring = 0; ring < kRingCount; ++ring) {
    for (int i = 0; i < kColumnCount; ++i) {
      CParticle* cloud = pools->NewParticle(m_position, CParticle::kEffectRenderFlags);
      if (!cloud) continue;
      cloud->SetTexture("effect\\cloud11.tga");
      cloud->Tag(m_kind, i);
      cloud->m_tags[3] = ring;
      cloud->m_alpha = 0;
      cloud->m_values[kArc].i = 30;
      cloud->m_angle = static_cast<float>(90 * ring);
      cloud->m_values[kTilt].i = 80 + Rand() % 21;
      cloud->m_values[kLength].f = 1.0f;
      cloud->m_speedScale = shape.height(ring);
      cloud->m_scale = shape.scale(ring);
      CParticle::GetUnitQuad(cloud->m_corners);
      m_clouds.push_back(cloud);
    }
  }
}

void CStormKickEffect::Update() {
  for (CParticle* blade : m_blades) {
    blade->m_position = m_position;
    if (blade->m_age > kBladeFadeOutAge) blade->m_alpha = std::max(blade->m_alpha - 1, 0);
    if (blade->m_age <= kBladeFadeInAge) ++blade->m_alpha;
    // The remainder keeps the sign: the blades turn on below 0 down to -359.
    blade->m_angle = static_cast<float>(TruncToInt32(blade->m_angle - static_cast<float>(3 + Rand() % 3)) % 360);
    blade->m_localMatrix.MakeYRotation(DegreesToRadians(blade->m_angle));
    ++blade->m_age;
  }
  StepAtPlace(m_clouds, [this](CParticle& cloud) { StepCloud(cloud); });
  if (m_frameCounter >= kTurningSteps) return;
  if (const EffectActor master = EffectActor::Of(FindMasterActor(m_masterId))) {
    float direction = master.Direction() + kMasterTurn;
    if (direction > 360.0f) direction -= 360.0f;
    master.SetDirection(direction);
  }
}

void CStormKickEffect::StepCloud(CParticle& cloud) {
  cloud.m_angle = static_cast<float>(EffectDegree(TruncToInt32(cloud.m_angle + 5.0f)));
  int32_t& arc = cloud.m_values[kArc].i;
  arc = std::min(arc + 3, kCloudMaxArc);
  if (m_kind == kCloudsOnly) {
    cloud.m_alpha = cloud.m_age > kSmallCloudTurnAge ? std::max(cloud.m_alpha - kSmallCloudFade, 0)
                                                     : cloud.m_alpha + kSmallCloudFade;
  } else {
    if (cloud.m_age > kStormCloudFadeOutAge) cloud.m_alpha = std::max(cloud.m_alpha - 1, 0);
    if (cloud.m_age < kStormCloudFadeInAge) ++cloud.m_alpha;
  }
  if (cloud.m_age > kCloudGrowAge) cloud.m_scale += 0.1f;
  const int column = cloud.m_tags[kColumnTag];
  const int32_t step = TruncToInt32(static_cast<float>(arc) / 20.0f);
  const int32_t theta = EffectDegree(static_cast<int64_t>(step) * column + TruncToInt32(cloud.m_angle));
  const float r = cloud.m_scale;
  const float h = cloud.m_speedScale;
  const float w = cloud.m_values[kLength].f;
  const int32_t tilt = cloud.m_values[kTilt].i;
  const CVec3 bottom{r * EffectCos(theta), -h, r * EffectSin(theta)};
  const CVec3 top{bottom.x + w * EffectCos(tilt) * EffectCos(theta), -h - w * EffectSin(tilt),
                  bottom.z + w * EffectCos(tilt) * EffectSin(theta)};
  PlaceBandColumn(cloud, m_cloudCursor, column, bottom, top);
}

void CStormKickEffect::Render() {
  for (CParticle* blade : m_blades) {
    blade->m_destBlend = CParticle::kDefaultDestBlend;
    blade->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
  DrawBandColumns(m_clouds, kColumnTag);
}

void CStormKickEffect::Release() {
  for (CParticle* blade : m_blades) CEffectMemoryMgr::FreeParticle(blade);
  for (CParticle* cloud : m_clouds) CEffectMemoryMgr::FreeParticle(cloud);
  m_blades.clear();
  m_clouds.clear();
}
