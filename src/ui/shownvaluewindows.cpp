#include "ui/shownvaluewindows.h"

#include <utility>
#include <vector>

#include "ui/uiwindow.h"
#include "ui/uiwindows.h"

namespace {

std::vector<std::pair<int, uint32_t>>& Registered() {
  static std::vector<std::pair<int, uint32_t>> windows;
  return windows;
}

void RedrawWindowsShowing(ShownValue value) {
  UIWindows* manager = InstanceUIWindows();
  if (!manager) return;
  for (const auto& [id, bits] : Registered()) {
    if ((bits & ShownValueBit(value)) == 0) continue;
    if (UIWindow* w = manager->FindWindowById(id)) w->InvalidateTree();
  }
}

[[maybe_unused]] const bool g_listening = (SetShownValueListener(&RedrawWindowsShowing), true);

}  // namespace

bool RegisterShownValueWindow(int windowId, uint32_t valueBits) {
  Registered().emplace_back(windowId, valueBits);
  return true;
}
