// Small changes to one inventory or cart entry and notes about items: an item used up or removed,
// a rental item that expires or is about to, the favourite mark, damaged equipment, an item a party
// member obtained, the cart's entries and its closing, and the lists of items a skill can make.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/companionstate.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/partymemberrecord.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/itemrequeststate.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr uint32_t kMailClosedColour = 0x64FFFF;
constexpr uint32_t kRentalColour = 0x00FFFF;
constexpr uint32_t kDamagedColour = 0x0000FF;
constexpr uint32_t kPartyItemColour = 0xFFFF00;
constexpr intptr_t kDamagedLineKind = 12;
constexpr intptr_t kPartyItemLineKind = 8;

constexpr int kMsgMailClosedByUse = 2734;
constexpr int kMsgRentalDeleted = 1258;
constexpr int kMsgRentalMinutesLeft = 1256;
constexpr int kMsgRentalSecondsLeft = 1270;
constexpr int kMsgRentalLastMinute = 1257;
constexpr int kMsgOwnEquipDamaged = 1300;
constexpr int kMsgMemberEquipDamaged = 1301;
constexpr int kMsgDamagedWeapon = 1302;
constexpr int kMsgDamagedArmour = 1303;
constexpr int kMsgMemberObtained = 1276;

constexpr uint32_t kWeaponLocation = 2;
constexpr uint32_t kShieldLocation = 32;
constexpr uint32_t kArmourLocation = 16;
// The making lists: list kind 2 is answered by its own packet.
constexpr intptr_t kArrowListKind = 2;
constexpr size_t kMakingListEntriesAt = 4;
constexpr size_t kMakingList2KindAt = 4;
constexpr size_t kMakingList2EntriesAt = 6;
constexpr size_t kMakingEntryBytes = 4;

UIWindows* Windows() { return InstanceUIWindows(); }

void ItemChangeLine(int managerMessage, const std::string& text, uint32_t colour, intptr_t kind = 0) {
  if (UIWindows* windows = Windows()) {
    windows->OnManagerMessage(managerMessage, reinterpret_cast<intptr_t>(text.c_str()), colour, kind, 0);
  }
}

