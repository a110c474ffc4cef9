#include "windows/content/videownd.h"

#include <algorithm>
#include <string>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIVideoWnd::kWindowId, UIVideoWnd);

namespace {

constexpr uint32_t kVideoBlack = 0xFF000000;
constexpr uint32_t kVideoWhite = 0xFFFFFFFF;
constexpr int kVideoEsc = 27;
constexpr int kVideoEnter = 13;
constexpr int kVideoBoxKindOkCancel = 2;
constexpr int kVideoBoxWidth = 280;
constexpr int kVideoBoxHeight = 120;
constexpr int kVolumeStep = 256;
constexpr int kSkipFontHeight = 30;
constexpr int kSkipBold = 700;
constexpr int kSkipTextNudge = 5;
constexpr uint32_t kSkipHoverColour = 0x4EC7FF;
constexpr uint32_t kSkipColour = 0xFFFFFF;
constexpr char kSkipText[] = "SKIP>";

}  // namespace

void UISkipButton::OnDraw() {
  ClearDC(kVideoBlack);
  const int w = GetTextWidth(kSkipText, 0, 0, kSkipFontHeight, kSkipBold);
  const int x = static_cast<int>((m_w - w) * 0.5) + kSkipTextNudge;
  const int y = static_cast<int>((m_h - kSkipFontHeight) * 0.5);
  TextOut(x, y, kSkipText, 0, 0, kSkipFontHeight, GetState() == kStateHover ? kSkipHoverColour : kSkipColour,
          kSkipBold);
}

UIVideoWnd::UIVideoWnd() : UIWindow(kTextureMode) {}

UIVideoWnd::~UIVideoWnd() {
  m_player.Close();
  if (m_savedMusicVolume >= 0) {
    if (CSoundMgr* sound = CSoundMgr::GetInstance()) sound->SetStreamVolume(m_savedMusicVolume);
  }
}

void UIVideoWnd::OnCreate(int width, int height) {
  m_skip = new UISkipButton();
  m_skip->Create(UISkipButton::kWidth, UISkipButton::kHeight);
  m_skip->Move(width - UISkipButton::kWidth - kSkipRight, height - UISkipButton::kHeight - kSkipBottom);
  m_skip->SetId(UISkipButton::kId);
  AddChild(m_skip);
}

UIVideoWnd::Letterbox UIVideoWnd::Fit(int windowWidth, int windowHeight, int videoWidth, int videoHeight) {
  if (videoWidth <= 0 || videoHeight <= 0) return {0, windowHeight};
  const double shaped = static_cast<double>(videoHeight) / videoWidth * windowWidth;
  const int height = static_cast<int>(std::min(static_cast<double>(windowHeight), shaped));
  return {static_cast<int>((windowHeight - height) * 0.5), height};
}

// Once per window: the file is read from the packs or the data folder, as every data file is.
void UIVideoWnd::Open(const char* name) {
  if (m_opened || !name) return;
  if (!m_player.Open(name, CBinkPlayer::kPlayOnce, true)) return;
  m_opened = true;
  m_texture.reset(CreateTexture(m_player.GetWidth(), m_player.GetHeight(), kTextureA8R8G8B8, nullptr));
  Invalidate();
}

void UIVideoWnd::OnProcess() {
  if (m_player.Advance() && m_player.CopyToTexture(m_texture.get())) Invalidate();
  if (m_player.GetState() == CBinkPlayer::kEnded) Close();
}

void UIVideoWnd::OnDraw() {
  ResetTextureDraws(m_w, m_h, kVideoBlack);
  if (m_player.GetState() != CBinkPlayer::kPlaying || !m_texture) return;
  const Letterbox box = Fit(m_w, m_h, m_player.GetWidth(), m_player.GetHeight());
  QueueStretchedTexture(0, box.y, m_texture.get(), kVideoWhite, m_w, box.height);
}

void UIVideoWnd::AskToStop() {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  plat::LogTrace("game: video asks to stop");
  OnStopAnswer(windows->MessageBox(GetMsgString(kMsgStopQuestion), kVideoBoxKindOkCancel, 0, 0, 0,
                                   UIMessageBox::kKoreanCaption, kVideoBoxWidth, kVideoBoxHeight, 0));
}

// Every key comes here while the window is open: while its question is asked, Enter and Esc
// answer the question (the box would never see them otherwise).
void UIVideoWnd::OnKey(intptr_t key) {
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* box = windows ? windows->GetModalWindow() : nullptr) {
    if (key == kVideoEnter) box->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
    if (key == kVideoEsc) box->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0);
    return;
  }
  if (key == kVideoEsc) AskToStop();
}

void UIVideoWnd::OnStopAnswer(int answer) {
  if (answer == kBtnYes) Close();
}

void UIVideoWnd::Close() { wndparts::CloseWindowOf(kWindowId); }

int64_t UIVideoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kMsgOpen: Open(reinterpret_cast<const char*>(a1)); break;
    case kMsgPause: m_player.SetPaused(!m_player.IsPaused()); break;
    case kMsgVolume:
      m_player.SetVolume(static_cast<int>(a1) * kVolumeStep);
      if (a2 == 0 && m_savedMusicVolume < 0) {
        if (CSoundMgr* sound = CSoundMgr::GetInstance()) {
          m_savedMusicVolume = sound->GetStreamVolume();
          sound->SetStreamVolume(0);
        }
      }
      break;
    case kWndMsgEnter: OnKey(a1); break;
    case kWndMsgVideo: AskToStop(); break;
    case kWndMsgCommand:
      if (a1 == UISkipButton::kId) Close();
      break;
    default: break;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
