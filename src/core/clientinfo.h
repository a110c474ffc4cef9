#pragma once
// Client configuration: the service (region) and server types, the edition names and the settings
// that the client-information file gives.
//
// Minimal form: ReadClientInfo sets the built-in values of service type 0 without reading a file.
// The full reader (client-information XML, "etcinfo.txt", connection entries) replaces it.
#include <cstdint>
#include <string>

extern int32_t ServiceType;
extern int32_t ServerType;
extern bool ReadFolder;
extern char HomePageAddress[256];
extern std::string ClientRegistryKey;
extern std::string WindowClassName;
extern std::string LauncherExecutable;
extern std::string LauncherUpdateFile;
extern std::string StartMessage;

void ReadClientInfo(const char* fileName);
