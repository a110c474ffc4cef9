#pragma once
// Items that leave the inventory for the letter, the exchange or the buying store, and come back
// (clientcontext_mailslots.cpp, clientcontext_exchange.cpp, clientcontext_trademerge.cpp,
// clientcontext_mirrorlists.cpp): the item lists and the slots change together.
#include <cstdint>

#include "data/itemrecord.h"

class CClientContext;

void ReturnMailAttachment(CClientContext& context, int32_t index, int32_t count);
void ReturnAllMailAttachments(CClientContext& context);
// What leaving the letter behind does (a map starting or ending): everything still attached goes
// back to the inventory and the slots empty.
void ReleaseMailAttachments(CClientContext& context);
bool AddMyExchangeItem(CClientContext& context, const CItemRecord& record);
// An exchange that ends before it went through: the items still offered in the own slots go back
// into the inventory with their counts, the slots empty and the item windows refresh. Nothing
// when no own slot is used.
void MergeTradeSlotsIntoInventory(CClientContext& context);
// A trade cancelled or failed: the items of the own slots go back into the inventory and the
// money offered back to the player (the item windows refresh when anything came back); then the
// own slots and the offered amount are always empty.
void ReturnTradeSlotsToInventory(CClientContext& context);
// The inventory items the buying store lists, in inventory order.
void BuildMirrorListFromInventory(CClientContext& context);
// Of those, the ones the vendor's stock wants at a price, outside the equipment sets; each at
// the stock's price.
void BuildMirrorListFromInventoryB(CClientContext& context);
