// The crash report's dialog, shown by a fresh process of the client ("--show-crash-report"), since
// the crashed one can no longer be trusted with a window.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/crashreport.h"
#include "platform/files.h"
#include "platform/sdl_subsystems.h"

namespace plat {

namespace {
constexpr int kCopyButton = 2;
constexpr int kExitButton = 7;
constexpr const char* kCaption = "Halvorn\u2122 Error Handler";
constexpr const char* kIntroduction =
    "Unexpected program error occured !!!\n"
    "Kestrune will be shutdown because of unexpected program error. Please report these errors to Halvorn or "
    "Game Master.";
}  // namespace

int RunCrashReportDialog(const char* reportPath) {
  std::vector<uint8_t> bytes;
  if (!reportPath || !ReadWholeFile(reportPath, bytes)) return 1;
  std::string report;
  for (uint8_t c : bytes) {
    if (c != '\r') report += static_cast<char>(c);
  }
  if (!StartSdlSubsystem(SDL_INIT_VIDEO)) return 1;
  std::string message = std::string(kIntroduction) + "\n\n" + report;
  const SDL_MessageBoxButtonData buttons[] = {
      {0, kCopyButton, "Copy"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kExitButton, "Exit"},
  };
  SDL_MessageBoxData data{};
  data.flags = SDL_MESSAGEBOX_ERROR;
  data.title = kCaption;
  data.message = message.c_str();
  data.numbuttons = 2;
  data.buttons = buttons;
  // "Copy" puts the report on the clipboard and leaves the dialog open; "Exit" closes it.
  for (;;) {
    int pressed = kExitButton;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed != kCopyButton) break;
    SDL_SetClipboardText(report.c_str());
  }
  StopSdlSubsystem(SDL_INIT_VIDEO);
  return 0;
}

}  // namespace plat
