#pragma once
// A particle that draws one motion of an action from a sprite as a set of quads and advances its
// motion while it draws. It holds one use of each resource it loaded, given back when it loads
// another, on reset and at its end.
#include <string>

#include "effects/particles/particle.h"

class CActRes;
class CSprRes;

class CSpriteParticle : public CParticle {
 public:
  enum PlayMode : int32_t { kLoop = 0, kEndAfterLast = 1, kHoldLast = 2, kFrozen = 3 };

  CSpriteParticle(const CVec3& position, int32_t renderFlags) : CParticle(position, renderFlags) {}
  ~CSpriteParticle() override { ReleaseResources(); }

  void Reset();
  void SetSprName(const char* name);
  void SetActName(const char* name);
  // Holds what another particle holds (one more use of each), without looking its names up again:
  // a batch of particles of one sprite looks the names up once.
  void HoldResourcesOf(const CSpriteParticle& other);
  // Gives both resources back.
  void ReleaseResources();
  void Render();

  float m_spriteValues[3] = {};
  float m_spriteValue = 0.0f;
  float m_frameDelay = 0.0f;
  float m_spareSpriteValue = 0.0f;
  CSprRes* m_sprRes = nullptr;
  CActRes* m_actRes = nullptr;
  int32_t m_actionIndex = 0;
  int32_t m_motionIndex = 0;
  int32_t m_playMode = kLoop;

 private:
  // False when the particle ended or shows nothing this draw.
  bool AdvanceMotion();
};
