#pragma once
// The camera values that outlive one map: the latitude and distance the camera was last set to.
// The limits and the kept indoor and outdoor cameras live with the option store (ScreenState).

struct CameraStateData {
  float currentLatitude = -45.0f;
  float currentDistance = 300.0f;
  void Reset() { *this = CameraStateData(); }
};
extern CameraStateData CameraState;
