#pragma once
// The world readers' fuzz targets go on to build what they read and draw it: a recording device with
// the graphics device and the frame renderer over it, made once per process, and the camera of the
// game looking at the middle of the map.
#include <cstdint>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "core/math3d.h"
#include "platform/gfx_recording.h"

inline gfx::RecordingDevice& FuzzRecordingDevice() {
  static gfx::RecordingDevice device;
  return device;
}

inline CFrameRenderer* FuzzFrameRenderer() {
  static gfx::RecordingDevice& device = FuzzRecordingDevice();
  static const bool made = [] {
    device.keepVertices = false;
    gfx::SetDevice(&device);
    static const uint8_t kGuid[16] = {};
    DisplayMode mode{320, 240, 32, 0};
    device.defaultWidth = 320;
    device.defaultHeight = 240;
    InstanceCGraphicsDevice()->Create(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000)), nullptr, kGuid, &mode,
                                      kDeviceBackBuffer | 4);
    return CFrameRenderer::CreateInstance();
  }();
  (void)made;
  device.ClearTrace();
  return InstanceCFrameRenderer();
}

// Latitude -45, distance 300, over the origin.
inline CMatrix FuzzCameraView() {
  CMatrix turn;
  turn.MakeXRotation(-45.0f / 180.0f * 3.141592f);
  const CVec3 eye = turn.Transform({0, 0, -300});
  CMatrix view;
  view.MakeLookAt(eye, {0, 0, 0}, {0, 1, 0});
  return view;
}

// Flushes what was queued into the recording device.
inline void FuzzDrawFrame(CFrameRenderer* renderer) {
  if (renderer) renderer->DrawScene();
}
