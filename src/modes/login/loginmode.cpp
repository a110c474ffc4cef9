#include "modes/login/loginmode.h"

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "contents/asyncworkmgr.h"
#include "context/itemliststate.h"
#include "context/loginrequests.h"
#include "context/loginvalues.h"
#include "context/mapservicestate.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/screenstate.h"
#include "context/shortcutstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/framepacing.h"
#include "core/shell/framewake.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/messagepump.h"
#include "core/shell/moderunner.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "modes/login/loginscreens.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// "bgm\01.mp3"
constexpr const char* kLoginMusic = "bgm\\01.mp3";

}  // namespace

CLoginMode::CLoginMode() : m_savedCharsetPrefixOption(ClientInfo.CharsetPrefixOption) {
  ClientInfo.CharsetPrefixOption = false;
  m_keepAliveDue = timeGetTime() + kKeepAliveIntervalMs;
}

CLoginMode::~CLoginMode() { ClientInfo.CharsetPrefixOption = m_savedCharsetPrefixOption; }

void CLoginMode::Initialize(const char*) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->CloseMusic();
  for (int i = 0; i < 6; ++i) m_newCharParams[i] = 5;
  m_newCharParams[6] = 0;
  m_newCharParams[7] = 1;
  m_backgroundName.clear();
  m_isRunning = 1;
  m_pendingState = -1;
  std::fill(std::begin(m_deleteKey), std::end(m_deleteKey), 0);
  m_fadeIn = 1;
  SetCursor(0);
  m_state = StartupState.LoginStartState;
  m_frames = 0;
  ChangeState(m_state);
  // The default picture only for a first state that shows none of its own: a start reads and
  // decodes one picture of the screen's size, not two.
  if (m_backgroundName.empty()) SetBackgroundDefault();
  // A later login mode that nobody prepared starts at the login window.
  StartupState.LoginStartState = kStateLoginWindow;
  ContextLogin()->loginModeEntered = true;
  // The next character's status visuals are restored anew.
  ContextMapServices()->m_isStatusRestored = 0;
  ContextResetCharacterLists();
  ContextReloadCommonSprites();
  if (CSoundMgr* sound = InstanceCSoundMgr(); sound && sound->IsReady()) sound->PlayMusic(kLoginMusic, 0);
  m_billing = BillingBlock();
  m_billingValue = 0;
  ContextItemLists()->ClearCashTabs();
  ContextShortcuts()->ClearShortRecords();
  ContextShortcuts()->ClearStateBlock();
  m_serverCount = 0;
  m_charCount = 0;
  m_tokenLogin = m_otpWindow = m_tokenResult = 0;
  m_waitSeconds = 0;
}

void CLoginMode::RunLoopPass() {
  if (m_pendingState != -1 && !LoginScreens().IsModalBoxOpen()) {
    m_state = m_pendingState;
    m_frames = 0;
    m_pendingState = -1;
    ChangeState(m_state);
  }
  UpdateFrame();
}

int CLoginMode::RunLoop() {
  while (m_isRunning && !ShellState.QuitRequested) {
    RunLoopPass();
    NoteWhatIsDue();
    WaitForNextFrame();
  }
  FadeOut(false);
  return 1;
}

void CLoginMode::NoteWhatIsDue() const {
  // While a server is talked to or a state can time out, every frame runs: packets, keep-alives
  // and time-outs are taken at their slots. The login window itself waits for the user.
  const bool timedState = m_state == kStateAccountLogin || m_state == kStateCharServerLogin ||
                          m_state == kStateMapServerLogin || m_state == kStateServerList ||
                          m_state == kStateFirstStageLogin;
  if (InstanceCKesConnection()->IsConnected() || timedState || m_pendingState != -1 || StartupState.ReplayMode) {
    KeepFrameAwake();
  }
  if (m_balloon) WakeFrameAt(m_balloonTime + kBalloonLifeMs);
  if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr(); work && work->InFlight() > 0) KeepFrameAwake();
}

