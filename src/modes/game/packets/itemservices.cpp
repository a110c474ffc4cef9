// The answers to the item services: the ammunition notices, the candidates and results of
// identifying, inserting cards, refining, repairing and crafting. Candidates fill the services'
// windows; results change the inventory entry, print a line or show an effect on the player.
#include "modes/game/packets/itemservices.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/resultnotices.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/item/refiningstate.h"
#include "world/world.h"

namespace {

constexpr int kIdentifyWindow = kWindowIdItemIdentify;
constexpr int kCompositionWindow = kWindowIdItemComposition;
// The composition window's message that names the card to insert.
constexpr int kWndMsgCardToInsert = 77;

constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kServiceCyan = 0xFFFF00;
constexpr uint32_t kPaleYellow = 0xFFFF64;
constexpr uint32_t kServiceDarkCyan = 0xCDCD00;
constexpr uint32_t kPaleRed = 0xC8C8FF;

constexpr int kMsgNothingToMake = 424;

constexpr int kMsgIdentified = 491;
constexpr int kMsgIdentifyFailed = 492;
constexpr int kMsgCardInserted = 493;
constexpr int kMsgCardFailed = 494;
constexpr int kMsgRefined = 498;
constexpr int kMsgRefineFailed = 499;
constexpr int kMsgRefineLowered = 1537;
constexpr int kMsgRepaired = 813;
constexpr int kMsgRepairFailed = 814;

void ChatLine(int message, uint32_t colour) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)), colour, 0, 0);
  }
}

void ChatText(const std::string& text, uint32_t colour) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
  }
}

void ShowChatWindow() {
  if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
}

void Tell(UIWindow* window, int message, intptr_t a1 = 0, intptr_t a2 = 0) {
  if (window) window->HandleMessage(nullptr, message, a1, a2, 0, 0);
}

UIWindow* OpenWindow(int id) {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->CreateWindowById(id) : nullptr;
}

// A list window that is rebuilt from scratch: the open one closes first.
UIWindow* ReopenWindow(int id) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return nullptr;
  if (windows->FindWindowById(id)) windows->CloseWindowById(id);
  return windows->CreateWindowById(id);
}

// An empty list of things to make. Queued, not modal: a stream of empty lists waits as boxes the
// manager bounds instead of nesting frame loops.
void ShowNothingToMake() {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->QueueMessageBox(GetMsgString(kMsgNothingToMake), UIMessageBox::kKindOk, 1, 0, UIMessageBox::kKoreanCaption,
                             UIMessageBox::kNoticeWidth, UIMessageBox::kNoticeHeight, nullptr);
  }
}

CPlayer* Player(CGameMode& mode) { return GameModeWorld(mode) ? GameModeWorld(mode)->m_player : nullptr; }

// ---- Ammunition ----

constexpr size_t kAmmoKindAt = 2;

constexpr ResultNotice kAmmoNotices[] = {
    {0, 242, kRed},         // equip the ammunition first
    {1, 243, kPaleYellow},  // too heavy to attack or use skills
    {2, 244, kPaleYellow},  // too heavy to use skills
};
constexpr int16_t kAmmoEquippedKind = 3;

// What the equipped ammunition is called, by the job the player is drawn as; 0: no line.
struct AmmoJobRow {
  std::initializer_list<int32_t> jobs;
  int message;
};
constexpr int kMsgArrowsEquipped = 245;
const AmmoJobRow kAmmoJobRows[] = {
    {{12, 4035, 4013, 4059, 4101, 4065}, 1040},  // throwing daggers
    {{24}, 1175},                                // bullets
    {{25, 4222}, 0},                             // their ammunition goes without a line
};

int AmmoEquippedMessage(int32_t job) {
  for (const AmmoJobRow& row : kAmmoJobRows) {
    for (int32_t j : row.jobs) {
      if (j == job) return row.message;
    }
  }
  return kMsgArrowsEquipped;
}

