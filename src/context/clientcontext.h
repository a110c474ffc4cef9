#pragma once
// The client context: the one object that holds what outlives a mode switch (the player's account
// and character, the text and name tables loaded at start-up, the data scripts' Lua state, the
// options). Built on first use, torn down at process exit; reached as InstanceCClientContext.
//
// Members are grouped as the context keeps them; groups whose owners come later (item lists,
// equipment, party and friend lists, skill records, options) join with them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/instantvar.h"
#include "core/lua/luabridge.h"
#include "data/seekpartyinfo.h"
#include "data/skillinforecord.h"
#include "core/text/texttable.h"

// Display settings of the option file.
extern int32_t g_isFullScreenMode;
extern int32_t g_screenWidth;
extern int32_t g_screenHeight;
extern int32_t g_oldScreenWidth;   // the client size the saved window position belongs to
extern int32_t g_oldScreenHeight;
extern int32_t g_bitPerPixel;
extern int32_t g_trilinearFilter;
// The main window's client size.
extern int32_t g_clientWidth;
extern int32_t g_clientHeight;

// A status value of the client's state; a replay recording starts with the status packet while it
// is above 0.
extern int32_t ClientStatusValue;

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

class CClientContext {
 public:
  static constexpr int kMaterialSoundSlots = 28051;
  static constexpr int kWeaponClassCount = 105;
  static constexpr int kShadowJobLast = 32000;
  static constexpr int kTransparentItemLast = 999;

  CClientContext();
  ~CClientContext();
  CClientContext(const CClientContext&) = delete;
  CClientContext& operator=(const CClientContext&) = delete;

  // Ends the instance; the next InstanceCClientContext builds a fresh one.
  static void DestroyInstance();

  // Start-up, once per process: the runtime starting values early, then every table, the data
  // scripts and the options.
  void InitRuntimeState() {}
  void Init();
  // The map property table, read when the map property manager is made. Not built yet: reads nothing.
  bool LoadMapInfoTable() { return true; }

  // The text-table sequence and its stand-alone loaders.
  bool LoadTextTables();
  void LoadMaterialSounds();
  bool LoadMp3NameTable();
  bool LoadIndoorRswTable();
  void LoadMannerAndMapNames();
  bool LoadMapNameTable();
  void LoadWeaponHitWaveNames();
  void LoadShadowFactors();
  bool LoadBuyingStoreItemList();
  bool LoadMapObjLightTable();
  bool LoadExceptionMinimapNameTable();

  // The data scripts on the context's Lua state, and what is read back from them.
  void LoadLuaDataFiles();
  // Fills m_transparentItems from the script's "querytransparentiteminfo".
  void LoadTransparentItems();
  // The current opacity (0 to 255) of a transparent item layer.
  int32_t GetPulseValue(int32_t id) const;

  // Loaders and resets whose tables come with later parts of the context; each runs at its step.
  void LoadViewPointTable();
  void LoadFogParameterTable();
  bool LoadMapPosTable();
  void LoadSkillEffectTables();
  void LoadPetAndMonsterXml();
  void LoadJobNamesKorean();
  void LoadJobNamesEnglish();
  void BuildChatCommandTable();
  void BuildEmotionCommands();
  void InitPlayerDefaults();
  void ResetCharacterLists();
  void ResetInventoryAndEquip();
  void ResetTheHotKey();
  void LoadNavigationScripts();
  void LoadExternalSettings();
  void LoadOptions();
  void SaveOptions() {}

  // The integer option of that name, or the default.
  int GetOptionValue(const std::string& name, int defaultValue) const;
  void SetOptionValue(const std::string& name, int value) { m_options[name] = value; }

  // Sends the pending shortcut notice (entry 2 of the hot-key state) and clears it.
  void SendPendingShortcutPacket();
  void SetHotKeyState(int entry, int value) { m_hotKeyState[entry] = value; }
  int GetHotKeyState(int entry) const;

  // Underscores become blanks: a copy, or in place stepping over double-byte characters.
  static std::string UnderscoreToBlank(const std::string& text);
  static void UnderscoreToBlank(char* text);
  // The name of a job or monster id (sex -1: the player's own). The job-name tables are not loaded
  // yet, so every name is empty.
  std::string GetJobName(int id, int sex) const {
    (void)id, (void)sex;
    return std::string();
  }

  // For ids 271, 565 and 669 the packet of that id built from its list (the lists are empty for
  // now: the 4-byte header alone); an empty vector for any other id.
  std::vector<uint8_t> BuildListPacket(int id) const;
  // The 29-byte status packet 0x983.
  std::vector<uint8_t> BuildStatusPacket() const;

  // The chat command table: a command's number and, for an on/off command, the setting it
  // switches. Nothing fills it yet; whoever knows the commands will.
  struct ChatCommand {
    int32_t number = 0;
    int32_t* setting = nullptr;
  };
  void AddChatCommand(const std::string& name, int32_t number, int32_t* setting) { m_chatCommands[name] = {number, setting}; }
  const ChatCommand* FindChatCommand(const std::string& name) const;

  SkillInfoRecord* FindSkillTreeRecord(int32_t skillId);

  // A rule flag of the current map (the team-score overlay shows while it is 1).
  int GetMapRuleFlagB() const { return m_mapRuleFlagB; }

  int32_t GetInstantVar(uint32_t key) const { return m_instantVar.Get(key); }
  void SetInstantVar(uint32_t key, int32_t first, int32_t second) { m_instantVar.Set(key, first, second); }

  // Skills: the three skill-tree lists that the skill scripts fill.
  std::vector<SkillInfoRecord> m_skillTreeLists[3];

  // Player block.
  uint32_t m_accountId = 0;      // the logged-in account, 0 before login
  std::string m_playerName;      // the player character's name (CP949)
  uint32_t m_snapValue1010 = 0;  // the player's id as the status packet carries it
  uint8_t m_newLayerRules = 0;   // 1 once the new sprite-layer tables loaded
  int m_mapRuleFlagB = 0;

  // Start-up tables. Texts of the table rows point into m_textTableBuffers.
  std::vector<Mp3NameEntry> m_mp3NameTable;  // sorted by map name
  std::vector<const char*> m_indoorRswTable;  // sorted
  std::map<int32_t, float> m_shadowFactors;   // job id to shadow size factor
  std::vector<std::string> m_materialSounds;  // hit sound per job slot
  std::vector<std::string> m_weaponHitWaves;  // hit sound per weapon class
  std::vector<int32_t> m_buyingStoreItems;    // in file order
  std::vector<MapObjLightEntry> m_mapObjLightTable;  // sorted by name
  std::vector<std::string> m_exceptionMinimapNames;  // sorted
  int32_t m_mapPosGroupCount = -1;  // groups of the map position table; -1 until it declares them
  int32_t m_mapPosScaled = 0;       // 1 once its rectangles are scaled to the screen

  TextTableBuffers m_textTableBuffers;

  // The data scripts' Lua state and what the context reads back from it.
  std::unique_ptr<CLuaBridge> m_luaBridge;
  int32_t m_canDragWnd = 0;
  std::map<int32_t, TransparentItemInfo> m_transparentItems;
  SeekPartyInfo m_seekPartyInfo;  // the party recruitment store

  uint8_t m_bLockMouse = 0;  // keep the mouse inside the window (the cursor-clip option)

  CInstantVar m_instantVar;

 private:
  std::map<std::string, int> m_options;
  std::map<int, int> m_hotKeyState;
  std::map<std::string, ChatCommand> m_chatCommands;
};

// The one context, built on first use.
CClientContext* InstanceCClientContext();
