#pragma once
// The collection slot machine (196): the game mode opens it when the player uses a collection item
// on someone and hands it the value of the use (message 80, a1 0); a click anywhere spins it and
// asks the server (request 280 with that value), and the answer (message 80, a1 1, a2 the stop
// motion) runs the reels slower until they show the stop motion; two seconds later it closes. It
// also closes when no answer comes in 30 s, so a lost answer cannot keep it on the screen.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CUICollectionSystemWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdCollection;
  static constexpr int32_t kIdleIntervalMs = 15;
  static constexpr int32_t kAnsweredIntervalMs = 200;
  static constexpr uint32_t kCloseAfterStopMs = 2000;
  static constexpr uint32_t kAnswerTimeoutMs = 30000;
  static constexpr const char* kActName = "collection_slotmachine.act";
  static constexpr const char* kSprName = "collection_slotmachine.spr";

  void OnCreate(int, int) override {}
  void OnDraw() override;
  void OnProcess() override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // One drawn frame on an action of that many motions at the time: the next motion once the
  // interval passed, round the action, until the stop motion showed. A stop motion past the last
  // motion is held to the last, so the machine always stops.
  void Step(int32_t motionCount, uint32_t now);
  // The per-frame check: the time the stop motion first shows is kept, and the window closes 2 s
  // after it, or 30 s after an unanswered click.
  void Process(uint32_t now);

  int32_t Action() const { return m_action; }
  int32_t Frame() const { return m_frame; }
  int32_t StopFrame() const { return m_stopFrame; }
  int32_t FrameInterval() const { return m_frameInterval; }
  int32_t RequestValue() const { return m_requestValue; }

 private:
  void Close(const char* why);

  int32_t m_frameInterval = kIdleIntervalMs;
  int32_t m_requestValue = -1;
  int32_t m_action = 0;
  int32_t m_frame = 0;
  int32_t m_stopFrame = -1;
  uint8_t m_stopping = 0;
  uint32_t m_lastTick = 0;
  uint32_t m_clickTime = 0;
  bool m_answered = false;
};
