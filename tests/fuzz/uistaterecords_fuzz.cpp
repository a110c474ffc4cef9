// Replay files come from other players: the edit texts and the state blocks that playing one hands
// to the windows must be read within their records whatever the bytes hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/uiedittext.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

class FuzzEdit : public UIWindow, public UIEditTextAccess {
 public:
  int32_t GetWindowKind() override { return kEditWindowKind; }
  const char* GetEditText() override { return text.c_str(); }
  bool IsEditMasked() override { return false; }
  void SetEditText(const char* t) override {
    text = t;
    if (text.size() > 259) __builtin_trap();
  }
  std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UIWindow window;
  for (int i = 0; i < 3; ++i) window.AddChild(new FuzzEdit());
  const int consumed = window.RestoreEditTexts(data, size);
  if (consumed < 0 || static_cast<size_t>(consumed) > size) __builtin_trap();

  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  size_t offset = 0;
  for (int block = 0; block < 3 && offset < size; ++block) {
    size_t used = manager->RestoreManagerState(data + offset, size - offset);
    if (!used) {
      const int64_t read = manager->RestoreWindowStates(data + offset, size - offset);
      if (read > static_cast<int64_t>(size - offset)) __builtin_trap();
      used = read < 0 ? 0 : static_cast<size_t>(read);
    }
    if (!used) used = UIWindowMgr::SkipEmptyStateBlock(data + offset, size - offset);
    if (!used || used > size - offset) break;
    offset += used;
  }
  manager->RemoveAllWindows();
  return 0;
}
