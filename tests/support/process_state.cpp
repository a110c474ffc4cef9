#include "support/process_state.h"

#include "app/singletons.h"
#include "core/crash/crashhandler.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/moderunner.h"

namespace kestest {

void ClearProcessState() {
  DestroyAllSingletons();
  // A fatal start-up leaves its crash handler installed, as it releases nothing.
  UninstallCrashHandler();
  CModeRunner::Reset();
  ResetGameHooks();
}

void ResetProcessState() {
  ClearProcessState();
  CreateSingletons(StartupStep::Process);
}

}  // namespace kestest
