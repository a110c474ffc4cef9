#include "ui/windowopentrace.h"

#include "core/shell/moderunner.h"
#include "platform/log.h"
#include "ui/uiwindow.h"

void TraceWindowOpened(int id, const UIWindow& window) {
  if (CModeRunner::CurrentMode() && CModeRunner::CurrentType() == kModeLogin) return;
  int x = 0, y = 0;
  window.GetGlobalPos(x, y);
  plat::LogTrace("game: window %d opened", id);
  plat::LogTrace("game: window %d at %d %d %d %d", id, x, y, window.GetWidth(), window.GetHeight());
}

void TraceWindowClosed(int id) {
  if (CModeRunner::CurrentMode() && CModeRunner::CurrentType() == kModeLogin) return;
  plat::LogTrace("game: window %d closed", id);
}
