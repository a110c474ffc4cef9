// Replay snapshot chunks 6, 7, 8, 11, 12 and 13: the quest manager's saved state, the party and
// friend lists, every item list and slot array, the entry queue and the shortcut records.
#include <cstring>
#include <iterator>

#include "context/clientcontext.h"
#include "context/equipslotindex.h"
#include "context/snapshotchunk.h"
#include "context/snapshotchunks.h"
#include "core/lebytes.h"
#include "data/renewquestmgr.h"

namespace {

constexpr uint16_t kChunk6 = 3500;
constexpr uint16_t kQuestState = 3510;
constexpr uint16_t kChunk7 = 4000;
constexpr uint16_t kChunk8 = 4500;
constexpr uint16_t kChunk8AlsoEnds = 4703;
constexpr uint16_t kChunk12 = 6500;
constexpr uint16_t kChunk13 = 7000;
constexpr uint16_t kShortcutRecords = 7100;
constexpr uint16_t kShortcutTail = 7101;
constexpr size_t kPartyTextBuffer = 260;

// The thirteen item lists of chunk 8 by tag (4510 + n), and the six slot arrays (4601 + n).
CItemList* ItemListOf(CClientContext& c, int n) {
  CItemList* lists[] = {&c.m_inventoryList,     &c.m_shopStockList, &c.m_purchaseList,       &c.m_auxItemList,
                        &c.m_sellList,          &c.m_storageList,   &c.m_merchantItemList,   &c.m_vendorStockList,
                        &c.m_mirrorItemList,    &c.m_myShopList,    &c.m_vendorPurchaseList, &c.m_shopSetupList,
                        &c.m_vendorPurchaseCopy};
  return n >= 0 && n < static_cast<int>(std::size(lists)) ? lists[n] : nullptr;
}
constexpr int kItemListCount = 13;

EquipSlotArray* SlotArrayOf(CClientContext& c, int n) {
  EquipSlotArray* arrays[] = {&c.m_equipSlots,         &c.m_viewedEquipSlots, &c.m_costumeEquipSlots,
                              &c.m_viewedCostumeSlots, &c.m_myExchangeSlots,  &c.m_partnerExchangeSlots};
  return n >= 0 && n < static_cast<int>(std::size(arrays)) ? arrays[n] : nullptr;
}
constexpr int kSlotArrayCount = 6;

IEntryQueueSnapshot* g_entryQueue = nullptr;

}  // namespace

void SetEntryQueueSnapshot(IEntryQueueSnapshot* entryQueue) { g_entryQueue = entryQueue; }

std::vector<uint8_t> BuildSnapshot6(const CClientContext&) {
  SnapshotWriter writer(kChunk6);
  if (CRenewQuestMgr* quests = InstanceCRenewQuestMgr()) writer.Bytes(kQuestState, quests->SaveState());
  else writer.Record(kQuestState, nullptr, 0);
  return writer.Finish();
}

int32_t ApplySnapshot6(CClientContext&, std::span<const uint8_t> chunk) {
  if (chunk.size() < 2 || LoadLE16(chunk.data()) != kChunk6) return -1;
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  // Only the ongoing table is replaced; the recommended one comes from the scripts.
  if (quests) quests->ClearOngoingQuests();
  return WalkSnapshotChunk(chunk, kChunk6, 0, [quests](uint16_t tag, std::span<const uint8_t> data) {
    if (tag == kQuestState && quests) quests->LoadState(data);
  });
}

std::vector<uint8_t> BuildSnapshot7(const CClientContext& context) {
  SnapshotWriter writer(kChunk7);
  writer.Record(4010, &context.m_snap.m_snapValue4010, 1);
  writer.Record(4011, &context.m_snap.m_snapValue4011, 4);
  writer.Record(4012, &context.m_snap.m_snapValue4012, 4);
  writer.Text(4013, context.m_snap.m_snapValue4013);
  writer.Text(4014, context.m_party.m_partyName);
  writer.Bytes(4015, SerializePartyList(context.m_party.m_partyList));
  writer.Bytes(4016, SerializePartyList(context.m_friendList));
  return writer.Finish();
}

