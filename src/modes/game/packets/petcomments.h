#pragma once
// The own pet's comments on what befalls the player: the mode hears the two values of the row's
// kind (its pet-job cell for the hunger, and the value of hunger and intimacy), which it turns into
// the pet's emotion requests.
#include <cstdint>

class CGameMode;
struct CompanionState;

// Nothing unless the own pet is in the world.
void OwnPetComments(CGameMode& mode, const CompanionState& context, int32_t row);
