#include "core/crash/crashhandler.h"

#include <atomic>
#include <new>

#include "core/crash/crashstate.h"
#include "platform/crashreport.h"

namespace {

std::atomic<CUnhandledExceptionHandler*> g_handler{nullptr};

// Runs inside the signal handler after the report: only the stored callback.
void AfterReport() {
  if (CUnhandledExceptionHandler* handler = g_handler.load()) {
    if (CrashCallback callback = handler->GetCallback()) callback();
  }
}

}  // namespace

bool InstallCrashHandler(CrashCallback callback) {
  if (g_handler.load()) return false;
  auto* handler = new (std::nothrow) CUnhandledExceptionHandler(callback);
  if (!handler) return false;
  plat::CrashHandlerSetup setup;
  setup.appendClientState = AppendCrashClientState;
  setup.afterReport = AfterReport;
  if (!plat::InstallCrashSignalHandlers(setup)) {
    delete handler;
    return false;
  }
  g_handler.store(handler);
  return true;
}

void UninstallCrashHandler() { delete g_handler.exchange(nullptr); }
