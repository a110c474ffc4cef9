// The last steps of the login road: the character server names the map server and the map, the
// map server takes the character, and the game mode takes over on that map.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "context/clientcontext.h"
#include "core/file/diskpath.h"
#include "core/file/safefilename.h"
#include "core/lebytes.h"
#include "core/shell/moderunner.h"
#include "modes/login/loginmessageids.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "network/connection.h"
#include "ui/windowids.h"

bool CLoginMode::HandleMapServerPacket(uint16_t id, const uint8_t* p, size_t length, bool& endFrame) {
  switch (id) {
    case 0x71:
      if (length >= 28) OnNotifyMapServer(p, length, false);
      return true;
    case 0xAC5:
      if (length >= 156) OnNotifyMapServer(p, length, true);
      return true;
    case 0x73:
      if (length >= 11) {
        OnEnterMap(p, length, false);
        endFrame = true;
      }
      return true;
    case 0x2EB:
      if (length >= 13) {
        OnEnterMap(p, length, true);
        endFrame = true;
      }
      return true;
    case 0x74: RefuseMapServer(); return true;
    default: return false;
  }
}

void CLoginMode::RefuseMapServer() {
  Box(9);
  InstanceCKesConnection()->Disconnect();
  InstanceCClientContext()->m_login.expectRawAccountId = false;
  SetPending(kStateLoginWindow);
}

void CLoginMode::OnNotifyMapServer(const uint8_t* p, size_t, bool withHost) {
  char map[17];
  CopyWireText(map, p + 6, 16);
  // Only a name long enough to carry the ".gat" extension loses its last four characters.
  const size_t n = std::strlen(map);
  if (n >= 4) map[n - 4] = '\0';
  // The name becomes the scene and map file names.
  if (!IsPlainFileName(map)) {
    RefuseMapServer();
    return;
  }
  CClientContext* context = InstanceCClientContext();
  LoginContextValues& login = context->m_login;
  login.charId = LoadLE32(p + 2);
  HandleMessage(kLoginMsgSelectInContext, 0, 0, 0, 0);
  LoginScreens().DeleteWindowLater(kWindowIdNewSelectChar);
  CopyTextField(login.mapName, sizeof(login.mapName), map);
  login.mapServer = ServerAddress();
  std::snprintf(login.mapServer.ip, sizeof(login.mapServer.ip), "%d.%d.%d.%d", p[22], p[23], p[24], p[25]);
  login.mapServer.port = LoadLE16(p + 26);
  if (withHost) CopyWireText(login.mapServer.host, p + 28, 128);
  InstanceCKesConnection()->Disconnect();
  SetPending(kStateMapServerLogin);
}

void CLoginMode::OnEnterMap(const uint8_t* p, size_t, bool withPingLog) {
  CClientContext* context = InstanceCClientContext();
  LoginContextValues& login = context->m_login;
  login.serverTime = LoadLE32(p + 2);
  const uint8_t p0 = p[6], p1 = p[7], p2 = p[8];
  login.playerX = p0 * 4 + (p1 >> 6);
  login.playerY = (p1 & 0x3F) * 16 + (p2 >> 4);
  login.playerDir = p2 & 0x0F;
  char scene[40];
  std::snprintf(scene, sizeof(scene), "%s.rsw", login.mapName);
  CModeRunner::ChangeMode(kModeGame, scene);
  OpenWaitWindow(121, false);
  InstanceCKesConnection()->SetHold(false);
  PingLogState& ping = InstanceCClientContext()->m_pingLog;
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
    login.mapServerByte = p[11];
    login.noticeValue = 0;
    m_chars.fill(CharacterRecord());
    m_charCount = 0;
  }
}
