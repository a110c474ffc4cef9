// A pet job's element in the pet talk table: its row of the generated list, or the common one.
#include "context/pettalkkeys.h"

#include <algorithm>

#include "context/pettexts.h"

const char* PetTexts::GetPetTalkKey(int32_t petJob) {
  auto it = std::lower_bound(kPetTalkKeyRows.begin(), kPetTalkKeyRows.end(), petJob,
                             [](const PetTalkKeyRow& row, int32_t job) { return row.job < job; });
  return it != kPetTalkKeyRows.end() && it->job == petJob ? it->key : "raroda";
}
