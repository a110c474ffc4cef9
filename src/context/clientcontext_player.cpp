// The player block's defaults and the resets between characters.
#include "context/clientcontext.h"

// Not built yet: the player block keeps its starting values.
void CClientContext::InitPlayerDefaults() {}

// Not built yet: the character lists come with their own part of the context.
void CClientContext::ResetCharacterLists() {}

// Not built yet: the inventory and equipment come with their own part of the context.
void CClientContext::ResetInventoryAndEquip() {}