// 0x013B.
void HandleAmmoMessage(CGameMode&, const PacketView& packet) {
  const int16_t kind = packet.I16(kAmmoKindAt);
  if (const ResultNotice* row = FindResultNotice(kAmmoNotices, kind)) {
    ShowChatWindow();
    ChatLine(row->message, row->colour);
    return;
  }
  if (kind != kAmmoEquippedKind) return;
  const PlayerState* context = ContextPlayer();
  const int message = AmmoEquippedMessage(context ? context->GetPlayerDisplayJob() : 0);
  if (message != 0) ChatLine(message, kPaleYellow);
}

// ---- Identification and cards ----

constexpr size_t kIndexesAt = 4;
constexpr size_t kIndexBytes = 2;

// The rows of a candidate list: the indexes the inventory holds, in order.
void AddHeldIndexes(UIWindow* window, const PacketView& packet) {
  const ItemListState* context = ContextItemLists();
  if (!context || packet.Length() < kIndexesAt) return;
  const size_t count = (packet.Length() - kIndexesAt) / kIndexBytes;
  for (size_t i = 0; i < count; ++i) {
    const int16_t index = packet.I16(kIndexesAt + i * kIndexBytes);
    const CItemRecord* entry = context->m_inventoryList.FindIndex(index);
    if (entry) Tell(window, kWndMsgAddEntry, reinterpret_cast<intptr_t>(entry->m_itemNumber.c_str()), index);
  }
  Tell(window, kWndMsgRefresh);
}

constexpr size_t kResultIndexAt = 2;
constexpr size_t kIdentifyResultAt = 4;
constexpr uint8_t kSucceeded = 0;
constexpr uint8_t kFailed = 1;

// 0x0179. An index the inventory does not hold stores nothing (it would add an empty entry).
void HandleIdentifyResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(kIdentifyResultAt);
  if (result == kFailed) ChatLine(kMsgIdentifyFailed, kRed);
  if (result != kSucceeded) return;
  ChatLine(kMsgIdentified, kServiceCyan);
  ItemListState* context = ContextItemLists();
  const CItemRecord* entry = context ? context->m_inventoryList.FindIndex(packet.I16(kResultIndexAt)) : nullptr;
  if (!entry) return;
  CItemRecord record = *entry;
  record.m_isIdentified = 1;
  context->UpdateInventoryItem(record, true);
}

constexpr size_t kCardEquipAt = 2;
constexpr size_t kCardAt = 4;
constexpr size_t kCardResultAt = 6;

// 0x017D. A card goes into the first empty slot; with every slot taken it is still used up.
void HandleCardInsertResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(kCardResultAt);
  if (result == kFailed) ChatLine(kMsgCardFailed, kRed);
  if (result != kSucceeded) return;
  ChatLine(kMsgCardInserted, kServiceCyan);
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const int16_t cardIndex = packet.I16(kCardAt);
  const CItemRecord* card = context->m_inventoryList.FindIndex(cardIndex);
  const CItemRecord* equip = context->m_inventoryList.FindIndex(packet.I16(kCardEquipAt));
  if (!card || !equip) return;
  CItemRecord equipment = *equip;
  const int32_t cardNumber = card->GetItemNumber();
  for (int32_t& slot : equipment.m_cards) {
    if (slot != 0) continue;
    slot = cardNumber;
    break;
  }
  context->RemoveInventoryItem(cardIndex, 1);
  context->UpdateInventoryItem(equipment, true);
}

// ---- Refining ----

constexpr size_t kRefineResultAt = 2;
constexpr size_t kRefineIndexAt = 4;
constexpr size_t kRefineLevelAt = 6;
constexpr int16_t kLastRefineResult = 3;

// The refine results the game mode shows itself when the refining window is closed.
struct RefineOutcomeRow {
  int16_t result;
  int32_t effect;
  int message;
};
constexpr RefineOutcomeRow kRefineOutcomes[] = {
    {0, 154, kMsgRefined},
    {1, 155, kMsgRefineFailed},
    {2, 155, kMsgRefineLowered},
};

