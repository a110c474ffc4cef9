#include "context/costumeunequip.h"

#include <string>

#include "context/clientcontext.h"
#include "context/windownotices.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "ui/windowids.h"

namespace {

constexpr intptr_t kCostumeOffColour = 0xFF;
constexpr intptr_t kCostumeOffLineKind = 6;

bool IsCostumeSlot(int32_t slot) { return slot >= 0 && slot < CClientContext::kSlotCount; }

}  // namespace

void UnequipCostumeItem(CClientContext& context, uint32_t locations) {
  int32_t slots[3];
  CClientContext::GetEquipSlotIndices(locations, slots);
  if (!IsCostumeSlot(slots[0])) return;
  CItemRecord& worn = context.m_costumeEquipSlots[slots[0]];
  // An empty slot has nothing to give back: a cleared record would become an inventory entry.
  if (worn.m_count == 0) return;
  const std::string line = worn.GetDisplayName() + GetMsgString(kMsgItemUnequipped);
  ContextWindowNotices().ManagerMessage(contextwnd::kChatLineMessage, reinterpret_cast<intptr_t>(line.c_str()),
                                        kCostumeOffColour, kCostumeOffLineKind);
  CItemRecord returned(worn);
  returned.m_wearState = 0;
  for (int32_t slot : slots) {
    if (IsCostumeSlot(slot)) context.m_costumeEquipSlots[slot].Clear();
  }
  context.AddInventoryItem(returned, true);
  ContextWindowNotices().Tell(kWindowIdItemParamChange, contextwnd::kStatusChangedMessage, 0);
}
