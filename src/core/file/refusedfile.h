#pragma once
// A saved file the client refused, whole or in part, is kept beside itself as "<name>.bad" with the
// bytes it held, and one log line names the copy: whatever the client writes in its place later (its
// defaults, or what it could read) then loses nothing of what the user had.
#include <cstdint>
#include <span>
#include <string>

inline constexpr const char* kRefusedFileSuffix = ".bad";

// The data name's copy ("SaveData\\OptionInfo.lua" -> "SaveData\\OptionInfo.lua.bad").
std::string RefusedCopyName(const std::string& name);
// Writes the copy (an earlier copy is replaced) and logs "<name>: <why>; kept as <copy>". False
// when it could not be written (the log line says so).
bool KeepRefusedFile(const std::string& name, std::span<const uint8_t> bytes, const std::string& why);
