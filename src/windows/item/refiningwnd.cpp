#include "windows/item/refiningwnd.h"

#include <algorithm>
#include <vector>

#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "context/windownotices.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/itemnameruns.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/refiningcontrols.h"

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

// Notices: what was refused, and what the end of an attempt found.
constexpr int kRefineMsgRaruShort = 2968;
constexpr int kRefineMsgUnidentified = 2970;
constexpr int kRefineMsgBlessingOn = 2967;
constexpr int kRefineMsgRoundRaruShort = 3244;
constexpr int kRefineMsgRoundChanged = 3242;
constexpr int kRefineMsgRoundBlessingShort = 3245;
constexpr int kRefineMsgRoundMaterialGone = 3243;
constexpr int kRefineMsgOptions = 2600;
constexpr uint32_t kRefineRefusalMs = 3000;
constexpr uint32_t kRefineRoundMs = 5000;

bool IsRefineChoosingState(int32_t state) {
  return state == UIRefiningWnd::kStateWait || state == UIRefiningWnd::kStateChoose;
}

int64_t RefinePlayerRaru() {
  const PlayerState* player = ContextPlayer();
  return player ? player->m_money : 0;
}

void SendRefiningPacket(std::vector<uint8_t>& packet) {
  if (CKesConnection* connection = InstanceCKesConnection())
    connection->SendPacket(static_cast<int>(packet.size()), packet.data());
}

}  // namespace

int32_t UIRefiningWnd::HeldCount(int32_t itemNumber) {
  const ItemListState* lists = ContextItemLists();
  if (!lists) return 0;
  CItemRecord held;
  lists->FindInventoryItemByNumber(held, itemNumber, false);
  return held.m_index != 0 ? held.m_count : 0;
}

std::string UIRefiningWnd::ComposedName(const CItemRecord& record) {
  ItemNameRuns runs;
  ComposeItemNameRuns(record, runs, false);
  const std::string name = runs.Text();
  if (!record.m_isIdentified || record.m_optionCount == 0) return name;
  return FormatMessageText(GetMsgString(kRefineMsgOptions), {name, static_cast<int32_t>(record.m_optionCount)});
}

const std::string& UIRefiningWnd::GetNoticeText() const {
  static const std::string kNone;
  return m_notice ? m_notice->GetText() : kNone;
}

void UIRefiningWnd::ShowNotice(int message, uint32_t durationMs) {
  if (m_notice) m_notice->ShowText(GetMsgString(message), durationMs, true);
}

void UIRefiningWnd::RestartFrames(int32_t state) {
  m_state = state;
  m_pendingResult = kNoPendingResult;
  m_frame = 0;
  m_lastFrameTime = timeGetTime();
}

void UIRefiningWnd::ShowChoiceButtons() {
  if (m_refineButton) {
    m_refineButton->SetShow(1);
    m_refineButton->m_disabled = 1;
    m_refineButton->Invalidate();
  }
  if (m_returnButton) m_returnButton->SetShow(0);
  if (m_againButton) m_againButton->SetShow(0);
}

void UIRefiningWnd::SetMaterialList(int32_t index, std::span<const RefiningMaterial> entries, int32_t blessingNeeded) {
  const ItemListState* lists = ContextItemLists();
  const CItemRecord* record = lists ? lists->m_inventoryList.FindIndex(index) : nullptr;
  if (!IsRefineChoosingState(m_state)) {
    // The next round, for the item being refined only.
    if (!HasItem() || index != m_item.m_index) return;
    if (record) {
      m_nextItem = *record;
      m_nextItemName = ComposedName(*record);
    }
    m_nextMaterials.assign(entries.begin(), entries.end());
    m_nextBlessingNeeded = blessingNeeded;
    return;
  }
  if (index == kNoItemIndex || entries.empty()) {
    ShowNotice(kMsgNoMaterials, kRefineRefusalMs);
    return;
  }
  if (!record) return;
  // The row has room for so many: the rest can be neither seen nor chosen.
  if (entries.size() > kShownMaterials) {
    plat::LogInfo("ui: refining list of %zu materials, %zu shown", entries.size(), kShownMaterials);
  }
  m_item = *record;
  m_itemName = ComposedName(*record);
  m_materials.assign(entries.begin(), entries.end());
  m_selection = -1;
  m_blessingNeeded = blessingNeeded;
  m_blessingOn = 0;
  if (m_notice) m_notice->Clear();
  RestartFrames(kStateChoose);
  ShowChoiceButtons();
  m_requestSent = 0;
  plat::LogTrace("ui: refining item %d with %zu materials", m_item.m_index, m_materials.size());
  Invalidate();
}

