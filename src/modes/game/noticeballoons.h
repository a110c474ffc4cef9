#pragma once
// The two notice balloons near the top of the screen: A, the general notices' (the play-time
// notice, broadcasts and coloured notices, the centred notices), and B, the whispers' and
// broadcasts'. Each is made on first use, dated on every fill, and the frame removes it 20,000 ms
// after its date. The announcement balloon (refines, achievements) is made and dated the same way
// and lives 10,000 ms.
#include <cstdint>
#include <string>

class CGameMode;
class UITransBalloonText;

// The balloon, made when missing; null without a window manager.
UITransBalloonText* GeneralNoticeBalloon(CGameMode& mode);
UITransBalloonText* BroadcastBalloon(CGameMode& mode);
UITransBalloonText* AnnouncementBalloon(CGameMode& mode);
// The announcement balloon as an achievement shows in it: made as an achievement balloon of the
// screen's width and height 50 when missing.
UITransBalloonText* AchievementBalloon(CGameMode& mode);
// Dates the balloon's fill at the time.
void DateGeneralNoticeBalloon(CGameMode& mode, uint32_t now);
void DateBroadcastBalloon(CGameMode& mode, uint32_t now);
void DateAnnouncementBalloon(CGameMode& mode, uint32_t now);
// Centres the balloon across the 640-wide middle of the screen with its top at y.
void CentreNoticeBalloon(UITransBalloonText& balloon, int y);
