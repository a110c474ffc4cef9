#pragma once
// The buying-store sign over its owner, which the game mode also shows from a packet it builds
// itself (the same 86-byte layout: id, owner's actor id at 2, title of 80 bytes at 6).
class CGameMode;
class PacketView;

void HandleBuyingStoreTitle(CGameMode& mode, const PacketView& packet);

// The start of a shop set-up the server allows: while another action waits for its answer the
// vending closes instead (false); otherwise the set-up list starts empty.
bool StartShopSetup(CGameMode& mode);
