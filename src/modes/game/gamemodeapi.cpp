#include "modes/game/gamemodeapi.h"

#include <cstring>

#include "modes/game/gamemode.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeparts.h"
#include "modes/game/screenservices.h"

intptr_t SendGameModeMsg(CGameMode& mode, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  return mode.HandleMessage(message, a1, a2, a3, a4);
}

CWorld* GameModeWorld(CGameMode& mode) { return mode.GetWorld(); }

CView* GameModeView(CGameMode& mode) { return mode.GetView(); }

void GameModeWhisperResult(CGameMode& mode, int32_t result, uint32_t characterId) {
  mode.OnWhisperResult(result, characterId);
}

void GameModeShopItemSold(CGameMode& mode, int32_t index, int32_t count, uint32_t valueA, uint32_t valueB,
                          uint32_t valueC) {
  mode.OnShopItemSold(index, count, valueA, valueB, valueC);
}

void GameModeShopItemSoldByNumber(CGameMode& mode, int32_t itemNumber, int32_t count, uint32_t valueC,
                                  std::optional<uint32_t> limitLeft, uint32_t valueA, uint32_t valueB) {
  mode.OnShopItemSoldByNumber(itemNumber, count, valueC, limitLeft, valueA, valueB);
}

void GameModeSkillList(CGameMode& mode, uint16_t packetId, std::span<const SkillListEntry> entries) {
  mode.ApplySkillList(packetId, entries);
}

void GameModeSwitchMapServer(CGameMode& mode, const std::string& mapFileName, int32_t x, int32_t y, uint32_t address,
                             int32_t port, const std::string& hostText) {
  mode.SwitchMapServer(mapFileName, x, y, address, port, hostText);
}

void GameModeMoveToServerHost(CGameMode& mode, const PacketView& packet) { mode.OnMoveToServerHost(packet); }

const std::string& GameModeSceneName(const CGameMode& mode) { return mode.SceneName(); }

void GameModeAppendChatLogLine(CGameMode& mode, const char* text) { mode.AppendChatLogLine(text); }

bool GameModeCellToWorld(const CGameMode& mode, int32_t x, int32_t y, float& worldX, float& worldZ) {
  return mode.CellToWorld(x, y, worldX, worldZ);
}

void GameModeActorName(CGameMode& mode, std::string& out, uint32_t id) { mode.GetActorName(out, id); }

CActorNameCardHolder& GameModeNameCards(CGameMode& mode) { return mode.m_nameCards; }

void GameModeApplyActorStateEffects(CGameMode& mode, uint32_t actorId, int32_t option, int16_t level, int32_t flags) {
  mode.ApplyActorStateEffects(actorId, option, level, flags);
}

void GameModeStartSkillCast(CGameMode& mode, uint32_t casterId, uint32_t targetId, int32_t x, int32_t y,
                            uint16_t skillId, int32_t property, int32_t castTime, uint8_t quiet, int32_t unused) {
  mode.StartSkillCast(casterId, targetId, x, y, skillId, property, castTime, quiet, unused);
}

GameModePartStore& GameModeParts(const CGameMode& mode) { return mode.m_parts; }