void UIRefiningWnd::SetState(int32_t state, int32_t value) {
  plat::LogTrace("ui: refining state %d", state);
  m_state = state;
  m_pendingResult = value;
  m_frame = 0;
  m_lastFrameTime = timeGetTime();
  bool printed = false;
  for (const RefiningResultLine& line : kRefiningResultLines) {
    if (line.state != state) continue;
    const std::string text = GetMsgString(line.message);
    ContextWindowNotices().ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kResultColour, 0);
    plat::LogTrace("ui: refining result %d: %s", state, text.c_str());
    printed = true;
  }
  if (!printed) {
    if (state != kStateProcess) m_pendingResult = kNoPendingResult;
    ShowChoiceButtons();
  }
  Invalidate();
}

void UIRefiningWnd::ResetAll() {
  m_requestSent = 0;
  m_item = CItemRecord();
  m_itemName.clear();
  m_selection = -1;
  m_materials.clear();
  m_blessingOn = 0;
  m_blessingNeeded = 0;
  if (m_notice) m_notice->Clear();
  if (m_refineButton) m_refineButton->m_cost = 0;
  RestartFrames(kStateWait);
  ShowChoiceButtons();
  Invalidate();
}

uint32_t UIRefiningWnd::GetSelectedCost() const {
  if (!HasItem() || !IsMaterialIndex(m_selection)) return 0;
  return m_materials[static_cast<size_t>(m_selection)].cost;
}

uint8_t UIRefiningWnd::GetSelectedChance() const {
  if (!HasItem() || !IsMaterialIndex(m_selection)) return 0;
  return m_materials[static_cast<size_t>(m_selection)].chance;
}

void UIRefiningWnd::ApplyNextRound() {
  if (m_notice) m_notice->Clear();
  m_item = m_nextItem;
  m_itemName = m_nextItemName;
  if (m_refineButton) m_refineButton->SetShow(0);
  const bool success = m_pendingResult == kStateSuccess;
  if (m_returnButton) {
    m_returnButton->SetShow(1);
    m_returnButton->SetSuccess(success);
  }
  // Again goes only when every check below passes.
  bool againLive = m_pendingResult != kStateFailure;
  if (m_againButton) {
    m_againButton->SetShow(1);
    m_againButton->SetSuccess(success);
  }
  const bool validSelection = IsMaterialIndex(m_selection);
  const uint32_t selectedNumber = validSelection ? m_materials[static_cast<size_t>(m_selection)].itemNumber : 0;
  const auto found = std::find_if(m_nextMaterials.begin(), m_nextMaterials.end(),
                                  [&](const RefiningMaterial& m) { return m.itemNumber == selectedNumber; });
  const int32_t position = static_cast<int32_t>(found - m_nextMaterials.begin());
  const uint32_t cost = validSelection ? m_materials[static_cast<size_t>(m_selection)].cost : 0;
  if (RefinePlayerRaru() < static_cast<int64_t>(cost)) {
    ShowNotice(kRefineMsgRoundRaruShort, kRefineRoundMs);
    againLive = false;
  } else if (m_againButton) {
    m_againButton->m_cost = cost;
  }
  m_blessingNeeded = m_nextBlessingNeeded;
  if (m_blessingOn) {
    if (m_nextBlessingNeeded == 0) {
      m_blessingOn = 0;
      ShowNotice(kRefineMsgRoundChanged, kRefineRoundMs);
      againLive = false;
    } else {
      if (m_notice) m_notice->ShowText(GetMsgString(kRefineMsgBlessingOn), 0, false);
      if (HeldCount(kBlessingItem) < m_nextBlessingNeeded) {
        m_blessingOn = 0;
        ShowNotice(kRefineMsgRoundBlessingShort, kRefineRoundMs);
        againLive = false;
      }
    }
  }
  if (m_nextMaterials.empty()) {
    m_materials.clear();
    m_selection = -1;
    ShowNotice(kRefineMsgUnidentified, kRefineRoundMs);
    againLive = false;
  } else {
    bool same = m_materials.size() == m_nextMaterials.size();
    for (const RefiningMaterial& m : m_materials) {
      same = same && std::any_of(m_nextMaterials.begin(), m_nextMaterials.end(),
                                 [&](const RefiningMaterial& n) { return n.itemNumber == m.itemNumber; });
    }
    m_materials = m_nextMaterials;
    if (m_againButton) {
      m_againButton->m_chance = IsMaterialIndex(m_selection) ? m_materials[static_cast<size_t>(m_selection)].chance : 0;
    }
    if (same) {
      m_selection = position;
      const ItemListState* lists = ContextItemLists();
      CItemRecord held;
      if (lists) lists->FindInventoryItemByNumber(held, static_cast<int32_t>(selectedNumber), false);
      std::string name;
      held.GetTableName(name);
      if (m_againButton) m_againButton->SetToolTip(name.c_str());
      if (held.m_index == 0 || held.m_count < 1) {
        ShowNotice(kRefineMsgRoundMaterialGone, kRefineRoundMs);
        againLive = false;
      }
    } else {
      m_selection = -1;
      ShowNotice(kRefineMsgRoundChanged, kRefineRoundMs);
      againLive = false;
    }
  }
  if (m_againButton) m_againButton->m_disabled = againLive ? 0 : 1;
  m_requestSent = 0;
  Invalidate();
}

