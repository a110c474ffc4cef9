#include "effects/classes/throwitemeffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/effectsceneview.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "ui/uipath.h"

REGISTER_EFFECT_CLASS(CThrowItemEffect);

namespace {

// How a kind's items look and fly. A speed of kBySteps makes the flight 25 steps long whatever the
// distance.
struct ThrowLook {
  int32_t duration;
  float arcHeight;
  float scale;
  int16_t red, green, blue;  // -1 keeps the particle's own
  float angle;
  float speed;
  float lift;    // how far above the effect position the items start
  bool blended;  // drawn with ordinary alpha blending rather than added
  bool potion;   // coloured by the effect's colour variant
};

constexpr float kBySteps = -1.0f;
constexpr ThrowLook kBottleLook{300, 1.0f, 1.5f, 255, 255, 255, 0.0f, kBySteps, 8.0f, true, false};
constexpr ThrowLook kPotionLook{300, 30.0f, 1.5f, -1, -1, -1, 0.0f, kBySteps, 8.0f, true, true};
constexpr ThrowLook kBladeLook{200, 1.0f, 2.0f, 255, 200, 255, 330.0f, 3.0f, 8.0f, true, false};
constexpr ThrowLook kEmptyBottleLook{300, 30.0f, 1.5f, 135, 255, 135, 0.0f, kBySteps, 8.0f, true, false};
constexpr ThrowLook kStoneLook{300, 10.0f, 1.0f, 255, 255, 255, 0.0f, 2.0f, 8.0f, true, false};
constexpr ThrowLook kKunaiStormLook{200, 1.0f, 3.0f, 255, 200, 255, 330.0f, 1.5f, 8.0f, true, false};
constexpr ThrowLook kCoinShowerLook{200, 10.0f, 2.5f, 255, 200, 0, 330.0f, 2.0f, 8.0f, true, false};
constexpr ThrowLook kFireKunaiLook{200, 1.0f, 2.0f, 255, 200, 255, 330.0f, 1.0f, 8.0f, true, false};
constexpr ThrowLook kSphereLook{200, 0.0f, 2.0f, -1, -1, -1, 330.0f, 1.5f, 15.0f, false, false};

struct ThrowKindRow {
  int32_t kind;
  const char* itemImage;  // in the item folder of the interface; null: the effect image or none
  const char* effectImage;
  const ThrowLook* look;
  int32_t startDelay;
};

// The item names are CP949: 빈병, 빈포션병, 돌, 화염병, 버서크포션, 베넘나이프, 수리검, 쿠나이_독,
// 풍마_열화, 폭탄버섯포자, 염산병, 쿠나이_화. The sphere throw's image is its master's sphere.
constexpr ThrowKindRow kThrowKindRows[] = {
    {CThrowItemEffect::kEmptyBottle, "\xBA\xF3\xBA\xB4.bmp", nullptr, &kEmptyBottleLook, 0},
    {CThrowItemEffect::kPotion, "\xBA\xF3\xC6\xF7\xBC\xC7\xBA\xB4.bmp", nullptr, &kPotionLook, 0},
    {CThrowItemEffect::kStone, "\xB5\xB9.bmp", nullptr, &kStoneLook, 0},
    {CThrowItemEffect::kFireBottle, "\xC8\xAD\xBF\xB0\xBA\xB4.bmp", nullptr, &kBottleLook, 5},
    {CThrowItemEffect::kBerserkPotion, "\xB9\xF6\xBC\xAD\xC5\xA9\xC6\xF7\xBC\xC7.bmp", nullptr, &kPotionLook, 0},
    {CThrowItemEffect::kVenomKnife, "\xBA\xA3\xB3\xD1\xB3\xAA\xC0\xCC\xC7\xC1.bmp", nullptr, &kBladeLook, 0},
    {CThrowItemEffect::kShuriken, "\xBC\xF6\xB8\xAE\xB0\xCB.bmp", nullptr, &kBladeLook, 0},
    {CThrowItemEffect::kKunai, "\xC4\xED\xB3\xAA\xC0\xCC_\xB5\xB6.bmp", nullptr, &kBladeLook, 0},
    {CThrowItemEffect::kFumaShuriken, "\xC7\xB3\xB8\xB6_\xBF\xAD\xC8\xAD.bmp", nullptr, &kBladeLook, 0},
    {CThrowItemEffect::kCoin, nullptr, "effect\\coin_a.bmp", &kBladeLook, 0},
    {CThrowItemEffect::kSporeBomb, "\xC6\xF8\xC5\xBA\xB9\xF6\xBC\xB8\xC6\xF7\xC0\xDA.bmp", nullptr, &kPotionLook, 0},
    {CThrowItemEffect::kAcidBottle, "\xBF\xB0\xBB\xEA\xBA\xB4.bmp", nullptr, &kBottleLook, 10},
    {CThrowItemEffect::kKunaiStorm, "\xC4\xED\xB3\xAA\xC0\xCC_\xB5\xB6.bmp", nullptr, &kKunaiStormLook, 0},
    {CThrowItemEffect::kCoinShower, nullptr, "effect\\coin_a.bmp", &kCoinShowerLook, 0},
    {CThrowItemEffect::kFireKunai, "\xC4\xED\xB3\xAA\xC0\xCC_\xC8\xAD.bmp", nullptr, &kFireKunaiLook, 0},
    {CThrowItemEffect::kSphereThrow, nullptr, nullptr, &kSphereLook, 0},
};

// The orb image of a sphere kind, null for a kind without one.
const char* SphereImage(int32_t sphereKind) {
  switch (sphereKind) {
    case 1: return "effect\\WaterOrb.bmp";
    case 2: return "effect\\StoneOrb.bmp";
    case 3: return "effect\\FireOrb.bmp";
    case 4: return "effect\\LightningOrb.bmp";
    default: return nullptr;
  }
}

const ThrowKindRow* FindThrowKind(int32_t kind) {
  const auto row = std::find_if(std::begin(kThrowKindRows), std::end(kThrowKindRows),
                                [kind](const ThrowKindRow& r) { return r.kind == kind; });
  return row == std::end(kThrowKindRows) ? nullptr : &*row;
}

constexpr int32_t kThrowGroupTag = 3;
constexpr int32_t kThrowIndexTag = 2;
constexpr float kKunaiStormBehind = 8.0f;
constexpr float kThrowFlightSteps = 25.0f;
constexpr int32_t kThrowRoll = 45;
constexpr int32_t kThrowFirstCopyFade = 150;
constexpr int32_t kThrowLaterCopyFade = 25;
constexpr int32_t kLandedFade = 20;
constexpr float kOverflight = 1.05f;
constexpr int32_t kKunaiStormGroups = 8;
constexpr int32_t kCoinShowerGroups = 10;

EffectActor FindMasterGameActor(int32_t masterId) { return EffectActor::Of(CEffect::FindMasterActor(masterId)); }

}  // namespace

