// Job, monster and talk tables.
#include "context/clientcontext.h"

// Minimal form: the job-name and sprite-name tables are not built yet.
void CClientContext::LoadJobNamesKorean() {}
void CClientContext::LoadJobNamesEnglish() {}

// Minimal form: the pet and monster talk tables are not read yet.
void CClientContext::LoadPetAndMonsterXml() {}
