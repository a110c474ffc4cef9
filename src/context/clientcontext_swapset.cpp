// The swap set of the equipment window: registering and removing items and its ammunition.
#include <cstdio>

#include "context/ammonotice.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/equipoperations.h"
#include "context/equipslotindex.h"
#include "context/windownotices.h"
#include "data/msgstringtable.h"

namespace {

constexpr int kMsgUnequipped = 171;
constexpr int kChatLine = 1;
constexpr int kChatColour = 255;
constexpr int kChatKind = 6;

void FillSlots(EquipSlotArray& set, const CItemRecord& record, bool stopAtFirstGap) {
  int32_t slots[3];
  CClientContext::GetEquipSlotIndices(record.m_wearState, slots);
  for (int32_t slot : slots) {
    if (slot == -1 || slot >= CClientContext::kSlotCount) {
      if (stopAtFirstGap) break;
      continue;
    }
    set[slot].CopyFrom(record);
    set[slot].m_count = 1;
  }
}

void ClearSlots(EquipSlotArray& set, const CItemRecord& record) {
  int32_t slots[3];
  CClientContext::GetEquipSlotIndices(record.m_wearState, slots);
  for (int32_t slot : slots) {
    if (slot != -1 && slot < CClientContext::kSlotCount) set[slot].Clear();
  }
}

void TellSwapChanged() {
  GetContextHooks().notifySwapWindow();
  ContextWindowNotices().RefreshManagerItemWindows();
}

}  // namespace

bool EquipSecondSetItem(CClientContext& context, const CItemRecord& record) {
  if (record.m_wearState == CClientContext::kAmmoMask) SetSecondSetAmmoIndex(context, record.m_index);
  FillSlots(context.m_equipSetB, record, true);
  TellSwapChanged();
  return true;
}

bool EquipSlotState::EquipThirdSetItem(const CItemRecord& record) {
  FillSlots(m_equipSetC, record, false);
  TellSwapChanged();
  return true;
}

void UnequipSecondSetItem(CClientContext& context, const CItemRecord& record) {
  if (record.m_wearState == CClientContext::kAmmoMask) {
    CItemRecord ammo;
    GetItemForSlot(context, ammo, record.m_index, static_cast<int32_t>(CClientContext::kAmmoMask));
    if (ammo.m_index != 0) {
      const std::string line = ammo.GetDisplayName() + GetMsgString(kMsgUnequipped);
      ContextWindowNotices().ManagerMessage(kChatLine, reinterpret_cast<intptr_t>(line.c_str()), kChatColour,
                                            kChatKind);
    }
    SetSecondSetAmmoIndex(context, 0);
  } else {
    ClearSlots(context.m_equipSetB, record);
  }
  TellSwapChanged();
}

void EquipSlotState::UnequipThirdSetItem(const CItemRecord& record) {
  ClearSlots(m_equipSetC, record);
  TellSwapChanged();
}

void SetSecondSetAmmoIndex(CClientContext& context, int32_t index) {
  context.m_equipSetBAmmoIndex = index;
  context.RefreshItemWindows();
  ShowAmmoChange(index != 0);
}

bool JobRules::CompareActorKind(int32_t id, int32_t job) const {
  const int32_t kind = GetContextHooks().actorKind(id);
  if (kind == 1 || kind == 6 || kind == 12) return true;
  return IsNpcSpriteJob(job);
}
