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

  void SetEquipSlot(int32_t slot, const CItemRecord& record);
  void SetCostumeEquipSlot(int32_t slot, const CItemRecord& record);
  bool SetViewedCostumeItem(const CItemRecord& record);
  // The inventory index is registered in the second or third equipment set (never for 0).
  bool IsEquippedInSets(int32_t index) const;
  // Distinct items worn (an item at several slots counts once).
  int32_t CountWornItems() const;
  int32_t CountWornCostumeItems() const;
  void SetMyExchangeItem(const CItemRecord& record);
  void AddPartnerExchangeItem(const CItemRecord& record);
  void SetMyExchangeAmount(int32_t amount);
  void SetPartnerExchangeAmount(int32_t amount);
  bool EquipItem(const CItemRecord& record);
  void FindItemInSlotArrayC(CItemRecord& out, int32_t index, int32_t& slot) const;
  void FindItemInSlotArrayD(CItemRecord& out, int32_t index, int32_t& slot) const;
  bool SetViewedEquipItem(const CItemRecord& record);
  void GetMyExchangeSlot(CItemRecord& out, int n) const;
  void GetPartnerExchangeSlot(CItemRecord& out, int n) const;
  void ClearMyExchangeSlots();
  void ClearPartnerExchangeSlots();
  void MergeMyExchangeItem(const CItemRecord& record);
  void MergePartnerExchangeItem(const CItemRecord& record);
  int32_t CountMyExchangeSlots() const;
  int32_t CountPartnerExchangeSlots() const;
  bool EquipThirdSetItem(const CItemRecord& record);
  void UnequipThirdSetItem(const CItemRecord& record);
  bool AreMyExchangeSlotsFull() const;
  bool IsInMyExchange(int32_t index) const;
  bool ArePartnerExchangeSlotsFull() const;
  void EndMyExchange() { ClearMyExchangeSlots(); }
  void EndMyExchangeB() { ClearMyExchangeSlots(); }

  void Reset() { *this = EquipSlotState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
EquipSlotState* ContextEquipSlots();
