#include "support/gfx_fixture.h"

#include <algorithm>
#include <string>

#include "3dlib/graphicsdevice.h"
#include "support/temp_dir.h"

namespace kestest {

namespace {
HWND FakeWindow() { return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000)); }

// The texel calibration's result for the recording device, measured once per screen size in this
// test process and kept as the client keeps it (a test that sets its own cache file keeps that one).
const std::string& ProcessCalibrationFile() {
  static const TempDir dir;
  static const std::string file = dir.File("texeloffset.txt");
  return file;
}
}  // namespace

RecordingGraphics::RecordingGraphics(uint32_t width, uint32_t height, bool createRenderer) {
  plat::SetMessageBoxService(&boxes);
  gfx::SetDevice(&device);
  CreateDevice(width, height);
  if (createRenderer) CreateRenderer();
  device.ClearTrace();
}

int32_t RecordingGraphics::CreateDevice(uint32_t width, uint32_t height) {
  DisplayMode mode{width, height, 32, 0};
  static const uint8_t kGuid[16] = {};
  device.defaultWidth = width;
  device.defaultHeight = height;
  return InstanceCGraphicsDevice()->Create(FakeWindow(), nullptr, kGuid, &mode, kDeviceBackBuffer | 4);
}

void RecordingGraphics::CreateRenderer() {
  // The texel calibration draws tens of thousands of cells: nothing to keep of them, nor a call
  // each to record (most of a test's time otherwise).
  device.keepVertices = false;
  device.recordDraws = false;
  std::string& cache = GraphicsDeviceState.CalibrationCacheFile;
  const bool ownCache = cache.empty();
  if (ownCache) cache = ProcessCalibrationFile();
  CFrameRenderer::CreateInstance();
  if (ownCache) cache.clear();
  renderer = InstanceCFrameRenderer();
  device.recordDraws = true;
  device.keepVertices = true;
}

RecordingGraphics::~RecordingGraphics() {
  CFrameRenderer::DestroyInstance();
  // A benchmark's kept fixture goes at the program's exit, after the managers: nothing to release.
  if (CGraphicsDevice* graphicsDevice = InstanceCGraphicsDevice()) graphicsDevice->Destroy();
  gfx::SetDevice(nullptr);
  plat::SetMessageBoxService(nullptr);
}

std::vector<DrawState> ReplayDraws(const gfx::RecordingDevice& device) {
  using K = gfx::RecordedCall::Kind;
  std::vector<DrawState> draws;
  DrawState now;
  for (const gfx::RecordedCall& c : device.calls) {
    switch (c.kind) {
      case K::RenderState:
        if (c.state < gfx::kRenderStateCount) now.rs[c.state] = c.value;
        break;
      case K::StageState:
        if (c.stage < 2 && c.state < gfx::kStageStateCount) {
          now.tss[c.stage][c.state] = c.value;
          if (c.state == gfx::TSS_ADDRESS) now.tss[c.stage][gfx::TSS_ADDRESSU] = now.tss[c.stage][gfx::TSS_ADDRESSV] = c.value;
        }
        break;
      case K::Texture:
        (c.stage == 0 ? now.texture0 : now.texture1) = c.surface;
        break;
      case K::Draw:
      case K::DrawIndexed:
        now.call = &c;
        now.vertices = device.Vertices(c);
        draws.push_back(now);
        break;
      default: break;
    }
  }
  return draws;
}

}  // namespace kestest
