#pragma once
// The entry request (window 210): the match the player waited for is ready; accept or decline
// within twenty seconds, after which the window declines by itself, once.
#include <cstdint>
#include <string>

#include "ui/windowids.h"
#include "windows/social/entryqueueviewer.h"

class UIStaticText;

class UIEntryQueueRequestWnd : public UIEntryQueueFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEntryQueueRequest;
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 250;
  static constexpr int32_t kCmdAccept = 0;
  static constexpr int32_t kCmdDecline = 1;
  static constexpr uint32_t kTickMs = 1000;
  static constexpr int32_t kAnswerSeconds = 20;
  static constexpr int kMsgCaption = 2133;

  UIEntryQueueRequestWnd() : UIEntryQueueFrameWnd(kMsgCaption) {}
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The viewer with the question and the warning, the buttons and the countdown.
  void Build();
  // The seconds left to answer, 20 before the first frame, never below 0.
  int32_t RemainingSeconds() const;
  std::string GetCountdownText() const;
  // Made: centred at its size.
  static void Place(UIWindows& mgr, int id, UIWindow& window, WindowLayout& layout);

 private:
  // The answer goes out once; later presses and the countdown's end do nothing.
  void Answer(uint8_t answer);

  UIStaticText* m_countdown = nullptr;
  uint32_t m_elapsedMs = 0;
  uint32_t m_lastTick = 0;
  bool m_answered = false;
};
