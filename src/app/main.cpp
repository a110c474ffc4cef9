// The kestrune executable: wires the platform backends and enters the client.
#include <string>

#include "core/winmain.h"
#include "platform/msgbox.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  // The entry function takes the command line as one text, without the program name.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }

  auto messageBoxes = plat::CreateDefaultMessageBoxService();
  plat::SetMessageBoxService(messageBoxes.get());
  auto window = plat::CreateSdlWindowService();
  plat::SetWindowService(window.get());

  int exitCode = WinMain(nullptr, nullptr, commandLine.c_str(), SW_SHOWNORMAL);

  plat::SetWindowService(nullptr);
  plat::SetMessageBoxService(nullptr);
  return exitCode;
}
