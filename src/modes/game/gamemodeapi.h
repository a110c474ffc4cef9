#pragma once
// What packet handlers, chat commands and requests call on the game mode without its whole class:
// they hold the mode by reference and reach it through these functions, so a change to the mode's
// members rebuilds the mode's own files only (gamemodeapi.cpp).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "modes/game/skilllistentry.h"

class CActorNameCardHolder;
class CGameActor;
class CGameMode;
class CView;
class CWorld;
class PacketView;

// The mode's message, as CGameMode::HandleMessage answers it.
intptr_t SendGameModeMsg(CGameMode& mode, int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0,
                         intptr_t a4 = 0);
// The map's world and the camera over it; null before a map gives them.
CWorld* GameModeWorld(CGameMode& mode);
CView* GameModeView(CGameMode& mode);
// The packets' notices, as the mode's members of the same names take them.
void GameModeWhisperResult(CGameMode& mode, int32_t result, uint32_t characterId);
void GameModeShopItemSold(CGameMode& mode, int32_t index, int32_t count, uint32_t valueA, uint32_t valueB,
                          uint32_t valueC);
// limitLeft: the buying store's Raru still to spend; a report without it leaves the shown limit.
void GameModeShopItemSoldByNumber(CGameMode& mode, int32_t itemNumber, int32_t count, uint32_t valueC,
                                  std::optional<uint32_t> limitLeft, uint32_t valueA, uint32_t valueB);
void GameModeSkillList(CGameMode& mode, uint16_t packetId, std::span<const SkillListEntry> entries);
void GameModeSwitchMapServer(CGameMode& mode, const std::string& mapFileName, int32_t x, int32_t y, uint32_t address,
                             int32_t port, const std::string& hostText);
void GameModeMoveToServerHost(CGameMode& mode, const PacketView& packet);
// The map's scene name as the mode runner gave it.
const std::string& GameModeSceneName(const CGameMode& mode);
// A shown chat line joins the administrators' chat log (the mode's AppendChatLogLine).
void GameModeAppendChatLogLine(CGameMode& mode, const char* text);
// The world x, z of a cell of the map's grid; false (nothing written) without a usable grid.
bool GameModeCellToWorld(const CGameMode& mode, int32_t x, int32_t y, float& worldX, float& worldZ);
// The name on the id's card; empty (and no card asked for) when there is none (the mode's
// GetActorName).
void GameModeActorName(CGameMode& mode, std::string& out, uint32_t id);
// The cards of the actors' names the mode keeps.
CActorNameCardHolder& GameModeNameCards(CGameMode& mode);
// The level and the flag-kept effects of an actor (the mode's ApplyActorStateEffects).
void GameModeApplyActorStateEffects(CGameMode& mode, uint32_t actorId, int32_t option, int16_t level, int32_t flags);
// An actor begins a skill that takes time (the mode's StartSkillCast).
void GameModeStartSkillCast(CGameMode& mode, uint32_t casterId, uint32_t targetId, int32_t x, int32_t y,
                            uint16_t skillId, int32_t property, int32_t castTime, uint8_t quiet, int32_t unused);

// The actor object of a job: a character NPC for player jobs, a model actor for ".gr2" names, else
// an NPC; not yet in any list (actorfactories.cpp).
CGameActor* CreateNpcActor(int32_t job);

// The running mode when it is the game mode, else null.
CGameMode* GetGameMode();

// A skill's attack range in cells: 5 for skill 10000, 1 for a skill the client does not know,
// else the level's range as the data scripts' "GetSkillAttackRange" adjusts it.
int32_t GetSkillAttackRange(int32_t skillId, int32_t level);
// The map a scene name is a copy of: an instance copy's three-digit number before "<digit>@" goes;
// at most 15 characters.
std::string GetBaseMapName(std::string name);
// The eight-way direction of an angle in degrees: 0 for -180 up to -136, counting up every 45
// degrees; any angle is first brought into -180..179.
int32_t AngleToDirection8(float angle);
