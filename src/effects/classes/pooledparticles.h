#pragma once
// What the particle effect classes share to take and give back their quads: a plain particle from
// the pool (none without the pools or when the pool has none), a list of them given back, and a
// texture of the cache by name.
#include <cstdint>
#include <vector>

#include "core/math3d.h"

class CParticle;
class CTexture;

CParticle* NewPooledParticle(const CVec3& at, int32_t renderFlags);
void FreePooledParticles(std::vector<CParticle*>& list);
// Null without a texture cache.
CTexture* EffectTexture(const char* name);
