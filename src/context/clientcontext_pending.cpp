// Operations that the resets call and whose tables and windows come with later parts of the
// context. Each does the least the resets need until then.
#include "context/clientcontext.h"

// Not built yet: no reaction script is asked yet, so every reaction is empty (-1).
void CClientContext::LoadReactionTable() {
  for (int32_t& entry : m_reactionTable) entry = -1;
}

void CClientContext::ResetCachedIds(int first, int second, int third) {
  if (first) m_cachedIds[0] = -1;
  if (second) m_cachedIds[1] = -1;
  if (third) m_cachedIds[2] = -1;
}

void CClientContext::ClearMailAttachments() {
  for (CItemRecord& slot : m_mailAttachSlots) slot.Clear();
}

// Not built yet: the basic-information window is not built yet, so nothing shows the vitals.
void CClientContext::RefreshVitalsDisplay() {}