void UIRefiningWnd::Refine() {
  if (m_requestSent || !HasItem() || !IsMaterialIndex(m_selection)) return;
  if (RefinePlayerRaru() < static_cast<int64_t>(GetSelectedCost())) {
    ShowNotice(kRefineMsgRaruShort, kRefineRefusalMs);
    return;
  }
  m_requestSent = 1;
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketRefineAttemptRequest);
  out.U16(static_cast<uint16_t>(m_item.m_index));
  out.U32(m_materials[static_cast<size_t>(m_selection)].itemNumber);
  out.U8(m_blessingOn ? 1 : 0);
  SendRefiningPacket(packet);
}

void UIRefiningWnd::Return() {
  if (m_notice) m_notice->Clear();
  m_selection = -1;
  m_blessingOn = 0;
  if (m_state == kStateFailure) return ResetAll();
  RestartFrames(kStateChoose);
  ShowChoiceButtons();
  Invalidate();
}

int64_t UIRefiningWnd::PutItem(int32_t index) {
  if (!IsRefineChoosingState(m_state)) return 0;
  const ItemListState* lists = ContextItemLists();
  const CItemRecord* record = lists ? lists->m_inventoryList.FindIndex(index) : nullptr;
  const EquipSlotState* sets = ContextEquipSlots();
  if (record && sets && sets->IsEquippedInSets(index)) {
    EndItemDrag();
    return -1;
  }
  if (!record) return 0;
  if (!record->m_isIdentified) {
    ShowNotice(kRefineMsgUnidentified, kRefineRefusalMs);
    return 0;
  }
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketRefineItemPutRequest);
  out.U16(static_cast<uint16_t>(index));
  SendRefiningPacket(packet);
  return 0;
}

int64_t UIRefiningWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message == kWndMsgRefreshData) {
    if (PutItem(static_cast<int32_t>(a1)) < 0) return -1;
  } else if (message == kWndMsgCommand) {
    switch (static_cast<int32_t>(a1)) {
      case kCmdRefine:
      case kCmdAgain: Refine(); break;
      case kCmdClose:
      case kCmdTitleClose: {
        if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacketRefiningCloseRequest);
        wndparts::CloseWindowOf(kWindowIdRefining);
        return 0;
      }
      case kCmdReturn: Return(); break;
      default: break;
    }
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
