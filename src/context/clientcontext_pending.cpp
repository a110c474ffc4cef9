// Operations that the resets call and whose tables and windows come with later parts of the
// context. Each does the least the resets need until then.
#include "context/clientcontext.h"
#include "context/reactiontable.h"

// Entry (5 x i + j) x 7 + k; the entries the table keeps are left as they were.
void CClientContext::LoadReactionTable() {
  static_assert(sizeof(m_reactionTable) / sizeof(m_reactionTable[0]) == kReactionRowCount * kReactionSituations);
  for (int row = 0; row < kReactionRowCount; ++row) {
    for (int k = 0; k < kReactionSituations; ++k) {
      const int32_t value = kReactionRows[row][k];
      if (value != kReactionKeep) m_reactionTable[row * kReactionSituations + k] = value;
    }
  }
}

void CClientContext::ResetCachedIds(int first, int second, int third) {
  // The flags name the ids from the latest kind down: the game mode's start drops only kind 2.
  if (third) m_cachedIds[0] = -1;
  if (second) m_cachedIds[1] = -1;
  if (first) m_cachedIds[2] = -1;
}

void MailState::ClearMailAttachments() {
  for (CItemRecord& slot : m_mailAttachSlots) slot.Clear();
  m_mailAttachTotal = 0;
}
