#pragma once
// The letter being written: its attachment slots (a slot is in use while its count is not 0) and the
// money attached.
#include <cstdint>

#include "context/achievementprogress.h"
#include "data/itemrecord.h"

struct MailState {
  CItemRecord m_mailAttachSlots[5];
  static constexpr int kMailAttachSlotCount = 5;
  int16_t m_mailAttachTotal = 0;

  void AddMailAttachment(const CItemRecord& record);
  void PutMailAttachment(const CItemRecord& record);
  int32_t CountMailAttachments() const;
  void GetMailAttachment(CItemRecord& out, int32_t n) const;
  void ClearMailAttachments();

  void Reset() { *this = MailState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
MailState* ContextMail();
