// The sale notices of the own vending shop: 0x09E5 names the sold entry by its shop index,
// 0x09E6 by its item number.
#include <cstdint>

#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"

namespace {

// 0x09E5
constexpr size_t kSoldIndexAt = 2;
constexpr size_t kSoldCountAt = 4;
constexpr size_t kSoldValueAAt = 6;
constexpr size_t kSoldValueBAt = 10;
constexpr size_t kSoldValueCAt = 14;
// 0x09E6
constexpr size_t kTradedNumberAt = 2;
constexpr size_t kTradedCountAt = 6;
constexpr size_t kTradedValueCAt = 8;
constexpr size_t kTradedValueDAt = 12;
constexpr size_t kTradedValueAAt = 16;
constexpr size_t kTradedValueBAt = 20;

void HandleSaleLogged(CGameMode& mode, const PacketView& packet) {
  GameModeShopItemSold(mode, packet.U16(kSoldIndexAt), packet.U16(kSoldCountAt), packet.U32(kSoldValueAAt),
                       packet.U32(kSoldValueBAt), packet.U32(kSoldValueCAt));
}

void HandleTradeLogged(CGameMode& mode, const PacketView& packet) {
  GameModeShopItemSoldByNumber(mode, packet.I32(kTradedNumberAt), packet.I16(kTradedCountAt),
                               packet.U32(kTradedValueCAt), packet.U32(kTradedValueDAt), packet.U32(kTradedValueAAt),
                               packet.U32(kTradedValueBAt));
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketSaleLogged, HandleSaleLogged);
REGISTER_PACKET_HANDLER(kPacketTradeLogged, HandleTradeLogged);
