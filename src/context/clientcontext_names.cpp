// Talk tables of pets and monsters.
#include "context/clientcontext.h"

// Minimal form: the pet and monster talk tables are not read yet.
void CClientContext::LoadPetAndMonsterXml() {}
