#pragma once
// What the item windows share beyond the lists: the inventory's drop and deal locks, whether the
// favourites are shown sorted, the extra inventory slots, the quick-move gate, the cash-point
// balances, the storage windows' choices and the companion skill lists' change state. Off at start.
#include <cstdint>

#include "context/storagechoices.h"

struct ItemWindowState {
  // While set, an inventory item released over no window is not dropped on the ground.
  uint8_t m_itemDropLock = 0;
  uint8_t m_itemDealLock = 0;
  uint8_t m_favoritesSorted = 0;
  int32_t m_extraInventorySlots = 0;
  // Set at map entry and by every refresh of the item windows; an Alt + right-click move clears it
  // until the server's answer refreshes them, so that one stack is not sent twice.
  uint8_t m_quickMoveReady = 0;
  // The cash-point shop's balances, both set by its list: cash points and free points.
  uint32_t m_cashPoints = 0;
  uint32_t m_freePoints = 0;
  // Set for a group of users that may not buy paid goods: the cash-point shop list then opens nothing.
  uint8_t m_cashPurchaseRestricted = 0;
  // The storage windows' sort order and the second storage's answer.
  StorageChoices m_storageChoices;
  // The companion skill lists' change state, shared by both: set for a second after the number of
  // listed skills changed (not for the first list), the time and the count of that change, and the
  // skill raised last from a list.
  uint8_t m_skillListChanged = 0;
  uint32_t m_skillListChangeTime = 0;
  uint8_t m_skillListCount = 0;
  int32_t m_lastRaisedSkill = 0;
  // Set once the server was told that the limited-stock shop ended (0x09D8); its purchase list's
  // opening clears it. Cancel, the result's OK and the closes they bring tell it only once.
  uint8_t m_paraShopEnded = 0;

  void Reset() { *this = ItemWindowState(); }
};

// The context's m_itemWindows, null before the context is made (contextaccess.cpp).
ItemWindowState* ContextItemWindows();
