// The items attached to the letter being written: added and taken back as the mail packets say,
// and all given back to the inventory when the compose window goes.
#include <algorithm>

#include "context/clientcontext.h"
#include "context/itemslotmerge.h"
#include "context/tradeoperations.h"
#include "context/windownotices.h"
#include "ui/windowids.h"

namespace {

void TellComposeWindow() { ContextWindowNotices().Tell(kWindowIdMailCompose, contextwnd::kRefreshMessage, 0); }

}  // namespace

void MailState::AddMailAttachment(const CItemRecord& record) {
  MergeIntoSlots(m_mailAttachSlots, record);
  TellComposeWindow();
}

void MailState::PutMailAttachment(const CItemRecord& record) {
  for (CItemRecord& slot : m_mailAttachSlots) {
    if (slot.m_count == 0) {
      slot.CopyFrom(record);
      return;
    }
  }
}

// The server names how many pieces come back; no more than the slot holds are given back, so a
// wrong count cannot make items out of nothing or leave the slot with a negative count.
void ReturnMailAttachment(CClientContext& context, int32_t index, int32_t count) {
  for (CItemRecord& slot : context.m_mailAttachSlots) {
    if (slot.m_count == 0 || slot.m_index != index) continue;
    const int32_t held = slot.m_count;
    const int32_t taken = std::clamp(count, 0, held);
    slot.m_count = taken;
    if (taken > 0) context.AddInventoryItem(slot, false);
    slot.m_count = held - taken;
    context.RefreshItemWindows();
    break;
  }
  TellComposeWindow();
}

void ReturnAllMailAttachments(CClientContext& context) {
  bool added = false;
  for (CItemRecord& slot : context.m_mailAttachSlots) {
    if (slot.m_count == 0) continue;
    context.AddInventoryItem(slot, false);
    added = true;
  }
  if (added) context.RefreshItemWindows();
}

void ReleaseMailAttachments(CClientContext& context) {
  ReturnAllMailAttachments(context);
  context.ClearMailAttachments();
}

int32_t MailState::CountMailAttachments() const {
  return static_cast<int32_t>(std::count_if(std::begin(m_mailAttachSlots), std::end(m_mailAttachSlots),
                                            [](const CItemRecord& slot) { return slot.m_count != 0; }));
}

void MailState::GetMailAttachment(CItemRecord& out, int32_t n) const {
  if (n >= 0 && n < kMailAttachSlotCount) out = m_mailAttachSlots[n];
  else out.Clear();
}
