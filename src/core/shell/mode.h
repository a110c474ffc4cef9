#pragma once
// The base of the login and game modes, and the services every mode offers to the windows: the
// animated mouse cursor, a one-line balloon notice, fades to and from black, the quit and
// screenshot requests.
#include <cstdint>
#include <string>

#include "core/shell/messagenumbers.h"
#include "resources/keptresource.h"

class UITransBalloonText;

class CMode {
 public:
  CMode();
  virtual ~CMode();

  virtual int RunLoop() { return 0; }
  virtual void Initialize(const char* sceneName) { (void)sceneName; }
  virtual void Shutdown() {}
  virtual void UpdateFrame() {}
  // Draws one frame outside the mode's loop; with poll set the connection is polled first.
  virtual void RenderFrame(bool poll) { (void)poll; }
  // Takes the quit and screenshot requests (core/shell/messagenumbers.h). The result is wide enough
  // for the messages that answer with a record's address.
  virtual intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);
  virtual void ChangeState(int state) { (void)state; }

  void SetCursor(int kind);
  void DrawCursor();
  int ShowBalloonNotice(const char* text, int x, int y, uint32_t rgb, uint8_t style);
  void HideBalloonNotice();
  void ExpireBalloonNotice();
  void FadeOut(bool withLogo);
  void DrawFadeIn();
  void TakeScreenShot();
  void EmptyFrameHook() {}

  // The motion of the cursor animation: ticks are 24 ms units since the animation (re)started,
  // motionCount the motions of the kind's action, leftState the left button state.
  // restart is set when the animation must start over (kinds 2 and 9 with the button up).
  static int CursorFrame(int kind, uint32_t ticks, int motionCount, uint32_t leftState, bool& restart);
  // Motions advance every period × 24 ms.
  static int CursorPeriod(int kind);
  // A balloon notice goes at the first frame this long after it was shown.
  static constexpr uint32_t kBalloonLifeMs = 100;

  int32_t m_state = 0;
  int32_t m_subState = 0;
  int32_t m_pendingState = -1;
  uint8_t m_fadeIn = 0;
  uint8_t m_isRunning = 1;
  int32_t m_modeFlag = 1;
  UITransBalloonText* m_balloon = nullptr;
  uint32_t m_balloonTime = 0;
  uint32_t m_cursorStartTime = 0;
  int32_t m_reserved = 0;
  uint8_t m_screenshotRequested = 0;
  float m_cursorOffsetX = 0.0f;
  float m_cursorOffsetY = 0.0f;
  std::string m_text;
  int32_t m_cursorKind = 0;
  int32_t m_cursorFrame = 0;

 private:
  // Tells the frame loop when the drawn cursor next changes its motion.
  void NoteNextCursorStep(uint32_t now, int motions) const;
  // The cursor's pictures, drawn every frame.
  KeptResource m_cursorAct{"cursors.act"};
  KeptResource m_cursorSpr{"cursors.spr"};
};
