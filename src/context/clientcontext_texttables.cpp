// The start-up table sequence: every table the context keeps for the whole run, in the order its
// users depend on (the message table before the chat commands, the Lua state before the tables
// asked from it, the item tables before anything shows an item).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/talkoperations.h"
#include "data/itemtexttables.h"
#include "data/mapinfomgr.h"
#include "data/msgstringtable.h"

namespace {

constexpr size_t kTableReserve = 512;
constexpr const char* kClothesSound = "player_clothes.wav";
constexpr const char* kMetalSound = "player_metal.wav";
constexpr const char* kWoodenSound = "player_wooden_male.wav";
constexpr const char* kDefaultHitWave = "_hit_mace.wav";

constexpr int kMetalSlots[] = {1,  7,  14, 15,  52,  58,  65,  66,  74,  80,  87,  88,  97,
                               98, 101, 104, 110, 116, 120, 123, 127, 276, 288, 289, 291};
constexpr int kWoodenSlots[] = {3,   6,   11,  12,  17,  19,  20,  24,  25,  54,  57,  62,  63,  68,
                                70,  71,  76,  79,  84,  85,  90,  92,  93,  96,  100, 106, 109, 112,
                                115, 118, 119, 122, 125, 126, 129, 261, 262, 272, 273, 274, 275, 278, 279};

// Byte-wise order of unsigned bytes, as strcmp gives it.
bool TableTextLess(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") < 0; }

}  // namespace

bool CClientContext::LoadTextTables() {
  LoadMaterialSounds();
  LoadMp3NameTable();
  LoadIndoorRswTable();
  LoadViewPointTable();
  LoadSkillEffectTables();
  LoadMsgStringTable();
  GetContextHooks().loadForbiddenWords("manner.txt");
  LoadPetAndMonsterXml(*this);
  LoadMapNameTable();
  LoadItemTextTables();
  // The setup tool's window cannot be open beside the client here: Linux has no such tool.
  LoadFogParameterTable();
  LoadLuaDataFiles();
  LoadWeaponHitWaveNames();
  LoadJobNamesKorean();
  LoadJobNamesEnglish();
  LoadShadowFactors();
  BuildChatCommandTable();
  InitPlayerDefaults();
  ResetCharacterLists();
  ResetInventoryAndEquip();
  BuildEmotionCommands();
  LoadBuyingStoreItemList();
  m_mapPos.m_mapPosScaled = 0;
  m_mapPos.m_mapPosGroupCount = -1;
  LoadMapPosTable();
  return LoadExceptionMinimapNameTable();
}

void StartupTables::LoadMaterialSounds() {
  m_materialSounds.assign(kMaterialSoundSlots, kClothesSound);
  for (int slot : kMetalSlots) m_materialSounds[static_cast<size_t>(slot)] = kMetalSound;
  for (int slot : kWoodenSlots) m_materialSounds[static_cast<size_t>(slot)] = kWoodenSound;
}

bool CClientContext::LoadMp3NameTable() {
  m_mp3NameTable.clear();
  m_mp3NameTable.reserve(kTableReserve);
  std::vector<char*> tokens;
  const bool read = m_textTableBuffers.LoadTextTable(tokens, "mp3NameTable.txt", TokensOnly);
  for (size_t i = 0; i + 2 <= tokens.size(); i += 2) m_mp3NameTable.push_back({tokens[i], tokens[i + 1]});
  std::sort(m_mp3NameTable.begin(), m_mp3NameTable.end(),
            [](const Mp3NameEntry& a, const Mp3NameEntry& b) { return TableTextLess(a.mapName, b.mapName); });
  return read;
}

bool CClientContext::LoadIndoorRswTable() {
  std::vector<char*> tokens;
  const bool read = m_textTableBuffers.LoadTextTable(tokens, "indoorRswTable.txt", TokensOnly);
  m_indoorRswTable.assign(tokens.begin(), tokens.end());
  std::sort(m_indoorRswTable.begin(), m_indoorRswTable.end(), TableTextLess);
  return read;
}

void CClientContext::LoadMannerAndMapNames() {
  LoadMsgStringTable();
  GetContextHooks().loadForbiddenWords("manner.txt");
  LoadPetAndMonsterXml(*this);
  LoadMapNameTable();
  LoadItemTextTables();
}

bool CClientContext::LoadMapNameTable() {
  std::vector<char*> tokens;
  const bool read = m_textTableBuffers.LoadTextTable(tokens, "mapNameTable.txt", TokensOnly);
  if (CMapInfoMgr* maps = InstanceCMapInfoMgr()) {
    for (size_t i = 0; i + 2 <= tokens.size(); i += 2) maps->StoreMapNameEntry(tokens[i], tokens[i + 1]);
  }
  return read;
}

void CClientContext::LoadWeaponHitWaveNames() {
  m_weaponHitWaves.assign(kWeaponClassCount, kDefaultHitWave);
  for (int weaponClass = 0; weaponClass < kWeaponClassCount; ++weaponClass) {
    const char* wave = nullptr;
    if (CallLuaFunction(m_luaBridge.get(), "ReqWeaponHitWaveName", "d>s", weaponClass, &wave) && wave && *wave) {
      m_weaponHitWaves[static_cast<size_t>(weaponClass)] = wave;
    }
  }
}

void StartupTables::LoadShadowFactors() {
  // Every job id up to the last may have a factor: each is asked when first needed (ShadowFactorOf).
  m_shadowFactors.clear();
  m_shadowFactorAsked.assign(kShadowJobLast + 1, false);
}

float CClientContext::ShadowFactorOf(int32_t job) const {
  if (job >= 0 && static_cast<size_t>(job) < m_shadowFactorAsked.size() &&
      !m_shadowFactorAsked[static_cast<size_t>(job)]) {
    m_shadowFactorAsked[static_cast<size_t>(job)] = true;
    double factor = 0.0;
    // A factor below 0 (the scripts' -1) means none; NaN is no factor either, nor is one beyond the
    // float range, which would be infinite.
    if (CallLuaFunction(m_luaBridge.get(), "ReqshadowFactor", "d>l", job, &factor) && factor >= 0.0 &&
        factor <= std::numeric_limits<float>::max()) {
      m_shadowFactors[job] = static_cast<float>(factor);
    }
  }
  auto it = m_shadowFactors.find(job);
  return it == m_shadowFactors.end() ? 1.0f : it->second;
}

bool CClientContext::LoadBuyingStoreItemList() {
  m_buyingStoreItems.clear();
  m_buyingStoreItems.reserve(kTableReserve);
  std::vector<char*> tokens;
  const bool read = m_textTableBuffers.LoadTextTable(tokens, "BuyingStoreItemList.txt", TokensOnly);
  for (const char* token : tokens) m_buyingStoreItems.push_back(std::atoi(token));
  return read;
}

bool CClientContext::LoadMapObjLightTable() {
  m_mapObjLightTable.clear();
  m_mapObjLightTable.reserve(kTableReserve);
  std::vector<char*> tokens;
  const bool read = m_textTableBuffers.LoadTextTable(tokens, "mapObjLightTable.txt", TokensOnly);
  for (size_t i = 0; i + 2 <= tokens.size(); i += 2) {
    // Only the exact lower-case word switches a light off.
    m_mapObjLightTable.push_back({tokens[i], static_cast<uint8_t>(std::strcmp(tokens[i + 1], "off") != 0 ? 1 : 0)});
  }
  std::sort(m_mapObjLightTable.begin(), m_mapObjLightTable.end(),
            [](const MapObjLightEntry& a, const MapObjLightEntry& b) { return TableTextLess(a.name, b.name); });
  return read;
}

bool CClientContext::LoadExceptionMinimapNameTable() {
  m_exceptionMinimapNames.clear();
  m_exceptionMinimapNames.reserve(kTableReserve);
  std::vector<char*> tokens;
  const bool read = m_textTableBuffers.LoadTextTable(tokens, "ExceptionMinimapNameTable.txt", TokensOnly);
  m_exceptionMinimapNames.assign(tokens.begin(), tokens.end());
  std::sort(m_exceptionMinimapNames.begin(), m_exceptionMinimapNames.end());
  return read;
}
