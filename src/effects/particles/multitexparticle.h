#pragma once
// The two-texture ground cell particle: it has no drawing of its own yet, only its place in pool 3.
#include "effects/particles/particle.h"

class CMultiTexParticle : public CParticle {
 public:
  CMultiTexParticle(const CVec3& position, int32_t renderFlags) : CParticle(position, renderFlags) {}
  void Reset() { CParticle::Reset(); }
};
