#include <cstdio>
#include <string>

#include "context/contextaccess.h"
#include "context/playeroperations.h"
#include "context/shortcutstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/replaymgr.h"
#include "platform/log.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uistatictext.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/replay/uireplaywnds.h"

REGISTER_WINDOW(UIReplayControlWnd::kWindowId, UIReplayControlWnd);

namespace {

constexpr int kMsgElapsedTime = 1955;
constexpr int kMsgFirstSpeed = 1956;  // to 1962 for the speed indexes 1 to 7
constexpr int kMsgUnknownSpeed = 1963;
constexpr int kReplaySpeedIndexes = 7;
constexpr const char* kReplayPictures = "replay_interface\\";
constexpr int kReplayLineWidth = 188;
constexpr int kReplayLineHeight = 14;
// Sent to the replay windows by their owners and ignored here.
constexpr int kReplayMsgIgnored = 234;

struct ReplayControlButton {
  int32_t id;
  const char* name;
  int x, y;
};
constexpr ReplayControlButton kReplayControlButtons[] = {
    {UIReplayControlWnd::kCmdStop, "replay_stop_", 101, UIReplayControlWnd::kButtonY},
    {UIReplayControlWnd::kCmdEnd, "replay_end_", 149, UIReplayControlWnd::kButtonY},
    {UIReplayControlWnd::kCmdFaster, "replay_speedadd_", 53, UIReplayControlWnd::kButtonY},
    {UIReplayControlWnd::kCmdSlower, "replay_speedmin_", 53, 111},
};

// The buttons' tool tips are the key texts of the player's hot keys of this set.
constexpr int32_t kReplayHotKeySet = 1;
constexpr int32_t kHotKeyPlayPause = 39;
constexpr int32_t kHotKeyFaster = 40;
constexpr int32_t kHotKeySlower = 41;

std::string ReplayHotKeyText(int32_t key) {
  ShortcutState::HotKeyDef def;
  const bool context = HasClientContext();
  if (context) ContextGetHotKey(def, kReplayHotKeySet, key);
  return def.firstText;
}

void TellReplayMode(int message) { wndparts::SendToMode(message); }

void ResetReplaySpeed() { InstanceCReplayMgr()->SetSpeed(1.0f); }

// The bar's kept window is queued even when there is none, and the close succeeds.
bool CloseReplayControlBar(UIWindows& mgr, int id) {
  mgr.PostDeleteWindow(mgr.GetKeptWindow(id));
  mgr.SetKept(id, nullptr);
  return true;
}

}  // namespace

WINDOW_CLOSE_STEP(UIReplayControlWnd::kWindowId, CloseReplayControlBar);

namespace replaywnd {

void SetReplayBitmaps(UIBitmapButton& button, const std::string& name) {
  const std::string base = std::string(kUIFolder) + kReplayPictures + name;
  button.SetBitmapName((base + "a.bmp").c_str(), UIButton::kStateNormal);
  button.SetBitmapName((base + "a.bmp").c_str(), UIButton::kStateHover);
  button.SetBitmapName((base + "b.bmp").c_str(), UIButton::kStatePressed);
  button.Create(button.m_bitmapWidth, button.m_bitmapHeight);
}

const char* SpeedText(int speedIndex) {
  if (speedIndex < 1 || speedIndex > kReplaySpeedIndexes) return GetMsgString(kMsgUnknownSpeed);
  return GetMsgString(kMsgFirstSpeed + speedIndex - 1);
}

const char* ServerTypeName(int serverType) {
  static constexpr const char* kNames[] = {"Primary", "Tessel", "Local", "InstantEvent", "PVP", "PK"};
  if (serverType < 0 || serverType >= static_cast<int>(std::size(kNames))) return nullptr;
  return kNames[serverType];
}

}  // namespace replaywnd

// ---- UIReplayButton ----

void UIReplayButton::OnLButtonUp(int x, int y) {
  UIWindows* manager = InstanceUIWindows();
  if (m_disabled || manager->GetCapture() != this) return;
  const bool inside = IsInside(x, y);
  m_state = inside ? kStatePressed : kStateNormal;
  Invalidate();
  manager->ReleaseCapture();
  if (!inside) return;
  // The parent may hide this button while it handles the command; nothing here runs after.
  if (!m_parent) {
    if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(kModeMsgButton, m_id, m_userValue, 0, 0);
    return;
  }
  UIWindow* parent = m_parent;
  parent->HandleMessage(this, kWndMsgCommand, m_id, m_userValue, 0, 0);
  parent->HandleMessage(this, kWndMsgReplayControl, 0, 0, 0, 0);
}

// ---- UIReplayControlWnd ----