void CLoginMode::RunInputSteps() {
  PumpMessages();
  ProcessPackets();
  SendKeepAlive();
  ShellState.Mouse.Update();
  InstanceUIWindowMgr()->ProcessInput();
  EmptyFrameHook();
  if (m_isRunning) {
    CheckStateTimeout(m_state);
    ExpireBalloonNotice();
  }
}

void CLoginMode::UpdateFrame() {
  RunInputSteps();
  if (CTimeScheduler* scheduler = InstanceCTimeScheduler()) scheduler->Process();
  if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) work->ProcessResponses(1000);
  DrawLoginFrame(true);
  TakeScreenShot();
  ++m_frames;
}

void CLoginMode::RenderFrame(bool poll) {
  if (poll) {
    if (!InstanceCKesConnection()->Poll()) m_pollFailed = true;
  } else if (!m_isRunning || ShellState.QuitRequested) {
    return;
  }
  RunInputSteps();
  DrawLoginFrame(false);
}

void CLoginMode::DrawLoginFrame(bool withOverlay) {
  if (ShellState.RestoreSurfacesPending) {
    ShellState.RestoreSurfacesPending = 0;
    InstanceCGraphicsDevice()->RestoreAllSurfaces();
    LoginScreens().InvalidateAllWindows();
    LoginScreens().RedrawLoginBackground();
  }
  // A full-screen client that lost the focus draws nothing.
  if (!ShellState.AppActive && ScreenState.g_isFullScreenMode) return;
  ILoginScreens& screens = LoginScreens();
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (renderer) renderer->Clear();
  screens.ProcessWindows();
  switch (ClientInfo.ServiceType) {
    case kServiceKorea:
    case kServiceAmerica:
    case kServiceChina:
    case kServiceTaiwan:
    case kServiceThai:
    case kServicePhilippine:
    case kServiceMalaysia:
    case kServiceSingapore:
    case kServiceGermany:
    case kServiceIndia:
    case kServiceBrazil:
    case kServiceRussia:
    // The warning's picture goes straight onto the frame while the tiles wait for the scene to
    // be drawn, so tiles under it would cover it: the warning shows its picture alone.
    case kServiceEu: screens.DrawLoginBackground(m_state != kStateWarning, m_state == kStateWarning); break;
    default: screens.DrawLoginBackground(false, true); break;
  }
  screens.RenderWindows();
  DrawCursor();
  DrawFadeIn();
  const bool drawn = renderer && renderer->DrawScene();
  if (withOverlay) screens.DrawEndOfFrameOverlay();
  if (drawn) renderer->Flip(false);
}

void CLoginMode::Shutdown() {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->StopAllSamples();
  // The pages name sprite frames by address: none may outlive the frames freed below.
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->ClearSpriteTextures();
  InstanceCResourceCache()->UnloadUnused();
}

void CLoginMode::SendKeepAlive() {
  if (m_state != kStateCharacterList && m_state != kStateMakeCharacter && m_state != kStateDeleteCharacter &&
      m_state != kStateSpecialCharacterList) {
    return;
  }
  const uint32_t now = timeGetTime();
  if (static_cast<int32_t>(now - m_keepAliveDue) <= 0) return;
  m_keepAliveDue = now + kKeepAliveIntervalMs;
  Send(loginreq::KeepAlive(ContextPlayer()->m_accountId));
}

