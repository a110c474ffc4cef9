// 0x097F: the server's own list of carts to choose from (the window of the cart choice shows them);
// 0x01A0: the answer to a taming, which stops the slot machine on its win or loss picture.
#include <cstdint>
#include <span>

#include "core/shell/messagenumbers.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr size_t kCartListValueAt = 4;
constexpr size_t kCartListNumbersAt = 8;
constexpr size_t kTamingResultAt = 2;
constexpr intptr_t kTamingAnswered = 1;
constexpr intptr_t kTamingWinPicture = 7;
constexpr intptr_t kTamingLosePicture = 3;

void HandleCartChoice(CGameMode&, const PacketView& packet) {
  // The numbers are the bytes the packet holds, whatever its length field claims beyond them.
  const std::span<const uint8_t> numbers = packet.Tail(kCartListNumbersAt);
  if (numbers.empty()) return;
  UIWindows* windows = InstanceUIWindows();
  UIWindow* choice = windows ? windows->CreateWindowById(kWindowIdSelectCart) : nullptr;
  if (!choice) return;
  choice->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(numbers.data()),
                        static_cast<intptr_t>(numbers.size()), packet.I32(kCartListValueAt), 0);
}

void HandleTamingResult(CGameMode&, const PacketView& packet) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* machine = windows ? windows->FindWindowById(kWindowIdPetTamingDeceive) : nullptr;
  if (!machine) return;
  const intptr_t picture = packet.U8(kTamingResultAt) != 0 ? kTamingWinPicture : kTamingLosePicture;
  machine->HandleMessage(nullptr, kWndMsgTakeTargetId, kTamingAnswered, picture, 0, 0);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketCartChoice, HandleCartChoice);
REGISTER_PACKET_HANDLER(kPacketTamingResult, HandleTamingResult);