int32_t ApplySnapshot7(CClientContext& context, std::span<const uint8_t> chunk) {
  return WalkSnapshotChunk(chunk, kChunk7, 0, [&context](uint16_t tag, std::span<const uint8_t> data) {
    switch (tag) {
      case 4010: StoreSnapshotBytes(&context.m_snap.m_snapValue4010, 1, data); break;
      case 4011: StoreSnapshotBytes(&context.m_snap.m_snapValue4011, 4, data); break;
      case 4012: StoreSnapshotBytes(&context.m_snap.m_snapValue4012, 4, data); break;
      case 4013: context.m_snap.m_snapValue4013 = SnapshotBufferText(data, kPartyTextBuffer); break;
      case 4014: context.m_party.m_partyName = SnapshotBufferText(data, kPartyTextBuffer); break;
      case 4015: ParsePartyListRecord(context.m_party.m_partyList, data); break;
      case 4016: ParsePartyListRecord(context.m_friendList, data); break;
      default: break;
    }
  });
}

std::vector<uint8_t> BuildSnapshot8(const CClientContext& context) {
  auto& self = const_cast<CClientContext&>(context);  // the list table is shared with the walk
  SnapshotWriter writer(kChunk8);
  writer.Record(4701, &context.m_myExchangeAmount, 4);
  writer.Record(4702, &context.m_partnerExchangeAmount, 4);
  for (int n = 0; n < kItemListCount; ++n) {
    writer.Bytes(static_cast<uint16_t>(4510 + n), SerializeItemList(*ItemListOf(self, n)));
  }
  for (int n = 0; n < kSlotArrayCount; ++n) {
    writer.Bytes(static_cast<uint16_t>(4601 + n), SerializeItemArray(*SlotArrayOf(self, n)));
  }
  return writer.Finish();
}

int32_t ApplySnapshot8(CClientContext& context, std::span<const uint8_t> chunk) {
  return WalkSnapshotChunk(chunk, kChunk8, kChunk8AlsoEnds, [&context](uint16_t tag, std::span<const uint8_t> data) {
    if (tag == 4701) StoreSnapshotBytes(&context.m_myExchangeAmount, 4, data);
    else if (tag == 4702) StoreSnapshotBytes(&context.m_partnerExchangeAmount, 4, data);
    else if (CItemList* list = ItemListOf(context, tag - 4510)) ParseItemListRecord(*list, data);
    else if (EquipSlotArray* slots = SlotArrayOf(context, tag - 4601)) ParseItemArrayRecord(*slots, data);
  });
}

// Chunk 11 holds nothing: the recorder refuses the empty vector, so it never reaches a file.
std::vector<uint8_t> BuildSnapshot11(const CClientContext&) { return {}; }
int32_t ApplySnapshot11(CClientContext&, std::span<const uint8_t>) { return 0; }

std::vector<uint8_t> BuildSnapshot12(const CClientContext&) {
  SnapshotWriter writer(kChunk12);
  if (g_entryQueue) g_entryQueue->WriteSnapshot(writer);
  return writer.Finish();
}

int32_t ApplySnapshot12(CClientContext&, std::span<const uint8_t> chunk) {
  IEntryQueueSnapshot::Pending pending;
  return WalkSnapshotChunk(chunk, kChunk12, 0, [&pending](uint16_t tag, std::span<const uint8_t> data) {
    if (g_entryQueue) g_entryQueue->ApplyRecord(tag, data, pending);
  });
}

std::vector<uint8_t> BuildSnapshot13(const CClientContext& context) {
  SnapshotWriter writer(kChunk13);
  writer.Record(kShortcutRecords, context.m_snap.m_shortcutRecords, sizeof(context.m_snap.m_shortcutRecords));
  writer.Record(kShortcutTail, context.m_snap.m_shortcutTail, sizeof(context.m_snap.m_shortcutTail));
  return writer.Finish();
}

int32_t ApplySnapshot13(CClientContext& context, std::span<const uint8_t> chunk) {
  return WalkSnapshotChunk(chunk, kChunk13, 0, [&context](uint16_t tag, std::span<const uint8_t> data) {
    if (tag == kShortcutRecords) {
      std::memset(context.m_snap.m_shortcutRecords, 0, sizeof(context.m_snap.m_shortcutRecords));
      StoreSnapshotBytes(context.m_snap.m_shortcutRecords, sizeof(context.m_snap.m_shortcutRecords), data);
    } else if (tag == kShortcutTail) {
      std::memset(context.m_snap.m_shortcutTail, 0, sizeof(context.m_snap.m_shortcutTail));
      StoreSnapshotBytes(context.m_snap.m_shortcutTail, sizeof(context.m_snap.m_shortcutTail), data);
    }
  });
}
