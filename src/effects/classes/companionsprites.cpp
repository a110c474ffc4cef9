#include "effects/classes/companionsprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/spriteparticle.h"

namespace {

constexpr int kCompanionDirectionValue = 0;  // the flyer's direction, whole degrees
constexpr int32_t kCompanionStartGap = kCompanionFlightUpdates / 4;
constexpr int32_t kCompanionFadeFrom = 10;
constexpr int32_t kCompanionFadeStep = 40;
constexpr float kCompanionFlightDrop = 10.0f;
// Below this the source stands on the effect: no direction to fly in.
constexpr float kCompanionLeastDistance = 0.001f;

}  // namespace

CSpriteParticle* TakeCompanionSprite(int32_t kind, int32_t index, const CVec3& at, int32_t renderFlags,
                                     const char* spriteName, const char* actionName) {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return nullptr;
  auto* sprite = static_cast<CSpriteParticle*>(pools->NewSpriteParticle(at, renderFlags));
  if (!sprite) return nullptr;
  sprite->Tag(kind, index);
  sprite->SetSprName(spriteName);
  sprite->SetActName(actionName);
  sprite->m_actionIndex = 0;
  return sprite;
}

void RenderCompanionSprites(const std::vector<CSpriteParticle*>& sprites) {
  for (CSpriteParticle* sprite : sprites) sprite->Render();
}

void FreeCompanionSprites(std::vector<CSpriteParticle*>& sprites) {
  for (CSpriteParticle* sprite : sprites) CEffectMemoryMgr::FreeParticle(sprite);
  sprites.clear();
}

float CompanionCameraHeading() { return CurrentParticleCamera().heading; }

void StartCompanionFlight(CSpriteParticle& sprite, const CVec3& from, const CVec3& to, int order) {
  std::fill(std::begin(sprite.m_spriteValues), std::end(sprite.m_spriteValues), 0.0f);
  const float dx = to.x - from.x;
  const float dz = to.z - from.z;
  // In double with the exact half turn: a flight along an axis gets its whole degree (0, 90, 180,
  // 270), where the single-precision turn lands a hair below it and truncates to 89 or 359.
  double a = std::atan2(static_cast<double>(dx), -static_cast<double>(dz)) * 180.0 / std::numbers::pi;
  if (a < 0) a += 360.0;
  a = 180.0 - a;
  if (a < 0) a += 360.0;
  sprite.m_values[kCompanionDirectionValue].i = static_cast<int32_t>(a);
  sprite.m_frameDelay = std::sqrt(dx * dx + dz * dz) / static_cast<float>(kCompanionFlightUpdates);
  sprite.m_playMode = CSpriteParticle::kLoop;
  sprite.m_age = -kCompanionStartGap * order;
}

void StepCompanionFlight(CSpriteParticle& sprite, const CVec3& effectAt, const CVec3& sourceAt, bool hasSource,
                         int32_t frameCounter) {
  sprite.m_angle = static_cast<float>(sprite.m_values[kCompanionDirectionValue].i) - CompanionCameraHeading();
  float* travel = sprite.m_spriteValues;
  const float dx = sourceAt.x - effectAt.x;
  const float dy = sourceAt.y - effectAt.y;
  const float dz = sourceAt.z - effectAt.z;
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (hasSource && distance >= kCompanionLeastDistance) {
    const float step = sprite.m_frameDelay / distance;
    travel[0] += dx * step;
    travel[1] += dy * step;
    travel[2] += dz * step;
  }
  sprite.m_position = CVec3{effectAt.x + travel[0], effectAt.y - kCompanionFlightDrop, effectAt.z + travel[2]};
  if (frameCounter >= kCompanionFadeFrom) sprite.m_alpha = std::max(0, sprite.m_alpha - kCompanionFadeStep);
}

int32_t CompanionFlightDirection(const CSpriteParticle& sprite) { return sprite.m_values[kCompanionDirectionValue].i; }

CCompanionSpriteEffect::~CCompanionSpriteEffect() { CCompanionSpriteEffect::Release(); }

void CCompanionSpriteEffect::Render() { RenderCompanionSprites(m_sprites); }

void CCompanionSpriteEffect::Release() { FreeCompanionSprites(m_sprites); }
