// One frame of the game mode around the windows: the mouse and the window routing and steps, then
// the scene and the windows drawn over it.
#include "3dlib/renderer.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/framepacing.h"
#include "modes/game/gamemode.h"
#include "platform/clock.h"
#include "ui/uiwindowmgr.h"
#include "world/ground.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kRegisteredInvalidateMs = 1000;

}  // namespace

void CGameMode::UpdateFrame() {
  ProcessInputStep();
  StepWorld();
  if (IsFrameRenderDue()) DrawFrame();
}

void CGameMode::StepWorld() {
  WorldState.g_logicTickCount = GetDueLogicTicks();
  if (!m_world || !m_view) return;
  for (int32_t tick = 0; tick < WorldState.g_logicTickCount; ++tick) {
    m_world->Update();
    if (C3dGround15* ground = m_world->GetGround()) ground->UpdateWater();
    m_view->Update();
  }
  if (WorldState.g_logicTickCount == 0) {
    m_world->Update();
    m_view->Update();
  }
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
  // The scene of the map goes first, the windows over it.
  if (m_view) m_view->Render();
  InstanceUIWindowMgr()->Render();
  DrawFadeIn();
  DrawCursor();
  if (renderer->DrawScene()) renderer->Flip(false);
}
