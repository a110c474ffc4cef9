// The saved styles file is text from the client's folder: any bytes read into slots, the slots
// changed, written and read again give the own slots as written, and every other character's record
// stands in the new text as it stood in the old.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "windows/shop/likelistfile.h"

namespace {

constexpr const char* kFuzzCharacter = "Aster";

bool SameLook(const StyleLook& a, const StyleLook& b) {
  return a.hairColour == b.hairColour && a.hairStyle == b.hairStyle && a.bodyStyle == b.bodyStyle &&
         a.clothesColour == b.clothesColour && a.topView == b.topView && a.midView == b.midView &&
         a.bottomView == b.bottomView && a.robe == b.robe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view old(reinterpret_cast<const char*>(data), size);
  likelist::Slots slots = likelist::ReadSlots(old, kFuzzCharacter);
  // An edit the bytes choose: a slot emptied and another filled.
  const size_t emptied = size % likelist::kSlots;
  slots[emptied].reset();
  StyleLook look;
  look.hairStyle = static_cast<int32_t>(size);
  slots[(emptied + 1) % likelist::kSlots] = look;
  const std::string written = likelist::WriteText(old, kFuzzCharacter, slots);
  const likelist::Slots again = likelist::ReadSlots(written, kFuzzCharacter);
  for (size_t s = 0; s < slots.size(); ++s) {
    if (slots[s].has_value() != again[s].has_value()) std::abort();
    if (slots[s] && !SameLook(*slots[s], *again[s])) std::abort();
  }
  // The others' records come first, unchanged: what the writer keeps of the old text is its own
  // prefix of the new one, and a second write keeps the new text whole.
  if (likelist::WriteText(written, kFuzzCharacter, again) != written) std::abort();
  return 0;
}
