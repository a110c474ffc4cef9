#pragma once
// The single-packet storage lists: the storage window is opened, a name that came becomes its
// title, every record adds to the storage list (merged by index) and the window refreshes.
#include <cstddef>

#include "data/itemrecord.h"
#include "network/packetview.h"

using StorageRecordReader = void (*)(const PacketView&, size_t, CItemRecord&);

struct StorageListShape {
  size_t recordSize;
  StorageRecordReader read;
  // The 24-byte storage name stands before the records.
  bool named;
  // The storage window refreshes after each record, not only after the last.
  bool refreshEach;
};

void ApplyStorageList(const PacketView& packet, const StorageListShape& shape);
