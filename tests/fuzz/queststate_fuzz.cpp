// The quest table's saved block travels in replay files, which players share: reading one stays
// inside its bytes, keeps at most three objectives per quest and names within their field.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/renewquestmgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CRenewQuestMgr quests;
  quests.LoadState(std::span<const uint8_t>(data, size));
  for (const auto& [id, quest] : quests.GetQuests()) {
    if (quest.objectiveCount < 0 || quest.objectiveCount > QuestInfoRecord::kMaxObjectives) __builtin_trap();
    for (const QuestObjective& objective : quest.objectives) {
      if (objective.name.size() > 24) __builtin_trap();
    }
  }
  // What was read saves to a block of the size it announces, and reads back to the same block.
  const std::vector<uint8_t> saved = quests.SaveState();
  if (saved.size() != quests.GetSavedStateSize()) __builtin_trap();
  CRenewQuestMgr again;
  again.LoadState(saved);
  if (again.SaveState() != saved) __builtin_trap();
  return 0;
}
