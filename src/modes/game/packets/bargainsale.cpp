// The bargain-sale tool's answers: the server opens and closes the tool's window, and passes the
// answers to a look-up, a registration and a deletion to it as one message with the kind first.
// With the window closed an answer has nobody to tell and is dropped.
#include <cstdint>

#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/uiwindows.h"
#include "windows/shop/uibargainsaletoolwnd.h"

namespace {

using Tool = UIBargainSaleToolWnd;

void TellTool(intptr_t kind, intptr_t a2, intptr_t a3) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* tool = windows ? windows->FindWindowById(Tool::kWindowId) : nullptr;
  if (tool) tool->HandleMessage(nullptr, Tool::kMsgAnswer, kind, a2, a3, 0);
}

// The look-up: a result of 1 is "not found", which the window knows by an item number of 0.
void HandleBargainSaleInfo(CGameMode&, const PacketView& packet) {
  const uint16_t result = packet.U16(2);
  const uint32_t itemNumber = result == 1 ? 0 : packet.U32(4);
  TellTool(Tool::kAnswerLookup, static_cast<int32_t>(itemNumber), static_cast<int32_t>(packet.U32(8)));
}

void HandleBargainSaleResult(CGameMode&, const PacketView& packet) {
  TellTool(Tool::kAnswerRegister, packet.I16(2), 0);
}

void HandleBargainSaleState(CGameMode&, const PacketView& packet) { TellTool(Tool::kAnswerDelete, packet.I16(2), 0); }

void HandleBargainSaleToggle(CGameMode&, const PacketView&) {
  UIWindows* windows = InstanceUIWindows();
  if (windows && !windows->CloseWindowById(Tool::kWindowId)) windows->CreateWindowById(Tool::kWindowId);
}

void HandleBargainSaleEnded(CGameMode&, const PacketView&) {
  if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(Tool::kWindowId);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketBargainSaleInfo, HandleBargainSaleInfo);
REGISTER_PACKET_HANDLER(kPacketBargainSaleResult, HandleBargainSaleResult);
REGISTER_PACKET_HANDLER(kPacketBargainSaleState, HandleBargainSaleState);
REGISTER_PACKET_HANDLER(kPacketBargainSaleToggle, HandleBargainSaleToggle);
REGISTER_PACKET_HANDLER(kPacketBargainSaleEnded, HandleBargainSaleEnded);
