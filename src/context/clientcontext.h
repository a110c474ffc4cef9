#pragma once
// The client context: the one object that holds what outlives a mode switch (the player's account
// and character, the text and name tables loaded at start-up, the data scripts' Lua state, the
// options). Made and ended by the singleton table of app; reached as InstanceCClientContext.
//
// The state is kept by feature: the context is made of parts (the player, the companions, the item
// lists, the worn items, the letter, the shortcuts, chat, friends and guild, the interface, the
// clocks, the start-up tables) and holds other parts as members (m_login, m_party, m_skills, ...),
// each a struct with Reset() in a header of its own that declares its narrow accessor; the rules
// that need no state are parts too. What stays here works across parts. Setting the player's
// displayed job is to note its name for the crash report (NoteCrashJobName, core/crash/crashstate.h).
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/achievementprogress.h"
#include "context/actorviewstate.h"
#include "context/bankstate.h"
#include "context/chatbanlog.h"
#include "context/chatcommandswitch.h"
#include "context/chatlayout.h"
#include "context/chatstate.h"
#include "context/chatswitchstate.h"
#include "context/clockstate.h"
#include "context/combatvalues.h"
#include "context/companionblocks.h"
#include "context/companionstate.h"
#include "context/contexttypes.h"
#include "context/equipslotstate.h"
#include "context/externalsettings.h"
#include "context/groundunitstate.h"
#include "context/hateffectanswers.h"
#include "context/idrules.h"
#include "context/instantvar.h"
#include "context/interfacestate.h"
#include "context/itemlist.h"
#include "context/itemliststate.h"
#include "context/itempaths.h"
#include "context/itemselectionstate.h"
#include "context/itemwindowstate.h"
#include "context/jobrulesset.h"
#include "context/loginvalues.h"
#include "context/mailstate.h"
#include "context/mapkindmarks.h"
#include "context/mapnoticestate.h"
#include "context/mapservicestate.h"
#include "context/maptables.h"
#include "context/monsterinfostate.h"
#include "context/optionstate.h"
#include "context/partymemberrecord.h"
#include "context/partystate.h"
#include "context/pettexts.h"
#include "context/pinglog.h"
#include "context/playerpacketvalues.h"
#include "context/playerstate.h"
#include "context/runtimerules.h"
#include "context/shortcutslots.h"
#include "context/shortcutstate.h"
#include "context/skillstate.h"
#include "context/snapshotstate.h"
#include "context/socialstate.h"
#include "context/spritenametables.h"
#include "context/startuptables.h"
#include "context/statusiconcache.h"
#include "context/storagewindowstate.h"
#include "context/textrules.h"
#include "context/textstore.h"
#include "context/viewedcharacterstate.h"
#include "core/lua/luabridge.h"
#include "core/text/texttable.h"
#include "core/text/xmlnode.h"
#include "data/itemrecord.h"
#include "data/skillinforecord.h"

class CActFrame;
class CActRes;
class IPartyWorld;
class CGameActor;
class IContextActor;
class SkillEffectActor;
class CItemRecord;
class CRes;

namespace plat {
struct SystemTime;
}

