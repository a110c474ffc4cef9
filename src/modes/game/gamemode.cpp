#include "modes/game/gamemode.h"

#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "context/clientcontext.h"
#include "core/shell/moderunner.h"
#include "resources/resourcecache.h"

std::vector<CGameMode::ScriptOnOffCommand> CGameMode::s_scriptOnOffCommands;
std::vector<CGameMode::TimedReplayEntry> CGameMode::s_timedReplayEntries;

void CGameMode::Initialize(const char*) { m_videoCache = std::make_unique<CVideoCache>(); }

int CGameMode::RunLoop() {
  CModeRunner::ChangeMode(kModeLogin, "login.rsw");
  return 0;
}

void CGameMode::Shutdown() {
  m_videoCache.reset();
  InstanceCTextureCache()->PurgeUnused();
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    renderer->ResetLists();
    // The pages name sprite frames by address: none may outlive the frames freed below.
    renderer->ClearSpriteTextures();
  }
  CResourceCache* cache = InstanceCResourceCache();
  cache->UnloadType("rsm");
  cache->UnloadType("rsw");
  cache->UnloadType("gat");
  cache->UnloadExpired();
}

CGameMode::CmdOnOffOption CGameMode::GetCmdOnOffOption(const std::string& name) {
  if (name.empty()) return {};
  const CClientContext::ChatCommand* command = InstanceCClientContext()->FindChatCommand(name);
  if (!command || !command->setting) return {};
  return {command->number, command->setting};
}

void CGameMode::SetCmdOnOffOption(const std::string& name, int32_t value) {
  CmdOnOffOption option = GetCmdOnOffOption(name);
  if (!option.setting) return;
  *option.setting = value;
  s_scriptOnOffCommands.push_back({name, option.command, option.setting});
}

CGameMode* GetGameMode() {
  return CModeRunner::CurrentType() == kModeGame ? dynamic_cast<CGameMode*>(CModeRunner::CurrentMode()) : nullptr;
}
