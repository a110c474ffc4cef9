// Whatever a map server sends: the bytes go through the connection's framing into the game mode's
// packet pass on a small world whose actors note their messages, then as the records of a replay
// straight into the stored-record dispatcher and the snapshot's two restore steps. Every pass ends
// and every handler stays inside its packet; actors that appear join the world. The first byte chooses a few flags (the
// raw account id skip, the player's pet and mercenary ids), the rest arrives from the server.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/shell/moderunner.h"
#include "fuzz_quiet.h"
#include "modes/game/gamemode.h"
#include "modes/game/mapserverswitch.h"
#include "modes/game/packets/actorgone.h"
#include "modes/game/packets/dispatcher.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "world/world.h"

namespace {

constexpr uint32_t kFuzzPlayerId = 2000001;

// An actor that keeps the first field of each record it is handed, so every record is read.
class NotingFuzzActor final : public CPlayer {
 public:
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    m_noted += message;
    if ((message == 0 || message == 11) && a1) m_noted += *reinterpret_cast<const int32_t*>(a1);
    return 0;
  }
  void ChangeState(int state, int) override { m_state = state; }
  int64_t m_noted = 0;
};

class QuietFuzzGameMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

NotingFuzzActor* AddFuzzActor(CWorld& world, int32_t id, bool asPlayer) {
  auto* actor = new NotingFuzzActor();
  actor->m_gid = id;
  world.m_objectList.push_back(actor);
  if (asPlayer) {
    world.m_player = actor;
  } else {
    world.m_actorList.push_back(actor);
  }
  return actor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 20)) return 0;
  static plat::FakeClock clock(1000);
  plat::SetClock(&clock);
  SilenceMessageBoxes();
  CModeRunner::Reset();
  GamePacketPass.Reset();

  const uint8_t flags = data[0];
  CClientContext* context = InstanceCClientContext();
  context->m_login.Reset();
  context->m_playerPackets.Reset();
  context->m_auxIdList.clear();
  context->m_combatValues.Reset();
  context->m_login.expectRawAccountId = (flags & 0x01) != 0;
  context->m_accountId = kFuzzPlayerId;
  context->m_mercId = (flags & 0x02) ? 110002 : -1;
  context->m_petId = (flags & 0x04) ? 110003 : -1;
  // A move to another map server connects nowhere: the connect answers by a flag.
  MapServerSwitchHooks.connect = [flags](const ServerAddress&) { return (flags & 0x08) != 0; };
  {
    QuietFuzzGameMode mode;
    auto world = std::make_unique<CWorld>();
    AddFuzzActor(*world, static_cast<int32_t>(kFuzzPlayerId), true);
    for (int32_t id = 110001; id <= 110004; ++id) AddFuzzActor(*world, id, false);
    mode.SetWorld(std::move(world));

    CKesConnection* connection = InstanceCKesConnection();
    connection->ResetQueues();
    connection->PrependReceived(static_cast<int>(size - 1), data + 1);
    for (int frame = 0; frame < 8 && connection->ReceivedSize() > 0; ++frame) mode.DispatchPackets();
    connection->ResetQueues();
    if (GamePacketPass.inPass) __builtin_trap();

    // The same bytes as records of a replay: a 2-byte length, then the record, through the stored
    // dispatch and the snapshot's two restore steps.
    size_t at = 1;
    while (at + 2 <= size) {
      const size_t length = static_cast<size_t>(data[at]) | static_cast<size_t>(data[at + 1]) << 8;
      at += 2;
      const size_t take = length < size - at ? length : size - at;
      std::vector<uint8_t> record(data + at, data + at + take);
      DispatchStoredPacket(mode, record.data(), record.size());
      RestoreChatRoomSign(mode, PacketView(record.data(), record.size()));
      RestorePlayerTimer(mode, PacketView(record.data(), record.size()));
      at += take;
    }
    connection->ResetQueues();
  }
  CKesConnection* connection = InstanceCKesConnection();
  connection->Disconnect();
  connection->SetHold(false);
  MapServerSwitchHooks.Reset();
  return 0;
}
