#pragma once
// What the sprite companions share: a sprite taken from the pool with its tags and files, the
// camera's heading their pictures turn by, and the flight of a sprite from the effect towards its
// source object in a fixed number of updates.
#include <cstdint>
#include <vector>

#include "core/math3d.h"
#include "effects/classes/effect.h"

class CSpriteParticle;

// An effect of pooled companion sprites: it draws them all and gives them back to the pool when
// released or destroyed.
class CCompanionSpriteEffect : public CEffect {
 public:
  explicit CCompanionSpriteEffect(int32_t kind) : CEffect(kind) {}
  ~CCompanionSpriteEffect() override;

  void Render() override;
  void Release() override;

  const std::vector<CSpriteParticle*>& Sprites() const { return m_sprites; }

 protected:
  std::vector<CSpriteParticle*> m_sprites;
};

// One sprite tagged (kind, 1, index, 0) with its sprite and action; null when the pool gives none.
CSpriteParticle* TakeCompanionSprite(int32_t kind, int32_t index, const CVec3& at, int32_t renderFlags,
                                     const char* spriteName, const char* actionName);
void RenderCompanionSprites(const std::vector<CSpriteParticle*>& sprites);
void FreeCompanionSprites(std::vector<CSpriteParticle*>& sprites);
// The view's rotation about the vertical axis in degrees; 0 without a view.
float CompanionCameraHeading();

// A flight covers the ground distance to the source in this many updates; the flyer is drawn at
// ages 1 to 15.
inline constexpr int32_t kCompanionFlightUpdates = 16;

// Aims the sprite from `from` to `to`: direction in whole degrees (0 towards +z), speed the ground
// distance over the flight's updates, no travel yet, and the age -4 x order so that the flyers of
// one effect start 4 updates apart.
void StartCompanionFlight(CSpriteParticle& sprite, const CVec3& from, const CVec3& to, int order);
// One update of a flyer whose age is 0 or more: its picture turns with the camera, it travels one
// speed towards the source (not at all without a source, or with the source on the effect's place:
// no direction), and from the effect's 10th update on it fades by 40 a step.
void StepCompanionFlight(CSpriteParticle& sprite, const CVec3& effectAt, const CVec3& sourceAt, bool hasSource,
                         int32_t frameCounter);
int32_t CompanionFlightDirection(const CSpriteParticle& sprite);
