#pragma once
// The game mode: the player's character on a map. A new object serves every map visit: Initialize
// loads the map into its world and shows it through its camera with the windows over it, RunLoop
// runs frames until the mode stops (the window closes; the connection drops: a box says so, then
// the login window comes back), Shutdown leaves the map and keeps its settings. Entering the map
// notes the map name and cell for the crash report; leaving it notes none.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "actors/actornamecardholder.h"
#include "context/chatcommandswitch.h"
#include "core/shell/mode.h"
#include "modes/game/compassmarks.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/gamemodeparts.h"
#include "modes/game/markertables.h"
#include "modes/game/membermarks.h"
#include "modes/game/npcmarks.h"
#include "modes/game/skilllistentry.h"
#include "modes/game/statusicons.h"
#include "modes/game/timedsounds.h"
#include "modes/game/weightstate.h"
#include "modes/game/whisperstate.h"
#include "ui/chatroomvalues.h"
#include "ui/draggeditem.h"
#include "world/gridpathsearch.h"
#include "world/view.h"
#include "world/world.h"

class C3dAttr;
class CClientContext;
struct InterfaceState;
struct ItemListState;
struct MapServiceState;
struct SkillState;
class CItemRecord;
struct ChatCommandArgs;
class CMouse;
class CMousePointer;
class CMsgEffect;
class PacketView;
struct PickEntry;
class CGrannyCorpse3d;

class CGameActor;
class CGameObject;
class CRenderObject;
class UINameBalloonText;
class UITransBalloonText;
class UIWindow;

class CGameMode : public CMode {
 public:
  int RunLoop() override;
  // Entering a map: the windows of the last map go but for the chat family; the mini-party windows
  // come back.
  void Initialize(const char* sceneName) override;
  // One frame: the input step, then the drawing (gamemodeframe.cpp). Drawing a frame from outside
  // the loop (RenderFrame) is the base's, which draws nothing.
  void UpdateFrame() override;
  void DrawFrame();
  // The signature of what decides the frame's picture: the camera, the scene's objects, the
  // windows and the cursor (picturesignature.cpp); notes the frame awake for what changes by
  // itself at every frame (effects, weather).
  uint64_t PictureSignature() const;
  // Whether the picture changes by itself at every frame (effects, weather, a shaking camera, models
  // coming in): such a frame is drawn whatever its signature.
  bool ChangesAtEveryFrame() const;
  // The world input, twice a frame (worldinput.cpp): the mouse, the windows' routing and steps,
  // then what the pointer does on the map; answers what the interface said about the pointer (0
  // nothing, 1 taken, 2 taken and passed on to the world).
  int ProcessInput();
  // Between object and ground: -1 the click was used up, 1 the pointer is on an object that takes
  // clicks, 2 a button is held on one, else a unchanged (objectrules.cpp).
  int ProcessPointer(int a, const PickEntry* object);
  // Clicks that are not on an object: stall placement, ground skills, walking (worldground.cpp).
  int ProcessGround(int a);
  void UpdateGroundCursor();
  // The object rules for the node under the pointer: cursor, then a press's action.
  int ProcessObject(const PickEntry& node, int a);
  int ProcessHeldMonster(const PickEntry* node, CGameActor& monster);
  int ProcessHeldCharacter(const PickEntry* node, CGameActor& character);
  // Sends the attack or the targeted skill to the player; nothing while overweight
  // (IsOverweightForAttack, screenservices.h).
  void RequestAttack(int32_t targetId, int32_t once);
  void TargetFromPartyList(int32_t accountId);
  // Shift, Ctrl and Alt as of the last key message.
  static bool IsShiftHeld();
  static bool IsCtrlHeld();
  static bool IsAltHeld();
  // Frees the map's models, description and cell grid that nobody holds, then whatever has not been
  // asked for within the keep time.
  void Shutdown() override;

  // A chat command's option: its id and the switch the command-option map gives it (none for an
  // id the map does not list); id 3 without a switch when the text is no command. Needs no
  // game-mode object: the option script runs before any map.
  struct ChatCommandOption {
    int32_t command = 3;
    ChatCommandSwitch value;
  };
  static ChatCommandOption GetChatCommandOption(const std::string& text);
  // The option script's registration: the value goes into the command's switch in the switch's
  // width, and the command joins the client context's command option list. An empty text, a word
  // that is no command or a command without a switch changes nothing.
  static void RegisterChatCommandOption(const std::string& text, int32_t value);

  // The link kind that opens the quest window (321) at a quest.
  static constexpr int32_t kLinkQuest = 6;
  // Opens the window of a text link of the kind and sends it the value (gamemodelinks.cpp); other
  // kinds open nothing yet.
  void OpenLinkWindow(int32_t kind, int32_t value);

  // The map's scene name as the mode runner gave it.
  const std::string& SceneName() const { return m_sceneName; }
  void SetSceneName(std::string sceneName) { m_sceneName = std::move(sceneName); }

  // Message 9 answers the map's file name (".rsw") to the world.
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The map's world and the camera over it; null before a map gives them.
  CWorld* GetWorld() { return m_world.get(); }
  CView* GetView() { return m_view.get(); }
  void SetWorld(std::unique_ptr<CWorld> world) { m_world = std::move(world); }
  void SetView(std::unique_ptr<CView> view) { m_view = std::move(view); }

