// The answer to a pet evolution: a refusal says why in a red line; a success forgets the pet that
// went out, so the evolved one is taken as new.
#include <cstdint>

#include "context/companionstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/uiwindows.h"

namespace {

constexpr size_t kEvolutionResultAt = 2;
constexpr uint32_t kEvolutionSucceeded = 6;
// Results 0 to 5 (unknown error, no pet out, no pet egg, materials missing twice, intimacy too low).
constexpr int kMsgFirstEvolutionRefusal = 2571;
constexpr uint32_t kEvolutionRed = 0xFF;

void HandlePetEvolutionResult(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(kEvolutionResultAt);
  if (result == kEvolutionSucceeded) {
    if (CompanionState* context = ContextCompanions()) context->ResetPetValues();
    return;
  }
  if (result > kEvolutionSucceeded) return;
  if (UIWindows* windows = InstanceUIWindows()) {
    const char* text = GetMsgString(kMsgFirstEvolutionRefusal + static_cast<int>(result));
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text), kEvolutionRed, 0, 0);
  }
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketPetEvolutionResult, HandlePetEvolutionResult);
