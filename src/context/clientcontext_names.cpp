// Talk tables of pets and monsters.
#include "context/clientcontext.h"

// Not built yet: the pet and monster talk tables are not read.
void CClientContext::LoadPetAndMonsterXml() {}
