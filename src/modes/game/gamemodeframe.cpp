// One frame of the game mode around the windows: the mouse and the window routing and steps, then
// the scene and the windows drawn over it.
#include "3dlib/renderer.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "platform/clock.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr uint32_t kRegisteredInvalidateMs = 1000;

}  // namespace

void CGameMode::UpdateFrame() {
  ProcessInputStep();
  DrawFrame();
}

int CGameMode::ProcessInputStep() {
  ShellState.Mouse.Update();
  UIWindowMgr* windows = InstanceUIWindowMgr();
  const int pointer = windows->ProcessInput();
  windows->OnProcess();
  const uint32_t now = timeGetTime();
  if (now - m_lastRegisteredInvalidate >= kRegisteredInvalidateMs) {
    windows->InvalidateRegisteredWindows();
    m_lastRegisteredInvalidate = now;
  }
  return pointer;
}

void CGameMode::DrawFrame() {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  renderer->Clear();
  // The scene of the map is queued here, before the windows that lie over it.
  InstanceUIWindowMgr()->Render();
  DrawFadeIn();
  DrawCursor();
  if (renderer->DrawScene()) renderer->Flip(false);
}
