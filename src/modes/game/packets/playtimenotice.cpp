// The hourly play-time notice: once per whole hour since the account's login, a balloon near the
// top of the screen says how many hours have passed. The hour last shown outlives the map's mode,
// so a map change does not show the same hour again.
#include <cstdio>

#include "context/loginvalues.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/packets/dispatcher.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindows.h"

namespace {

constexpr uint32_t kHourMs = 3600000;
constexpr int kPlayTimeLineBytes = 72;
constexpr int kPlayTimeNoticeY = 51;
constexpr uint32_t kPlayTimeTextColour = 0x62B0FF;
constexpr const char* kHoursPassedFormat =
    "%u \xBD\xC3\xB0\xA3\xC0\xCC \xB0\xE6\xB0\xFA\xC7\xDF\xBD\xC0\xB4\xCF\xB4\xD9.";  // "%u 시간이 경과했습니다."
constexpr const char* kPlayTimeWarning =
    "\xB0\xFA\xB5\xB5\xC7\xD1 \xB0\xD4\xC0\xD3\xC0\xCC\xBF\xEB\xC0\xBA \xC1\xA4\xBB\xF3\xC0\xFB\xC0\xCE "
    "\xC0\xCF\xBB\xF3\xBB\xFD\xC8\xB0\xBF\xA1 \xC1\xF6\xC0\xE5\xC0\xBB \xC1\xD9 \xBC\xF6 "
    "\xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9.";  // "과도한 게임이용은 정상적인 일상생활에 지장을 줄 수 있습니다."

}  // namespace

void ShowPlayTimeNotice(CGameMode& mode, uint32_t now) {
  const LoginContextValues* context = ContextLogin();
  if (!context) return;
  // Unsigned, so the clock's wrap after 49 days still counts the hours since the login.
  const uint32_t hours = (now - context->loginTime) / kHourMs;
  if (hours == 0 || hours == GamePacketPass.lastNotifiedHour) return;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  UITransBalloonText* balloon = GeneralNoticeBalloon(mode);
  if (!balloon) return;
  DateGeneralNoticeBalloon(mode, now);
  char text[64];
  std::snprintf(text, sizeof(text), kHoursPassedFormat, hours);
  balloon->SetText(text, kPlayTimeLineBytes);
  balloon->AddLine(kPlayTimeWarning);
  CentreNoticeBalloon(*balloon, kPlayTimeNoticeY);
  balloon->m_textColor = kPlayTimeTextColour;
  balloon->m_shadowColor = 0;
  GamePacketPass.lastNotifiedHour = hours;
}
