// Model descriptions come from the data files: any text must parse within bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/msgbox.h"
#include "resources/rmares.h"

namespace {
// Boxes of malformed lines are answered at once and forgotten.
class SilentBoxes final : public plat::IMessageBoxService {
 public:
  int Show(HWND, const std::string&, const std::string&, UINT) override { return IDOK; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SilentBoxes boxes;
  plat::SetMessageBoxService(&boxes);
  CRmaRes rma;
  rma.Parse(reinterpret_cast<const char*>(data), size);
  if (rma.m_actions.size() != rma.m_actionModels.size()) __builtin_trap();
  return 0;
}