  // Cells of the map's attribute grid and world x, z (cellconversions.cpp). The grid is centred on
  // the world origin; a sub-cell position counts sixteenths of a cell (8, 8 the middle). Without a
  // world, its grid or a positive cell size the conversions write nothing and answer false.
  bool CellToWorld(int32_t x, int32_t y, float& worldX, float& worldZ) const;
  // The same for a cell position with a fraction (the points of a walking path).
  bool CellToWorldF(float x, float y, float& worldX, float& worldZ) const;
  bool CellToWorldWithOffset(int32_t x, int32_t y, int32_t subX, int32_t subY, float& worldX, float& worldZ) const;
  bool WorldToCell(float worldX, float worldZ, int32_t& x, int32_t& y) const;
  bool WorldToCellWithOffset(float worldX, float worldZ, int32_t& x, int32_t& y, int32_t& subX, int32_t& subY) const;
  // The local player's cell; false (nothing written) without a player.
  bool GetPlayerCell(int32_t& x, int32_t& y) const;
  // The grid's size in cells; 0 without a world or grid.
  int32_t GetMapCellWidth() const;
  int32_t GetMapCellHeight() const;
  // A walking path exists from the start cell (and sub-cell) to the goal.
  bool HasPathTo(int32_t startX, int32_t startY, int32_t startSubX, int32_t startSubY, int32_t goalX, int32_t goalY);
  // On the line from the target cell toward the player, the first cell that is on the grid,
  // walkable and free decides: when the player can walk there it replaces the target (true);
  // otherwise false and the target stays.
  bool FindReachableCellOnLine(int32_t& x, int32_t& y);
  // "Location: <map> ( x , y )" with the map's name without ".rsw" and the player's cell.
  std::string GetLocationText() const;
  // The ground cell that the ray under the mouse pointer meets first; false when it meets none.
  bool GetCellUnderMouse(int32_t& x, int32_t& y) const;
  // The same for any ray through the map.
  bool GetCellOnRay(const CRay& ray, int32_t& x, int32_t& y) const;
  // One cell from (x, y) toward the target, or the first walkable neighbour; false (the cell
  // unchanged) when none is usable.
  bool StepTowardCell(int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) const;
  // A walkable cell n cell lengths (of 5 world units) from the second point toward the first, or a
  // walkable neighbour of it; false (the cell unchanged) when none is usable.
  bool CellTowardPoint(float x1, float z1, float x2, float z2, int32_t& x, int32_t& y, int32_t n) const;

  // Services for the actors and the packet handlers (actorservices.cpp).
  // Both cells lie within range of each other on both axes.
  static bool IsWithinRange(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t range);
  // Off the grid, or a cell of type 1 or 5 (also without a grid).
  bool IsCellBlocked(int32_t x, int32_t y) const;
  // The occupied-cell table: which actor stands on a cell the player should not walk onto.
  void OccupyCell(int32_t x, int32_t y, int32_t actorId) { m_occupiedCells[{x, y}] = actorId; }
  void FreeCell(int32_t x, int32_t y) { m_occupiedCells.erase({x, y}); }
  bool IsCellOccupied(int32_t x, int32_t y) const;
  // The homunculus's id list of the world.
  bool IsIdListed(int32_t id) const;
  // A walkable, free cell of the grid that the player can reach from the cell it stands on.
  bool CanWalkTo(int32_t x, int32_t y);
  // Whether a skill of the kind may target an object of the target kind; restricted: the client's
  // restriction switch, which closes kinds 22 and 24.
  static bool MatchesTargetKind(int32_t kind, int32_t targetKind, bool restricted);

  // Effects and scene objects for actors (gamemode_effects.cpp); the world's object list owns
  // what they make. Colour -1 leaves the effect's own.
  bool LaunchEffectOnObject(int32_t effectId, CGameActor* owner, CGameActor* target, int32_t colour);
  // A missile from the point toward an actor (none for target 0) with its delay in frames and the
  // attacker's job as its kind; or from one point to another.
  void CreateArrowEffect(const CVec3& from, int32_t targetGid, float delay, int32_t job);
  void CreateArrowEffect2(const CVec3& from, const CVec3& to, float delay);
  // The attack shown at the target of some monsters (the attacker's job picks its look), after the
  // delay in frames.
  void CreateMandraAttackEffect(int32_t targetGid, int32_t job, float delay);
  CRenderObject* CreateCorpse(const CVec3& position, const char* actName, const char* sprName, int32_t action,
                              int32_t frame, float direction);
  // The body of a 3D model actor at (x, height, z) with the model's yaw (grannycorpses.cpp); null
  // without a world. A model that cannot load still gives a corpse, which ends on its first update.
  CGrannyCorpse3d* CreateGrannyCorpse(float x, float y, float z, float angle, const char* modelName);

  // The look of an item the actor used (the player for the own account id): effects started at
  // once, a sound at the listener, then up to two effects that end a running copy of themselves
  // first; item 12563 also tells the player in the chat. Nothing for an actor not on the map
  // (itemuseeffect.cpp).
  void PlayItemUseEffect(int32_t itemNumber, uint32_t actorId);

