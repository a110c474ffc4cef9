#pragma once
// The worn items: the player's equipment and costume slots, a viewed character's, the two swap sets,
// and the exchange slots of both sides.
#include <cstdint>

#include "context/achievementprogress.h"
#include "data/itemrecord.h"

struct EquipSlotState {
  static constexpr int kSlotCount = 10;
  static constexpr int kAmmoSlot = 15;
  static constexpr uint32_t kAmmoMask = 32768;
  // The slot numbers a location mask names, ascending, -1 for none; at most three.
  static void GetEquipSlotIndices(uint32_t mask, int32_t out[3]);
  void ResetEquipSlots();
  void GetViewedEquipSlotItem(CItemRecord& out, int slot) const;
  void ResetViewedEquipSlots();
  void ClearEquipSlots();
  void ResetViewedCostumeSlots();
  void GetEquipSlotItem(CItemRecord& out, int32_t slot) const;
  void GetViewedCostumeSlotItem(CItemRecord& out, int32_t slot) const;
  CItemRecord m_equipSlots[kSlotCount];
  CItemRecord m_viewedEquipSlots[kSlotCount];
  CItemRecord m_costumeEquipSlots[kSlotCount];
  CItemRecord m_viewedCostumeSlots[kSlotCount];
  CItemRecord m_myExchangeSlots[kSlotCount];
  CItemRecord m_partnerExchangeSlots[kSlotCount];
  int32_t m_myExchangeAmount = 0;
  int32_t m_partnerExchangeAmount = 0;
  void GetThirdEquipSlotItem(CItemRecord& out, int slot) const;
  void ClearSecondEquipSlots();
  void ClearThirdEquipSlots();
  CItemRecord m_equipSetB[kSlotCount];
  CItemRecord m_equipSetC[kSlotCount];
  int32_t m_equipSetBAmmoIndex = 0;

  void Reset() { *this = EquipSlotState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
EquipSlotState* ContextEquipSlots();
