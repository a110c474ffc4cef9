// The state blocks of the accept dialogs and the trade window come from replay files, possibly
// someone else's: any bytes reach message 123 of each. Whatever they hold, the windows read whole
// records only, keep their texts within their fields, give their own block back, and read that
// block again into a new window.
//
// The input is the block as it is; its first byte also picks the order the windows are made in.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "platform/gdi.h"
#include "ui/uistaterecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr int kRecordWindows[] = {
    kWindowIdChooseSellBuy, kWindowIdExchangeAccept, 35, 70, 72, 104, 105, 109, 110, 119, kWindowIdYourItem, 163,
    kWindowIdExchange};
constexpr size_t kRecordWindowCount = sizeof(kRecordWindows) / sizeof(kRecordWindows[0]);

void SetRecordMetrics() {
  static const bool set = (plat::SetFixedTextMetrics(true), true);
  (void)set;
}

void RestoreInto(UIWindow& window, const std::vector<uint8_t>& bytes) {
  window.HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(bytes.data()),
                       static_cast<intptr_t>(bytes.size()), 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  SetRecordMetrics();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  // A copy of exactly the input's size: a read past it is caught.
  const std::vector<uint8_t> bytes(data, data + size);
  const size_t first = size > 0 ? data[0] % kRecordWindowCount : 0;
  for (size_t n = 0; n < kRecordWindowCount; ++n) {
    const int id = kRecordWindows[(first + n) % kRecordWindowCount];
    UIWindow* window = manager->CreateWindowById(id);
    if (!window) continue;
    RestoreInto(*window, bytes);
    // The window may have closed others (the chooser closes the shop windows): it is looked up again.
    if (manager->FindWindowById(id) != window) continue;
    const std::vector<uint8_t> own = JoinStateRecords(window->GetStateRecords());
    window->OnDraw();
    manager->CloseWindowById(id);
    if (UIWindow* again = manager->CreateWindowById(id)) {
      RestoreInto(*again, own);
      manager->CloseWindowById(id);
    }
  }
  manager->RemoveAllWindows();
  return 0;
}
