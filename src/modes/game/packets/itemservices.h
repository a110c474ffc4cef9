#pragma once
// The candidate lists of the identify and card windows, which those windows also replay from a
// stored copy of the packet that filled them (a saved window state): any buffer laid out as the
// packet rebuilds the window's list from the current inventory.
#include "network/packetview.h"

class CGameMode;

void HandleIdentifyList(CGameMode& mode, const PacketView& packet);
void HandleCardTargetList(CGameMode& mode, const PacketView& packet);
