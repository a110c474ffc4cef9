#include "core/shell/mode.h"

#include <algorithm>
#include <ctime>

#include "core/config/clientinfo.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/framewake.h"
#include "core/shell/moderunner.h"
#include "core/shell/mouse.h"
#include "core/shell/screenshot.h"
#include "core/shell/shelldisplay.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

namespace {

// One fade time for the whole process: a fade-out and the next fade-in share it.
uint32_t g_fadeStart = 0;

void ScreenSize(int& width, int& height) {
  if (!ShellDisplay().RendererSize(width, height)) Hooks().screenSize(width, height);
}

}  // namespace

CMode::CMode() {
  m_balloonTime = timeGetTime();
  m_cursorStartTime = m_balloonTime;
}

CMode::~CMode() = default;

intptr_t CMode::HandleMessage(int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  switch (message) {
    case kModeMsgQuit:
      Hooks().saveLinkedUserData(CModeRunner::CurrentType() == kModeGame && CModeRunner::CurrentMode());
      CModeRunner::Quit();
      break;
    case kModeMsgScreenshot:
      m_screenshotRequested = 1;
      if (a1) m_text = reinterpret_cast<const char*>(a1);
      break;
    default:
      break;
  }
  return 0;
}

int CMode::CursorPeriod(int kind) {
  switch (kind) {
    case 5: return 20;
    case 7: return 10;
    case 9: return 1;
    case 10: return 6;
    case 11: return 3;
    case 13: return 2;
    default: return 4;
  }
}

int CMode::CursorFrame(int kind, uint32_t ticks, int motionCount, uint32_t leftState, bool& restart) {
  restart = false;
  uint32_t n = static_cast<uint32_t>(std::max(motionCount, 1));
  uint32_t step = ticks / static_cast<uint32_t>(CursorPeriod(kind));
  bool playOnce = kind == 1;
  if (kind == 2 || kind == 9) {
    if (leftState == 0) {
      restart = true;
      return 0;
    }
    playOnce = true;
  }
  if (playOnce && step >= n) return static_cast<int>(n - 1);
  return static_cast<int>(step % n);
}

void CMode::SetCursor(int kind) {
  if (kind == m_cursorKind) return;
  m_cursorKind = kind;
  m_cursorFrame = 0;
  m_cursorStartTime = timeGetTime();
  Hooks().managerMessage(kMgrMsgCursorKind, kind, 0, 0, 0);
}

void CMode::DrawCursor() {
  uint32_t now = timeGetTime();
  auto* act = dynamic_cast<CActRes*>(m_cursorAct.Get(now));
  auto* spr = dynamic_cast<CSprRes*>(m_cursorSpr.Get(now));
  uint32_t ticks = (now - m_cursorStartTime) / 24;
  int motions = act ? act->GetMotionCount(m_cursorKind) : 1;
  bool restart = false;
  m_cursorFrame = CursorFrame(m_cursorKind, ticks, motions, ShellState.Mouse.GetLButton(), restart);
  if (restart) m_cursorStartTime = now;
  NoteNextCursorStep(now, motions);
  Hooks().managerMessage(kMgrMsgCursorFrame, m_cursorFrame, 0, 0, 0);
  const CMouse& mouse = ShellState.Mouse;
  ShellDisplay().DrawActFrame(static_cast<int>(static_cast<float>(mouse.GetXPos()) + m_cursorOffsetX),
                              static_cast<int>(static_cast<float>(mouse.GetYPos()) + m_cursorOffsetY), act, spr,
                              m_cursorKind, m_cursorFrame, 1.0f, 0.0f, 0xFAFFFFFF, 0x201);
}

void CMode::NoteNextCursorStep(uint32_t now, int motions) const {
  // The frame that CursorFrame gives changes when the 24 ms tick count reaches the next multiple of
  // the kind's period; a cursor of one motion, or one that stays on its last, never does.
  bool restart = false;
  const uint32_t period = static_cast<uint32_t>(CursorPeriod(m_cursorKind));
  const uint32_t ticks = (now - m_cursorStartTime) / 24;
  const uint32_t nextTicks = (ticks / period + 1) * period;
  if (CursorFrame(m_cursorKind, nextTicks, motions, ShellState.Mouse.GetLButton(), restart) == m_cursorFrame) return;
  WakeFrameAt(m_cursorStartTime + nextTicks * 24);
}

