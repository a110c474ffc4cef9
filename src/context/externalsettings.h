#pragma once
// The level limits, the aura thresholds and the playable races of the service and edition, read
// from the external-settings script (LoadExternalSettings, optionoperations.h). A value the
// script does not hold reads as -1.
#include <cstdint>
#include <span>

struct ExternalSettings {
  int32_t BaseLevel = -1;
  int32_t BaseLevel3rd = -1;
  int32_t BaseLevelExtend2 = -1;
  int32_t BaseLevelUpperJob = -1;
  int32_t BaseLevelHomun = -1;
  int32_t JobLevelNovice = -1;
  int32_t JobLevelSuperNovice = -1;
  int32_t JobLevelBase = -1;
  int32_t JobLevel2nd = -1;
  int32_t JobLevel3rd = -1;
  int32_t JobLevelExtend2 = -1;
  int32_t JobLevelUpperJob = -1;
  int32_t BaseLevelDoram = -1;
  int32_t JobLevelDoram = -1;
  int32_t Default99LvAura = -1;
  int32_t Default99LvAura_sub = -1;
  int32_t Baby99LvAura = -1;
  int32_t Baby99LvAura_sub = -1;
  int32_t SecondHigh99LvAura = -1;
  int32_t SecondHigh99LvAura_sub = -1;
  int32_t Homun99LvAura = -1;
  int32_t Homun99LvAura_sub = -1;
  int32_t Boss99LvAura_sub = -1;
  int32_t Default150LvAura = -1;
  int32_t Default150LvAura_sub = -1;
  int32_t Default160LvAura = -1;
  int32_t Default160LvAura_sub = -1;
  int32_t HomunMaxLvAura = -1;
  int32_t HomunMaxLvAura_sub = -1;
  int32_t Default185LvAura = -1;
  int32_t Default185LvAura_sub = -1;
  bool Doram = false;  // "MakeableRace": the second race can be made

  void Reset() { *this = ExternalSettings(); }

  // One integer value: the script's table and key, and the member it fills.
  struct Key {
    const char* table;
    const char* key;
    int32_t ExternalSettings::*member;
  };
  // The integer values in the order they are read: the twelve limits every service must give,
  // then the second race's two, then the aura thresholds.
  static std::span<const Key> LevelKeys();
  static std::span<const Key> SecondRaceKeys();
  static std::span<const Key> AuraKeys();
};

namespace externalsettings {

// The script of the service and server type ("Lua Files\..."), or null for a service without one.
// The edition word picks the Korean service's quality-check scripts ("QmTessel" on the test
// server, "Dev" on the primary one).
const char* ScriptFor(int32_t serviceType, int32_t serverType, const char* editionWord);
// The navigation scripts' region word of the server type: "krpri", "krTes" or "krLoc".
const char* NaviRegionFor(int32_t serverType);

}  // namespace externalsettings

// The context's m_externalSettings, null before the context is made (contextaccess.cpp).
ExternalSettings* ContextExternalSettings();
