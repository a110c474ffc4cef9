#include "effects/classes/healeffect.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "actors/effectsceneview.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/classes/pooledparticles.h"
#include "effects/particles/particle.h"

REGISTER_EFFECT_CLASS(CHealEffect);

namespace {

constexpr int32_t kHealNone = -1;
constexpr const char* kRingWhite = "effect\\ring_white.tga";
constexpr const char* kRingBlue = "effect\\ring_blue.tga";
constexpr const char* kAlphaDown = "effect\\alpha_down.tga";
constexpr const char* kSparkStar = "effect\\pok1.tga";
constexpr const char* kSparkTwinkle = "effect\\pok3.tga";
constexpr const char* kHealWave = "_heal_effect.wav";
constexpr const char* kDrainWave = "effect\\\xC8\xED\xB1\xE2.wav";  // "effect\흡기.wav"
constexpr int32_t kKindDrain = 253;
constexpr int32_t kKindHeal = 312;
constexpr int32_t kRingsPerBuild = 2;
constexpr int32_t kWallAlphaPeak = 180;
constexpr int32_t kWallAlphaRise = 5;
constexpr int32_t kWallRiseAges = 16;
constexpr int32_t kWallAlphaFall = 2;
constexpr int32_t kWallGrowAges = 90;
constexpr int32_t kSparkBrightAges = 10;
constexpr int32_t kSparkAlphaRise = 15;
constexpr int32_t kSparkAlphaFall = 3;
constexpr int32_t kSparkSpinStep = 5;
constexpr int32_t kColumnWave = 34;
constexpr int32_t kConeWaveSpeed = 2;

struct HealColour {
  int16_t red, green, blue;
};
constexpr HealColour kHealGreen{140, 210, 140};
constexpr HealColour kSparkColour{220, 250, 220};

// One spark rule of a kind: the variant built when counter <= limit and counter mod divisor = rest.
struct HealSparkRule {
  int32_t variant = kHealNone;
  int32_t limit = 50;
  int32_t divisor = 6;
  int32_t rest = 0;
};

struct HealScheduleRow {
  int32_t kind;
  int32_t firstWall, firstCone;    // at counter 0
  int32_t secondWall, secondCone;  // at counter 1
  HealSparkRule sparks[2];
};

constexpr HealScheduleRow kHealSchedule[] = {
    {kKindDrain, 5, 5, kHealNone, kHealNone, {{}, {}}},
    {kKindHeal, 4, kHealNone, kHealNone, kHealNone, {{4}, {}}},
    {313, 0, 0, kHealNone, kHealNone, {{0}, {}}},
    {320, 3, kHealNone, kHealNone, kHealNone, {{3, 25}, {}}},
    {325, 1, 1, 2, 2, {{1}, {2, 50, 9, 2}}},
    {1113, 6, kHealNone, kHealNone, kHealNone, {{6}, {}}},
    {1143, 7, kHealNone, kHealNone, kHealNone, {{7}, {}}},
    {1144, 8, kHealNone, kHealNone, kHealNone, {{8}, {}}},
};

// How a wall variant finds its height, start angle and radius.
enum class WallHeight { kFixed, kCallDraw, kPerParticle };
enum class WallRadius { kFixed, kPerParticle };
struct HealWallRow {
  const char* texture;
  WallHeight heightRule;
  float height;
  bool randomStart;  // the ring's drawn angle, else 0 or 180 by ring
  HealColour colour;
  WallRadius radiusRule;
  float radius, radiusPerRing;
  int32_t fadeFrame;
};

constexpr HealWallRow kHealWalls[] = {
    {kRingWhite, WallHeight::kFixed, 60, false, kHealGreen, WallRadius::kFixed, 4.6f, 0.4f, 60},
    {kRingWhite, WallHeight::kFixed, 60, false, kHealGreen, WallRadius::kFixed, 4.6f, 0.4f, 40},
    {kAlphaDown, WallHeight::kFixed, 90, false, kHealGreen, WallRadius::kFixed, 4.2f, 0.1f, 40},
    {kAlphaDown, WallHeight::kCallDraw, 0, true, {255, 255, 255}, WallRadius::kPerParticle, 4.5f, 0.2f, 30},
    {kAlphaDown, WallHeight::kPerParticle, 0, true, kHealGreen, WallRadius::kFixed, 4.6f, 0.2f, 60},
    {kRingBlue, WallHeight::kFixed, 60, false, {100, 100, 255}, WallRadius::kFixed, 4.6f, 0.4f, 40},
    {kRingWhite, WallHeight::kFixed, 60, false, {115, 25, 115}, WallRadius::kFixed, 4.6f, 0.4f, 60},
    {kAlphaDown, WallHeight::kPerParticle, 0, true, {0, 255, 255}, WallRadius::kFixed, 4.6f, 0.2f, 60},
    {kAlphaDown, WallHeight::kPerParticle, 0, true, {255, 255, 0}, WallRadius::kFixed, 4.6f, 0.2f, 60},
};

struct HealConeRow {
  int32_t variant;
  const char* texture;
  float height;
  float radius, radiusPerRing;
  int32_t tiltOffset;
  HealColour colour;
  int32_t fadeFrame;
};

constexpr HealConeRow kHealCones[] = {
    {0, kRingWhite, 12, 5.0f, 0.2f, 0, kHealGreen, 60},
    {1, kRingWhite, 18, 5.0f, 0.2f, 0, kHealGreen, 40},
    {2, kAlphaDown, 10, 5.3f, 0.1f, -4, kHealGreen, 30},
    {5, kRingBlue, 18, 5.0f, 0.2f, 0, {100, 100, 255}, 40},
};
constexpr int32_t kConeBaseTilt[kRingsPerBuild] = {50, 48};

struct HealSparkRow {
  int32_t sizeDraw;  // half-size (rand mod sizeDraw) x 0.1 + size
  float size;
  float rise;  // rise (rand mod 40) x 0.01 + rise
  bool ownColour;
  HealColour colour;
};

HealSparkRow HealSparkOf(int32_t variant) {
  switch (variant) {
    case 1: return {10, 2.0f, 0.6f, false, {}};
    case 2: return {40, 0.4f, 0.4f, false, {}};
    case 4: return {10, 2.0f, 0.3f, false, {}};
    case 7: return {10, 2.0f, 0.4f, true, {0, 255, 255}};
    case 8: return {10, 2.0f, 0.4f, true, {255, 255, 0}};
    default: return {10, 2.0f, 0.4f, false, {}};
  }
}

// Values a spark keeps besides the ring strip's own.
constexpr int kSparkSpinValue = 0;
constexpr int kSparkRiseValue = 1;

void SetHealColour(CParticle& particle, const HealColour& colour) {
  particle.SetRgb(colour.red, colour.green, colour.blue);
}

bool OnDimMap() {
  const auto* name = reinterpret_cast<const char*>(AskGameMode(kReqGetMapName));
  return name && std::strcmp(name, CHealEffect::kDimMap) == 0;
}

// The wall length of a column this update: the wave round the rim, grown in over the first frames.
float HealWallLength(const CParticle& particle, int32_t waveSpeed) {
  const float full = particle.m_speedScale;
  const int32_t age = particle.m_age;
  const int64_t wave =
      static_cast<int64_t>(waveSpeed) * age + static_cast<int64_t>(kColumnWave) * particle.m_tags[kRingStripColumnTag];
  float length = full * 0.25f * EffectSin(wave) + full * 0.75f;
  if (age <= kWallGrowAges) length *= EffectSin(age);
  return length;
}

void FadeHealColumn(CParticle& particle, int32_t fadeFrame) {
  if (fadeFrame >= 0 && particle.m_age >= fadeFrame) {
    particle.m_alpha = std::max(0, particle.m_alpha - kWallAlphaFall);
  } else if (particle.m_age < kWallRiseAges) {
    particle.m_alpha = std::min(kWallAlphaPeak, particle.m_alpha + kWallAlphaRise);
  }
}

}  // namespace

