#include "modes/game/windowtrace.h"

#include "ui/uiwindowmgr.h"

UIWindow* OpenGameWindow(int id) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  return windows ? windows->CreateWindowById(id) : nullptr;
}
