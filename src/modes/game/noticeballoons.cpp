#include "modes/game/noticeballoons.h"

#include "context/screenstate.h"
#include "modes/game/gamemode.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindowmgr.h"

namespace {

UITransBalloonText* NoticeBalloonIn(UIWindow*& slot) {
  if (auto* kept = dynamic_cast<UITransBalloonText*>(slot)) return kept;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return nullptr;
  auto* balloon = new UITransBalloonText();
  balloon->Create(8, 8);
  windows->AddTopLevelWindow(balloon);
  slot = balloon;
  return balloon;
}

}  // namespace

UITransBalloonText* GeneralNoticeBalloon(CGameMode& mode) { return NoticeBalloonIn(mode.m_timedBalloon); }
UITransBalloonText* BroadcastBalloon(CGameMode& mode) { return NoticeBalloonIn(mode.m_broadcastBalloon); }
UITransBalloonText* AnnouncementBalloon(CGameMode& mode) { return NoticeBalloonIn(mode.m_achievementBalloon); }
void DateGeneralNoticeBalloon(CGameMode& mode, uint32_t now) { mode.m_timedBalloonTime = now; }
void DateBroadcastBalloon(CGameMode& mode, uint32_t now) { mode.m_broadcastBalloonTime = now; }
void DateAnnouncementBalloon(CGameMode& mode, uint32_t now) { mode.m_achievementBalloonTime = now; }

void CentreNoticeBalloon(UITransBalloonText& balloon, int y) {
  balloon.Move((ScreenState.g_screenWidth - 640) / 2 + 320 - balloon.GetWidth() / 2, y);
}