  // The trace notes once where each new ground item was first drawn, with its cell, so that a run
  // under a display can click it (grounditemnote.cpp).
  void NoteGroundItemOnFirstDraw(int32_t gid, int32_t cellX, int32_t cellY);
  void NoteGroundItemsDrawn();

  // ---- Skill casting (packets/skillcast.cpp) ----
  // An actor begins a skill that takes time: the chat line of the own and the party's casts, the
  // caster's cast state and bar, its effects and holds, and the mark on the target or its cell.
  // Nothing for a caster not on the map; an unknown target only loses its parts.
  void StartSkillCast(uint32_t casterId, uint32_t targetId, int32_t x, int32_t y, uint16_t skillId, int32_t property,
                      int32_t castTime, uint8_t quiet, int32_t unused);
  void PrintSkillCastLine(const CGameActor& caster, const CGameActor* target, int32_t skillId, uint8_t quiet);
  void PlayCastEffects(CGameActor& caster, int32_t x, int32_t y, int32_t skillId, int32_t castTime,
                       int32_t castEffectId);
  void ApplyCastHold(CGameActor& caster, int32_t skillId, int32_t castTime);
  void MarkCastTarget(CGameActor& caster, CGameActor* target, uint32_t targetId, int32_t skillId, int32_t x, int32_t y,
                      int32_t castTime);
  // The turning marker on a cast's target cell until the time; the ground scope object shows it.
  void StartGroundCastMarker(const CGameActor& caster, int32_t x, int32_t y, uint32_t until, int32_t skillId);
  // The view's turn in degrees; 0 without a view.
  float GetViewRotation() const;

  // ---- Notices from packets (whisperresult.cpp, shopsales.cpp, skilllist.cpp, characternames.cpp) ----
  // The server's answer to the last whisper sent (WhisperState): the chat line of the own text or
  // the reason it did not reach.
  void OnWhisperResult(int32_t result, uint32_t characterId);
  // A sale of the own vending shop, by its entry's index or by item number: values A and B go to
  // the sale log, C into the sold record, D to the buying store's stall window. A sale of an entry
  // the shop does not hold does nothing.
  void OnShopItemSold(int32_t index, int32_t count, uint32_t valueA, uint32_t valueB, uint32_t valueC);
  // limitLeft: the Raru the store may still spend, when the report gives it.
  void OnShopItemSoldByNumber(int32_t itemNumber, int32_t count, uint32_t valueC, std::optional<uint32_t> limitLeft,
                              uint32_t valueA, uint32_t valueB);
  // A name the server sent for a character id, handed to everything that waits for names.
  void ApplyCharacterName(uint32_t characterId, const std::string& name);
  // A skill list packet's entries replace the list its id names (the player's, the homunculus's
  // or the mercenary's); entries of ids no list holds are skipped.
  void ApplySkillList(uint16_t packetId, std::span<const SkillListEntry> entries);
  // Sends the 2-byte packet of the id alone.
  static void SendBareId(uint16_t id);

  // The level and the flag-kept effects of an actor the caller made or updated
  // (packets/actorstate.cpp); nothing for an id not in the world.
  void ApplyActorStateEffects(uint32_t actorId, int32_t option, int16_t level, int32_t flags);

  // Factories of objects that follow actors (statusobjects.cpp) and of launchers and windows
  // (actorfactories.cpp); the world's object list owns what they make, but for the jumping hit sign
  // (kind 12), which the store of the hits' marks owns (a CMsgEffect for every other kind).
  CGameObject* CreateStatusObject(int32_t kind, const CVec3& position, int32_t actorId, uint8_t visible);
  CMsgEffect* CreateEmotionEffect(const CVec3& position, int32_t emotion, int32_t actorId);
  CMsgEffect* CreateMsgEffect(const CVec3& position, uint32_t color, int32_t actorId);
  // A launcher of the effect at the point for a lifetime in frames of 24 ms; its object id, 0
  // without a world.
  uint64_t CreateEffectLauncher(const CVec3& position, int32_t effectId, int32_t lifetime, int32_t value);
  void AttachWordDisplayWnd(CGameActor* actor);

  // Windows over actors and their markers (gamemode_actorwindows.cpp).
  void AttachEmblemWnd(CGameActor* actor, int32_t emblem, int32_t version);
  void RefreshActorMarkers(bool playerOnly);

  // What the client context reads and writes of the mode.
  // The name on the actor's card (m_nameCards) into out; empty when there is none, and no card
  // is asked for.
  void SetChatText(std::string& out, int32_t actorId) const;
  // The whispers' texts and burst count are the mode part WhisperState (whisperstate.h).
  // What waits for the server's answer to an item or skill use is the mode part UseWaitState
  // (usewaitstate.h).
  // Whispers the text to the name (message 11 with the text as the whisper text), counted in the
  // burst, which stops counting at 40. The whisper answers count it down: an answer to a greeting
  // of the burst shows no line.
  void WhisperTo(const char* name, const std::string& text);
  // The status icons on the player are the mode part StatusIconState (statusicons.h).

