// The map-server switch: the current map server sends the player on to another one. The old
// connection and the state that belonged to the old server go, the new server is connected and
// asked to take the player behind a one-second send pause, every later packet is held until it
// accepts (packets/mapserver.cpp), and the wait window shows meanwhile.
#include "modes/game/mapserverswitch.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "3dlib/renderoptions.h"
#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/interfacestate.h"
#include "context/itemoperations.h"
#include "context/loginrecords.h"
#include "context/loginrequests.h"
#include "context/loginvalues.h"
#include "context/ownplayervalues.h"
#include "context/playerstate.h"
#include "context/shortcutstate.h"
#include "core/file/safefilename.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/mapserver.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/statusicons.h"
#include "network/connection.h"
#include "network/packetidkeygen.h"
#include "network/serveraddresscheck.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/waitwnd.h"

MapServerSwitchHooksData MapServerSwitchHooks;

namespace {

constexpr size_t kExtensionLength = 4;  // ".gat"
constexpr size_t kMapNameLimit = 19;
constexpr size_t kHostTextLimit = 128;
constexpr uint32_t kSendPauseMs = 1000;
constexpr int32_t kOverlayDrawnByActors = 2;
constexpr int32_t kOverlayAfterSwitch = 10001;
constexpr int kMsgConnectFailed = 1;
constexpr int kMsgPleaseWait = 122;
constexpr int kBoxAnswerStay = 252;

// The map's name without the file's extension. The server always sends one; a name too short to
// carry it is kept whole.
std::string MapNameOfFile(const std::string& fileName) {
  std::string name = fileName;
  if (name.size() >= kExtensionLength) name.resize(name.size() - kExtensionLength);
  if (name.size() > kMapNameLimit) name.resize(kMapNameLimit);
  return name;
}

// inet_ntoa's text: the address's bytes in the order they stood in the packet.
void DottedAddress(uint32_t address, char (&out)[16]) {
  std::snprintf(out, sizeof(out), "%u.%u.%u.%u", address & 0xFFu, (address >> 8) & 0xFFu, (address >> 16) & 0xFFu,
                (address >> 24) & 0xFFu);
}

// A packet names where the client goes: a host text goes to the resolver only when it is a plain
// name; an address used as it stands must be one machine elsewhere with a port.
bool IsSoundSwitchTarget(const ServerAddress& address) {
  const std::string host(address.host, strnlen(address.host, sizeof(address.host)));
  if (!IsPlainHostText(host)) {
    plat::LogInfo("map-server switch: the host text holds more than a plain name; no connect");
    return false;
  }
  if (host.find(':') != std::string::npos) return true;
  const uint16_t port = static_cast<uint16_t>(address.port & 0xFFFF);
  if (IsUnicastIPv4(address.ip) && port != 0) return true;
  plat::LogInfo("map-server switch: %s port %u is no server's address; no connect", address.ip,
                static_cast<unsigned>(port));
  return false;
}

bool ConnectTo(const ServerAddress& address) {
  if (!IsSoundSwitchTarget(address)) return false;
  if (MapServerSwitchHooks.connect) return MapServerSwitchHooks.connect(address);
  CKesConnection* connection = InstanceCKesConnection();
  return connection && connection->Connect(address);
}

// 0x0436 behind the send pause, then every later packet held until the new server accepts.
void AskNewServerToTakePlayer(PlayerState& context) {
  CKesConnection* connection = InstanceCKesConnection();
  if (CPacketIdKeyGen* keys = InstanceCPacketIdKeyGen()) keys->Next(1);
  if (!connection) return;
  const uint32_t now = timeGetTime();
  connection->SetResumeSendTime(now + kSendPauseMs);
  const LoginContextValues& login = *ContextLogin();
  loginreq::Packet request = loginreq::MapServerLogin(context.m_accountId, login.charId, login.loginId1, now,
                                                      static_cast<uint8_t>(context.GetSex()));
  connection->SendPacket(static_cast<int>(request.size()), request.data());
  connection->SetHold(true);
}

// The box says the connect failed; unless it is answered with 252 the login screen comes back.
void EndSwitchAsFailedConnect(CGameMode& mode) {
  if (CKesConnection* connection = InstanceCKesConnection()) connection->Disconnect();
  const int answer = InstanceUIWindows() ? requests::MessageBox(GetMsgString(kMsgConnectFailed)) : 0;
  if (answer != kBoxAnswerStay) mode.HandleMessage(kReqBackToLogin, 0, 0, 0, 0);
}

}  // namespace

void CGameMode::SwitchMapServer(const std::string& mapFileName, int32_t x, int32_t y, uint32_t address, int32_t port,
                                const std::string& hostText) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  // The name becomes the next scene's and map files' names.
  const std::string mapName = MapNameOfFile(mapFileName);
  if (!IsPlainFileName(mapName)) {
    plat::LogInfo("map-server switch: the map name \"%s\" is no plain file name; the switch ends", mapName.c_str());
    EndSwitchAsFailedConnect(*this);
    return;
  }
  m_nameCards.Clear();
  ContextInterface()->ResetSelectionState();
  ContextShortcuts()->ClearShortRecords();
  ContextShortcuts()->ClearStateBlock();
  OwnPlayer.spriteSwitch = 0;
  ContextResetInventoryAndEquip();

  LoginContextValues& login = *ContextLogin();

  CopyTextField(login.mapName, sizeof(login.mapName), mapName.c_str());
  context->m_currentMapName = login.mapName;
  login.playerX = x;
  login.playerY = y;
  ServerAddress& server = login.mapServer;
  server = ServerAddress();
  DottedAddress(address, server.ip);
  server.port = port;
  CopyTextField(server.host, sizeof(server.host), hostText.substr(0, kHostTextLimit).c_str());
  if (CKesConnection* connection = InstanceCKesConnection()) connection->Disconnect();
  GameModeStatusIcons(*this).m_statusIconList.clear();
  GameModeRequestGates(*this).m_isInputLocked = 1;
  GameModeRequestGates(*this).m_inputLockTime = timeGetTime();
  if (CWorld* world = GetWorld(); world && world->m_player) {
    world->m_player->HandleMessage(nullptr, kActorMsgPlayerStand, 0, 0, 0, 0);
  }
  OverlayState& overlays = RenderOptions.Overlays;
  if (overlays.distortionCount > 0 && overlays.distortionMode == kOverlayDrawnByActors) {
    overlays.distortionCount = kOverlayAfterSwitch;
  }
  if (!ShellState.ReplayPlaybackActive && !IsReplayPlaying()) {
    m_connected = ConnectTo(server) ? 1 : 0;
    if (!m_connected) {
      EndSwitchAsFailedConnect(*this);
      return;
    }
    AskNewServerToTakePlayer(*context);
  }
  if (UIWindows* windows = InstanceUIWindows()) {
    if (auto* wait = dynamic_cast<UIWaitWnd*>(windows->CreateWindowById(kWindowIdWait))) {
      wait->SetText(GetMsgString(kMsgPleaseWait));
    }
  }
}

void CGameMode::OnMoveToServerHost(const PacketView& packet) {
  const MapServerMove move = DecodeMapServerMove(packet, true);
  SwitchMapServer(move.mapFileName, move.x, move.y, move.address, move.port, move.hostText);
}
