// The last steps of the login road: the character server names the map server and the map, the
// map server takes the character, and the game mode takes over on that map.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "context/contextaccess.h"
#include "context/loginvalues.h"
#include "context/mapentrystate.h"
#include "context/pinglog.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/servertimesync.h"
#include "core/file/diskpath.h"
#include "core/file/safefilename.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/moderunner.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "network/connection.h"
#include "network/packethandlers.h"
#include "ui/windowids.h"

struct CLoginMode::MapServerReplies {
  static void OnNotifyMapServer(CLoginMode& mode, const PacketView& p) { NotifyMapServer(mode, p, false); }
  static void OnNotifyMapServerWithHost(CLoginMode& mode, const PacketView& p) { NotifyMapServer(mode, p, true); }
  // The map server's acceptance: the game mode takes over, and the frame reads no further.
  static void OnMapEntered(CLoginMode& mode, const PacketView& p) { EnterMap(mode, p, false); }
  static void OnMapServerAccept(CLoginMode& mode, const PacketView& p) { EnterMap(mode, p, true); }
  static void OnMapServerRefused(CLoginMode& mode, const PacketView&) { mode.RefuseMapServer(); }

  static void NotifyMapServer(CLoginMode& mode, const PacketView& p, bool withHost);
  static void EnterMap(CLoginMode& mode, const PacketView& p, bool withPingLog);
};

namespace {

using MapServerReplies = CLoginMode::MapServerReplies;

REGISTER_PACKET_HANDLER(kPacketNotifyMapServer, MapServerReplies::OnNotifyMapServer);
REGISTER_PACKET_HANDLER(kPacketNotifyMapServerWithHost, MapServerReplies::OnNotifyMapServerWithHost);
REGISTER_PACKET_HANDLER(kPacketMapEntered, MapServerReplies::OnMapEntered);
REGISTER_PACKET_HANDLER(kPacketMapServerAccept, MapServerReplies::OnMapServerAccept);
// The refusal reads nothing behind its id.
REGISTER_PACKET_HANDLER(kPacketMapServerRefused, MapServerReplies::OnMapServerRefused, 2);

}  // namespace

void CLoginMode::RefuseMapServer() {
  Box(9);
  InstanceCKesConnection()->Disconnect();
  ContextLogin()->expectRawAccountId = false;
  SetPending(kStateLoginWindow);
}

void CLoginMode::MapServerReplies::NotifyMapServer(CLoginMode& mode, const PacketView& p, bool withHost) {
  char map[17];
  p.CopyFixedText(6, 16, map, sizeof map);
  // Only a name long enough to carry the ".gat" extension loses its last four characters.
  const size_t n = std::strlen(map);
  if (n >= 4) map[n - 4] = '\0';
  // The name becomes the scene and map file names.
  if (!IsPlainFileName(map)) {
    mode.RefuseMapServer();
    return;
  }
  LoginContextValues& login = *ContextLogin();
  login.charId = p.U32(2);
  mode.HandleMessage(kLoginMsgSelectInContext, 0, 0, 0, 0);
  LoginScreens().DeleteWindowLater(kWindowIdNewSelectChar);
  CopyTextField(login.mapName, sizeof(login.mapName), map);
  login.mapServer = ServerAddress();
  std::snprintf(login.mapServer.ip, sizeof(login.mapServer.ip), "%d.%d.%d.%d", p.U8(22), p.U8(23), p.U8(24), p.U8(25));
  login.mapServer.port = p.U16(26);
  if (withHost) p.CopyFixedText(28, 128, login.mapServer.host, sizeof login.mapServer.host);
  InstanceCKesConnection()->Disconnect();
  mode.SetPending(kStateMapServerLogin);
}

void CLoginMode::MapServerReplies::EnterMap(CLoginMode& mode, const PacketView& p, bool withPingLog) {
  mode.m_endPacketReading = true;
  CClientContext* context = InstanceCClientContext();
  LoginContextValues& login = *ContextLogin();
  login.serverTime = p.U32(2);
  SetServerTime(*context, login.serverTime);
  const uint8_t p0 = p.U8(6), p1 = p.U8(7), p2 = p.U8(8);
  ContextSetPlayerPosition(p0 * 4 + (p1 >> 6), (p1 & 0x3F) * 16 + (p2 >> 4), p2 & 0x0F);
  char scene[40];
  std::snprintf(scene, sizeof(scene), "%s.rsw", login.mapName);
  // The map the player is on, as a map change names it (a recording started here keeps it).
  ContextPlayer()->m_currentMapName = login.mapName;
  // The map entry after a login greets the player once.
  MapEntryState.firstMapAfterLogin = 1;
  CModeRunner::ChangeMode(kModeGame, scene);
  mode.OpenWaitWindow(121, false);
  InstanceCKesConnection()->SetHold(false);
  PingLogState& ping = *ContextPingLog();
  if (ping.on) {
    if (std::FILE* file = std::fopen(DiskPathOf("PingLog.txt").c_str(), "a")) {
      const std::time_t now = std::time(nullptr);
      char date[32] = {};
      ctime_r(&now, date);
      std::fprintf(file, "\n");
      std::fprintf(file, "server:%s\n", login.serverName);
      std::fprintf(file, "ip:%s\n", login.mapServer.ip);
      std::fprintf(file, "map:%s.gat\n", login.mapName);
      std::fprintf(file, "time:%s\n\n", date);
      std::fclose(file);
    }
    ping.samples.clear();
    ping.counter = 0;
  }
  if (withPingLog) {
    login.mapServerByte = p.U8(11);
    login.noticeValue = 0;
    mode.m_chars.fill(CharacterRecord());
    mode.m_charCount = 0;
  }
}
