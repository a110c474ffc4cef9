#include "ui/controls/slotrecords.h"

#include "context/loginrecords.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"

namespace {
constexpr int32_t kSlotNumbers = 256;  // a record's slot is one byte
}  // namespace

CharacterRecord* AskRecordOfSlot(int32_t slot) {
  if (CModeRunner::CurrentType() != kModeLogin) return nullptr;
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode) return nullptr;
  return reinterpret_cast<CharacterRecord*>(mode->HandleMessage(kModeMsgRecordOfSlot, slot, 0, 0, 0));
}

int32_t AskHighestUsedSlot() {
  for (int32_t slot = kSlotNumbers - 1; slot >= 0; --slot) {
    if (AskRecordOfSlot(slot)) return slot;
  }
  return -1;
}
