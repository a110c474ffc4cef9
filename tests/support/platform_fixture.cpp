#include "support/platform_fixture.h"

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "app/singletons.h"
#include "app/wiring.h"
#include "context/clientcontext.h"
#include "core/config/startupstate.h"
#include "core/crash/crashhandler.h"
#include "core/shell/messagepump.h"
#include "core/shell/moderunner.h"
#include "core/shell/mouse.h"
#include "core/sound/soundmgr.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "ui/msgstringtable.h"
#include "ui/uiwindowmgr.h"

namespace kestest {

void PlatformTest::SetUp() {
  m_configDir = std::make_unique<ScopedEnv>("KESTRUNE_CONFIG_DIR", dir.File("config").c_str());
  m_cwd = std::make_unique<ScopedCwd>(dir.Path());
  plat::CRegistryStore::ResetInstance();
  plat::SetClock(&clock);
  plat::SetMessageBoxService(&boxes);
  plat::SetWindowService(&window);
  ResetShellState();
}

void PlatformTest::TearDown() {
  ResetShellState();
  plat::SetWindowService(nullptr);
  plat::SetMessageBoxService(nullptr);
  plat::SetClock(nullptr);
  plat::CRegistryStore::ResetInstance();
  m_cwd.reset();
  m_configDir.reset();
}

void ResetShellState() {
  DestroyFirstSingletons();
  DestroyRemainingSingletons();
  CSoundMgr::DestroyInstance();
  // Start-up builds the client context; the next start builds a fresh one.
  CClientContext::DestroyInstance();
  // A fatal start-up leaves its crash handler installed, as it releases nothing.
  UninstallCrashHandler();
  InstanceUIWindowMgr()->Reset();
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    InstanceCGraphicsDevice()->DeleteFrameRenderer(renderer);
    SetInstanceCFrameRenderer(nullptr);
  }
  InstanceCGraphicsDevice()->Destroy();
  CModeRunner::Reset();
  ResetMsgStringTableForTest();
  // The whole client: the login and game modes, the game behind the engine's hooks.
  WireGame();
  QuitRequested = false;
  ReplayMode = false;
  AppActive = 1;
  RestoreSurfacesPending = 0;
  MainWindow = nullptr;
  Mouse = CMouse();
}

}  // namespace kestest