CHealEffect::~CHealEffect() { Release(); }

void CHealEffect::OnCreate() { m_duration = kDuration; }

void CHealEffect::OnStart() {
  if (m_kind == kKindDrain) {
    AddCue(kCueWave, kDrainWave, 0, 0.0f);
  } else if (m_kind == kKindHeal || m_kind == 313 || m_kind == 320 || m_kind == 325) {
    AddCue(kCueWave, kHealWave, 0, 0.0f);
  }
}

void CHealEffect::RunSchedule() {
  const int32_t n = m_spawnCounter;
  const auto row = std::find_if(std::begin(kHealSchedule), std::end(kHealSchedule),
                                [this](const HealScheduleRow& r) { return r.kind == m_kind; });
  if (row != std::end(kHealSchedule)) {
    const int32_t wall = n == 0 ? row->firstWall : n == 1 ? row->secondWall : kHealNone;
    const int32_t cone = n == 0 ? row->firstCone : n == 1 ? row->secondCone : kHealNone;
    if (wall != kHealNone) BuildWallRings(wall);
    if (cone != kHealNone) BuildConeRings(cone);
    for (const HealSparkRule& rule : row->sparks) {
      if (rule.variant != kHealNone && n <= rule.limit && n % rule.divisor == rule.rest) BuildSparks(rule.variant);
    }
  }
  ++m_spawnCounter;
}

