// Links in texts that open a window of the game: the text viewers hand their quest links here.
#include "core/shell/messagenumbers.h"
#include "modes/game/gamemode.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

void CGameMode::OpenLinkWindow(int32_t kind, int32_t value) {
  if (kind != kLinkQuest) return;
  if (UIWindow* quests = InstanceUIWindows()->CreateWindowById(kWindowIdRenewQuest)) {
    quests->HandleMessage(nullptr, kWndMsgRefreshData, 0, value, 0, 0);
  }
}
