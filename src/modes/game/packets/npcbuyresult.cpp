// The answer to a purchase from an NPC shop: a result line by the result byte (the deal done, the
// refusals), then the shop's windows close. A result outside the table shows nothing.
#include <cstdint>

#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/resultnotices.h"
#include "network/packetids.h"
#include "ui/windowids.h"

namespace {

constexpr size_t kNpcBuyResultAt = 2;
constexpr uint32_t kNpcBuyDoneColour = 0xFFFF00;
constexpr uint32_t kNpcBuyRefusedColour = 0xFF;

constexpr ResultNotice kNpcBuyResults[] = {
    {0, 54, kNpcBuyDoneColour},       {1, 55, kNpcBuyRefusedColour},   {2, 56, kNpcBuyRefusedColour},
    {3, 221, kNpcBuyRefusedColour},   {9, 1940, kNpcBuyRefusedColour}, {10, 2917, kNpcBuyDoneColour},
    {11, 3554, kNpcBuyRefusedColour}, {12, 3555, kNpcBuyDoneColour},   {13, 3557, kNpcBuyRefusedColour},
    {14, 3556, kNpcBuyRefusedColour},
};

void HandleNpcBuyResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(kNpcBuyResultAt);
  if (const ResultNotice* row = FindResultNotice(kNpcBuyResults, result)) {
    ContextWindowNotices().ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
    ContextWindowNotices().ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(row->message)),
                                          row->colour, 0);
  }
  IContextWindowNotices& windows = ContextWindowNotices();
  windows.CloseWindow(kWindowIdItemShop);
  windows.CloseWindow(kWindowIdItemPurchase);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketNpcBuyResult, HandleNpcBuyResult);