CThrowItemEffect::~CThrowItemEffect() { Release(); }

void CThrowItemEffect::OnCreate() {
  if (m_kind == kKunaiStorm) m_groupCount = kKunaiStormGroups;
  if (m_kind == kCoinShower) m_groupCount = kCoinShowerGroups;
  if (m_kind == kSphereThrow) {
    const EffectActor master = FindMasterGameActor(m_masterId);
    // Without its master the sphere throw has nothing to throw: it ends at its expiry.
    if (!master) return;
    m_groupCount = std::clamp(master.SphereCount(), 0, kMaxSphereGroups);
    m_groupSize = 1;
    m_sphereKind = master.SphereKind();
  }
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  for (int32_t group = 0; group < m_groupCount; ++group) {
    for (int32_t j = 0; j < m_groupSize; ++j) {
      CParticle* particle = pools->NewParticle(m_position, CParticle::kEffectRenderFlags);
      if (!particle) continue;
      particle->Tag(m_kind, j);
      particle->m_tags[kThrowGroupTag] = group;
      SetUpParticle(*particle);
      m_particles.push_back(particle);
    }
  }
}

void CThrowItemEffect::OnStart() {
  switch (m_kind) {
    case kEmptyBottle: AddCue(kCueWave, "_heal_effect.wav", 0, 0.0f); break;
    case kShuriken:
    case kKunai:
    case kFumaShuriken:
    case kCoin:
      // "닌자_던지기"
      AddCue(kCueWave, "effect\\\xB4\xD1\xC0\xDA_\xB4\xF8\xC1\xF6\xB1\xE2.wav", 0, 0.0f);
      break;
    case kSporeBomb:
      // "G스포어익스플로젼"
      AddCue(kCueWave, "effect\\G\xBD\xBA\xC6\xF7\xBE\xEE\xC0\xCD\xBD\xBA\xC7\xC3\xB7\xCE\xC1\xAF.wav", 0, 0.0f);
      break;
    default: break;
  }
}

