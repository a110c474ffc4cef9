#pragma once
// The macro detector (window 285): a player the server suspects of automated play is shown a
// captcha picture, a countdown and the tries left, and types the picture's characters. The picture
// arrives packed in pieces (0x0A58, 0x0A59; 0x0A5A tells the server it is whole), 0x0A5B starts or
// restarts the countdown, the answer goes out as 0x0A5C. The window stays hidden until the start
// and cannot be dragged.
#include <cstdint>
#include <span>
#include <string>

#include "ui/macrodetectorwindow.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/shop/captchapicture.h"

class UICaptchaImage;
class UIEditCtrl;

class UIMacroDetectorWnd : public UIFrameWnd, public IMacroDetectorWindow {
 public:
  static constexpr int kWindowId = kWindowIdMacroDetector;
  static constexpr int32_t kAnswerButtonId = 328;
  static constexpr uint32_t kNoticeMs = 3000;
  static constexpr int kBarWidth = 220;
  static constexpr int kMsgWrongInput = 2875;
  static constexpr int kMsgTriesLeft = 2886;
  static constexpr int kMsgFirstLine = 2883;  // then 2884 and 2885

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnProcess() override;
  // Not draggable.
  void OnLButtonDown(int, int) override {}
  void OnLButtonUp(int, int) override {}
  void OnMouseMove(int, int) override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The picture's transfer; the last piece decodes it and tells the server (0x0A5A).
  CaptchaPicture& Picture() { return m_picture; }
  void AppendImageData(std::span<const uint8_t> data);
  // A first start sets the bar's scale; a later one (after a wrong answer) shows the tries left.
  void Start(uint8_t triesLeft, uint32_t limitMs);
  // Sends the typed answer unless it is empty or the one sent last.
  void SendAnswer();

  // The countdown's clock "%2d : %2d" (minutes, seconds) and its bar's width, from the time left.
  static std::string ClockText(uint32_t remainingMs);
  static int BarWidthFor(uint32_t remainingMs, uint32_t firstLimitMs);
  // The time left of the countdown (0 once over or before a start).
  uint32_t RemainingMs() const;

  const std::string& Notice() const { return m_notice; }
  uint8_t TriesLeft() const { return m_triesLeft; }
  bool HasPicture() const { return m_hasPicture; }
  UIEditCtrl* Answer() const { return m_answer; }
  // The manager keeps the answer field while the detector is shown.
  UIWindow* GetAnswerControl() override;

 private:
  CaptchaPicture m_picture;
  UICaptchaImage* m_image = nullptr;
  UIEditCtrl* m_answer = nullptr;
  bool m_hasPicture = false;
  uint8_t m_triesLeft = 0;
  uint32_t m_firstLimit = 0;
  uint32_t m_limit = 0;
  uint32_t m_startedAt = 0;
  uint32_t m_noticeSince = 0;  // the last start's time; 0 before the first
  std::string m_lastAnswer;
  std::string m_notice;
};