  // ---- Chat input and the flood guard (chatinput.cpp, chatflood.cpp, requests/chatrequests.cpp) ----
  // Runs a chat command id (0 to 249) with its arguments; none gives three empty texts.
  void HandleChatInput(uint32_t id, const ChatCommandArgs* args);
  // Routes the outgoing chat text as normal, party, guild, clan or battlefield chat; a chat room's
  // line always goes as normal chat.
  void SendPlainChatLine(bool roomLine);
  // The same line a third time in a row (count 2 or more) is refused, said in the chat window and
  // the chat line cleared; true when refused.
  bool RefuseRepeatedChat(int32_t count);
  // A public line joins the history; lines alike within 30 s make strikes, and bursts draw the
  // flood penalty.
  void CheckChatHistory(const std::string& line);
  bool CheckFullChatHistory(uint32_t now);
  void RecordFloodStrike(uint32_t now);
  void CheckGuardianPhrase();
  // The server's flood penalty (0x0149), never for an administrator account.
  void SendFloodPenalty();
  // Hands a sent whisper to a replay being recorded.
  void RecordWhisperEvent(const char* name, const std::string& text);
  // What the guard remembers is the mode part ChatFloodState (chatfloodstate.h).

  // ---- The administrators' chat log (chatlog.cpp) ----
  // A shown chat line joins the log while the auto-save switch is on (administrators only).
  void AppendChatLogLine(const char* text);
  // Leaving the map: the log holds no file open, and the next map's lines go on in the same file.
  void CloseChatLog();

  // ---- The camera (camera.cpp) ----
  // The right button: a press closes the pop-up menu, ends a drag and targeting; held, it turns,
  // with Shift tilts and with Ctrl zooms the camera; a double click resets them.
  void ProcessCameraInput();
  // The wheel (r: the window manager's input result): Shift tilts, else it zooms over the world
  // (over a window only with Ctrl); at most one step every 16 ms.
  void ProcessMouseWheel(int r);
  // Map entry: the camera aims at the player and starts from the kept camera of the map's kind,
  // within its limits, or from the map's view point.
  void SetUpMapCamera();
  // Leaving the map: the current camera becomes the kept camera of the map's kind.
  void KeepCamera() const;
  // The camera's distance; 0 without a camera.
  float GetCameraDistance() const;
  static constexpr size_t kViewPointCount = 9;
  int32_t m_rightPressX = 0;
  int32_t m_rightPressY = 0;
  int32_t m_hasViewPoint = 0;
  // The map's view point: minimum distance, distance span, start distance, lowest and highest
  // rotation, start rotation, highest and lowest latitude, start latitude.
  std::array<int16_t, kViewPointCount> m_viewPoint{};
  float m_baseRotation = 0.0f;
  uint32_t m_wheelTime = 0;
  int32_t m_isQuickSpellWheel = 0;

  // The timed entries that a recording carries (process-wide, not per mode object).
  struct TimedReplayEntry {
    uint32_t time = 0;
    std::vector<uint8_t> data;
  };
  static std::vector<TimedReplayEntry> s_timedReplayEntries;

  // ---- One map's life (gamemode.cpp, gamemode_entry.cpp, gamemode_replay.cpp) ----
  static constexpr size_t kMapNameSize = 40;
  static constexpr size_t kMinimapNameSize = 60;
  // The scene name; a name of 40 characters or more is refused and leaves it empty.
  char m_mapName[kMapNameSize] = {};
  char m_minimapName[kMinimapNameSize] = {};
  CActorNameCardHolder m_nameCards;
  CMousePointer* m_mousePointer = nullptr;  // the world's object list owns it
  int32_t m_isOutdoorMap = 0;
  // Where the name balloons stand: 0 below, 1 above, 2 left, 3 right of the object.
  uint32_t m_nameBalloonPos = 0;
  uint32_t m_headShakeTimes[6] = {};
  int32_t m_chatLogLineCount = 0;
  uint8_t m_isCopyNameOn = 0;
  // The keep-alive and the server-time answers are the mode part KeepAliveState (keepalivestate.h).
  // What the map notices leave is the mode part MapNoticeMarks (mapnoticemarks.h).
  // One pass over every whole packet of the connection or the replay; false when the connection's
  // poll failed. A pass started inside a pass (the frames of a box a handler opened) dispatches
  // nothing but polls the connection, whose loss the outer pass reports.
  bool DispatchPackets();
  // Items whose pick-up request is still unanswered.
  std::vector<int32_t> m_pickupList;
  // The mini map's marker tables are the mode part MarkerTableState (markertables.h), the map's
  // periodic sounds TimedSoundState (timedsounds.h).
  // The map is a player-against-player map: the rank overlays are drawn.
  uint8_t m_isPvpMap = 0;
  // The map fights player against player, or its properties ask for the rank overlays.
  bool AreRankOverlaysShown() const;