void CThrowItemEffect::SetUpParticle(CParticle& particle) {
  const ThrowKindRow* row = FindThrowKind(m_kind);
  if (!row) return;
  const ThrowLook& look = *row->look;
  m_startDelay = row->startDelay;
  if (row->itemImage) particle.SetTexture(std::string(kUIFolder) + "item\\" + row->itemImage);
  if (row->effectImage) particle.SetTexture(row->effectImage);
  if (m_kind == kSphereThrow) {
    if (const char* image = SphereImage(m_sphereKind)) particle.SetTexture(image);
  }
  m_duration = look.duration;
  m_arcHeight = look.arcHeight;
  particle.m_scale = look.scale;
  particle.SetRgb(look.red, look.green, look.blue);
  particle.m_angle = look.angle;
  particle.m_alpha = 255;
  particle.m_offset = Start(look.lift);
  if (look.blended) particle.m_destBlend = CParticle::kInverseSrcAlpha;
  if (look.potion) ColourPotion(particle);
  // Without a target the kunai fly outward from a point just behind the thrower.
  if (m_kind == kKunaiStorm && m_sourceId == 0) {
    m_sourcePosition = CVec3{m_position.x - kKunaiStormBehind, m_position.y, m_position.z};
  }
  if (look.speed == kBySteps) {
    Aim(particle);  // the distance only: the speed is still 0
    particle.m_speedScale = particle.m_values[kDistance].f / kThrowFlightSteps;
  } else {
    particle.m_speedScale = look.speed;
  }
  Aim(particle);
}

void CThrowItemEffect::ColourPotion(CParticle& particle) const {
  struct PotionColour {
    int16_t red, green, blue;
  };
  constexpr PotionColour kPotionColours[] = {{255, 135, 135}, {255, 205, 135}, {255, 255, 135},
                                             {255, 255, 255}, {135, 135, 255}, {255, 255, 255}};
  constexpr int32_t kWhiteAdditive = 6;
  const int32_t variant = m_colorVariant == -1 ? 1 : m_colorVariant;
  if (variant == kWhiteAdditive) particle.m_destBlend = CParticle::kDefaultDestBlend;
  if (variant >= 1 && variant <= static_cast<int32_t>(std::size(kPotionColours))) {
    const PotionColour& c = kPotionColours[variant - 1];
    particle.SetRgb(c.red, c.green, c.blue);
  }
}

