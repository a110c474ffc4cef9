#pragma once
// The camera the particles turn to: the view matrix of the game's view and its heading and latitude
// in degrees, and the turns by them. No view (no game running): nothing is drawn.
#include "core/math3d.h"

struct ParticleCamera {
  const CMatrix* view = nullptr;
  float heading = 0.0f;
  float latitude = 0.0f;
  // Kept with the angle each was built for: every particle of a frame turns by the same matrices,
  // built again only when the camera turns.
  const CMatrix* headingTurn = nullptr;   // about the vertical axis, by the heading
  const CMatrix* latitudeTilt = nullptr;  // about the sideways axis, by the latitude
};

ParticleCamera CurrentParticleCamera();

// Half and a quarter of a turn in radians, to the digits the effects were tuned with, and the turns
// between degrees and radians the effects make with them.
inline constexpr float kEffectHalfTurn = 3.141592f;
inline constexpr float kEffectQuarterTurn = 1.570796f;
inline float DegreesToRadians(float degrees) { return degrees / 180.0f * kEffectHalfTurn; }
inline float RadiansToDegrees(float radians) { return radians / kEffectHalfTurn * 180.0f; }

// The turn about the vertical axis by a heading in degrees, and the tilt about the sideways axis by
// a latitude in degrees, as a particle turns to the camera.
const CMatrix& HeadingTurn(float headingDegrees);
const CMatrix& LatitudeTilt(float latitudeDegrees);