UIReplayControlWnd::~UIReplayControlWnd() {
  if (CReplayMgr* replay = InstanceCReplayMgr()) replay->SetControlWindowOpen(false);
}

void UIReplayControlWnd::OnCreate(int, int) {
  plat::LogTrace("replay: playback bar opened");
  // While the bar is open the launcher ignores most of its commands.
  if (CReplayMgr* replay = InstanceCReplayMgr()) replay->SetControlWindowOpen(true);
  for (const ReplayControlButton& b : kReplayControlButtons) {
    auto* button = new UIBitmapButton();
    replaywnd::SetReplayBitmaps(*button, b.name);
    button->Move(b.x, b.y);
    button->SetId(b.id);
    if (b.id == kCmdFaster) button->SetToolTip(ReplayHotKeyText(kHotKeyFaster).c_str());
    if (b.id == kCmdSlower) button->SetToolTip(ReplayHotKeyText(kHotKeySlower).c_str());
    AddChild(button);
  }
  const std::string playPause = ReplayHotKeyText(kHotKeyPlayPause);
  m_play = new UIReplayButton();
  replaywnd::SetReplayBitmaps(*m_play, "replay_start_");
  m_play->Move(kPlayX, kButtonY);
  m_play->SetId(kCmdPlay);
  m_play->SetToolTip(playPause.c_str());
  AddChild(m_play);
  m_pause = new UIReplayButton();
  replaywnd::SetReplayBitmaps(*m_pause, "replay_pause_");
  m_pause->Move(replaywnd::kHidden, replaywnd::kHidden);
  m_pause->SetId(kCmdPause);
  m_pause->SetToolTip(playPause.c_str());
  AddChild(m_pause);

  m_progress = new UIBarGraph4();
  m_progress->Create(188, 11);
  m_progress->Move(5, 72);
  m_progress->m_keepColor = 1;
  m_progress->BindValues(&m_position, &m_length);
  AddChild(m_progress);
  const int lineY[] = {26, 40, replaywnd::kHidden, 54};
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const int x = lineY[i] == replaywnd::kHidden ? replaywnd::kHidden : 8;
    m_lines[i] = wndparts::AddText(this, x, lineY[i], kReplayLineWidth, kReplayLineHeight, "");
    m_lines[i]->SetTextColor(100, 100, 200);
  }
  HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
}

void UIReplayControlWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUIBitmap(std::string(kUIFolder) + kReplayPictures + "replay_base.bmp"), false);
}

void UIReplayControlWnd::SwapPlayAndPause() {
  if (m_pauseShown) {
    m_play->Move(kPlayX, kButtonY);
    m_pause->Move(replaywnd::kHidden, replaywnd::kHidden);
  } else {
    m_pause->Move(kPlayX, kButtonY);
    m_play->Move(replaywnd::kHidden, replaywnd::kHidden);
  }
  m_pauseShown = !m_pauseShown;
  Invalidate();
}

void UIReplayControlWnd::RefreshTexts() {
  const CReplayMgr* replay = InstanceCReplayMgr();
  m_position = static_cast<int32_t>(replay->PlayClock() & 0x7FFFFFFF);
  m_length = static_cast<int32_t>(replay->Header().totalPlayTime & 0x7FFFFFFF);
  const uint32_t s = replay->PlayClock() / 1000;
  const uint32_t total = replay->GetElapsedHms();
  const std::string elapsed = FormatMessageText(
      GetMsgString(kMsgElapsedTime), {s / 3600, s / 60 % 60, s % 60, total & 0xFFFF, total >> 16 & 0xFF, total >> 24});
  m_lines[0]->SetText(elapsed.c_str(), 0);
  m_lines[1]->SetText(replaywnd::SpeedText(replay->GetSpeedIndex()), 0);
  m_lines[3]->SetText(GetUIHooks().locationText().c_str(), 0);
  Invalidate();
}

int64_t UIReplayControlWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kCmdPlay: TellReplayMode(kReqReplayPlay); return 0;
        case kCmdPause: TellReplayMode(kReqReplayPause); return 0;
        case kCmdStop:
          TellReplayMode(kReqReplayExit);
          ResetReplaySpeed();
          return 0;
        case kCmdEnd:
          InstanceUIWindows()->PostDeleteWindow(this);
          TellReplayMode(kReqReplayStop);
          ResetReplaySpeed();
          return 0;
        case kCmdFaster:
          TellReplayMode(kReqReplayFaster);
          HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
          return 0;
        case kCmdSlower:
          TellReplayMode(kReqReplaySlower);
          HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
          return 0;
        default: break;
      }
      break;
    case kWndMsgReplayControl: SwapPlayAndPause(); return 0;
    case kWndMsgRefresh: RefreshTexts(); return 0;
    case kReplayMsgIgnored: return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
