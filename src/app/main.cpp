// The kestrune executable: wires the platform backends and the game, and enters the client.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/singletons.h"
#include "app/winmain.h"
#include "app/wiring.h"
#include "platform/crashreport.h"
#include "platform/display.h"
#include "platform/gfx_device.h"
#include "platform/gfx_journal.h"
#include "platform/log.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/window.h"

namespace {

// OpenGL when a display can be reached, else the null device; KESTRUNE_GFX=null or gl forces one.
bool UseOpenGl() {
  if (const char* choice = std::getenv("KESTRUNE_GFX")) {
    if (std::strcmp(choice, "null") == 0) return false;
    if (std::strcmp(choice, "gl") == 0) return true;
  }
  return plat::HasDisplay();
}

}  // namespace

int main(int argc, char** argv) {
  plat::LogTrace("startup: process entered");
  // A crashed client starts a fresh one of itself to show its report.
  if (argc == 3 && std::string(argv[1]) == "--show-crash-report") return plat::RunCrashReportDialog(argv[2]);
  plat::SetCrashReportShown(plat::HasDisplay());
  // Packet handlers and frame scripts register themselves before main; a fault among them stops the
  // start.
  if (!CheckRegistrations()) return 1;

  // The entry function takes the command line as one text, without the program name.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }

  auto messageBoxes = plat::CreateDefaultMessageBoxService();
  plat::SetMessageBoxService(messageBoxes.get());
  const bool openGl = UseOpenGl();
  auto window = plat::CreateSdlWindowService(openGl);
  plat::SetWindowService(window.get());
  // The journal in front of the device draws only what changed from one frame to the next.
  auto device = std::make_unique<gfx::FrameJournal>(openGl ? gfx::CreateGlDevice() : gfx::CreateNullDevice());
  // The null device rasterises nothing: held and cut frames would save it nothing, and the journal
  // only tells the login loop whether its frames change.
  device->SetWatchOnly(!openGl);
  gfx::SetDevice(device.get());

  WireGame();
  // The process-wide managers exist for the whole entry function. Whatever it leaves (all of them
  // after a failed start-up, the process-wide ones after shutdown) goes before the platform does.
  int exitCode = 1;
  if (CreateSingletons(StartupStep::Process).ok) {
    exitCode = WinMain(nullptr, nullptr, commandLine.c_str(), SW_SHOWNORMAL);
  }
  DestroyAllSingletons();

  gfx::SetDevice(nullptr);
  device.reset();
  plat::SetWindowService(nullptr);
  plat::SetMessageBoxService(nullptr);
  // The stand-in of the system registry writes every value at once; it goes with the other services.
  plat::CRegistryStore::ResetInstance();
  return exitCode;
}
