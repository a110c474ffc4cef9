#include "modes/login/loginmode.h"

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "contents/asyncworkmgr.h"
#include "core/config/startupstate.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/messagepump.h"
#include "core/shell/moderunner.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/framepacing.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "ui/uiwindowmgr.h"

CLoginMode::CLoginMode() : m_savedCharsetPrefixOption(RenderOptions.CharsetPrefixOption) {
  RenderOptions.CharsetPrefixOption = false;
}

CLoginMode::~CLoginMode() { RenderOptions.CharsetPrefixOption = m_savedCharsetPrefixOption; }

void CLoginMode::Initialize(const char*) {
  m_state = StartupState.LoginStartState;
  m_fadeIn = 1;
  SetCursor(0);
}

void CLoginMode::UpdateFrame() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  ShellState.Mouse.Update();
  windows->ProcessInput();
  if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) work->ProcessResponses(1000);
  if (CTimeScheduler* scheduler = InstanceCTimeScheduler()) scheduler->Process();
  windows->OnProcess();
  if (ShellState.RestoreSurfacesPending) {
    ShellState.RestoreSurfacesPending = 0;
    InstanceCGraphicsDevice()->RestoreAllSurfaces();
  }
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (renderer) renderer->Clear();
  windows->Render();
  DrawFadeIn();
  DrawCursor();
  ExpireBalloonNotice();
  EmptyFrameHook();
  if (renderer && renderer->DrawScene()) renderer->Flip(false);
  TakeScreenShot();
  ++m_frames;
}

void CLoginMode::Shutdown() {
  // The pages name sprite frames by address: none may outlive the frames freed below.
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->ClearSpriteTextures();
  InstanceCResourceCache()->UnloadUnused();
}

int CLoginMode::RunLoop() {
  while (m_isRunning && !ShellState.QuitRequested) {
    PumpMessages();
    if (!m_isRunning || ShellState.QuitRequested) break;
    UpdateFrame();
    uint32_t left = FrameTimeLeft();
    Sleep(left ? left : 1);
    AdvanceFrameClock();
  }
  return 0;
}

CLoginMode* GetLoginMode() {
  return CModeRunner::CurrentType() == kModeLogin ? dynamic_cast<CLoginMode*>(CModeRunner::CurrentMode()) : nullptr;
}
