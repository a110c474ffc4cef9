#pragma once
// What the storage lists tell the storage window besides its items: the storage's name, which the
// window shows as its title, and whether the last list has come whole. Kept here so that the window
// reads them whenever it is made, whichever packet came first.
#include <cstdint>
#include <string>

struct StorageWindowState {
  // The longest storage name a list carries.
  static constexpr size_t kTitleBytes = 24;
  std::string m_title;
  uint8_t m_isListComplete = 0;

  void Reset() { *this = StorageWindowState(); }
};

// The context's m_storageWindow, null before the context is made (contextaccess.cpp).
StorageWindowState* ContextStorageWindow();
