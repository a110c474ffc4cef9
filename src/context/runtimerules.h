#pragma once
// Start-up and runtime values worked out without any state: the option lines, the clock base, the
// install folder, the embedded fonts, screen scaling and the name-and-numbers tables.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
struct SystemTime;
}

class CGameActor;

struct RuntimeRules {
  // One option line ("OptionInfoList["key"] = value" and CR LF), written whatever the locale.
  static std::string FormatOptionInt(const char* key, int32_t value);
  static std::string FormatOptionFloat(const char* key, float value);
  static std::string FormatOptionString(const char* key, const std::string& value);
  // Writes "SaveData\OptionInfo.lua" anew with the command script's part (the script's
  // c_SaveOptionScriptPart: the scripts themselves open no files).
  static bool WriteOptionScriptPart(const std::string& text);
  static void TimeToLocalDate(int32_t time, int16_t& year, int16_t& month, int16_t& day);
  static constexpr const char* kInstallPathKey = "Software\\Halvorn\\KestruneOnline";
  static constexpr uint64_t kLowMemoryBytes = 163000000;
  // The wall-clock milliseconds at tick 0 of the millisecond timer, in a day count that gives every
  // month 31 days and every year 372, in Korean standard time; wraps at 2^32.
  static uint32_t ComputeClockBase(const plat::SystemTime& utc, uint32_t tick);
  // The install folder of an executable path: the path cut after its last separator.
  static std::string InstallFolderOf(const std::string& executablePath);
  // The registry value that holds the install folder for the server type.
  static const char* InstallPathValueName(int32_t serverType);
  static int32_t IsLowMemory(uint64_t physicalBytes) { return physicalBytes < kLowMemoryBytes ? 1 : 0; }
  // The embedded fonts of the Korean service, in their loading order, and the site they are bound to.
  static std::span<const char* const> EmbeddedFontNames();
  static const char* EmbeddedFontSite();
  static int32_t* DefaultForKind(int32_t* value, int32_t kind);
  static int32_t IndexForKind(int32_t value, int32_t kind);
  static void ClearOptionBit6(uint32_t* word);
  static uint32_t GetWallClockMs();
  // A rectangle (left, top, right, bottom) of the 1280 x 1024 design canvas scaled to the screen.
  static void ScaleRectToScreen(int32_t* rect);
  // A name-and-numbers table: "name#1#2#...@" entries (line breaks skipped), sorted by name.
  // False when the file cannot be read; the table is emptied either way.
  struct NameNumberEntry {
    std::string name;
    std::vector<int32_t> numbers;
  };
  static bool LoadNameNumberTable(const char* fileName, std::vector<NameNumberEntry>& table);
  static void ParseNameNumberTable(std::string_view text, std::vector<NameNumberEntry>& table);
  static bool IsNullActor(const CGameActor* actor) { return actor == nullptr; }
  static bool IsAltRenderMode();
  static bool IsPrimaryService();
};
