#include "modes/game/windowtrace.h"

#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

UIWindow* OpenGameWindow(int id) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return nullptr;
  const UIWindow* before = windows->FindWindowById(id);
  UIWindow* window = windows->CreateWindowById(id);
  if (window && window != before) {
    int x = 0, y = 0;
    window->GetGlobalPos(x, y);
    plat::LogTrace("game: window %d opened", id);
    plat::LogTrace("game: window %d at %d %d %d %d", id, x, y, window->GetWidth(), window->GetHeight());
  }
  return window;
}