void CLoginMode::CheckStateTimeout(int state) {
  // A box of the mode runs frames while it is up: an expired state waits for its own box to close
  // rather than opening it again every frame.
  if (m_boxesOpen > 0) return;
  const uint32_t now = timeGetTime();
  const uint32_t elapsed = now - m_stateEntryTime;
  const bool slowService = ClientInfo.ServiceType == kServiceThai || ClientInfo.ServiceType == kServicePhilippine;
  ILoginScreens& screens = LoginScreens();
  switch (state) {
    case kStateAccountLogin:
      if (elapsed > (slowService ? 120000u : 15000u)) {
        HandleMessage(kLoginMsgTimedOut, 0, 0, 0, 0);
      } else if (slowService && elapsed > 15000 && KeptWaitWindow()) {
        screens.SendToWindow(kWindowIdWait, kWndMsgWaitNotice);
        m_waitWnd->Invalidate();
      }
      break;
    case kStateCharServerLogin:
    case kStateMapServerLogin:
      if (elapsed > (state == kStateCharServerLogin ? 80000u : 15000u)) {
        InstanceCKesConnection()->Disconnect();
        Box(1);
        m_stateEntryTime = timeGetTime();
        ContextLogin()->expectRawAccountId = false;
        SetPending(kStateLoginWindow);
      }
      break;
    case kStateServerList:
      if (elapsed > 15000) {
        InstanceCKesConnection()->Disconnect();
        Box(1);
        QuitProgram();
      }
      break;
    case kStateFirstStageLogin: {
      const bool expired = m_otpWindow ? elapsed >= 60000 : elapsed > 80000;
      if (!expired) break;
      InstanceCKesConnection()->Disconnect();
      bool proceed = false;
      if (m_otpWindow) {
        if (m_tokenLogin) {
          m_tokenResult = 1;
          if (!screens.IsModalBoxOpen() && Box(3350) == kBtnOk) {
            m_otpWindow = 0;
            m_tokenResult = 0;
            proceed = true;
          }
        }
      } else if (!m_tokenLogin) {
        proceed = Box(3440) == kBtnOk;
      }
      if (proceed) {
        m_tokenLogin = 0;
        m_stateEntryTime = timeGetTime();
        SetPending(kStateLoginWindow);
      }
      break;
    }
    default: break;
  }
}

// ---- Helpers of the states and replies ----

int CLoginMode::Box(int messageId, int kind) { return BoxText(GetMsgString(messageId), kind); }

int CLoginMode::BoxText(const std::string& text, int kind) {
  ++m_boxesOpen;
  const int answer = LoginScreens().MessageBox(text, kind);
  --m_boxesOpen;
  return answer;
}

UIWindow* CLoginMode::OpenWaitWindow(int messageId, bool keep) {
  ILoginScreens& screens = LoginScreens();
  UIWindow* wait = screens.OpenWindow(kWindowIdWait);
  if (wait) screens.SetWindowText(kWindowIdWait, GetMsgString(messageId));
  if (keep) m_waitWnd = wait;
  return wait;
}

UIWindow* CLoginMode::KeptWaitWindow() {
  // The field may outlive the window: it counts only while that window is still the open one.
  if (m_waitWnd && LoginScreens().FindWindow(kWindowIdWait) != m_waitWnd) m_waitWnd = nullptr;
  return m_waitWnd;
}

void CLoginMode::Send(std::vector<uint8_t> packet) {
  if (m_packetSender) m_packetSender(packet);
  else InstanceCKesConnection()->SendPacket(static_cast<int>(packet.size()), packet.data());
}

void CLoginMode::ShowConnectFailure() { Box(1, loginui::kBoxNoButtons); }

bool CLoginMode::ConnectOrFail(const ServerAddress& address) {
  CKesConnection* connection = InstanceCKesConnection();
  m_connected = connection->Connect(address) ? 1 : 0;
  if (m_connected) return true;
  connection->Disconnect();
  ShowConnectFailure();
  ContextLogin()->expectRawAccountId = false;
  SetPending(kStateLoginWindow);
  return false;
}

void CLoginMode::SetBackground(const std::string& name) {
  m_backgroundName = name;
  LoginScreens().SetLoginBackground(name);
}

void CLoginMode::SetBackgroundDefault() { SetBackground(kDefaultBackground); }

void CLoginMode::QuitProgram() { CModeRunner::Quit(); }

void CLoginMode::ReturnToLoginOrQuit() {
  if (ContextLogin()->loginWindowShown) SetPending(kStateLoginWindow);
  else QuitProgram();
}

CLoginMode* GetLoginMode() {
  return CModeRunner::CurrentType() == kModeLogin ? dynamic_cast<CLoginMode*>(CModeRunner::CurrentMode()) : nullptr;
}
