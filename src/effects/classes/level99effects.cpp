#include "effects/classes/level99effects.h"

#include <algorithm>
#include <utility>

#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/classes/pooledparticles.h"
#include "effects/classes/risingorb.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CLevel99Effect);
REGISTER_EFFECT_CLASS(CLevel99Orb1Effect);
REGISTER_EFFECT_CLASS(CLevel99Orb2Effect);
REGISTER_EFFECT_CLASS(CLightSphereEffect);

namespace {

constexpr int32_t kHighRenderFlags = 13;

// Level 99.
constexpr const char* kSparkleTexture = "effect\\pikapika2.bmp";
constexpr const char* kLevelRingTexture = "effect\\ring_blue.tga";
constexpr float kSparkleScale = 9.0f;
constexpr int kSparklePhaseValue = 1;
constexpr int32_t kSparklePhaseStep = 3;
constexpr int32_t kLevelRingArc = 315;

// Orbs.
constexpr float kOrbRise = 0.15f;
constexpr int kOrbFirstAngle = 3;

// The light sphere.
constexpr const char* kCoreTexture = "effect\\thunder_center.bmp";
constexpr const char* kRayTexture = "effect\\white02.bmp";
constexpr float kCoreScale = 3.5f;
constexpr float kCoreLift = -10.0f;
constexpr float kRayLift = 10.0f;
constexpr int32_t kCoreFadeAge = 300;
constexpr int32_t kRayFadeAge = 500;
constexpr float kRayLongest = 10.0f;
constexpr float kRayGrowth = 1.02f;
constexpr int kSphereLiftValue = 1;
constexpr int kSpherePhaseValue = 2;
constexpr int kRayTiltValue = 3;
constexpr int kRayPulseValue = 4;
constexpr int kRayBaseValue = 5;

struct SphereColours {
  int32_t kind;
  int16_t core[3];
  int16_t rays[2][3];
};
constexpr SphereColours kSphereColours[] = {
    {1197, {255, 124, 128}, {{255, 124, 128}, {255, 74, 78}}},
    {1198, {255, 255, 55}, {{255, 255, 155}, {255, 255, 55}}},
    {1199, {59, 204, 255}, {{59, 204, 255}, {109, 154, 255}}},
};

const SphereColours& SphereColoursOf(int32_t kind) {
  for (const SphereColours& c : kSphereColours) {
    if (c.kind == kind) return c;
  }
  return kSphereColours[0];
}

CParticle* NewHighParticle(const CVec3& at, int32_t renderFlags, int32_t kind) {
  CParticle* particle = NewPooledParticle(at, renderFlags);
  if (particle) particle->m_tags[0] = kind;
  return particle;
}

void DrawHighParticles(const std::vector<CParticle*>& list) {
  for (CParticle* particle : list) particle->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

}  // namespace

CLevel99Effect::~CLevel99Effect() { CLevel99Effect::Release(); }

void CLevel99Effect::OnCreate() {
  CTexture* sparkle = EffectTexture(kSparkleTexture);
  for (int i = 0; i < 2; ++i) {
    CParticle* particle = NewHighParticle(m_position, kHighRenderFlags, m_kind);
    if (!particle) continue;
    particle->m_texture = sparkle;
    particle->m_tags[kRingStripColumnTag] = i;
    particle->m_tags[kRingStripRingTag] = 0;
    particle->m_alpha = 200;
    particle->m_angle = 22.0f * static_cast<float>(i);
    particle->m_values[kSparklePhaseValue].i = 180 * i;
    particle->m_scale = kSparkleScale;
    CParticle::GetUnitQuad(particle->m_corners);
    m_sparkles.push_back(particle);
  }
  CTexture* ring = EffectTexture(kLevelRingTexture);
  for (int n = 0; n < kRings; ++n) {
    const float height = static_cast<float>(15 - 2 * n);
    for (int column = 0; column < kRingColumns; ++column) {
      CParticle* particle = NewHighParticle(m_position, kHighRenderFlags, m_kind);
      if (!particle) continue;
      particle->m_texture = ring;
      particle->SetRgb(100, 100, 255);
      particle->m_alpha = 120;
      CParticle::GetUnitQuad(particle->m_corners);
      SetRingStripColumn(*particle, {column, n, 0.2f * static_cast<float>(n) + 3.9f, height, static_cast<float>(90 * n),
                                     55 - 5 * n, kLevelRingArc});
      // The ring's shape is placed once: a wave of heights round the rim, dipping below it at the end.
      PlaceRingStripColumn(m_cursor, *particle, EffectSin(9 * column) * height, false);
      m_rings.push_back(particle);
    }
  }
}

void CLevel99Effect::Update() {
  for (CParticle* sparkle : m_sparkles) {
    sparkle->m_position = m_position;
    int32_t& phase = sparkle->m_values[kSparklePhaseValue].i;
    phase = EffectDegree(int64_t{phase} + kSparklePhaseStep);
    const float size = (EffectSin(phase) + 1.0f) * 0.1f * sparkle->m_scale + sparkle->m_scale;
    CMatrix scale, turn;
    scale.MakeScale(size, size, 1.0f);
    turn.MakeZRotation(DegreesToRadians(sparkle->m_angle));
    turn.RotateX(kEffectQuarterTurn);
    sparkle->m_localMatrix.Multiply(scale, turn);
    ++sparkle->m_age;
  }
  for (CParticle* column : m_rings) {
    column->m_position = m_position;
    // Rings 0, 1 and 2 turn by 3, 4 and 5 degrees an update; the angle stays within a turn.
    column->m_angle = static_cast<float>(
        EffectDegree(TruncToInt32(static_cast<float>(column->m_tags[kRingStripRingTag]) + column->m_angle + 3.0f)));
    column->m_localMatrix.MakeYRotation(DegreesToRadians(column->m_angle));
    ++column->m_age;
  }
}

void CLevel99Effect::Render() {
  DrawHighParticles(m_sparkles);
  DrawRingStrip(m_rings);
}

void CLevel99Effect::Release() {
  FreePooledParticles(m_sparkles);
  FreePooledParticles(m_rings);
}

void CLevel99Effect::SetTint(int red, int green, int blue) {
  for (auto* list : {&m_sparkles, &m_rings}) {
    for (CParticle* p : *list)
      p->SetRgb(static_cast<int16_t>(red), static_cast<int16_t>(green), static_cast<int16_t>(blue));
  }
}

void CLevel99Effect::SetTextureName(std::string name) {
  CTexture* texture = EffectTexture(name.c_str());
  for (auto* list : {&m_sparkles, &m_rings}) {
    for (CParticle* p : *list) p->m_texture = texture;
  }
}

CLevel99OrbEffect::~CLevel99OrbEffect() { CLevel99OrbEffect::Release(); }

CLevel99OrbEffect::OrbLook CLevel99Orb1Effect::Look() const {
  return {CParticle::kEffectRenderFlags, "effect\\whitelight.tga", true, 1.8f, false};
}

CLevel99OrbEffect::OrbLook CLevel99Orb2Effect::Look() const {
  return {kHighRenderFlags, "effect\\freezing_circle.bmp", false, 0.55f, true};
}

void CLevel99OrbEffect::OnCreate() {
  const OrbLook look = Look();
  CTexture* texture = EffectTexture(look.texture);
  for (int ring = 0; ring < 4; ++ring) {
    for (int column = 0; column < 4; ++column) {
      CParticle* particle = NewHighParticle(m_position, look.renderFlags, m_kind);
      if (!particle) continue;
      particle->m_tags[kRingStripColumnTag] = column;
      particle->m_tags[kRingStripRingTag] = ring;
      particle->m_texture = texture;
      if (look.tinted) particle->SetRgb(80, 80, 255);
      particle->m_scale = look.scale;
      particle->m_speedScale = kOrbRise;
      RestartRisingOrb(*particle, m_offsets[column + 4 * ring], kOrbFirstAngle);
      m_orbs.push_back(particle);
    }
  }
}

void CLevel99OrbEffect::Update() {
  const bool upsideDown = Look().upsideDown;
  const float pitch = DegreesToRadians(CurrentParticleCamera().latitude);
  for (CParticle* orb : m_orbs) {
    orb->m_position = m_position;
    CVec3& o = m_offsets[orb->m_tags[kRingStripColumnTag] + 4 * orb->m_tags[kRingStripRingTag]];
    StepRisingOrb(*orb, o, kOrbFirstAngle);
    CMatrix scale, turn, place, turned;
    scale.MakeScale(orb->m_scale, orb->m_scale, 1.0f);
    if (upsideDown) {
      turn.MakeXRotation(kEffectHalfTurn);
      turn.RotateX(pitch);
    } else {
      turn.MakeXRotation(pitch);
    }
    place.MakeTranslation(o.x, o.y, o.z);
    turned.Multiply(scale, turn);
    orb->m_localMatrix.Multiply(turned, place);
    ++orb->m_age;
  }
}

void CLevel99OrbEffect::Render() {
  for (CParticle* orb : m_orbs) {
    orb->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    orb->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
}

void CLevel99OrbEffect::Release() { FreePooledParticles(m_orbs); }

CLightSphereEffect::~CLightSphereEffect() { CLightSphereEffect::Release(); }

void CLightSphereEffect::OnCreate() {
  BuildCores();
  BuildRays(0.0f);
  BuildRays(1.0f);
}

void CLightSphereEffect::BuildCores() {
  const SphereColours& colours = SphereColoursOf(m_kind);
  CTexture* texture = EffectTexture(kCoreTexture);
  for (int i = 0; i < kCores; ++i) {
    CParticle* core = NewHighParticle(m_position, CParticle::kEffectRenderFlags, m_kind);
    if (!core) continue;
    core->m_texture = texture;
    core->m_tags[kRingStripColumnTag] = i;
    core->m_scale = kCoreScale;
    core->m_alpha = 1;
    core->m_values[kSphereLiftValue].f = kCoreLift;
    core->m_values[kSpherePhaseValue].f = 0.0f;
    core->SetRgb(colours.core[0], colours.core[1], colours.core[2]);
    CParticle::GetUnitQuad(core->m_corners);
    m_cores.push_back(core);
  }
}

void CLightSphereEffect::BuildRays(float baseOrientation) {
  const SphereColours& colours = SphereColoursOf(m_kind);
  CTexture* texture = EffectTexture(kRayTexture);
  for (int group = 0; group < kRayGroups; ++group) {
    for (int i = 0; i < kRaysPerGroup; ++i) {
      CParticle* ray = NewHighParticle(m_position, CParticle::kEffectRenderFlags, m_kind);
      if (!ray) continue;
      ray->m_texture = texture;
      ray->m_tags[kRingStripColumnTag] = i;
      ray->m_tags[kRingStripRingTag] = group;
      ray->m_alpha = 40;
      ray->m_scale = 1.0f;
      ray->m_values[kRayTiltValue].i = Rand() % 360;
      ray->m_angle = static_cast<float>(Rand() % 360);
      ray->m_values[kRayPulseValue].i = Rand() % 360;
      ray->m_values[kSphereLiftValue].f = kRayLift;
      ray->m_values[kRayBaseValue].f = baseOrientation;
      const int16_t* rgb = colours.rays[Rand() % 2];
      ray->SetRgb(rgb[0], rgb[1], rgb[2]);
      CParticle::GetUnitQuad(ray->m_corners);
      m_rays.push_back(ray);
    }
  }
}

void CLightSphereEffect::Update() {
  StepAtPlace(m_cores, [this](CParticle& core) { UpdateCore(core); });
  StepAtPlace(m_rays, [this](CParticle& ray) { UpdateRay(ray); });
}

void CLightSphereEffect::UpdateCore(CParticle& core) {
  core.m_alpha = core.m_age >= kCoreFadeAge ? std::max(0, core.m_alpha - 1) : std::min(255, core.m_alpha + 1);
  float& phase = core.m_values[kSpherePhaseValue].f;
  phase = static_cast<float>(EffectDegree(int64_t{TruncToInt32(phase)} + 2));
  const float size = EffectSin(TruncToInt32(phase)) * core.m_scale * 0.05f + core.m_scale;
  CMatrix scale, face, lift, faced;
  scale.MakeScale(size, size, 1.0f);
  face.MakeXRotation(DegreesToRadians(CurrentParticleCamera().latitude));
  lift.MakeTranslation(0.0f, core.m_values[kSphereLiftValue].f, 0.0f);
  faced.Multiply(scale, face);
  core.m_localMatrix.Multiply(faced, lift);
}

void CLightSphereEffect::UpdateRay(CParticle& ray) {
  if (ray.m_scale < kRayLongest) ray.m_scale *= kRayGrowth;
  if (ray.m_age > kRayFadeAge) ray.m_alpha = std::max(0, ray.m_alpha - 1);
  int32_t& pulse = ray.m_values[kRayPulseValue].i;
  pulse = EffectDegree(int64_t{pulse} + 1 + Rand() % 2);
  const float length = EffectSin(pulse) * ray.m_scale + ray.m_scale;
  const int32_t heading = TruncToInt32(ray.m_angle);
  const int32_t tilt = ray.m_values[kRayTiltValue].i;
  const float lift = ray.m_values[kSphereLiftValue].f;
  const CVec3 tip{EffectCos(heading) * EffectCos(tilt) * length, EffectSin(tilt) * length - lift,
                  EffectSin(heading) * EffectCos(tilt) * length};
  const bool across = ray.m_values[kRayBaseValue].f != 0.0f;
  const CVec3 left = across ? CVec3{0.0f, -lift, -0.5f} : CVec3{-0.5f, -lift, 0.0f};
  const CVec3 right = across ? CVec3{0.0f, -lift, 0.5f} : CVec3{0.5f, -lift, 0.0f};
  const CVec3 corners[4] = {tip, tip, left, right};
  for (int i = 0; i < 4; ++i) CParticle::SetCornerPoint(ray.m_corners[i], corners[i]);
}

void CLightSphereEffect::Render() {
  DrawHighParticles(m_cores);
  DrawHighParticles(m_rays);
}

void CLightSphereEffect::Release() {
  FreePooledParticles(m_cores);
  FreePooledParticles(m_rays);
}

bool CLightSphereEffect::IsAlive() {
  const auto lit = [](const CParticle* p) { return p->m_alpha >= 1; };
  return std::any_of(m_cores.begin(), m_cores.end(), lit) || std::any_of(m_rays.begin(), m_rays.end(), lit);
}
