#include "core/shell/messagepump.h"

#include "core/hooks/gamehooks.h"
#include "core/shell/framewake.h"
#include "core/syslib/mainthread.h"
#include "platform/window.h"

void PumpMessages() {
  plat::IWindowService& ws = plat::Window();
  MSG msg;
  while (ws.PeekMessage(msg)) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_PROCESSKEY) Hooks().processKey(msg.wParam);
    ws.DispatchMessage(msg);
    // What a message changed is drawn by the next frames: the loop does not sleep after this one.
    KeepFrameAwake();
  }
  // Boxes and chat lines that other threads (the map loader) could not show themselves.
  if (RunMainThreadTasks() > 0) KeepFrameAwake();
}