int CMode::ShowBalloonNotice(const char* text, int x, int y, uint32_t rgb, uint8_t style) {
  if (!text || !*text) return 0;
  m_balloonTime = timeGetTime();
  Hooks().showBalloonNotice(*this, text, x, y, rgb, style);
  return 1;
}

void CMode::HideBalloonNotice() {
  if (!m_balloon) return;
  Hooks().deleteBalloonNotice(*this);
  m_balloon = nullptr;
  m_balloonTime = timeGetTime();
}

void CMode::ExpireBalloonNotice() {
  if (!m_balloon || timeGetTime() - m_balloonTime < kBalloonLifeMs) return;
  Hooks().deleteBalloonNotice(*this);
  m_balloon = nullptr;
}

void CMode::FadeOut(bool withLogo) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->FadeOutMusic();
  g_fadeStart = timeGetTime();
  IShellDisplay& display = ShellDisplay();
  display.SaveFrame();
  int width = 0, height = 0;
  if (!display.RendererSize(width, height)) return;
  for (uint32_t elapsed; (elapsed = timeGetTime() - g_fadeStart) < 255;) {
    display.DrawFilledRect(0, 0, width, height, elapsed << 24);
    if (withLogo) {
      auto* logo = dynamic_cast<CBitmapRes*>(InstanceCResourceCache()->GetRes("kes_logo.bmp"));
      Hooks().drawBitmapAt(width - 192, height - 122, logo);
    }
    display.PresentScene();
    display.RestoreFrame();
    // A device that does not wait for the vertical blank would spin here; the fade only needs time to pass.
    Sleep(1);
  }
}

void CMode::DrawFadeIn() {
  if (m_fadeIn) {
    g_fadeStart = timeGetTime();
    if (CSoundMgr* sound = InstanceCSoundMgr()) sound->FadeInMusic();
    m_fadeIn = 0;
  }
  uint32_t elapsed = timeGetTime() - g_fadeStart;
  // A fade that starts later darkens the frame of its start.
  if (static_cast<int32_t>(elapsed) < 0) WakeFrameAt(g_fadeStart);
  if (elapsed >= 255) return;
  KeepFrameAwake();  // the fade darkens at every frame
  int width = 0, height = 0;
  ScreenSize(width, height);
  ShellDisplay().DrawFilledRect(0, 0, width, height, (255 - elapsed) << 24);
}

void CMode::TakeScreenShot() {
  if (!m_screenshotRequested) return;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string stamp = MakeScreenshotStamp(local, ClientInfo.ServiceType, Hooks().accountId());
  int width = 0, height = 0;
  ScreenSize(width, height);
  // An outline in black, then the text in white.
  static const POINT kOutline[4] = {{5, -16}, {3, -16}, {4, -15}, {4, -17}};
  IShellDisplay& display = ShellDisplay();
  for (const POINT& p : kOutline) display.DrawText(p.x, height + p.y, stamp.c_str(), 0);
  display.DrawText(4, height - 16, stamp.c_str(), 0xFFFFFF);
  m_screenshotRequested = 0;
  const std::string folder = ShellState.CurrentDirectory + "/ScreenShot";
  if (!plat::IsDirectory(folder) && !plat::CreateDirectory(folder)) return;
  const std::string path = NextScreenshotPath(folder, m_text, Hooks().playerName());
  if (display.RendererSize(width, height)) {
    auto* logo = dynamic_cast<CBitmapRes*>(InstanceCResourceCache()->GetRes("scr_logo.bmp"));
    display.SaveScreenshotJpeg(path.c_str(), logo);
  }
  const std::string line = plat::Utf8ToCp949(path) + " is Saved.";
  Hooks().managerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), 0x00FF00, 0, 0);
  m_text.clear();
}
