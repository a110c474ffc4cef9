#pragma once
// The effect folder's numbered particle sprites that many scripts dress their sprite primitives
// with: "이팩트\particleN.spr" and its .act, in the client's code page.

#define KES_PARTICLE_SPRITE(n) "\xc0\xcc\xc6\xd1\xc6\xae\\particle" #n

inline constexpr const char* kParticle1Spr = KES_PARTICLE_SPRITE(1) ".spr";
inline constexpr const char* kParticle1Act = KES_PARTICLE_SPRITE(1) ".act";
inline constexpr const char* kParticle2Spr = KES_PARTICLE_SPRITE(2) ".spr";
inline constexpr const char* kParticle2Act = KES_PARTICLE_SPRITE(2) ".act";
inline constexpr const char* kParticle3Spr = KES_PARTICLE_SPRITE(3) ".spr";
inline constexpr const char* kParticle3Act = KES_PARTICLE_SPRITE(3) ".act";
inline constexpr const char* kParticle4Spr = KES_PARTICLE_SPRITE(4) ".spr";
inline constexpr const char* kParticle4Act = KES_PARTICLE_SPRITE(4) ".act";
inline constexpr const char* kParticle5Spr = KES_PARTICLE_SPRITE(5) ".spr";
inline constexpr const char* kParticle5Act = KES_PARTICLE_SPRITE(5) ".act";
inline constexpr const char* kParticle6Spr = KES_PARTICLE_SPRITE(6) ".spr";
inline constexpr const char* kParticle6Act = KES_PARTICLE_SPRITE(6) ".act";
inline constexpr const char* kParticle7Spr = KES_PARTICLE_SPRITE(7) ".spr";
inline constexpr const char* kParticle7Act = KES_PARTICLE_SPRITE(7) ".act";

#undef KES_PARTICLE_SPRITE
