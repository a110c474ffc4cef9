#pragma once
// Level limits, adoption, the player's look and the ranking board (clientcontext_levelcaps.cpp):
// rules over the external settings, the player and the actors in view.
#include <cstdint>
#include <span>

class CClientContext;

// The highest base and job levels a job reaches, from the external settings.
int32_t GetMaxBaseLevelForJob(const CClientContext& context, int32_t job);
int32_t GetMaxJobLevelForJob(const CClientContext& context, int32_t job);
// Whether the menu on another player offers adoption: the six conditions in order.
bool CanOfferAdoption(const CClientContext& context, int32_t actorId);
// The player's job as its look changed; the item and status windows redraw.
void SetViewValue(CClientContext& context, int32_t job);
// Flag 1 starts the board of the 88-byte record unless one is listed; any other flag stops the
// listed one.
void ShowRankingBoard(CClientContext& context, int32_t flag, std::span<const uint8_t> record);