  void CreateMousePointer();
  // The turned screen of a status is put back on the new map's player (actor message 110, status
  // 34, on or off).
  void ReapplyScreenTurn();
  // Fog off for option 0 or a map without fog parameters; else the map's four values.
  void ApplyMapFog(int32_t option);
  // Puts the per-map state back, opens the windows of every map and tells the server the map is
  // loaded (gamemode_entry.cpp).
  void EnterMap();
  // A map change on the same server: the world's objects go, a new player, the map's effect
  // sources and the ground pointer are made, and the camera aims at the player.
  void ResetWorldObjects();
  // The server-time request (0x0360), at most every 12,000 ms unless forced.
  void SendKeepAlive(bool force);
  static constexpr uint32_t kKeepAliveMs = 12000;
  void AddIdToList(int32_t id) { m_pickupList.push_back(id); }
  void RemoveIdFromList(int32_t id);
  // Each follow time unless its argument is -1.
  static void SetFollowTimes(int64_t stepTime, int64_t missingTime);
  // The name-balloon position under "<client key>\NameBaloon\<server name>": read at map entry
  // (only 0 and 1 come back), written at shutdown. An empty server name, or one holding '\' or a
  // control byte, names no key: nothing is read or written.
  static std::string NameBalloonKey(const std::string& serverName);
  void LoadNameBalloonPos();
  void SaveNameBalloonPos() const;
  // What the requests keep between two asks is the mode part RequestGateState
  // (requestgatestate.h); the chat rooms and family proposals are ChatRoomState (chatroomstate.h).
  // The party and guild members' marks on the mini map are the mode part MemberMarkState
  // (membermarks.h); requests 63 to 65 and 170 to 172 set them.
  // The NPC illustration is the mode part IllustrationState (illustrationstate.h).
  // Quest and event marks over non-player characters are the mode part NpcMarkState (npcmarks.h).
  // The world input's state from one step to the next (map entry starts it afresh).
  int32_t m_lastAttackTargetId = 0;
  int32_t m_isReleasedSinceAction = 1;
  uint32_t m_lastWalkTime = 0;
  int32_t m_lastMouseX = 0;
  int32_t m_lastMouseY = 0;
  int32_t m_isContinuousAttack = 0;
  // The skill it aims is the mode part SkillTargetingState (skilltargetingstate.h).
  // ---- Name balloons and the targeting balloons (nameballoons.cpp, nameballoonfill.cpp) ----
  // The name balloon of the object under the pointer; it shows on the next balloon step and goes
  // one step after the calls stop. 0 does nothing.
  void ShowHoverName(uint32_t id);
  // An empty slot gets a balloon for the placement: beside the object a vertical one.
  void CreateNameBalloon(UINameBalloonText*& slot);
  // Next to a scene object by the placement (only actors stand beside it), at most 3 pixels off
  // the screen.
  void PlaceNameBalloon(UIWindow* balloon, const CRenderObject& object);
  // Once per input step: places or removes the two name balloons, expires the notices, keeps the
  // targeting balloons and the player's gauge.
  void UpdateBalloons();
  // Fill the hover balloon and the second balloon from the actor's name card; nothing while the
  // card is incomplete.
  void ShowNameBalloon(CGameActor* actor);
  void ShowNameBalloon2(CGameActor* actor);
  // The name on the id's card; empty (and no card asked for) when there is none.
  void GetActorName(std::string& out, uint32_t id);
  // 0xRRGGBB of a name: the yellow list, then the actor-kind rule, then monsters, else white.
  static uint32_t GetNameColor(int32_t job, int32_t id);
  // Map entry: the windows went with the last map.
  void ForgetBalloons();
  UINameBalloonText* m_hoverBalloon = nullptr;
  UINameBalloonText* m_hoverBalloon2 = nullptr;
  int32_t m_isHoverBalloonPlaced = 1;
  int32_t m_isHoverBalloon2Placed = 1;
  uint32_t m_hoverId = 0;
  // Whose name the second balloon shows (it stands at that actor, whatever the pointer is on).
  uint32_t m_hoverBalloon2Id = 0;
  int32_t m_hoverBalloonWidth = 0;
  int32_t m_hoverBalloonHeight = 0;
  UIWindow* m_timedBalloon = nullptr;
  uint32_t m_timedBalloonTime = 0;
  UIWindow* m_broadcastBalloon = nullptr;
  uint32_t m_broadcastBalloonTime = 0;
  UIWindow* m_achievementBalloon = nullptr;
  uint32_t m_achievementBalloonTime = 0;
  UITransBalloonText* m_targetingNameBalloon = nullptr;
  UITransBalloonText* m_targetingHintBalloon = nullptr;
  int32_t m_shownTargetingSkillId = -1;
  UIWindow* m_playerGauge = nullptr;

  // ---- The actor context menu (actormenu.cpp) ----
  // Once per input step unless the trade window is open: a right release on another character or
  // on the player's own companion opens the pop-up menu (window 18) with its rows.
  void ProcessActorMenu(const PickEntry* node, int r);
  // The player's rights in its guild as the guild information gives them: invite, and whether it
  // is the guild's master (the menu offers invitations, alliances and hostility by them).
  uint8_t m_guildInviteRight = 0;
  uint8_t m_isGuildMaster = 0;

