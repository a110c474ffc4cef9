// Notices the packet handlers put on the screen: centred lines that the frame takes away again,
// the guild emblems that reload when their picture arrives, and the flash of the player's own mark.
#include <cstdint>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/playerstate.h"
#include "context/screenstate.h"
#include "core/shell/messagenumbers.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/screenservices.h"
#include "platform/clock.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

// The frame removes the notices 20,000 ms after their time; they are dated back so that they go
// 5,000 ms after they show.
constexpr uint32_t kNoticeBackdateMs = 15000;
constexpr uint32_t kNoticeTextColor = 0xFFFF;
constexpr int kNoticeBelowMiddle = 100;
// The window manager's state with every window hidden.
constexpr int32_t kInterfaceAllHidden = 2;
// The mark effect's flash.

void RefreshEmblem(UIWindow* emblem, int32_t guildId) {
  if (emblem) emblem->HandleMessage(nullptr, kWndMsgRefresh, guildId, 0, 0, 0);
}

}  // namespace

void ShowCentredNotices(CGameMode& mode, const std::vector<std::string>& lines) {
  if (!InstanceUIWindows()) return;
  UITransBalloonText* balloon = GeneralNoticeBalloon(mode);
  if (!balloon) return;
  balloon->SetLines(lines.empty() ? std::string() : lines.front(), 0);
  for (size_t i = 1; i < lines.size(); ++i) balloon->AddColoredLine(lines[i], 0);
  const int W = ScreenState.g_screenWidth, H = ScreenState.g_screenHeight;
  balloon->Move((W - 640) / 2 - balloon->GetWidth() / 2 + 320, (H - 480) / 2 + kNoticeBelowMiddle);
  balloon->m_textColor = kNoticeTextColor;
  balloon->m_shadowColor = 0;
  DateGeneralNoticeBalloon(mode, timeGetTime() - kNoticeBackdateMs);
}

// The emblem windows are the ones over the map's characters: each belongs to its actor, which
// hands it back when it goes, so no list of them can outlive a window.
void NotifyEmblemWindows(CGameMode& mode, int32_t guildId) {
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  if (world->m_player) RefreshEmblem(world->m_player->m_emblemWnd, guildId);
  for (CGameActor* actor : world->m_actorList) {
    if (actor != world->m_player) RefreshEmblem(actor->m_emblemWnd, guildId);
  }
}

void NotifyPlayerEffect(CGameMode& mode, uint32_t accountId) {
  const UIWindows* windows = InstanceUIWindows();
  if (!windows || windows->m_interfaceState == kInterfaceAllHidden) return;
  RefreshPlayerStatusEffect(mode, accountId);
}

void RefreshPlayerStatusEffect(CGameMode& mode, uint32_t accountId) {
  const PlayerState* context = ContextPlayer();
  if (!context || accountId != context->m_accountId) return;
  CWorld* world = GameModeWorld(mode);
  CKesEffect* mark = world && world->m_player ? world->m_player->GetMarkEffect() : nullptr;
  if (mark) mark->HandleMessage(nullptr, kObjectMsgDisplayValues, 1, 0, 0, 0);
}