void CThrowItemEffect::Aim(CParticle& particle) {
  const float dx = m_sourcePosition.x - m_position.x;
  const float dz = m_sourcePosition.z - m_position.z;
  m_heightDifference = m_sourcePosition.y - m_position.y;
  uint16_t angle = 0;
  if (dx != 0.0f || dz != 0.0f) angle = static_cast<uint16_t>(TruncToInt32(VectorAngleDegrees(dx, dz)));
  if (m_kind == kKunaiStorm && m_groupCount > 0) {
    angle = static_cast<uint16_t>(angle + (360 / m_groupCount) * particle.m_tags[kThrowGroupTag]);
  }
  particle.m_values[kDirection].i = static_cast<int16_t>(angle) % 360;
  const float distance = std::sqrt(dx * dx + dz * dz);
  particle.m_values[kDistance].f = distance;
  for (int32_t n = 0; n <= kMaxFlightFrames; ++n) {
    if (static_cast<float>(n) * particle.m_speedScale > distance) {
      m_flightFrames = n;
      break;
    }
  }
}

void CThrowItemEffect::Update() {
  StepAtPlace(m_particles, [this](CParticle& particle) { StepParticle(particle); });
}

void CThrowItemEffect::StepParticle(CParticle& p) {
  if (m_startDelay > m_frameCounter) return;
  const int32_t index = p.m_tags[kThrowIndexTag];
  if (index == 0) {
    p.m_angle = static_cast<float>(TruncToInt32(p.m_angle + static_cast<float>(kThrowRoll)) % 360);
  } else {
    m_trailAlpha -= index == 1 ? kThrowFirstCopyFade : kThrowLaterCopyFade;
    p.m_alpha = m_trailAlpha;
    p.m_offset = m_previousPosition;
    p.m_angle = m_previousRoll;
  }
  // Without a flight (a target beyond the longest one, or nowhere to go) the throw counts as
  // landed from the first update: the items fade where they are.
  const bool inFlight =
      m_flightFrames > 0 && static_cast<float>(m_frameCounter) / static_cast<float>(m_flightFrames) <= kOverflight;
  float arcOffset = 0.0f;
  if (inFlight) {
    const float progress = static_cast<float>(m_frameCounter) / static_cast<float>(m_flightFrames);
    const float speed = p.m_speedScale;
    const float distance = p.m_values[kDistance].f;
    const int32_t direction = p.m_values[kDirection].i;
    if (distance > 0.0f) p.m_offset.y += speed / distance * m_heightDifference;
    p.m_offset.z += EffectSin(direction) * speed;
    p.m_offset.x += EffectCos(direction) * speed;
    arcOffset = EffectSin(TruncToInt32(progress * 180.0f)) * m_arcHeight;
  } else {
    p.m_alpha = std::max(p.m_alpha - kLandedFade, 0);
  }
  m_previousPosition = p.m_offset;
  m_previousRoll = p.m_angle;
  m_trailAlpha = p.m_alpha;
  if (p.m_alpha < 1) return;
  CMatrix scale, turn, place, scaled;
  scale.MakeScale(p.m_scale, p.m_scale, 1.0f);
  turn.MakeXRotation(DegreesToRadians(CurrentParticleCamera().latitude));
  turn.RotateY(DegreesToRadians(p.m_angle));
  place.MakeTranslation(p.m_offset.x, p.m_offset.y - arcOffset, p.m_offset.z);
  scaled.Multiply(scale, turn);
  p.m_localMatrix.Multiply(scaled, place);
  if (m_kind == kKunaiStorm && index == 0 && p.m_tags[kThrowGroupTag] == 0) {
    if (const EffectActor master = FindMasterGameActor(m_masterId)) {
      master.SetDirection(static_cast<float>(TruncToInt32(master.Direction() + static_cast<float>(kThrowRoll)) % 360));
    }
  }
}

void CThrowItemEffect::Render() {
  if (!IsShown()) return;
  for (CParticle* particle : m_particles) particle->Render(true, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CThrowItemEffect::Release() {
  for (CParticle* particle : m_particles) CEffectMemoryMgr::FreeParticle(particle);
  m_particles.clear();
}
