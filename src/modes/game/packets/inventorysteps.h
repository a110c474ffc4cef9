#pragma once
// The steps every list that fills the inventory shares: one equipment record into the inventory or
// the worn slots (with the pet egg's auto-feeding answer), and the trace of what is carried once a
// list is whole.
#include "data/itemrecord.h"

// How the equipment lists place one record.
struct EquipRecordPlacement {
  // The listed locations go to the second slot set.
  bool secondSet;
  // An egg whose pet is out switches the server's auto-feeding off for a pet that cannot be fed so.
  bool checkAutoFeeding;
};

// A record not worn goes into the inventory, replacing the entry of its index; a worn one into its
// slot. An egg with its pet out becomes the egg of the pet that is out.
void PlaceEquipListRecord(const CItemRecord& record, EquipRecordPlacement placement);

// Under the trace, what the player carries once a list has arrived, so that a run without anyone
// watching tells it: the worn slots (slot:item) and the inventory (index:item x count).
void TraceCarriedItems();