// 0x0188.
void HandleRefineResult(CGameMode& mode, const PacketView& packet) {
  const int16_t result = packet.I16(kRefineResultAt);
  if (ItemListState* context = ContextItemLists()) {
    if (const CItemRecord* entry = context->m_inventoryList.FindIndex(packet.I16(kRefineIndexAt))) {
      CItemRecord record = *entry;
      record.m_refine = packet.I16(kRefineLevelAt);
      context->UpdateInventoryItem(record, true);
    }
  }
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* refining = windows ? windows->FindWindowById(kWindowIdRefining) : nullptr) {
    // The window prints the line itself.
    auto* state = dynamic_cast<IRefiningState*>(refining);
    if (state && result >= 0 && result <= kLastRefineResult) {
      state->SetState(IRefiningState::kStateResult, IRefiningState::kResultBase + result);
    }
    return;
  }
  for (const RefineOutcomeRow& row : kRefineOutcomes) {
    if (row.result != result) continue;
    if (CPlayer* player = Player(mode)) player->LaunchEffect(row.effect, CVec3{}, 0.0f);
    ChatLine(row.message, kServiceCyan);
    return;
  }
}

constexpr size_t kWeaponEntriesAt = 4;
constexpr size_t kWeaponEntryBytes = 23;
constexpr size_t kWeaponEntryNumberAt = 2;

// 0x0221.
void HandleWeaponRefineList(CGameMode&, const PacketView& packet) {
  const size_t count =
      packet.Length() < kWeaponEntriesAt ? 0 : (packet.Length() - kWeaponEntriesAt) / kWeaponEntryBytes;
  if (count == 0) {
    ShowNothingToMake();
    return;
  }
  UIWindow* window = OpenWindow(kWindowIdWeaponRefine);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kWeaponEntriesAt + i * kWeaponEntryBytes;
    Tell(window, kWndMsgAddEntry, packet.I32(at + kWeaponEntryNumberAt), packet.I16(at));
  }
}

constexpr size_t kWeaponResultAt = 2;
constexpr size_t kWeaponNumberAt = 6;

// The messages take the weapon's name for their "%s".
constexpr ResultNotice kWeaponOutcomes[] = {
    {0, 911, kServiceCyan},      // made
    {1, 912, kServiceDarkCyan},  // failed
    {2, 913, kPaleRed},          // the skill's level is too low
    {3, 914, kPaleRed},          // a material is missing
};

// 0x0223.
void HandleWeaponRefineResult(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(kWeaponResultAt);
  plat::LogTrace("game: weapon refine result %u for %d", result, packet.I32(kWeaponNumberAt));
  const ResultNotice* row = FindResultNotice(kWeaponOutcomes, result);
  if (!row) return;
  CItemRecord weapon;
  weapon.SetItemNumber(packet.I32(kWeaponNumberAt));
  weapon.m_isIdentified = 1;
  // A '%' in the name is shown as it is: the name is an argument, never a format.
  ChatText(FormatMessageText(GetMsgString(row->message), {weapon.GetDisplayName()}), row->colour);
}

// ---- Repair and crafting ----

constexpr size_t kRepairEntriesAt = 4;
constexpr size_t kRepairEntryBytes = 23;

// 0x01FC. Each row is the entry's bytes as they came; the window copies what it keeps.
void HandleRepairList(CGameMode&, const PacketView& packet) {
  const size_t count =
      packet.Length() < kRepairEntriesAt ? 0 : (packet.Length() - kRepairEntriesAt) / kRepairEntryBytes;
  if (count == 0) {
    ShowNothingToMake();
    return;
  }
  UIWindow* window = ReopenWindow(kWindowIdItemRepair);
  for (size_t i = 0; i < count; ++i) {
    const std::span<const uint8_t> entry = packet.Bytes(kRepairEntriesAt + i * kRepairEntryBytes, kRepairEntryBytes);
    Tell(window, kWndMsgAddEntry, reinterpret_cast<intptr_t>(entry.data()));
  }
}

constexpr size_t kRepairResultAt = 4;

// 0x01FE.
void HandleRepairResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(kRepairResultAt);
  plat::LogTrace("game: repair result %u", unsigned{result});
  if (result == kSucceeded) ChatLine(kMsgRepaired, kServiceCyan);
  else if (result == kFailed) ChatLine(kMsgRepairFailed, kRed);
}

