#pragma once
// The item selection list that an item's use opens: which inventory item opened it. That item is
// never offered in the list it opened.
#include <cstdint>

struct ItemSelectionState {
  int32_t m_selectedItemIndex = 0;

  void Reset() { *this = ItemSelectionState(); }
};

// The context's m_itemSelection, null before the context is made (contextaccess.cpp).
ItemSelectionState* ContextItemSelection();
