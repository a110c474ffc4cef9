// Windows the mode puts over actors (the guild emblem) and the refresh of the markers attached to
// them.
#include "actors/player.h"
#include "context/optionbits.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/gamemode.h"
#include "ui/controls/signs.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

bool IsHiddenByOption(uint32_t option) { return IsOptionBit1(option) || IsOptionBit2(option) || IsOptionBit6(option); }

}  // namespace

void CGameMode::AttachEmblemWnd(CGameActor* actor, int32_t emblem, int32_t /*version*/) {
  if (!actor || emblem == 0 || actor->m_emblemWnd) return;
  // Administrators carry no emblem; hidden actors show none unless the player is an administrator.
  if (IsAdminAccountId(actor->m_gid)) return;
  const PlayerState* context = ContextPlayer();
  const bool playerIsAdmin = context && IsAdminAccountId(static_cast<int32_t>(context->m_accountId));
  if (!playerIsAdmin && IsHiddenByOption(actor->m_option)) return;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  auto* window = new UIEmblemWnd();
  window->Create(UIEmblemWnd::kSize, UIEmblemWnd::kSize);
  window->HandleMessage(nullptr, kWndMsgSetUp, actor->m_gid, emblem, 0, 0);
  windows->AddTopLevelWindow(window);
  actor->m_emblemWnd = window;
  window->Move(actor->m_screenX - UIEmblemWnd::kSize / 2, actor->m_screenY);
}

void CGameMode::RefreshActorMarkers(bool playerOnly) {
  if (!m_world) return;
  if (CPlayer* player = m_world->m_player) {
    player->ResetAttachedEffects();
    player->CheckMarkerState();
  }
  if (playerOnly) return;
  for (CGameActor* actor : m_world->m_actorList) {
    if (!actor->m_markerCheck) continue;
    actor->ResetAttachedEffects();
    actor->CheckMarkerState();
  }
}
