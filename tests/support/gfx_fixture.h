#pragma once
// The graphics device and the frame renderer on a recording device, for renderer tests; and a
// replay of a recorded trace into the device state in force at each draw.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "platform/gfx_recording.h"
#include "platform/msgbox.h"

namespace kestest {

class RecordingGraphics {
 public:
  // Creates the graphics device (windowed, back buffer) and, unless told not to, the frame
  // renderer; the trace starts empty after that.
  explicit RecordingGraphics(uint32_t width = 800, uint32_t height = 600, bool createRenderer = true);
  ~RecordingGraphics();
  RecordingGraphics(const RecordingGraphics&) = delete;
  RecordingGraphics& operator=(const RecordingGraphics&) = delete;

  int32_t CreateDevice(uint32_t width, uint32_t height);
  void CreateRenderer();

  gfx::RecordingDevice device;
  plat::ScriptedMessageBox boxes;
  CFrameRenderer* renderer = nullptr;
};

// One draw of a trace with the states in force when it ran.
struct DrawState {
  const gfx::RecordedCall* call = nullptr;
  std::span<const gfx::ScreenVertex2> vertices;
  const gfx::Surface* texture0 = nullptr;
  const gfx::Surface* texture1 = nullptr;
  uint32_t rs[gfx::kRenderStateCount] = {};
  uint32_t tss[2][gfx::kStageStateCount] = {};
};
std::vector<DrawState> ReplayDraws(const gfx::RecordingDevice& device);

}  // namespace kestest
