#pragma once
// What the storage windows keep between openings: the sort order (list order, ascending names,
// descending names; exactly one is 1), and the second storage's answer when it opened (refused,
// and the permission it gave), which its packets set.
#include <cstdint>

struct StorageChoices {
  uint8_t m_storageSort[3] = {1, 0, 0};
  uint8_t m_storageRefused = 0;
  int32_t m_storagePermission = 0;

  void Reset() { *this = StorageChoices(); }
};
