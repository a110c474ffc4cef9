#include "modes/game/gamemode.h"

#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "context/clientcontext.h"
#include "core/config/startupstate.h"
#include "core/shell/messagepump.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "modes/game/framepacing.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "ui/uiwindowmgr.h"
#include "world/worldstate.h"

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
  m_sceneName = sceneName ? sceneName : "";
  m_fadeIn = 1;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->RemoveAllWindowsExceptChat();
  windows->CreateMiniPartyWindows();
  m_world = std::make_unique<CWorld>();
  m_world->SetOwner(this);
  m_view = std::make_unique<CView>(m_world.get());
  m_view->Reset();
  const LoginContextValues& login = InstanceCClientContext()->m_login;
  WorldState.StartCellX = login.playerX;
  WorldState.StartCellY = login.playerY;
  m_world->LoadMap();
  // The time the map took to load yields no burst of ticks.
  ResetFrameClock();
}

intptr_t CGameMode::HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kGameMsgMapFileName) return reinterpret_cast<intptr_t>(m_sceneName.c_str());
  return CMode::HandleMessage(message, a1, a2, a3, a4);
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
  if (m_world) m_world->Unload();
  m_view.reset();
  m_world.reset();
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