bool GameModeIsReplayPlaying() { return CGameMode::IsReplayPlaying(); }
WeightState& GameModeWeight(CGameMode& mode) { return mode.m_weight; }
std::vector<int32_t>& GameModePickupList(CGameMode& mode) { return mode.m_pickupList; }
const char* GameModeMapName(const CGameMode& mode) { return mode.m_mapName; }
UIWindow*& GameModePlayerGauge(CGameMode& mode) { return mode.m_playerGauge; }
UIWindow* GameModeTimedBalloon(const CGameMode& mode) { return mode.m_timedBalloon; }
UIWindow* GameModeBroadcastBalloon(const CGameMode& mode) { return mode.m_broadcastBalloon; }
void GameModeSetChatText(const CGameMode& mode, std::string& out, int32_t actorId) { mode.SetChatText(out, actorId); }
bool GameModeLaunchEffectOnObject(CGameMode& mode, int32_t effectId, CGameActor* owner, CGameActor* target,
                                  int32_t colour) {
  return mode.LaunchEffectOnObject(effectId, owner, target, colour);
}
uint64_t GameModeCreateEffectLauncher(CGameMode& mode, const CVec3& position, int32_t effectId, int32_t lifetime,
                                      int32_t value) {
  return mode.CreateEffectLauncher(position, effectId, lifetime, value);
}
void GameModeNoteGroundItemOnFirstDraw(CGameMode& mode, int32_t gid, int32_t cellX, int32_t cellY) {
  mode.NoteGroundItemOnFirstDraw(gid, cellX, cellY);
}
void GameModeApplyCharacterName(CGameMode& mode, uint32_t characterId, const std::string& name) {
  mode.ApplyCharacterName(characterId, name);
}
void GameModeResetWorldObjects(CGameMode& mode) { mode.ResetWorldObjects(); }
void GameModeFadeOut(CGameMode& mode, bool withLogo) { mode.FadeOut(withLogo); }
void GameModePlayItemUseEffect(CGameMode& mode, int32_t itemNumber, uint32_t actorId) {
  mode.PlayItemUseEffect(itemNumber, actorId);
}
void GameModeHandleChatInput(CGameMode& mode, uint32_t id, const ChatCommandArgs* args) {
  mode.HandleChatInput(id, args);
}
bool GameModeRecordSkillUseEvent(CGameMode& mode, int32_t requestId, int32_t skillId, int32_t target, int32_t level) {
  return mode.RecordSkillUseEvent(requestId, skillId, target, level);
}
CMousePointer* GameModeMousePointer(CGameMode& mode) { return mode.m_mousePointer; }
CMode* NewGameMode() { return new CGameMode(); }
void GameModeRemovePickup(CGameMode& mode, int32_t id) { mode.RemoveIdFromList(id); }
void GameModeAddPickup(CGameMode& mode, int32_t id) { mode.AddIdToList(id); }
int32_t GameModeMapCellWidth(const CGameMode& mode) { return mode.GetMapCellWidth(); }
int32_t GameModeMapCellHeight(const CGameMode& mode) { return mode.GetMapCellHeight(); }
bool GameModeWorldToCell(const CGameMode& mode, float worldX, float worldZ, int32_t& x, int32_t& y) {
  return mode.WorldToCell(worldX, worldZ, x, y);
}
bool GameModeStepTowardCell(const CGameMode& mode, int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) {
  return mode.StepTowardCell(targetX, targetY, x, y);
}
bool GameModeCellTowardPoint(const CGameMode& mode, float x1, float z1, float x2, float z2, int32_t& x, int32_t& y,
                             int32_t n) {
  return mode.CellTowardPoint(x1, z1, x2, z2, x, y, n);
}
void GameModeAttachWordDisplayWnd(CGameMode& mode, CGameActor* actor) { mode.AttachWordDisplayWnd(actor); }
void GameModeAttachEmblemWnd(CGameMode& mode, CGameActor* actor, int32_t emblem, int32_t version) {
  mode.AttachEmblemWnd(actor, emblem, version);
}
float GameModeViewRotation(const CGameMode& mode) { return mode.GetViewRotation(); }
void GameModeCreateArrowEffect(CGameMode& mode, const CVec3& from, int32_t targetGid, float delay, int32_t job) {
  mode.CreateArrowEffect(from, targetGid, delay, job);
}
void GameModeCreateArrowEffect2(CGameMode& mode, const CVec3& from, const CVec3& to, float delay) {
  mode.CreateArrowEffect2(from, to, delay);
}
uint32_t* GameModeHeadShakeTimes(CGameMode& mode) { return mode.m_headShakeTimes; }
void GameModeApplyMapFog(CGameMode& mode, int32_t option) { mode.ApplyMapFog(option); }
void GameModeRefreshActorMarkers(CGameMode& mode, bool playerOnly) { mode.RefreshActorMarkers(playerOnly); }
bool GameModePlayerCell(const CGameMode& mode, int32_t& x, int32_t& y) { return mode.GetPlayerCell(x, y); }
std::vector<uint8_t> GameModeWriteGuildEmblemChunk(CGameMode& mode) { return mode.WriteGuildEmblemChunk(); }
std::vector<uint8_t> GameModeWriteStatusTimerChunk(const CGameMode& mode) { return mode.WriteStatusTimerChunk(); }
std::vector<uint8_t> GameModeWriteActorChunk(CGameMode& mode) { return mode.WriteActorChunk(); }
std::vector<uint8_t> GameModeWriteGroundItemChunk(const CGameMode& mode) { return mode.WriteGroundItemChunk(); }
std::vector<uint8_t> GameModeWriteSkillObjectChunk(const CGameMode& mode) { return mode.WriteSkillObjectChunk(); }
std::vector<uint8_t> GameModeWriteNpcTalkChunk(const CGameMode& mode) { return mode.WriteNpcTalkChunk(); }
void GameModeAdjustReplayPause(CGameMode& mode, int32_t flag) { mode.AdjustReplayPause(flag); }
void GameModeApplyReplaySpeedToActors(CGameMode& mode) { mode.ApplyReplaySpeedToActors(); }
void GameModeRecordChatRoomEvent(CGameMode& mode, const ChatRoomValues& room) { mode.RecordChatRoomEvent(room); }
bool GameModeRefuseRepeatedChat(CGameMode& mode, int32_t count) { return mode.RefuseRepeatedChat(count); }
void GameModeCheckChatHistory(CGameMode& mode, const std::string& line) { mode.CheckChatHistory(line); }
void GameModeRecordWhisperEvent(CGameMode& mode, const char* name, const std::string& text) {
  mode.RecordWhisperEvent(name, text);
}
const UIDraggedItem& GameModeDragged(const CGameMode& mode) { return mode.m_drag; }
std::string GetMapName(const CGameMode& mode) {
  return std::string(mode.m_mapName, strnlen(mode.m_mapName, sizeof(mode.m_mapName)));
}
