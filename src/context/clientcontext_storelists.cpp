// Storage, the cart and the cart's mirror list, with the windows that show them.
#include "context/itemliststate.h"
#include "context/windownotices.h"
#include "core/saturating.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "ui/windowids.h"

namespace {

// The replay option that decides whether a played-back storage fills the storage list.
constexpr int kReplayStorageOption = 177;

constexpr int kMirrorKindPlain = 0;
constexpr int kMirrorKindSecond = 1;
constexpr int kMirrorKindThird = 2;

void RefreshStoreWindow(int windowId) { ContextWindowNotices().Tell(windowId, contextwnd::kRefreshMessage, 0); }

// Lowers the entry with the record's index and clears the new-item mark of what is left with that
// index: true when an entry matched.
bool RemoveMarked(CItemList& list, const CItemRecord& record) {
  CItemRecord* entry = list.FindIndex(record.m_index);
  if (!entry) return false;
  list.Lower(entry, record.m_count);
  if (CItemRecord* left = list.FindIndex(record.m_index)) left->m_listByte1 = 0;
  return true;
}

}  // namespace

bool ItemListState::AddStorageItem(const CItemRecord& record, bool refresh) {
  // A replay recorded without its storage display plays back with an empty storage.
  if (ShellState.ReplayPlaybackActive && InstanceCReplayMgr()->IsMenuBlocked(kReplayStorageOption)) return true;
  const bool appended = m_storageList.MergeOrAppend(m_storageList.FindIndex(record.m_index), record);
  if (refresh) RefreshStoreWindow(kWindowIdStore);
  return appended;
}

bool ItemListState::RemoveStorageItem(const CItemRecord& record) {
  const bool found = RemoveMarked(m_storageList, record);
  RefreshStoreWindow(kWindowIdStore);
  return found;
}

bool ItemListState::AddMerchantItem(const CItemRecord& record) {
  const bool appended = m_merchantItemList.MergeOrAppend(m_merchantItemList.FindIndex(record.m_index), record);
  RefreshStoreWindow(kWindowIdMerchantItem);
  return appended;
}

bool ItemListState::RemoveMerchantItem(const CItemRecord& record) {
  const bool found = RemoveMarked(m_merchantItemList, record);
  RefreshStoreWindow(kWindowIdMerchantItem);
  return found;
}

bool ItemListState::AddMirrorItem(const CItemRecord& record, int kind) {
  if (CItemRecord* entry = m_mirrorItemList.FindIndex(record.m_index)) {
    // Only the plain and the third view merge; the second keeps what it shows.
    if (kind == kMirrorKindPlain || kind == kMirrorKindThird) {
      entry->m_count = AddSaturated(entry->m_count, record.m_count);
      NotifyMirrorWindow(kind);
    }
    return false;
  }
  m_mirrorItemList.Append(record);
  NotifyMirrorWindow(kind);
  return true;
}

bool ItemListState::RemoveMirrorItem(const CItemRecord& record, int kind) {
  CItemRecord* entry = m_mirrorItemList.FindIndex(record.m_index);
  if (!entry) {
    NotifyMirrorWindow(kind);
    return false;
  }
  if (kind == kMirrorKindSecond) {
    m_mirrorItemList.Erase(entry);
    RefreshStoreWindow(kWindowIdBuyingStoreMirror);
  } else {
    m_mirrorItemList.Lower(entry, record.m_count);
    RefreshStoreWindow(kWindowIdMerchantMirrorItem);
  }
  return true;
}

void ItemListState::CopyMerchantListToMirror() {
  m_mirrorItemList.Clear();
  for (const CItemRecord& r : m_merchantItemList) m_mirrorItemList.Append(r);
}
