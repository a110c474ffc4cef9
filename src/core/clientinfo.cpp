#include "core/clientinfo.h"

int32_t ServiceType = 0;
int32_t ServerType = 0;
bool ReadFolder = false;
char HomePageAddress[256] = {};
std::string ClientRegistryKey = "Software\\Halvorn Soft\\Kestrune";
std::string WindowClassName = "Kestrune";
std::string LauncherExecutable = "KestruneLauncher";
std::string LauncherUpdateFile = "KestruneLauncher.new";
std::string StartMessage = "Please run KestruneLauncher";

void ReadClientInfo(const char*) {
  ClientRegistryKey = "Software\\Halvorn Soft\\Kestrune";
  WindowClassName = "Kestrune";
}
