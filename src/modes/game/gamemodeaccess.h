#pragma once
// More of what packet handlers and requests reach on the game mode without its whole class
// (gamemodeapi.cpp): the mode's values and calls that a handler family needs, each by its name.
#include <cstdint>
#include <string>
#include <vector>

#include "modes/game/weightstate.h"

struct CVec3;
struct ChatCommandArgs;
class CGameActor;
class CGameMode;
class CMousePointer;
class UIWindow;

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
