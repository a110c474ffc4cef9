// The styling shop's script answers are data: any sequence numbers, dye answers and prices the
// bytes give, over looks the bytes change step by step, keep the cost list whole (each type listed
// once), its "all paid" true only for a list of paid lines, and the purchase request 16 bytes of
// sequence numbers within 16 bits, or nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "windows/shop/stylecost.h"

namespace {

struct FuzzBytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  int32_t Next() {
    if (size == 0) return 0;
    return data[at++ % size];
  }
  int32_t Wide() { return Next() << 24 | Next() << 16 | Next() << 8 | Next(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  FuzzBytes bytes{data, size};
  StyleScript script;
  script.sequence = [&](int32_t, int32_t goods) { return (goods & 1) ? bytes.Wide() : goods; };
  script.mayDye = [&](int32_t) { return (bytes.Next() & 1) != 0; };
  script.payment = [&](int32_t, int32_t) { return stylingscript::Payment{bytes.Wide(), bytes.Next(), bytes.Next()}; };
  StyleLook player, preview;
  StyleCostList list;
  const StyleCostList::Purse purse{bytes.Wide(), bytes.Wide(), [&](int32_t item) { return (item + bytes.Next()) & 1; }};
  const size_t steps = size / 4 + 1;
  for (size_t step = 0; step < steps && step < 64; ++step) {
    int32_t* fields[] = {&preview.hairColour, &preview.hairStyle,  &preview.clothesColour, &preview.topView,
                         &preview.midView,    &preview.bottomView, &preview.bodyStyle,     &preview.topItem};
    *fields[static_cast<size_t>(bytes.Next()) % 8] = bytes.Next() % 4;
    list.Rebuild(player, preview, script, (bytes.Next() & 1) != 0);
    list.Price(preview, script, purse);
    bool seen[stylingscript::kTypeCount + 1] = {};
    bool allPaid = !list.Lines().empty();
    for (const StyleCostList::Line& line : list.Lines()) {
      if (line.type < 1 || line.type > stylingscript::kTypeCount || seen[line.type]) std::abort();
      seen[line.type] = true;
      allPaid = allPaid && line.paid;
    }
    if (list.AllPaid() != allPaid) std::abort();
    const std::vector<uint8_t> packet = list.BuyPacket(preview, script);
    if (!packet.empty() && (packet.size() != StyleCostList::kPacketLength || packet[0] != 0xFC || packet[1] != 0x0A))
      std::abort();
  }
  return 0;
}
