#include "context/contextwindows.h"

#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

ContextWindowLookup& Lookup() {
  static ContextWindowLookup lookup;
  return lookup;
}

}  // namespace

void SetContextWindowLookup(ContextWindowLookup lookup) { Lookup() = std::move(lookup); }

void SendContextWindowMessage(int windowId, int message) {
  UIWindow* window = Lookup() ? Lookup()(windowId) : InstanceUIWindowMgr()->FindWindowById(windowId);
  if (window) window->HandleMessage(nullptr, message, 0, 0, 0, 0);
}
