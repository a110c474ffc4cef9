// The notice packets from a map server with arbitrary bodies: whisper results, the vending shop's
// sale notices, the skill lists of both record shapes, the item-use notice, the name answers and
// the message texts with a value or text arguments (their texts the input's too),
// each through the game mode's handler table on a world whose actors ignore every message (an
// effect that will not end must not hold the item-use clean-up). The first byte chooses the id,
// the second a few flags (the greeting count, the sale-sound box, the shop's and the inventory's
// entries); the rest is the packet's body. Every handler stays inside its packet and ends.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/shopsalesound.h"
#include "core/lebytes.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "fuzz_quiet.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/whisperstate.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "world/world.h"

namespace {

constexpr uint32_t kNoticePlayerId = 2000001;

constexpr uint16_t kNoticeIds[] = {kPacketWhisperResult,
                                   kPacketSaleLogged,
                                   kPacketTradeLogged,
                                   kPacketSkillList,
                                   kPacket0235,
                                   kPacket029D,
                                   kPacket0B32,
                                   kPacketItemUsed,
                                   kPacketNameAnswer,
                                   kPacketNameAnswerResult,
                                   kPacketNameAnswerFull,
                                   kPacketNameAnswerTitle,
                                   kPacketMsgNoticeWithValue,
                                   kPacketFormattedMsgNotice};
constexpr size_t kNoticeIdCount = sizeof(kNoticeIds) / sizeof(kNoticeIds[0]);

// Ignores every message, the effect stop among them, and takes any state it is told.
class DeafNoticeActor final : public CPlayer {
 public:
  intptr_t HandleMessage(CGameObject*, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
  void ChangeState(int state, int) override { m_state = state; }
};

class QuietNoticeGameMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

DeafNoticeActor* AddDeafActor(CWorld& world, int32_t id, bool asPlayer) {
  auto* actor = new DeafNoticeActor();
  actor->m_gid = id;
  world.m_objectList.push_back(actor);
  if (asPlayer) {
    world.m_player = actor;
  } else {
    world.m_actorList.push_back(actor);
  }
  return actor;
}

void FillNoticeLists(CClientContext& context, uint8_t flags) {
  context.ClearMyShopList();
  const int32_t entries = flags & 0x03;
  for (int32_t i = 0; i < entries; ++i) {
    CItemRecord item;
    item.m_index = i + 2;
    item.m_itemNumber = std::to_string(501 + i);
    item.m_count = 1 + i;
    context.AddMyShopItem(item);
    context.AddInventoryItem(item, false);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > (1u << 16)) return 0;
  static plat::FakeClock clock(1000);
  plat::SetClock(&clock);
  SilenceMessageBoxes();
  CModeRunner::Reset();
  GamePacketPass.Reset();

  const uint16_t id = kNoticeIds[data[0] % kNoticeIdCount];
  const uint8_t flags = data[1];
  CClientContext* context = InstanceCClientContext();
  context->m_accountId = kNoticePlayerId;
  FillNoticeLists(*context, flags);
  ShopSaleSound = (flags & 0x04) ? 1 : 0;

  // The id, for a variable packet its length, then the body as it came.
  std::vector<uint8_t> packet(2, 0);
  StoreLE16(packet.data(), id);
  const bool variable = id == kPacketSkillList || id == kPacket0235 || id == kPacket029D || id == kPacket0B32 ||
                        id == kPacketFormattedMsgNotice;
  if (variable) packet.resize(4, 0);
  packet.insert(packet.end(), data + 2, data + size);
  if (variable) StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  // The texts that format a value or texts are the server's choice: the body itself is the text
  // of the message it names.
  const bool formats = id == kPacketMsgNoticeWithValue || id == kPacketFormattedMsgNotice;
  const size_t messageAt = variable ? 4 : 2;
  const int messageId = formats && packet.size() >= messageAt + 2 ? LoadLE16(packet.data() + messageAt) : -1;
  const std::string messageText(reinterpret_cast<const char*>(data + 2), size - 2);
  if (messageId >= 0) SetMsgStringForTest(messageId, messageText.c_str());
  {
    QuietNoticeGameMode mode;
    GameModeWhispers(mode).m_whisperBurstCount = static_cast<uint8_t>(flags >> 4);
    GameModeWhispers(mode).m_lastWhisperTarget = "target";
    GameModeWhispers(mode).m_lastWhisperText = "text";
    auto world = std::make_unique<CWorld>();
    DeafNoticeActor* player = AddDeafActor(*world, static_cast<int32_t>(kNoticePlayerId), true);
    DeafNoticeActor* other = AddDeafActor(*world, 110001, false);
    mode.SetWorld(std::move(world));
    // Running effects that their actors will not end.
    if (flags & 0x08) {
      player->LaunchEffect(204, CVec3{}, 0.0f);
      other->LaunchEffect(593, CVec3{}, 0.0f);
    }
    DispatchGamePacket(mode, packet.data(), packet.size());
  }
  if (messageId >= 0) SetMsgStringForTest(messageId, nullptr);
  context->ClearMyShopList();
  ShopSaleSound = 0;
  return 0;
}
