#pragma once
// The steps the builder scripts are written from: random draws, launching a primitive and dressing
// it (textures, sprite, trail, matrix), points around the effect, the master's facing, following,
// the screen anchor, the ground height, messages to the master and the game mode, and the
// animation step. Each is a small free function so that a script reads as its list of steps.
#include <cstdint>
#include <initializer_list>

#include "core/math3d.h"

class CEffectPrim;
class CKesEffect;
class CRenderObject;
class CTexture;

namespace kessteps {

// A draw of the process's generator modulo n (0 .. n-1). The draw is made even when n is not above
// 0 (the order of draws shapes every later value); the result is then 0.
int32_t R(int32_t n);
// A new primitive of the type at the effect, kept in the effect's m_prim; null without a world.
CEffectPrim* Launch(CKesEffect& effect, int32_t type);
// The texture cache's texture of that name, null without a cache or a name.
CTexture* TextureNamed(const char* name);
// Entry 0 of a new texture list of m_texCount entries (at least one).
void Texture(CEffectPrim& prim, const char* name);
// m_texCount = the names' count, and the list of their textures.
void Textures(CEffectPrim& prim, std::initializer_list<const char*> names);
void Sprite(CEffectPrim& prim, const char* sprName, const char* actName);
void Segments(CEffectPrim& prim);
// The alpha rises from 0 to m_maxAlpha over so many frames.
void FadeIn(CEffectPrim& prim, float frames);
// The alpha rises from 0 to most over fadeIn frames and fades over the last fadeOut frames of the life.
void FadeInOut(CEffectPrim& prim, float most, float fadeIn, int32_t fadeOut);
// A life of 0 or less divides as one frame, so no speed becomes endless.
float Life(int32_t frames);
// The primitive's m_matrix from whole degrees.
void Yaw(CEffectPrim& prim, float degrees);
void Tilt(CEffectPrim& prim, float degrees);
// The radians of the degrees, as the matrix steps above turn them.
float Radians(float degrees);
void TiltThenYaw(CEffectPrim& prim, float tilt, float yaw);
void YawThenTilt(CEffectPrim& prim, float yaw, float tilt);
// The point transformed by the primitive's m_matrix.
CVec3 Point(const CEffectPrim& prim, float x, float y, float z);
// 180 - the object's facing, in whole degrees 0..359.
int32_t FacingAngle(const CRenderObject& master);
void FollowPlayer(CKesEffect& effect);
// The master's projection into the effect's m_screenPos x and y.
void ScreenAnchor(CKesEffect& effect);
// The current world's ground height at x, z (0 without a world or ground).
float GroundHeight(float x, float z);
// The master's message entry with no sender; 0 without a master.
intptr_t MasterMessage(CKesEffect& effect, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);
void CameraShake(int32_t a1);
// One frame of the effect's animation 80 pixels over its master: false once it has ended.
bool AnimationStep(CKesEffect& effect);
// True while the minimal-effects option is on (any value but 0).
bool MinimalEffects();
// True only while the option holds 1, the one value some scripts test for.
bool MinimalEffectsOne();

}  // namespace kessteps
