// Replay snapshot chunks 6, 7, 8, 11, 12 and 13: the quest manager's saved state, the party and
// friend lists, every item list and slot array, the entry queue and the shortcut records.
#include <cstring>
#include <iterator>

#include "context/clientcontext.h"
#include "context/equipslotindex.h"
#include "context/snapshotchunk.h"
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

std::vector<uint8_t> CClientContext::BuildSnapshot6() const {
  SnapshotWriter writer(kChunk6);
  if (CRenewQuestMgr* quests = InstanceCRenewQuestMgr()) writer.Bytes(kQuestState, quests->SaveState());
  else writer.Record(kQuestState, nullptr, 0);
  return writer.Finish();
}

int32_t CClientContext::ApplySnapshot6(std::span<const uint8_t> chunk) {
  if (chunk.size() < 2 || LoadLE16(chunk.data()) != kChunk6) return -1;
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  // Only the ongoing table is replaced; the recommended one comes from the scripts.
  if (quests) quests->ClearOngoingQuests();
  return WalkSnapshotChunk(chunk, kChunk6, 0, [quests](uint16_t tag, std::span<const uint8_t> data) {
    if (tag == kQuestState && quests) quests->LoadState(data);
  });
}

std::vector<uint8_t> CClientContext::BuildSnapshot7() const {
  SnapshotWriter writer(kChunk7);
  writer.Record(4010, &m_snap.m_snapValue4010, 1);
  writer.Record(4011, &m_snap.m_snapValue4011, 4);
  writer.Record(4012, &m_snap.m_snapValue4012, 4);
  writer.Text(4013, m_snap.m_snapValue4013);
  writer.Text(4014, m_party.m_partyName);
  writer.Bytes(4015, SerializePartyList(m_party.m_partyList));
  writer.Bytes(4016, SerializePartyList(m_friendList));
  return writer.Finish();
}

int32_t CClientContext::ApplySnapshot7(std::span<const uint8_t> chunk) {
  return WalkSnapshotChunk(chunk, kChunk7, 0, [this](uint16_t tag, std::span<const uint8_t> data) {
    switch (tag) {
      case 4010: StoreSnapshotBytes(&m_snap.m_snapValue4010, 1, data); break;
      case 4011: StoreSnapshotBytes(&m_snap.m_snapValue4011, 4, data); break;
      case 4012: StoreSnapshotBytes(&m_snap.m_snapValue4012, 4, data); break;
      case 4013: m_snap.m_snapValue4013 = SnapshotBufferText(data, kPartyTextBuffer); break;
      case 4014: m_party.m_partyName = SnapshotBufferText(data, kPartyTextBuffer); break;
      case 4015: ParsePartyListRecord(m_party.m_partyList, data); break;
      case 4016: ParsePartyListRecord(m_friendList, data); break;
      default: break;
    }
  });
}

std::vector<uint8_t> CClientContext::BuildSnapshot8() const {
  auto& self = const_cast<CClientContext&>(*this);  // the list table is shared with the walk
  SnapshotWriter writer(kChunk8);
  writer.Record(4701, &m_myExchangeAmount, 4);
  writer.Record(4702, &m_partnerExchangeAmount, 4);
  for (int n = 0; n < kItemListCount; ++n) {
    writer.Bytes(static_cast<uint16_t>(4510 + n), SerializeItemList(*ItemListOf(self, n)));
  }
  for (int n = 0; n < kSlotArrayCount; ++n) {
    writer.Bytes(static_cast<uint16_t>(4601 + n), SerializeItemArray(*SlotArrayOf(self, n)));
  }
  return writer.Finish();
}

int32_t CClientContext::ApplySnapshot8(std::span<const uint8_t> chunk) {
  return WalkSnapshotChunk(chunk, kChunk8, kChunk8AlsoEnds, [this](uint16_t tag, std::span<const uint8_t> data) {
    if (tag == 4701) StoreSnapshotBytes(&m_myExchangeAmount, 4, data);
    else if (tag == 4702) StoreSnapshotBytes(&m_partnerExchangeAmount, 4, data);
    else if (CItemList* list = ItemListOf(*this, tag - 4510)) ParseItemListRecord(*list, data);
    else if (EquipSlotArray* slots = SlotArrayOf(*this, tag - 4601)) ParseItemArrayRecord(*slots, data);
  });
}

// Chunk 11 holds nothing: the recorder refuses the empty vector, so it never reaches a file.
std::vector<uint8_t> CClientContext::BuildSnapshot11() const { return {}; }
int32_t CClientContext::ApplySnapshot11(std::span<const uint8_t>) { return 0; }

std::vector<uint8_t> CClientContext::BuildSnapshot12() const {
  SnapshotWriter writer(kChunk12);
  if (g_entryQueue) g_entryQueue->WriteSnapshot(writer);
  return writer.Finish();
}

int32_t CClientContext::ApplySnapshot12(std::span<const uint8_t> chunk) {
  IEntryQueueSnapshot::Pending pending;
  return WalkSnapshotChunk(chunk, kChunk12, 0, [&pending](uint16_t tag, std::span<const uint8_t> data) {
    if (g_entryQueue) g_entryQueue->ApplyRecord(tag, data, pending);
  });
}

std::vector<uint8_t> CClientContext::BuildSnapshot13() const {
  SnapshotWriter writer(kChunk13);
  writer.Record(kShortcutRecords, m_snap.m_shortcutRecords, sizeof(m_snap.m_shortcutRecords));
  writer.Record(kShortcutTail, m_snap.m_shortcutTail, sizeof(m_snap.m_shortcutTail));
  return writer.Finish();
}

int32_t CClientContext::ApplySnapshot13(std::span<const uint8_t> chunk) {
  return WalkSnapshotChunk(chunk, kChunk13, 0, [this](uint16_t tag, std::span<const uint8_t> data) {
    if (tag == kShortcutRecords) {
      std::memset(m_snap.m_shortcutRecords, 0, sizeof(m_snap.m_shortcutRecords));
      StoreSnapshotBytes(m_snap.m_shortcutRecords, sizeof(m_snap.m_shortcutRecords), data);
    } else if (tag == kShortcutTail) {
      std::memset(m_snap.m_shortcutTail, 0, sizeof(m_snap.m_shortcutTail));
      StoreSnapshotBytes(m_snap.m_shortcutTail, sizeof(m_snap.m_shortcutTail), data);
    }
  });
}
