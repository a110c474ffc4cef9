#include "modes/login/selectcharpaging.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"

namespace {
int32_t NotNegative(int32_t v) { return std::max<int32_t>(v, 0); }
}  // namespace

SelectCharPaging SelectCharPaging::Make(int32_t normal, int32_t premium, int32_t billing, int32_t highestUsed) {
  SelectCharPaging model;
  // Summed in 64 bits: three counts near the 32-bit limit must not wrap into a small number.
  const int64_t usable = static_cast<int64_t>(NotNegative(normal)) + NotNegative(premium) + NotNegative(billing);
  model.usableCount = static_cast<int32_t>(std::min<int64_t>(usable, kMaxSlots));
  const int32_t needed = std::max<int32_t>(model.usableCount, std::clamp<int32_t>(highestUsed + 1, 0, kMaxSlots));
  model.pages = std::max<int32_t>(1, (needed + kSlotsPerPage - 1) / kSlotsPerPage);
  model.slotCount = std::min(model.pages * kSlotsPerPage, kMaxSlots);
  return model;
}

void SelectCharPaging::Restore(uint32_t remembered) {
  const uint32_t rememberedPage = remembered / kSlotsPerPage;
  index = static_cast<int32_t>(remembered % kSlotsPerPage);
  page = rememberedPage < static_cast<uint32_t>(pages) ? static_cast<int32_t>(rememberedPage) : 0;
}

SelectCharPaging::Move SelectCharPaging::KeyMove(int message, int32_t& newIndex) const {
  newIndex = index;
  switch (message) {
    case kWndMsgUp:
      if (index - kColumns >= 0) {
        newIndex = index - kColumns;
        return Move::kSamePage;
      }
      if (page == 0) return Move::kNone;
      newIndex = index - kColumns + kSlotsPerPage;
      return Move::kPageLeft;
    case kWndMsgDown:
      if (page * kSlotsPerPage + index + kColumns >= usableCount) return Move::kNone;
      if (index + kColumns < kSlotsPerPage) {
        newIndex = index + kColumns;
        return Move::kSamePage;
      }
      newIndex = index + kColumns - kSlotsPerPage;
      return HasPageRight() ? Move::kPageRight : Move::kNone;
    case kWndMsgLeft:
      if (index - 1 >= 0) {
        newIndex = index - 1;
        return Move::kSamePage;
      }
      if (page == 0) {
        newIndex = 0;
        return Move::kSamePage;
      }
      newIndex = kSlotsPerPage - 1;
      return Move::kPageLeft;
    case kWndMsgRight:
      if (page * kSlotsPerPage + index + 1 >= usableCount) return Move::kNone;
      if (index + 1 < kSlotsPerPage) {
        newIndex = index + 1;
        return Move::kSamePage;
      }
      newIndex = 0;
      return HasPageRight() ? Move::kPageRight : Move::kNone;
    default: return Move::kNone;
  }
}
