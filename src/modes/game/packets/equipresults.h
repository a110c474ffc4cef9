#pragma once
// The answers to equipping and taking off in their newer form, which several result packets share:
// the request may be asked again at once, a success changes the slots with the item's chat line,
// a refusal prints why.
#include <cstdint>

class CGameMode;

// Result 0: the inventory entry of the index is worn at the locations with its extra value 3;
// 1: equipping is forbidden now; 2: the item cannot be worn.
void ApplyWearResult(CGameMode& mode, uint8_t result, uint16_t index, uint16_t extra3, uint32_t locations);
// Result 0: what is worn at the locations goes back into the inventory; 1: forbidden now.
void ApplyTakeOffResult(CGameMode& mode, uint8_t result, uint32_t locations, uint16_t index);
