#include "modes/game/noticeballoons.h"

#include "context/screenstate.h"
#include "modes/game/gamemode.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindows.h"

namespace {

constexpr int kAchievementBalloonHeight = 50;

UITransBalloonText* NoticeBalloonIn(UIWindow*& slot) {
  if (auto* kept = dynamic_cast<UITransBalloonText*>(slot)) return kept;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return nullptr;
  auto* balloon = new UITransBalloonText();
  balloon->Create(8, 8);
  windows->AddTopLevelWindow(balloon);
  slot = balloon;
  return balloon;
}

}  // namespace

UITransBalloonText* AchievementBalloon(CGameMode& mode) {
  if (auto* kept = dynamic_cast<UITransBalloonText*>(mode.m_achievementBalloon)) return kept;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return nullptr;
  auto* balloon = new UIAchBalloonText();
  balloon->Create(ScreenState.g_screenWidth, kAchievementBalloonHeight);
  windows->AddTopLevelWindow(balloon);
  mode.m_achievementBalloon = balloon;
  return balloon;
}

UITransBalloonText* GeneralNoticeBalloon(CGameMode& mode) { return NoticeBalloonIn(mode.m_timedBalloon); }
UITransBalloonText* BroadcastBalloon(CGameMode& mode) { return NoticeBalloonIn(mode.m_broadcastBalloon); }
UITransBalloonText* AnnouncementBalloon(CGameMode& mode) { return NoticeBalloonIn(mode.m_achievementBalloon); }
void DateGeneralNoticeBalloon(CGameMode& mode, uint32_t now) { mode.m_timedBalloonTime = now; }
void DateBroadcastBalloon(CGameMode& mode, uint32_t now) { mode.m_broadcastBalloonTime = now; }
void DateAnnouncementBalloon(CGameMode& mode, uint32_t now) { mode.m_achievementBalloonTime = now; }

void CentreNoticeBalloon(UITransBalloonText& balloon, int y) {
  balloon.Move((ScreenState.g_screenWidth - 640) / 2 + 320 - balloon.GetWidth() / 2, y);
}
