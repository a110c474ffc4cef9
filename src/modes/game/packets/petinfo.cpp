// The pet information the server sends for the player's pet and for pets the player looks at. Its
// class is always kept; the own pet's name, fullness, intimacy and accessory go to the context's
// pet block, and an open pet window takes the new name and redraws its intimacy word and bar. A pet
// the player looks at (an egg's) goes to the item detail window.
#include <cstdint>
#include <string>

#include "context/companionstate.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/controls/editvariants.h"
#include "ui/uiwindows.h"
#include "windows/character/itemcollectionwnd.h"
#include "windows/character/uipetinfownd.h"

namespace {

// The packet's fields.
constexpr size_t kPetNameAt = 2;
constexpr size_t kPetNameBytes = 24;
constexpr size_t kPetNameFlagAt = 26;
constexpr size_t kPetLevelAt = 27;
constexpr size_t kPetFullnessAt = 29;
constexpr size_t kPetIntimacyAt = 31;
constexpr size_t kPetAccessoryAt = 33;
constexpr size_t kPetClassAt = 35;
// Levels from here on are another player's pet, carried as level + this.
constexpr int32_t kOtherPetLevelBase = 10000;

void RefreshPetWindow(const std::string& name) {
  UIWindows* windows = InstanceUIWindows();
  auto* window = windows ? dynamic_cast<UIPetInfoWnd*>(windows->FindWindowById(UIPetInfoWnd::kWindowId)) : nullptr;
  if (!window) return;
  window->UpdateIntimacy();
  if (UIEditCtrl2* box = window->NameBox()) box->SetText(name.c_str());
  window->Invalidate();
}

// The egg's pet in the item detail window, its name cut to the packet's field.
void ShowEggPet(const PacketView& packet, int32_t level) {
  UIWindows* windows = InstanceUIWindows();
  auto* detail =
      windows ? dynamic_cast<UIItemCollectionWnd*>(windows->CreateWindowById(kWindowIdItemCollection)) : nullptr;
  if (!detail) return;
  const std::string name(packet.FixedText(kPetNameAt, kPetNameBytes));
  detail->SetPetEggStatus(static_cast<int16_t>(level - kOtherPetLevelBase), packet.I16(kPetFullnessAt),
                          packet.I16(kPetIntimacyAt), name.c_str(), name.size(),
                          static_cast<int16_t>(packet.U16(kPetAccessoryAt)), packet.U8(kPetNameFlagAt));
  detail->HandleMessage(nullptr, UIItemCollectionWnd::kMsgShowPetStatus, 0, 0, 0, 0);
}

void HandlePetInfo(CGameMode&, const PacketView& packet) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  PetBlock& pet = context->m_pet;
  pet.job = packet.I16(kPetClassAt);
  const int32_t level = packet.I16(kPetLevelAt);
  if (level >= kOtherPetLevelBase) {
    ShowEggPet(packet, level);
    return;
  }
  context->m_petName = std::string(packet.FixedText(kPetNameAt, kPetNameBytes));
  pet.fullness = packet.I16(kPetFullnessAt);
  pet.intimacy = packet.I16(kPetIntimacyAt);
  pet.accessory = packet.U16(kPetAccessoryAt);
  RefreshPetWindow(context->m_petName);
  pet.nameFlag = packet.U8(kPetNameFlagAt);
  pet.level = level;
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketPetInfo01A2, HandlePetInfo);
