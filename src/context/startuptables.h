#pragma once
// The tables read once at start-up: music and indoor maps, hit sounds, the buying-store items, map
// object lights, minimap exceptions, view points and fog, the transparent items. Texts of the rows
// point into the context's table buffers.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "context/contexttypes.h"
#include "context/maptables.h"

// A transparent item layer's opacity swings between two alphas over a period.
struct TransparentItemInfo {
  int32_t alphaA = 0;
  int32_t alphaB = 0;
  int32_t periodMs = 0;
};

// One row of the music table: texts in the context's table buffers.
struct Mp3NameEntry {
  const char* mapName = nullptr;
  const char* fileName = nullptr;
};

// One row of the map-object light table.
struct MapObjLightEntry {
  const char* name = nullptr;
  uint8_t flag = 0;  // 0 only for the value "off"
};

struct StartupTables {
  static constexpr int kMaterialSoundSlots = 28051;
  static constexpr int kWeaponClassCount = 105;
  static constexpr int kShadowJobLast = 32000;
  static constexpr int kTransparentItemLast = 999;
  // Start-up tables. Texts of the table rows point into m_textTableBuffers.
  std::vector<Mp3NameEntry> m_mp3NameTable;   // sorted by map name
  std::vector<const char*> m_indoorRswTable;  // sorted
  // Job id to shadow size factor, asked of the scripts when a job's is first needed.
  mutable std::map<int32_t, float> m_shadowFactors;
  mutable std::vector<bool> m_shadowFactorAsked;  // by job id up to kShadowJobLast
  // Hit sound per job slot: views of the sound names built into the client, not a string each.
  std::vector<const char*> m_materialSounds;         // built-in names, one per job slot
  std::vector<std::string> m_weaponHitWaves;         // hit sound per weapon class
  std::vector<int32_t> m_buyingStoreItems;           // in file order
  std::vector<MapObjLightEntry> m_mapObjLightTable;  // sorted by name
  std::vector<std::string> m_exceptionMinimapNames;  // sorted
  std::vector<KeyedTextRecord> m_viewPointTable;     // sorted by map name
  std::map<int32_t, TransparentItemInfo> m_transparentItems;
  std::vector<FogParameterEntry> m_fogParameterTable;  // sorted by map name

  // The current opacity (0 to 255) of a transparent item layer.
  int32_t GetPulseValue(int32_t id) const;
  // The view-point and fog tables, each read at its start-up step.
  bool LoadViewPointTable();
  bool LoadFogParameterTable();
  // The nine view-point texts of the map, found 1; else nine empty texts and found 0.
  const std::vector<std::string>& GetViewPointEntry(const char* mapName, int32_t& found) const;
  void LoadMaterialSounds();
  void LoadShadowFactors();
  bool IsIndoorMap(const std::string& mapName) const;
  int32_t IsMapObjLightOn(const char* name) const;
  bool IsBuyingStoreItem(int32_t itemId) const;
  std::string GetMapDisplayName(const std::string& mapName) const;
  const char* ToRswName(const std::string& mapName) const;
  const char* GetMapBgmName(const std::string& mapName) const;
  const std::vector<std::string>& GetFogParameterEntry(const std::string& mapName, int32_t& found) const;

  void Reset() { *this = StartupTables(); }
};

// The context's own, null before the context is made (contextaccess.cpp).
StartupTables* ContextStartupTables();