CParticle* CHealEffect::NewHealParticle() {
  CParticle* particle = NewPooledParticle(m_position, CParticle::kEffectRenderFlags);
  if (!particle) return nullptr;
  particle->m_tags[0] = m_kind;
  particle->m_alpha = 0;
  CParticle::GetUnitQuad(particle->m_corners);
  return particle;
}

void CHealEffect::BuildWallRings(int32_t variant) {
  if (variant < 0 || variant >= static_cast<int32_t>(std::size(kHealWalls))) return;
  const HealWallRow& row = kHealWalls[variant];
  m_wallFadeFrame = row.fadeFrame;
  const float drawnHeight = static_cast<float>(Rand() % 20 + 40);
  for (int32_t ring = 0; ring < kRingsPerBuild; ++ring) {
    const float start = row.randomStart ? static_cast<float>(Rand() % 360) : (ring == 0 ? 0.0f : 180.0f);
    if (!row.randomStart) Rand();  // the ring's angle is drawn whether or not it is used
    for (int32_t column = 0; column < kRingStripColumns; ++column) {
      CParticle* particle = NewHealParticle();
      if (!particle) continue;
      float height = row.height;
      if (row.heightRule == WallHeight::kCallDraw) height = drawnHeight;
      if (row.heightRule == WallHeight::kPerParticle) height = static_cast<float>((Rand() % 20) * ring + 40);
      float radius = row.radiusPerRing * static_cast<float>(ring) + row.radius;
      if (row.radiusRule == WallRadius::kPerParticle) radius += static_cast<float>(Rand() % 100) * 0.005f;
      SetRingStripColumn(*particle, {column, ring, radius, height, start, kRingStripUpright, kRingStripFullArc});
      particle->SetTexture(row.texture);
      SetHealColour(*particle, row.colour);
      m_wallRings.push_back(particle);
    }
  }
}

void CHealEffect::BuildConeRings(int32_t variant) {
  const auto row = std::find_if(std::begin(kHealCones), std::end(kHealCones),
                                [variant](const HealConeRow& r) { return r.variant == variant; });
  if (row == std::end(kHealCones)) return;
  m_coneFadeFrame = row->fadeFrame;
  for (int32_t ring = 0; ring < kRingsPerBuild; ++ring) {
    const float start = static_cast<float>(Rand() % 360);
    const float radius = row->radiusPerRing * static_cast<float>(ring) + row->radius;
    const int32_t tilt = kConeBaseTilt[ring] + row->tiltOffset;
    for (int32_t column = 0; column < kRingStripColumns; ++column) {
      CParticle* particle = NewHealParticle();
      if (!particle) continue;
      SetRingStripColumn(*particle, {column, ring, radius, row->height, start, tilt, kRingStripFullArc});
      particle->SetTexture(row->texture);
      SetHealColour(*particle, row->colour);
      m_coneRings.push_back(particle);
    }
  }
}

