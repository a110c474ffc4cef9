#pragma once
// The camera the particles turn to: the view matrix of the game's view and its heading and latitude
// in degrees. No view (no game running): nothing is drawn.
#include "3dlib/math3d.h"

struct ParticleCamera {
  const CMatrix* view = nullptr;
  float heading = 0.0f;
  float latitude = 0.0f;
};

ParticleCamera CurrentParticleCamera();

// Degrees as the effects turn them into radians.
inline float DegreesToRadians(float degrees) { return degrees / 180.0f * 3.141592f; }
