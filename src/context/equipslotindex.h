#pragma once
// Whether a number names one of the equipment slots: outside numbers come from packets and from
// item locations and are skipped.
#include <cstdint>

#include "context/equipslotstate.h"

inline bool IsEquipSlotIndex(int32_t slot) { return slot >= 0 && slot < EquipSlotState::kSlotCount; }

// The slots of one equipment set, a viewed character's equipment or one side of an exchange.
using EquipSlotArray = CItemRecord[EquipSlotState::kSlotCount];
