// The world drawn by OpenGL (under Xvfb in CI): the demo map loaded by name shows its lit ground and
// its crate, and a map whose models are built on the loader thread makes no OpenGL call off the
// thread that owns the context.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "actors/player.h"
#include "platform/display.h"
#include "platform/gfx_device.h"
#include "platform/window.h"
#include "resources/resourcecache.h"
#include "support/gl_window_fixture.h"
#include "support/mapset_writers.h"
#include "support/temp_dir.h"
#include "support/world_fixture_load.h"
#include "world/modelinstance.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kWorldGlWidth = 256;
constexpr uint32_t kWorldGlHeight = 192;

class WorldGl : public testing::Test {
 protected:
  void SetUp() override {
    if (!plat::HasDisplay()) GTEST_SKIP() << "no display: the OpenGL world test runs under xvfb-run";
    m_cwd = std::make_unique<kestest::ScopedCwd>(m_dir.Path());
    m_windows = plat::CreateSdlWindowService(true);
    plat::SetWindowService(m_windows.get());
    plat::WindowDesc desc;
    desc.title = "kestrune world test";
    desc.clientWidth = kWorldGlWidth;
    desc.clientHeight = kWorldGlHeight;
    desc.procedure = kestest::NoWindowProcedure;
    m_window = m_windows->CreateMainWindow(desc);
    if (!m_window) GTEST_SKIP() << "no OpenGL window could be opened on this display";
    m_device = gfx::CreateGlDevice();
    gfx::SetDevice(m_device.get());
    static const uint8_t guid[16] = {};
    DisplayMode mode{kWorldGlWidth, kWorldGlHeight, 32, 0};
    if (InstanceCGraphicsDevice()->Create(m_window, nullptr, guid, &mode, kDeviceWindowed) < 0) {
      GTEST_SKIP() << "no OpenGL 3.3 core context";
    }
    CFrameRenderer::CreateInstance();
    m_renderer = InstanceCFrameRenderer();
    m_world.SetOwner(&m_owner);
    m_world.m_showProgress = [](int32_t) {};
  }

  void TearDown() override {
    m_world.Unload();
    InstanceCResourceCache()->UnloadAll();
    CFrameRenderer::DestroyInstance();
    InstanceCGraphicsDevice()->Destroy();
    gfx::SetDevice(nullptr);
    m_device.reset();
    if (m_window) m_windows->DestroyWindow(m_window);
    plat::SetWindowService(nullptr);
    m_windows.reset();
    m_cwd.reset();
  }

  void Load(const std::vector<kestest::DataFile>& files, const std::string& map, int startX, int startY) {
    kestest::WriteDataFiles(m_dir.Path(), files);
    m_owner.mapName = map;
    WorldState.StartCellX = startX;
    WorldState.StartCellY = startY;
    m_world.LoadMap();
    ASSERT_TRUE(m_world.IsLoaded());
    // The far models join the scene tick by tick.
    for (long step = 0; m_world.GetInsertedCount() < static_cast<int32_t>(m_world.GetModelCount()) ||
                        m_world.GetModelCount() < m_expectedModels;
         ++step) {
      ASSERT_LT(step, 50000000) << "the loader did not finish";
      m_world.Update();
      std::this_thread::yield();
    }
  }

  // One frame of the scene, read back.
  std::unique_ptr<gfx::Surface> Frame(CView& view) {
    m_renderer->SetClearColor(0xFF000000);
    m_renderer->Clear();
    view.Render();
    EXPECT_TRUE(m_renderer->DrawScene());
    auto frame = std::make_unique<gfx::Surface>(kWorldGlWidth, kWorldGlHeight, gfx::kFormatX8R8G8B8);
    EXPECT_TRUE(m_device->ReadRenderTarget(*frame));
    return frame;
  }

  kestest::TempDir m_dir;
  std::unique_ptr<kestest::ScopedCwd> m_cwd;
  std::unique_ptr<plat::IWindowService> m_windows;
  HWND m_window = nullptr;
  std::unique_ptr<gfx::IDevice> m_device;
  CFrameRenderer* m_renderer = nullptr;
  kestest::MapOwner m_owner;
  CWorld m_world;
  size_t m_expectedModels = 0;
};

uint32_t Rgb(const gfx::Surface& frame, int x, int y) {
  return frame.ReadPixel(0, static_cast<uint32_t>(x), static_cast<uint32_t>(y)) & 0xFFFFFF;
}

TEST_F(WorldGl, TheDemoMapShowsItsLitGroundAndItsCrate) {
  m_expectedModels = 3;
  Load(kestest::MakeDemoMap(), kestest::kDemoMapName, kestest::kDemoStartCellX, kestest::kDemoStartCellY);
  CView view(&m_world);
  view.Reset();
  WorldState.FixedCamera = 1;
  view.Update();
  const auto with = Frame(view);
  // The middle of the screen is the grass at the player's feet: green above red and blue, lit.
  const uint32_t centre = Rgb(*with, kWorldGlWidth / 2, kWorldGlHeight / 2);
  const int r = static_cast<int>(centre >> 16), g = static_cast<int>((centre >> 8) & 0xFF),
            b = static_cast<int>(centre & 0xFF);
  EXPECT_GT(g, r) << std::hex << centre;
  EXPECT_GT(g, b) << std::hex << centre;
  EXPECT_GT(g, 40) << std::hex << centre;
  // The nearest crate, where the camera sees it, against a frame without it.
  C3dModelInstance* crate = m_world.GetModel(0);
  ScreenVertex at{};
  m_renderer->ProjectVertex(crate->m_box.center, view.m_viewMatrix, at);
  ASSERT_GT(at.x, 4);
  ASSERT_LT(at.x, kWorldGlWidth - 4);
  ASSERT_GT(at.y, 4);
  ASSERT_LT(at.y, kWorldGlHeight - 4);
  CSceneQuadNode::RemoveModel(&m_world.m_root, crate, 0);
  const auto without = Frame(view);
  int differing = 0;
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
      differing += Rgb(*with, x, y) != Rgb(*without, x, y);
    }
  }
  EXPECT_GT(differing, 20);
  // The rest of the picture is the same.
  EXPECT_EQ(Rgb(*with, 2, kWorldGlHeight - 3), Rgb(*without, 2, kWorldGlHeight - 3));
}

TEST_F(WorldGl, ModelsBuiltOnTheLoaderThreadMakeNoOpenGlCallOffTheMainThread) {
  const uint64_t before = gfx::GlCallsOffContextThread();
  kestest::TestMapSpec spec;
  spec.cubes = 64;
  // 200 crates in a block 210 to 250 units from the start cell at the middle, and the camera on them.
  for (int i = 0; i < 200; ++i) spec.models.push_back({210.0f + 2 * (i % 20), 0, -10.0f + 2 * (i / 20)});
  m_expectedModels = 200;
  Load(kestest::MakeTestMap(spec), "testmap.rsw", 64, 64);
  EXPECT_EQ(m_world.GetInsertedCount(), 200);
  CView view(&m_world);
  view.Reset();
  m_world.m_player->m_pos = {230, 0, 0};
  WorldState.FixedCamera = 1;
  view.Update();
  const auto frame = Frame(view);
  // The crates were drawn with the texture the loader made: planks, not the clear colour.
  EXPECT_NE(Rgb(*frame, kWorldGlWidth / 2, kWorldGlHeight / 2), 0u);
  EXPECT_EQ(gfx::GlCallsOffContextThread(), before);
}

}  // namespace
