// The scene objects the game mode makes for the packet handlers and the actors: the actor of a
// non-player job, an effect launcher at a point, and the word display window over an actor.
#include <new>
#include <string>

#include "actors/actormessages.h"
#include "actors/characternpc.h"
#include "actors/grannygameactor.h"
#include "actors/npc.h"
#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/jobrulesset.h"
#include "context/optionbits.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "effects/classes/dummyeffectlauncher.h"
#include "modes/game/gamemode.h"
#include "platform/log.h"
#include "ui/controls/signs.h"
#include "ui/uiwindows.h"

namespace {}  // namespace

CGameActor* CreateNpcActor(int32_t job) {
  // A player job keeps its character body even when its name would be a model's.
  if (JobRules::IsPlayerJobRange(job)) return new CCharacterNpc();
  const bool context = HasClientContext();
  const char* name = context ? ContextGetJobName(job, -1) : nullptr;
  if (name && std::string(name).find(".gr2") != std::string::npos) return new C3dGrannyGameActor(name);
  return new CNpc();
}

uint64_t CGameMode::CreateEffectLauncher(const CVec3& position, int32_t effectId, int32_t lifetime, int32_t value) {
  if (!m_world) return 0;
  auto* launcher = new (std::nothrow) CDummyEffectLauncher();
  if (!launcher) return 0;
  launcher->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&position), effectId, lifetime, value);
  m_world->m_objectList.push_back(launcher);
  // The walks find the footprints' launchers, and which way they were turned, by this line.
  plat::LogTrace("game: launcher %d angle %d", effectId, value);
  return launcher->GetObjectId();
}

void CGameMode::AttachWordDisplayWnd(CGameActor* actor) {
  if (!actor || actor->m_extraWnd || IsAdminAccountId(actor->m_gid)) return;
  const PlayerState* context = ContextPlayer();
  const bool viewerIsAdmin = context && IsAdminAccountId(static_cast<int32_t>(context->m_accountId));
  const uint32_t option = actor->m_option;
  if (!viewerIsAdmin && (IsOptionBit2(option) || IsOptionBit1(option) || IsOptionBit6(option))) return;
  auto* window = new UIWordDisplayWnd();
  window->HandleMessage(nullptr, kWndMsgSetUp, actor->m_gid, 0, 0, 0);
  InstanceUIWindows()->AddWindow(window);
  actor->m_extraWnd = window;
}