class CClientContext : public PlayerState,
                       public StartupTables,
                       public SpriteNameTables,
                       public PetTexts,
                       public RuntimeRules,

                       public CompanionState,
                       public ItemListState,
                       public EquipSlotState,
                       public MailState,
                       public ShortcutState,
                       public ChatState,
                       public SocialState,
                       public InterfaceState,
                       public ClockState,
                       public JobRules,
                       public IdRules,
                       public TextRules,
                       public ItemPaths {
 public:
  CClientContext();
  ~CClientContext();
  CClientContext(const CClientContext&) = delete;
  CClientContext& operator=(const CClientContext&) = delete;

  // Makes the one instance (false when it exists already or cannot be made) and ends it.
  static bool CreateInstance();
  static void DestroyInstance();

  // Start-up, once per process: the runtime starting values early, then every table, the data
  // scripts and the options.
  void InitRuntimeState();
  void Init();
  // The map property table "MapInfoTable.scp", read when the map property manager is made: its
  // values go to the setter (map type, index, value). Without the file, service type 0 shows an
  // error box and any other empties the table with clear. False without the file.
  bool LoadMapInfoTable(const std::function<void(int32_t, int32_t, int32_t)>& setProperty,
                        const std::function<void()>& clear);

  // The text-table sequence and its stand-alone loaders.
  bool LoadTextTables();
  bool LoadMp3NameTable();
  bool LoadIndoorRswTable();
  void LoadMannerAndMapNames();
  bool LoadMapNameTable();
  void LoadWeaponHitWaveNames();
  bool LoadBuyingStoreItemList();
  bool LoadMapObjLightTable();
  bool LoadExceptionMinimapNameTable();

  // The data scripts on the context's Lua state, and what is read back from them.
  void LoadLuaDataFiles();
  // Fills m_transparentItems from the script's "querytransparentiteminfo".
  void QueryTransparentItemInfo();

  // Loaders and resets whose tables come with later parts of the context; each runs at its step.
  bool LoadMapPosTable();
  // Scales every stored map position and group bound to the screen (ScaleRectToScreen); the world
  // view calls it once, when m_mapPos.m_mapPosScaled is still 0.
  bool ScaleStoredPositions();
  void LoadSkillEffectTables();
  // The image of a status icon in a drawing pass (clientcontext_statusicons.cpp): the script's
  // answer, else the built-in name; null when neither has one. Answers are kept per status, pass
  // and element-icon choice; the pointer stays valid while the context lives.
  const char* GetEFSTImgFileName(int32_t statusId, int32_t pass) {
    if (const char* const* kept = m_statusIcons.Find(statusId, pass, m_job, m_optionWord)) return *kept;
    return LookUpStatusIcon(statusId, pass);
  }
  const char* LookUpStatusIcon(int32_t statusId, int32_t pass);
  StatusIconCache m_statusIcons;
  void LoadJobNamesKorean();
  void LoadJobNamesEnglish();
  // Whether the emotion script takes the line's first word (lower-cased) as an emotion, which it
  // then requests itself; false for a null or empty line without asking it.
  bool ReqEmotionByMsgStr(const char* text);
  void InitPlayerDefaults();
  void ResetCharacterLists();
  void ResetInventoryAndEquip();
  void ResetTheHotKey();
  // The navigation scripts of the server type's region; the navigation reads its tables from them
  // when the first one loaded.
  void LoadNavigationScripts();

  // Queries answered by the data scripts, each with its fallback: an option's value (the default
  // when the script answers -1 or "-1"), a title's text (empty), the pets' data.
  int32_t GetOptionValue(const char* name, int32_t defaultValue) const;
  float GetOptionValueLong(const char* name, float defaultValue) const;
  std::string GetOptionValueString(const char* name, const std::string& defaultValue) const;
  int32_t GetDefaultOptionValue(const char* name, int32_t defaultValue) const;
  float GetDefaultOptionValueLong(const char* name, float defaultValue) const;
  std::string GetDefaultOptionValueString(const char* name, const std::string& defaultValue) const;
  std::string GetTitleString(int32_t titleId) const;

  // The three talk and action documents (talkoperations.h).
  std::unique_ptr<CXmlNode> m_petTalkXml = std::make_unique<CXmlNode>();
  std::unique_ptr<CXmlNode> m_monsterSkillInfoXml = std::make_unique<CXmlNode>();
  std::unique_ptr<CXmlNode> m_monsterTalkXml = std::make_unique<CXmlNode>();

  int32_t GetInstantVar(uint32_t key) const { return m_instantVar.Get(key); }
  std::pair<int32_t, int32_t> GetInstantVarPair(uint32_t key) const { return m_instantVar.GetPair(key); }
  void SetInstantVar(uint32_t key, int32_t first, int32_t second) { m_instantVar.Set(key, first, second); }

  // The player's cell and direction as the map server placed it (kept in m_login for the next
  // game mode).
  void SetPlayerPosition(int32_t x, int32_t y, int32_t direction);
  // Keeps the shadow, cursor and number sprites loaded; the cursors and numbers are read at full
  // size whatever the sprite mode. The B form first unloads the ones no one else holds.
  void ReloadCommonSprites();
  void ReloadCommonSpritesB();
  static constexpr int kCommonSpriteCount = 6;
  bool m_commonSpritePinned[kCommonSpriteCount] = {};

  uint8_t m_newLayerRules = 0;  // 1 once the new sprite-layer tables loaded
  // The external settings (externalsettings.h), and their "MakeableRace" / "Doram" as the
  // character windows read it: 1 when the second race may be made.
  ExternalSettings m_externalSettings;

  MapPosState m_mapPos;  // the world view's map positions (maptables.h)

  TextTableBuffers m_textTableBuffers;

  // The data scripts' Lua state and what the context reads back from it.
  std::unique_ptr<CLuaBridge> m_luaBridge;

  // The saved interface options (optionstate.h).
  OptionValues m_options;

  // The map-kind packets' marks (mapkindmarks.h).
  MapKindMarks m_mapKindMarks;
  // The delays the server gave actor ids, the pet comment table, the replay's player timer
  // (combatvalues.h).
  CombatValues m_combatValues;
  // Inserts or overwrites the delay of the id.
  void SetDelayValue(int32_t id, int32_t value) { m_combatValues.delayValues[id] = value; }
  // The pet comment value of the pet job, row and gauge level; 0 where the table has none.
  int16_t GetTableCell3D(int32_t job, int32_t row, int32_t level) const {
    return m_combatValues.PetComment(job, row, level);
  }
  void LoadEmbeddedFonts();
  void MarkCounterMapEntries();
  // Operations whose tables come with later parts of the context; each does the least the reset
  // needs of it until then.
  void LoadReactionTable();
  void ResetCachedIds(int first, int second, int third);
  void RefreshVitalsDisplay();

  int32_t m_isLowMemory = 0;
  int32_t m_cachedIds[3] = {-1, -1, -1};
  int32_t m_reactionTable[175] = {};

  bool IsPlayerActor(const void* object) const;
  bool IsPartyMemberAccount(int32_t accountId, int32_t onlineOnly) const;
  CGameActor* GetActorById(int32_t id) const;
  int32_t GetIndexedValue(int32_t i, int32_t j, int32_t k) const;

  void GetEquipSlotOrAmmoItem(CItemRecord& out, int slot) const;
  CItemRecord* GetEquippedItemForLocation(const CItemRecord& record);
  std::string GetItemNumberTextByIndex(int32_t index) const;

  CInstantVar m_instantVar;

  // "<current map>.rsw", the context's own text (valid until the map changes or the next call).
  const char* GetCurrentRswName();
  // The script's "IsTopLayer" of the id (-1: the player's garment); false without an answer.
  bool IsTopLayer(int32_t id) const;

  std::string m_currentRswName;

  // The records, the per-skill values, the use levels and the waiting raises (skillstate.h).
  SkillState m_skills;

  // The chat bans the player ordered (chatbanlog.h, chatbanoperations.h).
  ChatBanState m_chatBans;

  uint32_t GetItemNameColor(const CItemRecord& record) const;

  // The skill tree is built anew for the job, then the status windows update.
  void RefreshStatusWindows();

  // ---- Small state (clientcontext_smallstate.cpp) ----
  // The target of the mercenary's actor, else of the homunculus's; a positive target only while
  // it is in the world.
  // A text-keyed entry: its leading text and the number it carries.
  struct NamedValue {
    std::string text;
    int32_t number = 0;
  };
  // The leading text of the first entry of the name (key order) that carries the number; null when
  // none.
  const char* FindNamedValueEntry(const std::string& name, int32_t number) const;
  std::multimap<std::string, NamedValue> m_namedValues;
  // The registry form of the options needs nothing more once it loaded.
  void OnRegistryOptionsLoaded() {}

  // ---- Party, friend and small lists.
  // Kind 0, 1 or 2; the latest kind set wins in GetCachedId (-1 when none is).
  void SetCachedId(int32_t id, int32_t kind);
  int32_t GetCachedId() const;
  // The party: members, name and value, mini-party placements, recruitment store (partystate.h).
  PartyState m_party;
  MapServiceState m_mapServices;
  // The bank balance the server reported last (bankstate.h).
  BankState m_bank;
  // The item windows' locks and quick-move gate (itemwindowstate.h).
  ItemWindowState m_itemWindows;
  // The ground skill units in view (groundunitstate.h); a new map starts without any.
  GroundUnitState m_groundUnits;
  // The monster whose information the player asked for last (monsterinfostate.h).
  MonsterInfoState m_monsterInfo;
  // What the data scripts answered about the head-worn effects, by hat number (hateffectanswers.h).
  HatEffectAnswers m_hatEffects;
  // Achievement states, the tracker's pinned achievements and the earned titles
  // (achievementprogress.h; clientcontext_achievements.cpp).
  AchievementProgress m_achievements;
  // How actors are shown: the player's appearance override, level markers, pick priority
  // (actorviewstate.h).
  ActorViewState m_actorView;
  // What the actor packets keep of the player: own units seen, status values, group and font
  // bytes, the timed gauge's answer (playerpacketvalues.h).
  PlayerPacketValues m_playerPackets;

  void LoadJobSpriteNames();

  // ---- Job, map and layer queries.
  // The name of a job or monster id (sex -1: the player's own, 99: the replaced names); never null.
  const char* GetJobName(int32_t job, int32_t sex);
  // The name of a job id of the table (null outside it); a name the scripts give is asked of them
  // the first time.
  const char* JobNameAt(int32_t job) const;
  // The shadow size factor of a job id, asked of the scripts the first time; 1 without one.
  float ShadowFactorOf(int32_t job) const;
  int32_t GetRealWeaponId(int32_t weaponId) const;
  bool IsDrawOnTop(int32_t a, int32_t b, bool alternate) const;
  float GetNpcLocationRadius(int32_t job, int32_t alternate) const;

  // ---- The player's own resource paths and hit sounds (the other paths are ItemPaths's).
  std::string& GetPlayerHeadSprPath(std::string& out);
  std::string& GetPlayerHeadActPath(std::string& out);
  std::string& GetPlayerHeadPalettePath(std::string& out) const;
  std::string& GetPlayerBodyPalettePath(std::string& out) const;
  std::string& GetPlayerImfPath(std::string& out) const;
  // The sound of a hit on a target of that job; null for no sound.
  const char* GetWeaponHitSound(int32_t targetJob);

  // ---- Weapon sound, weapon name and character-name queries.
  const char* GetWeaponHitSoundB(int32_t weaponId);
  std::string GetWeaponNameByClass(int32_t itemNumber) const;

  // ---- Appearance queries: names by index (copies; an index outside a table gives its default),
  // alternate jobs, monster files and animated headgear.
  std::string GetWeaponSpriteName(int32_t weapon) const;
  // Empty when the resource cache has no such file.
  std::string GetMonsterSprName(int32_t job) const;
  std::string GetMonsterActName(int32_t job) const;

  // ---- Job and weapon rules and context predicates.
  // Every sell entry is backed by an inventory record of its index holding at least its count.
  bool AreSellItemsValid() const;
  bool IsEquippedOrAmmo(int32_t index) const;
  // The ammunition's item, or an item of any equipment or costume slot, used or not, has the number.
  bool CheckAmmoForAttack(int32_t itemNumber) const;
  bool UsesAlternateAttackMotion(int32_t job, int32_t stance, uint64_t weapon) const;
  bool IsMinimapShown() const;

  // The values only the status packets, the windows and the snapshot chunks (snapshotchunks.h)
  // touch.
  SnapshotValues m_snap;

  // ---- The login road's values (context/loginvalues.h) ----
  LoginContextValues m_login;
  // The ping log of the map-server entries (context/pinglog.h).
  PingLogState m_pingLog;
  // The chat tabs and detached chat windows with their options (context/chatlayout.h).
  ChatLayoutState m_chatLayout;

  // ---- The map packets' property marks, timer and loading state (mapnoticestate.h) ----
  MapNoticeState m_mapNotices;
  // The storage window's title and list-complete mark (storagewindowstate.h).
  StorageWindowState m_storageWindow;
  // The item whose use opened the item selection list (itemselectionstate.h).
  ItemSelectionState m_itemSelection;
  // The character whose equipment the player looks at (viewedcharacterstate.h).
  ViewedCharacterState m_viewedCharacter;
  // The six id fields of the mail windows become 0 (a map change).
  void ResetIdFields();
};

// The one context, built on first use.
CClientContext* InstanceCClientContext();
