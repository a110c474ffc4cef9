#include "modes/game/gamemode.h"

#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "context/clientcontext.h"
#include "core/config/startupstate.h"
#include "core/shell/messagepump.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "ui/uiwindowmgr.h"

std::vector<CGameMode::ScriptOnOffCommand> CGameMode::s_scriptOnOffCommands;
std::vector<CGameMode::TimedReplayEntry> CGameMode::s_timedReplayEntries;

namespace {

constexpr int kModeMsgWhisper = 11;
constexpr uint8_t kWhisperBurstCap = 40;

}  // namespace

void CGameMode::WhisperTo(const char* name, const std::string& text) {
  m_whisperText = text;
  HandleMessage(kModeMsgWhisper, reinterpret_cast<intptr_t>(name), 0, 0, 0);
  if (m_whisperBurstCount < kWhisperBurstCap) ++m_whisperBurstCount;
}

void CGameMode::Initialize(const char* sceneName) {
  m_videoCache = std::make_unique<CVideoCache>();
  m_sceneName = sceneName ? sceneName : "";
  m_fadeIn = 1;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->RemoveAllWindowsExceptChat();
  windows->CreateMiniPartyWindows();
}

int CGameMode::RunLoop() {
  while (m_isRunning && !ShellState.QuitRequested) {
    PumpMessages();
    if (!m_isRunning || ShellState.QuitRequested) break;
    if (!StandInFrame()) {
      StartupState.LoginStartState = 3;
      CModeRunner::ChangeMode(kModeLogin, "login.rsw");
      break;
    }
    Sleep(1);
  }
  return 0;
}

bool CGameMode::StandInFrame() {
  CKesConnection* connection = InstanceCKesConnection();
  if (!connection->Poll() || !connection->IsConnected()) return false;
  // The map's packets have no reader yet: they are taken off the connection and dropped.
  std::vector<uint8_t> packet(net::kPacketBufferSize);
  uint16_t length = 0;
  while (connection->ReadPacket(packet.data(), &length, packet.size())) {
  }
  UpdateFrame();
  return true;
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
  // The shortcut bar is kept per server and character slot for the next login.
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->SaveShortcutSlots();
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
