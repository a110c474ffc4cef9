#include "windows/item/refiningwnd.h"

#include "context/itemliststate.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(kWindowIdRefining, UIRefiningWnd);

namespace {

// The chat line each result state prints.
struct RefiningResultLine {
  int32_t state;
  int message;
};
constexpr RefiningResultLine kRefiningResultLines[] = {{UIRefiningWnd::kStateSuccess, 498},
                                                       {UIRefiningWnd::kStateFailure, 499},
                                                       {UIRefiningWnd::kStateLowered, 1537},
                                                       {UIRefiningWnd::kStateOther, 499}};

bool IsChoosingState(int32_t state) {
  return state == UIRefiningWnd::kStateWait || state == UIRefiningWnd::kStateChoose;
}

}  // namespace

void UIRefiningWnd::SetMaterialList(int32_t index, std::span<const RefiningMaterial> entries, int32_t blessingNeeded) {
  const ItemListState* lists = ContextItemLists();
  const CItemRecord* record = lists ? lists->m_inventoryList.FindIndex(index) : nullptr;
  if (!IsChoosingState(m_state)) {
    // The next round, for the item being refined only.
    if (!HasItem() || index != m_item.m_index) return;
    if (record) m_nextItem = *record;
    m_nextMaterials.assign(entries.begin(), entries.end());
    m_nextBlessingNeeded = blessingNeeded;
    return;
  }
  if (index == kNoItemIndex || entries.empty()) {
    m_noticeText = GetMsgString(kMsgNoMaterials);
    return;
  }
  if (!record) return;
  m_item = *record;
  m_materials.assign(entries.begin(), entries.end());
  m_selection = -1;
  m_blessingNeeded = blessingNeeded;
  m_blessingOn = 0;
  m_noticeText.clear();
  m_state = kStateChoose;
  m_pendingResult = kNoPendingResult;
  m_frame = 0;
  m_requestSent = 0;
  Invalidate();
}

void UIRefiningWnd::SetState(int32_t state, int32_t value) {
  m_state = state;
  m_pendingResult = value;
  m_frame = 0;
  bool printed = false;
  for (const RefiningResultLine& line : kRefiningResultLines) {
    if (line.state != state) continue;
    const std::string text = GetMsgString(line.message);
    ContextWindowNotices().ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kResultColour, 0);
    printed = true;
  }
  if (!printed && state != kStateProcess) m_pendingResult = kNoPendingResult;
  Invalidate();
}

void UIRefiningWnd::ResetAll() {
  m_requestSent = 0;
  m_item = CItemRecord();
  m_selection = -1;
  m_materials.clear();
  m_blessingOn = 0;
  m_blessingNeeded = 0;
  m_noticeText.clear();
  m_state = kStateWait;
  m_pendingResult = kNoPendingResult;
  m_frame = 0;
  Invalidate();
}

uint32_t UIRefiningWnd::GetSelectedCost() const {
  if (!HasItem() || m_selection < 0 || static_cast<size_t>(m_selection) >= m_materials.size()) return 0;
  return m_materials[static_cast<size_t>(m_selection)].cost;
}

uint8_t UIRefiningWnd::GetSelectedChance() const {
  if (!HasItem() || m_selection < 0 || static_cast<size_t>(m_selection) >= m_materials.size()) return 0;
  return m_materials[static_cast<size_t>(m_selection)].chance;
}
