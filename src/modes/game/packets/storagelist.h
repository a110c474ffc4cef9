#pragma once
// The single-packet storage and cart lists. A storage list opens the storage window, a name that
// came becomes its title, every record adds to the storage list (merged by index) and the window
// refreshes; a cart list adds to the cart in the same way.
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
// Records from offset 4 on.
void ApplyCartList(const PacketView& packet, size_t recordSize, StorageRecordReader read);
