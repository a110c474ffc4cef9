#include "support/platform_fixture.h"

#include <filesystem>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "app/wiring.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "support/process_state.h"
#include "support/table_scripts.h"

namespace kestest {

void WriteEmptyTableScripts(const TempDir& dir) {
  static constexpr const char* kScripts[] = {
      "Achievement_list.lub",     "CheckAttendance.lub", "PetEvolutionCln_true.lub",
      "PrivateAirplane_True.lub", "Towninfo.lub",        "monster_size_effect_new.lub"};
  std::filesystem::create_directories(dir.File("System"));
  for (const char* name : kScripts) {
    WriteTextFile(dir.File(std::string("System/") + name), "function main() return true, \"good\" end\n");
  }
}

void PlatformTest::SetUp() {
  WriteEmptyTableScripts(dir);
  m_configDir = std::make_unique<ScopedEnv>("KESTRUNE_CONFIG_DIR", dir.File("config").c_str());
  m_cwd = std::make_unique<ScopedCwd>(dir.Path());
  plat::CRegistryStore::ResetInstance();
  plat::SetClock(&clock);
  plat::SetMessageBoxService(&boxes);
  plat::SetWindowService(&window);
  ResetShellState();
}

void PlatformTest::TearDown() {
  // The managers go after the test's own objects, which may still hold what they lent (the test
  // program clears the process after each test); the display device goes now, while the test's
  // services are in place.
  ReleaseDisplay();
  plat::SetWindowService(nullptr);
  plat::SetMessageBoxService(nullptr);
  plat::SetClock(nullptr);
  plat::CRegistryStore::ResetInstance();
  m_cwd.reset();
  m_configDir.reset();
}

void ReleaseDisplay() {
  // The display device of the platform outlives the test: let it go as shutdown does.
  CFrameRenderer::DestroyInstance();
  if (CGraphicsDevice* device = InstanceCGraphicsDevice()) device->Destroy();
}

void ResetShellState() {
  ReleaseDisplay();
  ResetProcessState();
  // The whole client: the login and game modes, the game behind the engine's hooks.
  WireGame();
}

}  // namespace kestest
