#include "windows/shop/macrodetectorwnd.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "ui/language.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/captchawindows.h"

REGISTER_WINDOW(UIMacroDetectorWnd::kWindowId, UIMacroDetectorWnd);

namespace {

// While the detector is shown the manager keeps the control that takes the answer.
void KeepAnswerControl(UIWindows& mgr, int, UIWindow& w) {
  if (auto* detector = dynamic_cast<IMacroDetectorWindow*>(&w))
    mgr.m_macroDetectorControl = detector->GetAnswerControl();
}

bool CloseDetector(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.m_macroDetectorControl = nullptr;
  return result;
}

}  // namespace

WINDOW_SHOW_STEP(UIMacroDetectorWnd::kWindowId, KeepAnswerControl);
WINDOW_CLOSE_STEP(UIMacroDetectorWnd::kWindowId, CloseDetector);

namespace {

constexpr uint32_t kDetectorAlpha = 187;
constexpr uint32_t kDetectorGrey = 0xC6C6C6;
constexpr uint32_t kDetectorBlue = 0x2323FF;
constexpr uint32_t kDetectorRed = 0xFF2323;
constexpr uint32_t kDetectorBar = 0x0000FF;

const char* DetectorText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

}  // namespace

void UIMacroDetectorWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  m_curAlpha = m_targetAlpha = kDetectorAlpha;
  m_image = new UICaptchaImage();
  m_image->Create(CaptchaPicture::kWidth, CaptchaPicture::kHeight);
  m_image->Move(60, 159);
  AddChild(m_image);
  m_answer = captchawnds::AddAnswerEdit(*this, 45, 262, 125);
  AddNamedButton("btn_get", kAnswerButtonId, 253, 261);
  if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(m_answer);
}

UIWindow* UIMacroDetectorWnd::GetAnswerControl() { return m_answer; }

void UIMacroDetectorWnd::AppendImageData(std::span<const uint8_t> data) {
  if (!m_picture.AppendImageData(data) || !m_picture.IsComplete()) return;
  m_hasPicture = m_image && m_picture.Decode(m_image->m_bitmap);
  if (!m_hasPicture) {
    plat::LogInfo("captcha: the detector's picture does not unpack to a picture");
    captchawnds::TellImageSizeError();
  }
  Invalidate();
  dialogparts::SendPacket(captchawnds::IdOnly(kPacket0A5A));
}

void UIMacroDetectorWnd::Start(uint8_t triesLeft, uint32_t limitMs) {
  if (m_noticeSince != 0) m_notice = FormatMessageText(DetectorText(kMsgWrongInput), {static_cast<int32_t>(triesLeft)});
  m_triesLeft = triesLeft;
  m_noticeSince = m_startedAt = timeGetTime();
  // A zero start time would read as "never started": the next millisecond serves.
  if (m_noticeSince == 0) m_noticeSince = m_startedAt = 1;
  if (m_firstLimit == 0) m_firstLimit = limitMs;
  m_limit = limitMs;
  Invalidate();
}

void UIMacroDetectorWnd::SendAnswer() {
  const std::string answer = m_answer ? m_answer->GetText() : "";
  if (answer.empty() || answer == m_lastAnswer) return;
  dialogparts::SendPacket(captchawnds::AnswerPacket(kPacket0A5C, answer));
  m_lastAnswer = answer;
  if (CLanguage* language = CurrentLanguage()) language->ClearInput();
}

uint32_t UIMacroDetectorWnd::RemainingMs() const {
  if (m_noticeSince == 0) return 0;
  const uint32_t passed = timeGetTime() - m_startedAt;
  return passed < m_limit ? m_limit - passed : 0;
}

std::string UIMacroDetectorWnd::ClockText(uint32_t remainingMs) {
  char text[32];
  std::snprintf(text, sizeof text, "%2u : %2u", remainingMs / 60000, (remainingMs / 1000) % 60);
  return text;
}

int UIMacroDetectorWnd::BarWidthFor(uint32_t remainingMs, uint32_t firstLimitMs) {
  if (firstLimitMs == 0) return 0;
  const double share = static_cast<double>(remainingMs) / static_cast<double>(firstLimitMs);
  // A later limit longer than the first would draw past the bar's background.
  return share >= 1.0 ? kBarWidth : static_cast<int>(share * kBarWidth);
}

void UIMacroDetectorWnd::OnProcess() {
  if (m_noticeSince != 0 && timeGetTime() - m_noticeSince > kNoticeMs) m_notice.clear();
  Invalidate();
}

void UIMacroDetectorWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  DrawButtonBar(0, 0, 1);
  FillRect(0, 16, m_w, m_h - 36, 0xFFFFFFFF);
  DrawRectFrame(0, 16, m_w, m_h - 36, kDetectorGrey);
  for (int line = 0; line < 3; ++line) {
    const char* text = DetectorText(kMsgFirstLine + line);
    TextOut(25, 28 + 17 * line, text, static_cast<int>(std::strlen(text)), 0, 12, 0, 1);
  }
  TextOut(25, 82, m_notice.c_str(), static_cast<int>(m_notice.size()), 0, 12, kDetectorBlue, 1);
  FillRect(59, 158, 222, 92, kDetectorGrey);
  FillRect(60, 97, kBarWidth, 30, kDetectorGrey);
  const uint32_t remaining = RemainingMs();
  if (remaining == 0) return;
  FillRect(60, 97, BarWidthFor(remaining, m_firstLimit), 30, kDetectorBar);
  const std::string clock = ClockText(remaining);
  TextOutRight(280, 138, clock.c_str(), static_cast<int>(clock.size()), 0, 13, kDetectorRed, 1);
  const std::string tries = FormatMessageText(DetectorText(kMsgTriesLeft), {static_cast<int32_t>(m_triesLeft)});
  TextOut(60, 138, tries.c_str(), static_cast<int>(tries.size()), 0, 13, kDetectorBlue, 1);
}

int64_t UIMacroDetectorWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message == kWndMsgEnter || (message == kWndMsgCommand && a1 == kAnswerButtonId)) {
    SendAnswer();
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