  // The open context menu is the mode part ActorMenuState (actormenustate.h).
  // A whisper block waiting for its answer is the mode part WhisperBlockState (whisperblockstate.h).
  // The cell under the pointer as the ground draws it highlighted (its switch is a hot key's).
  struct CellHighlight {
    int32_t x = 0, y = 0;
    int32_t shown = 0;
    uint32_t color = 0;
  };
  CellHighlight m_cellHighlight;
  int32_t m_isCellHighlightOn = 0;
  // The two-click orders of the homunculus (Alt + right click) and of the mercenary (Alt + left
  // click): a first click on a target marks it as pending, a second on the same target gives the
  // attack order. The flag of an order given on an object keeps the same click's ground rules from
  // also giving a move order. The pending move cell and its flag are the client context's
  // (m_homunMoveTarget, m_mercMoveTarget), which the companions clear.
  struct CompanionOrders {
    int32_t pendingTarget = 0;
    int32_t orderGivenOnObject = 0;
    int32_t pendingTargetSet = 0;
  };
  static constexpr int kCompanionHomunculus = 0;
  static constexpr int kCompanionMercenary = 1;
  CompanionOrders m_homunculusOrders;
  CompanionOrders m_mercenaryOrders;
  CompanionOrders& OrdersOf(int kind) { return kind == kCompanionMercenary ? m_mercenaryOrders : m_homunculusOrders; }
  // What the player carries, as the status packets give it.
  WeightState m_weight;

  // ---- Items and the drag (requests/itemrequests*.cpp) ----
  // A starter hides the amount window and replaces whatever was dragged; a record without an
  // inventory index starts nothing. The extended form also keeps the barter records' further values.
  void StartItemDrag(int32_t kind, const CItemRecord& record, int32_t count, int32_t source);
  void StartExtendedItemDrag(int32_t kind, const CItemRecord& record, const UIDragExtendedValues& extended,
                             int32_t count, int32_t source);
  void StartSkillDrag(int32_t kind, int32_t skillId, const char* name, int32_t level, int32_t source);
  UIActiveDrag m_drag;
  // What the item requests wait on is the mode part ItemGateState (itemgatestate.h).

  // ---- The map-server switch (mapserverswitch.cpp) ----
  // The player goes on to a map that another map server holds: the old connection and the state
  // that belongs to the old server go, the new server is connected and asked to take the player
  // after a one-second pause, and everything sent later waits for its acceptance (0x0073). The map
  // file name carries its four-character extension; a non-empty host text ("name:port") is where
  // the server is, instead of the address (IPv4, network byte order) and port. A map name that
  // would not be a plain file name ends the switch as a failed connect, before any reset.
  void SwitchMapServer(const std::string& mapFileName, int32_t x, int32_t y, uint32_t address, int32_t port,
                       const std::string& hostText);
  // 0x0AC7: the switch with the host text of the packet.
  void OnMoveToServerHost(const PacketView& packet);
  // The last connect attempt's result.
  uint8_t m_connected = 0;

  // During playback: the recorded state of the map read back from the replay's chunks.
  static bool IsReplayPlaying();
  void ReadReplayChunks();
  void ReadReplayCooldowns();
  // The game mode's own chunks (status timers 17, emblems and name cards 21, actors 14, ground
  // items 15, skill objects 16, the NPC dialog 22): each answers the read position after the last
  // record it read, or -1 for a chunk that does not open with its own tag.
  int32_t ReadStatusTimerChunk(std::span<const uint8_t> chunk);
  int32_t ReadGuildEmblemChunk(std::span<const uint8_t> chunk);
  int32_t ReadActorChunk(std::span<const uint8_t> chunk);
  int32_t ReadGroundItemChunk(std::span<const uint8_t> chunk);
  int32_t ReadSkillObjectChunk(std::span<const uint8_t> chunk);
  int32_t ReadNpcTalkChunk(std::span<const uint8_t> chunk);
  // A record of the actor, item or skill-object chunks: the image of the packet its tag names, run
  // through that packet's handler as if the server had sent it.
  void RestoreStoredPacket(uint16_t tag, std::span<const uint8_t> payload);
  // The player's guild as the recording left it: the player's look and the context's guild id.
  void ApplyOwnGuild(int32_t guildId, int32_t version);
  // The same chunks as a recording writes them (replaychunks*.cpp): each answers the chunk's bytes,
  // its opening and closing records included.
  std::vector<uint8_t> WriteStatusTimerChunk() const;
  std::vector<uint8_t> WriteGuildEmblemChunk();
  std::vector<uint8_t> WriteNpcTalkChunk() const;
  std::vector<uint8_t> WriteGroundItemChunk() const;
  std::vector<uint8_t> WriteActorChunk();
  std::vector<uint8_t> WriteSkillObjectChunk() const;
  // Appends the 13002 record of the guild's cached emblem to out unless the guild has none, its
  // file is missing or its name is among those written; true when a record was made.
  static bool AppendEmblemRecord(std::vector<uint8_t>& out, std::vector<std::string>& writtenNames, int32_t guildId);
  // The image of the moving (0x09FD) or standing (0x09FF) actor packet that would show the actor as
  // it is now; empty for another id.
  std::vector<uint8_t> BuildActorImage(const CGameActor& actor, uint16_t packetId);
  // ---- Client events of a replay (replayevents*.cpp) ----
  // One recorded event (the whole 2222 record) repeated during playback; a record short of its
  // event's size or otherwise inconsistent does nothing.
  void ApplyReplayEvent(std::span<const uint8_t> record);
  // Event 901: the recorded drag dropped onto its window.
  void ApplyDropEvent(std::span<const uint8_t> record);
  // Flag 1 resumes (the replay's clock skips the pause), 0 notes when a pause begins.
  void AdjustReplayPause(int32_t flag);
  void ApplyReplaySpeedToActors();
  // The events the mode records itself while a replay is written: a skill use (only request 69
  // with skill 10000; true when recorded) and a chat room's settings.
  bool RecordSkillUseEvent(int32_t requestId, int32_t skillId, int32_t target, int32_t level);
  void RecordChatRoomEvent(const ChatRoomValues& room);
  // When the playback pause began (0: none).
  uint32_t m_replayPauseTime = 0;