void ShowChatForItemChange() {
  if (UIWindows* windows = Windows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
}

// The rental notes go to both chat line kinds.
void RentalLine(const std::string& text) {
  ItemChangeLine(kMgrMsgChatLine, text, kRentalColour);
  ItemChangeLine(kMgrMsgChatLine2, text, kRentalColour);
}

// The item table's name of an item number.
std::string ItemTableName(uint32_t number) {
  const ItemTextEntry& entry = GetItemTextEntry(static_cast<int32_t>(number));
  return entry.identifiedName ? entry.identifiedName : "";
}

void MergeReturnedTradeItems(CGameMode& mode) {
  if (!GameModeItemGates(mode).m_isReturnPending) return;
  GameModeItemGates(mode).m_isReturnPending = 0;
  ContextMergeTradeSlotsIntoInventory();
}

// ---- 0x07FA ----
void HandleItemRemoved07FA(CGameMode& mode, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  UIWindows* windows = Windows();
  if (windows && windows->FindWindowById(kWindowIdMailCompose)) {
    // The mail being written may have held the item: it goes, and the line says why.
    ItemChangeLine(kMgrMsgChatLine, GetMsgString(kMsgMailClosedByUse), kMailClosedColour);
    SendGameModeMsg(mode, kReqRequestA03, 0, 0, 0, 0);
    windows->CloseWindowById(kWindowIdMailCompose);
  }
  MergeReturnedTradeItems(mode);
  const int32_t index = packet.U16(4);
  const int32_t amount = packet.I16(6);
  // An amount of 0 or less removes nothing (a negative one would grow the stack).
  if (amount > 0) context->RemoveInventoryItem(index, amount);
  GameModeUseWait(mode).m_isItemUsePending = 0;
  GameModeItemRequest(mode).m_isItemRequestReady = 1;
  if (CompanionState& pets = *ContextCompanions(); pets.m_pet.job != -1 && index == pets.m_pet.eggIndex) {
    pets.m_pet.eggIndex = -1;
    pets.m_pet.job = -1;
  }
}

// ---- 0x0299, 0x0298 ----
void HandleRentalItemDeleted(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  context->RemoveInventoryItem(packet.I16(2), 1);
  ShowChatForItemChange();
  RentalLine(FormatMessageText(GetMsgString(kMsgRentalDeleted), {ItemTableName(packet.U32(4))}));
}

void HandleRentalItemTime(CGameMode&, const PacketView& packet) {
  const std::string name = ItemTableName(packet.U32(2));
  const uint32_t seconds = packet.U32(6);
  const uint32_t minutes = seconds / 60;
  ShowChatForItemChange();
  if (minutes > 0) {
    RentalLine(FormatMessageText(GetMsgString(kMsgRentalMinutesLeft), {name, static_cast<int>(minutes)}));
  } else {
    RentalLine(FormatMessageText(GetMsgString(kMsgRentalSecondsLeft), {name, static_cast<int>(seconds)}));
  }
  if (minutes == 1) RentalLine(GetMsgString(kMsgRentalLastMinute));
}

// ---- 0x0908 ----
void HandleItemFavourite(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  CItemRecord entry;
  context->GetInventoryItem(entry, packet.U16(2));
  if (entry.m_index == 0) return;
  entry.m_flagA = packet.U8(4) == 0 ? 1 : 0;
  context->UpdateInventoryItem(entry, true);
}

// ---- 0x02BB ----
// The member of the party with the account id, or false.
bool FindMember(const PartyState& context, uint32_t accountId, CPartyMemberRecord& out) {
  context.FindPartyMemberById(out, accountId);
  return accountId != 0 && out.m_accountId == accountId;
}

void HandleEquipDamaged(CGameMode&, const PacketView& packet) {
  const PlayerState* context = ContextPlayer();
  const uint32_t location = packet.U16(2);
  if (!context || location == 0) return;
  const uint32_t accountId = packet.U32(4);
  std::string line;
  if (accountId == context->m_accountId) {
    int32_t slots[3];
    EquipSlotState::GetEquipSlotIndices(location, slots);
    CItemRecord item;
    if (slots[0] >= 0) ContextGetEquipSlotOrAmmoItem(item, slots[0]);
    if (item.GetItemNumber() != 0) line = FormatMessageText(GetMsgString(kMsgOwnEquipDamaged), {item.GetDisplayName()});
  } else if (CPartyMemberRecord member; FindMember(*ContextParty(), accountId, member)) {
    const int part = location == kWeaponLocation || location == kShieldLocation ? kMsgDamagedWeapon
                     : location == kArmourLocation                              ? kMsgDamagedArmour
                                                                                : -1;
    if (part >= 0) line = FormatMessageText(GetMsgString(kMsgMemberEquipDamaged), {member.m_name, GetMsgString(part)});
  }
  if (line.empty()) return;
  ShowChatForItemChange();
  ItemChangeLine(kMgrMsgChatLine, line, kDamagedColour, kDamagedLineKind);
}

// ---- 0x02B8 ----
void HandlePartyItemObtained(CGameMode&, const PacketView& packet) {
  const PlayerState* context = ContextPlayer();
  if (!context) return;
  const uint32_t accountId = packet.U32(2);
  CPartyMemberRecord member;
  if (accountId == context->m_accountId || !FindMember(*ContextParty(), accountId, member)) return;
  CItemRecord record;
  record.m_type = packet.U8(31);
  record.m_wearLocation = packet.U16(29);
  record.SetItemNumber(packet.I32(6));
  ReadItemCards(packet, 13, record);
  record.m_isIdentified = packet.U8(10);
  record.m_isDamaged = packet.U8(11);
  record.m_refine = packet.U8(12);
  ItemChangeLine(kMgrMsgChatLine,
                 FormatMessageText(GetMsgString(kMsgMemberObtained), {member.m_name, record.GetDisplayName()}),
                 kPartyItemColour, kPartyItemLineKind);
}

// ---- 0x0125, 0x012B ----
void HandleCartItemRemoved(CGameMode& mode, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  if (CItemRecord record; ReadRemovedItem(packet, record)) context->RemoveMerchantItem(record);
  GameModeItemRequest(mode).m_isItemRequestReady = 1;
}

void HandleCartClosed(CGameMode&, const PacketView&) {
  if (ItemListState* context = ContextItemLists()) context->ClearMerchantItemList();
  if (UIWindows* windows = Windows()) windows->CloseWindowById(kWindowIdMerchantItem);
}

// ---- 0x01AD, 0x025A ----
// The entries of a making list, counted from the length that arrived.
size_t MakingEntryCount(const PacketView& packet, size_t entriesAt) {
  return packet.Length() < entriesAt ? 0 : (packet.Length() - entriesAt) / kMakingEntryBytes;
}

void AddMakingEntries(UIWindow& list, const PacketView& packet, size_t entriesAt) {
  const size_t count = MakingEntryCount(packet, entriesAt);
  for (size_t i = 0; i < count; ++i) {
    list.HandleMessage(nullptr, kWndMsgAddEntry, packet.I32(entriesAt + i * kMakingEntryBytes), 0, 0, 0);
  }
}

void HandleMakingList(CGameMode&, const PacketView& packet) {
  UIWindows* windows = Windows();
  UIWindow* list = windows ? windows->CreateWindowById(kWindowIdMakingArrowList) : nullptr;
  if (!list) return;
  list->HandleMessage(nullptr, kWndMsgRemoveAll, 0, 0, 0, 0);
  AddMakingEntries(*list, packet, kMakingListEntriesAt);
  list->HandleMessage(nullptr, kWndMsgSetUp, kArrowListKind, 0, 0, 0);
}

void HandleMakingList2(CGameMode&, const PacketView& packet) {
  // A list too short to carry its kind changes nothing.
  if (packet.Length() < kMakingList2EntriesAt) return;
  UIWindows* windows = Windows();
  UIWindow* list = windows ? windows->CreateWindowById(kWindowIdMakingArrowList) : nullptr;
  if (!list) return;
  list->HandleMessage(nullptr, kWndMsgRemoveAll, 0, 0, 0, 0);
  list->HandleMessage(nullptr, kWndMsgSetUp, packet.I16(kMakingList2KindAt), 0, 0, 0);
  AddMakingEntries(*list, packet, kMakingList2EntriesAt);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketItemRemoved07FA, HandleItemRemoved07FA);
REGISTER_PACKET_HANDLER(kPacketRentalItemDeleted, HandleRentalItemDeleted);
REGISTER_PACKET_HANDLER(kPacketRentalItemTime, HandleRentalItemTime);
REGISTER_PACKET_HANDLER(kPacketItemFavourite, HandleItemFavourite);
REGISTER_PACKET_HANDLER(kPacketEquipDamaged, HandleEquipDamaged);
REGISTER_PACKET_HANDLER(kPacketPartyItemObtained, HandlePartyItemObtained);
REGISTER_PACKET_HANDLER(kPacketCartItemRemoved, HandleCartItemRemoved);
REGISTER_PACKET_HANDLER(kPacketCartClosed, HandleCartClosed);
REGISTER_PACKET_HANDLER(kPacketMakingList, HandleMakingList);
REGISTER_PACKET_HANDLER(kPacketMakingList2, HandleMakingList2);
