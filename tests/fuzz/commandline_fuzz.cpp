// The launcher's command line is outside input: parsing and applying it must stay in bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/commandline.h"
#include "core/config/startupstate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size);
  CommandLineInfo info = ParseCommandLine(line);
  ApplyCommandLine(info);
  if (std::strlen(StartupState.LaunchInfo.token) > 499 || std::strlen(StartupState.LaunchInfo.accountName) > 23 ||
      std::strlen(StartupState.LaunchInfo.serviceWord) > 23 || std::strlen(StartupState.ClientInfoFileName) > 63) {
    __builtin_trap();
  }
  return 0;
}
