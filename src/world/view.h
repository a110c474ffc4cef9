#pragma once
// The game view: the camera of the game mode's map, as the windows that draw characters read it.
// Moving the camera with the player is not built yet.
#include "3dlib/math3d.h"

class CView {
 public:
  float m_pitch = -45.0f;     // degrees; -40 or more is a flat camera
  float m_distance = 400.0f;  // from the player; nearer than 320 is near
  CMatrix m_viewMatrix;       // world to view space
};
