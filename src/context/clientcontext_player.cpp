// The player block's defaults and the resets between characters.
#include "context/clientcontext.h"

// Minimal form: the player block keeps its starting values.
void CClientContext::InitPlayerDefaults() {}

// Minimal form: the character lists come with their own part of the context.
void CClientContext::ResetCharacterLists() {}

// Minimal form: the inventory and equipment come with their own part of the context.
void CClientContext::ResetInventoryAndEquip() {}
