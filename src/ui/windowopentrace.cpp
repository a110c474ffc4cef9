#include "ui/windowopentrace.h"

#include "core/shell/moderunner.h"
#include "platform/log.h"
#include "ui/uiwindow.h"

namespace {

bool LoginModeTraces() { return CModeRunner::CurrentMode() && CModeRunner::CurrentType() == kModeLogin; }

}  // namespace

void TraceWindowOpened(int id, UIWindow& window) {
  if (LoginModeTraces()) return;
  plat::LogTrace("game: window %d opened", id);
  TraceWindowPlace(id, window);
}

void TraceWindowPlace(int id, UIWindow& window) {
  if (LoginModeTraces()) return;
  int x = 0, y = 0;
  window.GetGlobalPos(x, y);
  // A window made hidden says so, and an overlay: whoever checks the screen from outside knows them.
  plat::LogTrace("game: window %d at %d %d %d %d%s%s", id, x, y, window.GetWidth(), window.GetHeight(),
                 window.GetShow() ? "" : " hidden", window.IsClickThrough() ? " see-through" : "");
}

void TraceWindowClosed(int id) {
  if (!LoginModeTraces()) plat::LogTrace("game: window %d closed", id);
}
