#pragma once
// More of what packet handlers and requests reach on the game mode without its whole class
// (gamemodeapi.cpp): the mode's values and calls that a handler family needs, each by its name.
#include <cstdint>
#include <string>
#include <vector>

#include "modes/game/weightstate.h"

struct ChatRoomValues;
struct CVec3;
struct ChatCommandArgs;
class CGameActor;
class CGameMode;
class CMode;
class CMousePointer;
class UIWindow;
struct UIDraggedItem;

// Whether the running mode plays a recording back (the mode's IsReplayPlaying).
bool GameModeIsReplayPlaying();
// What the player carries, as the status packets give it.
WeightState& GameModeWeight(CGameMode& mode);
// Items whose pick-up request is still unanswered.
std::vector<int32_t>& GameModePickupList(CGameMode& mode);
// The scene name of the map shown.
const char* GameModeMapName(const CGameMode& mode);
// The player's gauge window the view request keeps (null when none).
UIWindow*& GameModePlayerGauge(CGameMode& mode);
// The two notice balloons of the map (null when none is shown).
UIWindow* GameModeTimedBalloon(const CGameMode& mode);
UIWindow* GameModeBroadcastBalloon(const CGameMode& mode);
// The name the chat shows for an actor (the mode's SetChatText).
void GameModeSetChatText(const CGameMode& mode, std::string& out, int32_t actorId);
// An effect on an actor (the mode's LaunchEffectOnObject).
bool GameModeLaunchEffectOnObject(CGameMode& mode, int32_t effectId, CGameActor* owner, CGameActor* target,
                                  int32_t colour);
// An effect at a place, for its lifetime (the mode's CreateEffectLauncher); the launcher's id.
uint64_t GameModeCreateEffectLauncher(CGameMode& mode, const CVec3& position, int32_t effectId, int32_t lifetime,
                                      int32_t value);
// A ground item's first drawing is noted for the recording (the mode's NoteGroundItemOnFirstDraw).
void GameModeNoteGroundItemOnFirstDraw(CGameMode& mode, int32_t gid, int32_t cellX, int32_t cellY);
// A character's name as the name answers give it (the mode's ApplyCharacterName).
void GameModeApplyCharacterName(CGameMode& mode, uint32_t characterId, const std::string& name);
// A map change on the same server (the mode's ResetWorldObjects and FadeOut).
void GameModeResetWorldObjects(CGameMode& mode);
void GameModeFadeOut(CGameMode& mode, bool withLogo);
// The effect of an item's use at the actor (the mode's PlayItemUseEffect).
void GameModePlayItemUseEffect(CGameMode& mode, int32_t itemNumber, uint32_t actorId);
// A chat command as if typed (the mode's HandleChatInput).
void GameModeHandleChatInput(CGameMode& mode, uint32_t id, const ChatCommandArgs* args);
// A skill use is kept for the recording (the mode's RecordSkillUseEvent).
bool GameModeRecordSkillUseEvent(CGameMode& mode, int32_t requestId, int32_t skillId, int32_t target, int32_t level);
// The ground pointer of the map (null before the map made it; the world's object list owns it).
CMousePointer* GameModeMousePointer(CGameMode& mode);
// A new game mode object for the mode runner.
CMode* NewGameMode();
// The item leaves the unanswered pick-ups (the mode's RemoveIdFromList), or joins them (AddIdToList).
void GameModeRemovePickup(CGameMode& mode, int32_t id);
void GameModeAddPickup(CGameMode& mode, int32_t id);
// The grid's size in cells; 0 without a world or grid.
int32_t GameModeMapCellWidth(const CGameMode& mode);
int32_t GameModeMapCellHeight(const CGameMode& mode);
// The cell of a world x, z (the mode's WorldToCell); false (nothing written) without a usable grid.
bool GameModeWorldToCell(const CGameMode& mode, float worldX, float worldZ, int32_t& x, int32_t& y);
// The mode's StepTowardCell and CellTowardPoint.
bool GameModeStepTowardCell(const CGameMode& mode, int32_t targetX, int32_t targetY, int32_t& x, int32_t& y);
bool GameModeCellTowardPoint(const CGameMode& mode, float x1, float z1, float x2, float z2, int32_t& x, int32_t& y,
                             int32_t n);
// The word window over an actor (the mode's AttachWordDisplayWnd).
void GameModeAttachWordDisplayWnd(CGameMode& mode, CGameActor* actor);
// The emblem window over an actor (the mode's AttachEmblemWnd).
void GameModeAttachEmblemWnd(CGameMode& mode, CGameActor* actor, int32_t emblem, int32_t version);
// The view's turn in degrees; 0 without a view.
float GameModeViewRotation(const CGameMode& mode);
// Missiles (the mode's CreateArrowEffect and CreateArrowEffect2).
void GameModeCreateArrowEffect(CGameMode& mode, const CVec3& from, int32_t targetGid, float delay, int32_t job);
void GameModeCreateArrowEffect2(CGameMode& mode, const CVec3& from, const CVec3& to, float delay);
// The times of the head shakes the head-turn command counts (six entries).
uint32_t* GameModeHeadShakeTimes(CGameMode& mode);
// The map's fog for the option (the mode's ApplyMapFog).
void GameModeApplyMapFog(CGameMode& mode, int32_t option);
// The markers over actors made again (the mode's RefreshActorMarkers).
void GameModeRefreshActorMarkers(CGameMode& mode, bool playerOnly);
// The local player's cell; false (nothing written) without a player.
bool GameModePlayerCell(const CGameMode& mode, int32_t& x, int32_t& y);
// The mode's own chunks of a recording, as the mode's Write*Chunk make them (replaychunks*.cpp).
std::vector<uint8_t> GameModeWriteGuildEmblemChunk(CGameMode& mode);
std::vector<uint8_t> GameModeWriteStatusTimerChunk(const CGameMode& mode);
std::vector<uint8_t> GameModeWriteActorChunk(CGameMode& mode);
std::vector<uint8_t> GameModeWriteGroundItemChunk(const CGameMode& mode);
std::vector<uint8_t> GameModeWriteSkillObjectChunk(const CGameMode& mode);
std::vector<uint8_t> GameModeWriteNpcTalkChunk(const CGameMode& mode);
// The playback's pause and speed (the mode's AdjustReplayPause and ApplyReplaySpeedToActors).
void GameModeAdjustReplayPause(CGameMode& mode, int32_t flag);
void GameModeApplyReplaySpeedToActors(CGameMode& mode);
// A chat room's settings are kept for the recording (the mode's RecordChatRoomEvent).
void GameModeRecordChatRoomEvent(CGameMode& mode, const ChatRoomValues& room);
// The chat flood guard's steps (the mode's RefuseRepeatedChat, CheckChatHistory and
// RecordWhisperEvent).
bool GameModeRefuseRepeatedChat(CGameMode& mode, int32_t count);
void GameModeCheckChatHistory(CGameMode& mode, const std::string& line);
void GameModeRecordWhisperEvent(CGameMode& mode, const char* name, const std::string& text);
// What the player drags (the mode's m_drag), to read.
const UIDraggedItem& GameModeDragged(const CGameMode& mode);