  // ---- The corner minimap (minimap.cpp) ----
  // While the minimap frame (window 14) is open, a 128 x 128 picture of the map in the top-right
  // corner centred on the player, with the marks of the player, members, the boss, the town's
  // services, quests, a searched vendor and the server's compass points. Every position goes to
  // the separate minimap window (273) as well, which shows the marks at its own scale.
  static constexpr int32_t kMinimapSize = 128;
  static constexpr int32_t kMinimapTop = 16;
  static constexpr int32_t kMinimapRightGap = 144;  // the frame's left edge from the screen's right
  // The mark kinds: an icon, a member triangle, a square, a cross, the player's arrow, the boss
  // and a town service.
  enum MinimapMarkKind : int32_t {
    kMinimapIcon = 0,
    kMinimapTriangle = 1,
    kMinimapSquare = 2,
    kMinimapCross = 3,
    kMinimapPlayer = 4,
    kMinimapBoss = 5,
    kMinimapTown = 6,
  };
  // The part of the map picture shown (fractions of the picture, t from its top edge), the map's
  // size in cells and the frame's left edge on the screen.
  struct MinimapWindow {
    float u0 = 0.0f, t0 = 0.0f, u1 = 1.0f, t1 = 1.0f;
    int32_t mapWidth = 0, mapHeight = 0;
    int32_t left = 0;
  };
  // The window around the cell at the zoom, moved back inside the picture at its edges.
  static MinimapWindow MakeMinimapWindow(int32_t cellX, int32_t cellY, int32_t mapWidth, int32_t mapHeight, float zoom,
                                         int32_t screenWidth);
  // Once a frame after the world; nothing while window 14 is closed or the map has no grid.
  void DrawCornerMinimap();
  // One mark of a kind at a cell with its half size in pixels: off the frame it is hidden, or
  // with clamp pinned to the frame's edge with an arrow toward the side it lies. The colour
  // argument is the town entry's index for kind 6. Nothing for a negative cell.
  void DrawMinimapMark(const MinimapWindow& view, int32_t cellX, int32_t cellY, int32_t halfSize, const char* icon,
                       int32_t kind, uint32_t color, bool clamp);
  // A filled triangle pointing up about (x, y) with the plain texture.
  static void DrawMinimapTriangle(float x, float y, float r, uint32_t color);
  // Party and guild members, quest icons and the searched vendor, reported to window 273 too.
  void DrawMinimapMemberMarks(const MinimapWindow& view);
  // The server's compass points are the mode part CompassMarkState (compassmarks.h), the members'
  // marks MemberMarkState (membermarks.h).
  // The boss's cell (m_bossX, m_bossY) shows while a status of the player says so.
  uint8_t m_isBossMarkShown = 0;

  // ---- The number overlays (numberoverlays.cpp) ----
  // The player's rank and the second ranking value in the lower right; the time held at rank 1
  // with its banner; the server's screen timer at the top; the aimed skill's level at the pointer.
  void DrawRankDisplay();
  void DrawTimeAttack();
  void DrawTimerDisplay();
  // A time in ms (kind 0 as it stands, 1 since t, 2 until t) or kind 3's counter, as up to four
  // two-digit fields.
  void DrawTimerDigits(int32_t t, int32_t kind);
  void DrawTargetSkillLevel();
  // When a kind-0 timer was first drawn (0: not yet); it shows for 5 s.
  uint32_t m_timerShowStart = 0;

