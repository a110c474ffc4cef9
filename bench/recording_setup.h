#pragma once
// The graphics device and frame renderer on a recording device that records no states or draws and
// stages the draws' vertex bytes as the OpenGL backend does for its upload, for benchmarks of what
// producers file and what the flush costs.
#include <cstdint>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "platform/gfx_recording.h"

class RecordingSetup {
 public:
  RecordingSetup(uint32_t width, uint32_t height) {
    device.keepVertices = false;
    device.recordStates = false;
    device.recordDraws = false;
    gfx::SetDevice(&device);
    static const uint8_t guid[16] = {};
    DisplayMode mode{width, height, 32, 0};
    device.defaultWidth = width;
    device.defaultHeight = height;
    InstanceCGraphicsDevice()->Create(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000)), nullptr, guid, &mode,
                                      kDeviceWindowed);
    CFrameRenderer::CreateInstance();
    renderer = InstanceCFrameRenderer();
  }
  ~RecordingSetup() {
    CFrameRenderer::DestroyInstance();
    InstanceCGraphicsDevice()->Destroy();
    gfx::SetDevice(nullptr);
  }
  RecordingSetup(const RecordingSetup&) = delete;
  RecordingSetup& operator=(const RecordingSetup&) = delete;

  gfx::RecordingDevice device;
  CFrameRenderer* renderer = nullptr;
};
