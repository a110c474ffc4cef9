#pragma once
// One logic step of a hit's digit or jumping sign, for the store's records (hitmarkstore.h) and the
// message effects they stand for (msgeffect_digits.cpp) alike, so that both ways place them the
// same (hitmarksteps.cpp).
#include <cstdint>

#include "core/math3d.h"

struct HitMark;
struct HitMarkCourse;

// The age of a digit or sign is counted in logic ticks of this many milliseconds.
constexpr float kHitMarkTickMs = 24.0f;
// The running total's kind: a new one replaces the owner's last.
constexpr int32_t kHitMarkTotalKind = 22;
// The render-list flag of a followed digit or sign: the renderer's second depth-sorted alpha list,
// over the scene.
constexpr int32_t kHitMarkOverSceneList = 0x200;

// A jumping sign's look as it starts: three times its size, grey; all signs of a hit are drawn a
// little in front by the same depth bias. It jumps by this drift and lives this many ticks.
constexpr float kJumpingSignZoom = 3.0f;
constexpr uint32_t kJumpingSignColor = 0xFFAAAAAA;
constexpr int32_t kJumpingSignDepthBias = -5;
constexpr float kJumpingSignDrift = 0.5f;
constexpr float kJumpingSignTicks = 70.0f;

// The drift away from where the owner faces, in whole degrees (any other value, as 270 and above).
void HitJumpDrift(float ownerDirection, float drift, float& driftX, float& driftZ);
// The place at step t: along the drift from the anchor, up and down an arc over the base height;
// the bounce kept from the step before is updated.
void HitJumpPlace(float t, float anchorX, float anchorZ, float driftX, float driftZ, float baseHeight, float& bounce,
                  CVec3& pos);
// The colour with its alpha replaced by the value, clamped to a byte.
uint32_t HitMarkWithAlpha(uint32_t color, float alpha);
// A jumping sign's size at step t (it shrinks to its own size, which it keeps).
float JumpingSignScale(float scale, float startZoom, float t);
// The frame a sign playing count frames once shows at step t, from the one it shows (the last it
// keeps).
int32_t JumpingSignMotion(int32_t motion, int count, float t);

// One logic step of a digit at that time: it follows its owner's place, then by its kind jumps off
// the owner sideways (14, 16, 21: away from where the owner faces), rises slowly and grows (22: the
// running total) or rises (114 and the others: a gain), fades and ends by its time. False when its
// time is over.
bool StepHitMarkAt(HitMark& mark, HitMarkCourse& course, uint32_t now);