void CHealEffect::BuildSparks(int32_t variant) {
  const HealSparkRow row = HealSparkOf(variant);
  for (int32_t i = 0; i < kSparksPerBuild; ++i) {
    CParticle* particle = NewHealParticle();
    if (!particle) continue;
    particle->m_tags[kRingStripColumnTag] = i;
    particle->m_tags[kRingStripRingTag] = 0;
    particle->m_texture = SparkTexture(false);
    particle->m_values[kSparkSpinValue].i = 0;
    SetHealColour(*particle, kSparkColour);
    const float z = static_cast<float>(Rand() % 13 - 6);
    const float x = static_cast<float>(Rand() % 13 - 6);
    particle->m_offset = CVec3{x, 0.0f, z};
    particle->m_scale = static_cast<float>(Rand() % row.sizeDraw) * 0.1f + row.size;
    particle->m_values[kSparkRiseValue].f = static_cast<float>(Rand() % 40) * 0.01f + row.rise;
    if (row.ownColour) SetHealColour(*particle, row.colour);
    m_sparks.push_back(particle);
  }
}

CTexture* CHealEffect::SparkTexture(bool twinkling) {
  CTexture*& texture = twinkling ? m_twinkleTexture : m_sparkTexture;
  if (!texture) texture = EffectTexture(twinkling ? kSparkTwinkle : kSparkStar);
  return texture;
}

void CHealEffect::Update() {
  RunSchedule();
  m_dimMap = !m_sparks.empty() && OnDimMap();
  StepAtPlace(m_wallRings, [this](CParticle& particle) { UpdateWallRing(particle); });
  StepAtPlace(m_coneRings, [this](CParticle& particle) { UpdateConeRing(particle); });
  StepAtPlace(m_sparks, [this](CParticle& particle) { UpdateSpark(particle); });
}

void CHealEffect::UpdateWallRing(CParticle& particle) {
  FadeHealColumn(particle, m_wallFadeFrame);
  const int32_t waveSpeed = 4 - particle.m_tags[kRingStripRingTag];
  PlaceRingStripColumn(m_wallCursor, particle, HealWallLength(particle, waveSpeed));
}

void CHealEffect::UpdateConeRing(CParticle& particle) {
  FadeHealColumn(particle, m_coneFadeFrame);
  PlaceRingStripColumn(m_coneCursor, particle, HealWallLength(particle, kConeWaveSpeed));
}

void CHealEffect::UpdateSpark(CParticle& particle) {
  int32_t& spin = particle.m_values[kSparkSpinValue].i;
  spin -= kSparkSpinStep;
  if (spin < 0) spin += 360;
  if (particle.m_age <= kSparkBrightAges) {
    particle.m_alpha += kSparkAlphaRise;
  } else if (m_kind != kKindHeal) {
    // Each spark twinkles for two frames, the later the lower its index.
    const int32_t twinkleAge = 35 - 7 * particle.m_tags[kRingStripColumnTag];
    const bool twinkling = particle.m_age == twinkleAge || particle.m_age == twinkleAge + 1;
    particle.m_texture = SparkTexture(twinkling);
  }
  particle.m_alpha = std::max(0, particle.m_alpha - kSparkAlphaFall);
  particle.m_offset.y -= particle.m_values[kSparkRiseValue].f;
  PlaceSpark(particle);
}

void CHealEffect::PlaceSpark(CParticle& particle) {
  if (m_dimMap && particle.m_alpha > kDimMapAlpha) particle.m_alpha = kDimMapAlpha;
  const int32_t spin = particle.m_values[kSparkSpinValue].i;
  CVec3 points[4];
  for (int k = 0; k < 4; ++k) {
    points[k] = CVec3{EffectCos(spin + 90 * k) * particle.m_scale, 0.0f, EffectSin(spin + 90 * k) * particle.m_scale};
  }
  TurnQuadToCamera(points);
  const CVec3& o = particle.m_offset;
  const std::array<CVec3, 4> corners = {o + points[3], o + points[0], o + points[2], o + points[1]};
  for (size_t i = 0; i < corners.size(); ++i) CParticle::SetCornerPoint(particle.m_corners[i], corners[i]);
}

void CHealEffect::Render() {
  DrawRingStrip(m_wallRings);
  DrawRingStrip(m_coneRings);
  for (CParticle* particle : m_sparks) particle->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CHealEffect::Release() {
  FreePooledParticles(m_wallRings);
  FreePooledParticles(m_coneRings);
  FreePooledParticles(m_sparks);
}