constexpr size_t kMakeEntriesAt = 4;
constexpr size_t kMakeEntryBytes = 16;

// 0x018D.
void HandleMakeList(CGameMode&, const PacketView& packet) {
  const size_t count = packet.Length() < kMakeEntriesAt ? 0 : (packet.Length() - kMakeEntriesAt) / kMakeEntryBytes;
  if (count == 0) {
    ShowNothingToMake();
    return;
  }
  UIWindow* window = ReopenWindow(kWindowIdMakeTargetList);
  for (size_t i = 0; i < count; ++i) Tell(window, kWndMsgAddEntry, packet.I32(kMakeEntriesAt + i * kMakeEntryBytes));
}

constexpr size_t kMakeResultAt = 2;
constexpr size_t kMakeProductAt = 4;
constexpr int kMsgMakeResultSet = 40;

// The look of a crafting result on the player; from the third row on an effect already shown
// starts again.
constexpr int32_t kMakeEffects[] = {154, 155, 305, 306, 1015, 1016, 1017, 1018};
constexpr int16_t kFirstRestartedMakeResult = 2;

// 0x018F.
void HandleMakeResult(CGameMode& mode, const PacketView& packet) {
  const int16_t result = packet.I16(kMakeResultAt);
  const int32_t product = packet.I32(kMakeProductAt);
  plat::LogTrace("game: make result %d for %d", int{result}, product);
  if (result < 0 || static_cast<size_t>(result) >= std::size(kMakeEffects)) return;
  // The result window names the product; the even results are the successes.
  Tell(OpenWindow(kWindowIdMakeTargetResult), kMsgMakeResultSet, product, result % 2 == 0 ? 1 : 0);
  CPlayer* player = Player(mode);
  if (!player) return;
  const int32_t effect = kMakeEffects[result];
  if (result >= kFirstRestartedMakeResult && player->HasEffect(effect)) {
    player->HandleMessage(nullptr, kEffectMsgStop, effect, 0, 0, 0);
  }
  player->LaunchEffect(effect, CVec3{}, 0.0f);
}

}  // namespace

// 0x0177.
void HandleIdentifyList(CGameMode&, const PacketView& packet) {
  UIWindow* window = OpenWindow(kIdentifyWindow);
  Tell(window, kWndMsgRemoveAll);
  AddHeldIndexes(window, packet);
}

// 0x017B: the card is the one the card request named.
void HandleCardTargetList(CGameMode& mode, const PacketView& packet) {
  UIWindow* window = OpenWindow(kCompositionWindow);
  Tell(window, kWndMsgRemoveAll);
  Tell(window, kWndMsgCardToInsert, GameModeItemGates(mode).m_selectedArrowItem);
  AddHeldIndexes(window, packet);
}

REGISTER_PACKET_HANDLER(kPacketAmmoMessage, HandleAmmoMessage);
REGISTER_PACKET_HANDLER(kPacketIdentifyList, HandleIdentifyList);
REGISTER_PACKET_HANDLER(kPacketIdentifyResult, HandleIdentifyResult);
REGISTER_PACKET_HANDLER(kPacketCardTargetList, HandleCardTargetList);
REGISTER_PACKET_HANDLER(kPacketCardInsertResult, HandleCardInsertResult);
REGISTER_PACKET_HANDLER(kPacketRefineResult, HandleRefineResult);
REGISTER_PACKET_HANDLER(kPacketWeaponRefineList, HandleWeaponRefineList);
REGISTER_PACKET_HANDLER(kPacketWeaponRefineResult, HandleWeaponRefineResult);
REGISTER_PACKET_HANDLER(kPacketRepairList, HandleRepairList);
REGISTER_PACKET_HANDLER(kPacketRepairResult, HandleRepairResult);
REGISTER_PACKET_HANDLER(kPacketMakeList, HandleMakeList);
REGISTER_PACKET_HANDLER(kPacketMakeResult, HandleMakeResult);
