// The map-server switch on whatever a server sends: the bytes after the first become the body of
// one of the three move packets or of the acceptance (0x0073) and go through the game mode's
// packet table, then straight through the decoder into the switch. The connect is faked (its
// answer chosen by the input), so nothing reaches the network; a replay's playback and the screen
// overlay are chosen too. Whatever the bytes, the context's map name stays a plain file name.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "3dlib/renderoptions.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/file/safefilename.h"
#include "core/lebytes.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "fuzz_quiet.h"
#include "modes/game/gamemode.h"
#include "modes/game/mapserverswitch.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/mapserver.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/serveraddresscheck.h"
#include "platform/clock.h"
#include "world/world.h"

namespace {

class MapserverswitchQuietFuzzGameMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

constexpr uint16_t kSwitchIds[] = {kPacketChangeMapServer0092, kPacketAirshipServerChange, kPacketChangeMapServer0AC7,
                                   kPacketMapEntered};

// The context's map name is the start value or one that a switch let through.
void CheckMapName(const char* name) {
  if (std::strcmp(name, "prontera") != 0 && !IsPlainFileName(name)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 4096) return 0;
  static plat::FakeClock clock(1000);
  plat::SetClock(&clock);
  SilenceMessageBoxes();
  CModeRunner::Reset();
  GamePacketPass.Reset();

  const uint8_t flags = data[0];
  // The fake reads the record it is handed, so a field left unterminated shows.
  MapServerSwitchHooks.connect = [flags](const ServerAddress& address) {
    if (strnlen(address.ip, sizeof(address.ip)) == sizeof(address.ip)) __builtin_trap();
    if (strnlen(address.host, sizeof(address.host)) == sizeof(address.host)) __builtin_trap();
    // Only a plain host text, or else an address of one machine elsewhere with a port, gets here.
    const std::string_view host(address.host);
    if (!IsPlainHostText(host)) __builtin_trap();
    if (host.find(':') == std::string_view::npos && (!IsUnicastIPv4(address.ip) || (address.port & 0xFFFF) == 0)) {
      __builtin_trap();
    }
    return (flags & 0x01) != 0;
  };
  ShellState.ReplayPlaybackActive = (flags & 0x02) != 0;
  RenderOptions.Overlays.distortionCount = (flags & 0x04) ? 5 : 0;
  RenderOptions.Overlays.distortionMode = static_cast<uint8_t>((flags >> 3) & 0x03);
  CClientContext* context = InstanceCClientContext();
  context->m_login.Reset();
  std::strcpy(context->m_login.mapName, "prontera");
  {
    MapserverswitchQuietFuzzGameMode mode;
    auto world = std::make_unique<CWorld>();
    auto* player = new CPlayer();
    world->m_objectList.push_back(player);
    world->m_player = player;
    mode.SetWorld(std::move(world));

    std::vector<uint8_t> packet(2 + size - 1);
    StoreLE16(packet.data(), kSwitchIds[(flags >> 5) & 0x03]);
    std::memcpy(packet.data() + 2, data + 1, size - 1);
    DispatchStoredPacket(mode, packet.data(), packet.size());
    CheckMapName(context->m_login.mapName);

    const PacketView view(data + 1, size - 1);
    const MapServerMove move = DecodeMapServerMove(view, (flags & 0x80) != 0);
    mode.SwitchMapServer(move.mapFileName, move.x, move.y, move.address, move.port, move.hostText);
    CheckMapName(context->m_login.mapName);
    if (std::strlen(context->m_login.mapServer.host) > 128) __builtin_trap();
  }
  CKesConnection* connection = InstanceCKesConnection();
  connection->Disconnect();
  connection->ResetQueues();
  connection->SetHold(false);
  MapServerSwitchHooks.Reset();
  ShellState.ReplayPlaybackActive = false;
  return 0;
}
