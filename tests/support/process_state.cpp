#include "support/process_state.h"

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderoptions.h"
#include "app/singletons.h"
#include "context/screenstate.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "core/crash/crashhandler.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"

namespace kestest {

void ClearProcessState() {
  DestroyAllSingletons();
  // A fatal start-up leaves its crash handler installed, as it releases nothing.
  UninstallCrashHandler();
  CModeRunner::Reset();
  ResetGameHooks();
  ClientInfo.Reset();
  StartupState.Reset();
  ShellState.Reset();
  ScreenState.Reset();
  RenderOptions.Reset();
  GraphicsDeviceState.Reset();
}

void ResetProcessState() {
  ClearProcessState();
  CreateSingletons(StartupStep::Process);
}

}  // namespace kestest