 private:
  // The camera's steps (camera.cpp).
  static float OutdoorMaxDistance();
  float ClampLatitude(float latitude, bool ctrl, float distance) const;
  float ZoomDistance(float distance) const;
  void PressRightButton(const CMouse& mouse);
  void TurnCamera(const CMouse& mouse);
  void DragCamera(const CMouse& mouse);
  void DoubleClickCamera();
  void BuildMinimapName();
  // Entry's late steps (gamemode.cpp): the whisper blocks sent again, a vending-view change
  // reported.
  void ResendWhisperBlocks();
  static void ReportVendingView(SkillState& skills, const MapServiceState& services);
  // Map entry's steps (gamemode_entry.cpp).
  void OpenMapWindows();
  void TurnSoundListener();
  static void ClearMapContextLists(ItemListState& context);
  // The settings file's weather list for the map, then the map's own weather rules.
  void StartMapWeather(const InterfaceState& context);
  void ResumeNavigation();
  void OpenMileageWindow(const MapServiceState& services);
  static void FinishMapEntry(MapServiceState& services);
  void ResetRequestState();
  void GreetFirstMap();
  void OpenTipBoxOnce();
  void OpenReplayWindows();
  // The world's and the camera's steps, once per logic tick of the frame (once without one).
  void StepWorld();
  // Moves a played replay's clock on; at its end the replay control window is told.
  void PaceReplay();
  // A map track that ended (music on) starts again.
  void RestartMusicWhenDone();
  void PurgeSpritePagesWhenDue();
  void FollowStep();
  void PlayTimedSounds();
  // Notes the player's cell for the crash report when it changed.
  void NotePlayerCell();
  void DrawWorldOverlays();
  void DrawMapNameBanner();
  void DrawRankOverlays();
  void DrawTimeAttackNumbers();
  void DrawDraggedIcon();
  void DrawScreenOverlays();
  // The world input's pieces (worldinput.cpp, objectrules.cpp).
  void ReleaseLeftButton();
  void SnapCursor(const PickEntry* object);
  void ClickOnWorld(int r, const PickEntry* object);
  void PressLeftButton();
  void SetGroundCursorKind(int r);
  int ProcessHeldTargets(int a, const PickEntry* object);
  int PointAtActor(const PickEntry& node, int a);
  int ClickOnActor(const PickEntry& node, int result);
  // The companion (kind 4) rules (objectrules_companions.cpp).
  int PointAtCompanion(const PickEntry& node);
  int ClickOnCompanion(const PickEntry& node);
  // The attack click; from the held-character rules (heldCharacter) a continuous attack is noted
  // only while no skill is targeted.
  void AttackClick(int32_t targetId, bool monster, bool heldCharacter = false);
  void TalkToNpc(int32_t npcId);
  // The companions' orders (objectrules_companions.cpp). A companion is present by the packets'
  // flags (the world's for the homunculus, the client context's for the mercenary); it takes an
  // order only when its actor is on the map and its script host runs.
  static bool IsCompanionPresent(int kind);
  CGameActor* CompanionTakingOrders(int kind) const;
  // The two-click attack order on a target (Shift: the reserved order at once).
  void GiveCompanionOrder(int kind, int32_t targetId);
  // The companions' orders of a press over a target (marking, attack orders, skills): Alt
  // orders only when altOrders; true when the rules end here (a companion skill was targeted).
  bool GiveCompanionOrdersOnTarget(int32_t targetId, bool attackable, bool altOrders);
  // A targeted companion skill given to the companion whose skill it is: true when one took it.
  bool GiveCompanionSkill(int32_t targetId);
  // The ground's companion move commands and the mercenary's ground skill (ProcessGround): true
  // when the click is used up, a then holding what ProcessGround returns.
  bool GiveCompanionGroundOrders(int32_t x, int32_t y, int& a);
  void GiveCompanionMove(int kind, int32_t x, int32_t y);
  // The choices on the map that windows wait for (worldgroundchoice.cpp): each true when it used
  // the click up.
  bool HandReportedActor(const PickEntry* object);
  // Traces once where the player was first drawn, and each other actor's screen box once per id
  // on this map (playerdrawnote.cpp).
  void NotePlayerDrawn();
  void NoteActorsDrawn();
  bool ChooseReportArea();
  bool PlaceStall();
  static bool IsPlacingStall();
  // A message effect on the object list, bound to the actor and started (statusobjects.cpp).
  CMsgEffect* MakeMsgEffect(const CVec3& position, const char* spr, const char* act, int32_t action, int32_t actorId,
                            int32_t objectKind, uint8_t visible);
  void WalkOnGround(int32_t x, int32_t y);

  // The grid the conversions read, and its cell size; null when there is none or the size is not
  // positive.
  const C3dAttr* UsableGrid() const;
  bool IsWalkableOnGrid(int32_t x, int32_t y) const;
  // The neighbour search around (x0, y0) of the stepping queries.
  bool FirstWalkableNeighbour(int32_t x0, int32_t y0, int32_t& x, int32_t& y) const;

  std::unique_ptr<CWorld> m_world;
  std::unique_ptr<CGridPathSearch> m_pathSearch = std::make_unique<CGridPathSearch>();
  std::map<std::pair<int32_t, int32_t>, int32_t> m_occupiedCells;
  std::unique_ptr<CView> m_view;
  std::string m_sceneName;
  uint32_t m_lastRegisteredInvalidate = 0;  // registered windows redraw once a second
  int32_t m_lastFrameTicks = 0;             // the logic ticks of the previous frame
  uint32_t m_nextSpritePurge = 0;
  int32_t m_notedCellX = -1;
  int32_t m_notedCellY = -1;
  // The feature states kept beside the mode's members (gamemodeparts.h).
  friend GameModePartStore& GameModeParts(const CGameMode& mode);
  mutable GameModePartStore m_parts;
};
