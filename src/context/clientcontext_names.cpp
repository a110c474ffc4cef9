// Job, monster and talk tables.
#include "context/clientcontext.h"

// Not built yet: the job-name and sprite-name tables stay empty.
void CClientContext::LoadJobNamesKorean() {}
void CClientContext::LoadJobNamesEnglish() {}

// Not built yet: the pet and monster talk tables are not read.
void CClientContext::LoadPetAndMonsterXml() {}
