// The repair, weapon-refine and make lists: rows of item names, OK and Cancel to the game mode,
// and the replay records that rebuild them.
#include "windows/item/makewnds.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "context/playerstate.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/listbox.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdItemRepair, UIItemRepairWnd);
REGISTER_WINDOW(kWindowIdWeaponRefine, UIWeaponRefineWnd);
REGISTER_WINDOW(kWindowIdMakeTargetList, UIMakeTargetListWnd);

namespace {

constexpr int kServiceListLeft = 12;
constexpr int kServiceListTop = 22;
constexpr int kServiceListWidthLess = 24;
constexpr int kServiceListHeightLess = 55;
constexpr uint32_t kServiceListBack = 240;
constexpr int kServiceOkRightLess = 91;
constexpr int kServiceCancelRightLess = 46;
constexpr int kServiceButtonBottomLess = 24;
constexpr int kServiceTitleBarBottom = 17;
constexpr int kServiceButtonBarStyle = 2;
constexpr int kMsgRepairTitle = 812;
constexpr int kMsgWeaponRefineTitle = 910;
constexpr int kMsgMakeListTitle = 425;
constexpr int kMsgRepairGone = 814;
constexpr intptr_t kNoChoice = -1;
constexpr size_t kRepairIndexAt = 0;
constexpr size_t kRepairNumberAt = 2;
constexpr size_t kWeaponRecordBytes = 8;
constexpr size_t kNumberRecordBytes = 4;
// Jobs whose making needs no materials: their request goes out from the list.
constexpr int32_t kJobsMakingWithoutMaterials[] = {4054, 4060, 4096};

uint16_t DataTag(uint16_t base) { return static_cast<uint16_t>(base + 2); }

bool MakesWithoutMaterials() {
  const PlayerState* player = ContextPlayer();
  if (!player) return false;
  return std::ranges::find(kJobsMakingWithoutMaterials, player->m_job) != std::end(kJobsMakingWithoutMaterials);
}

}  // namespace

namespace makewnd {

int32_t RepairEntryIndex(const RepairEntry& entry) {
  return static_cast<int16_t>(LoadLE16(entry.data() + kRepairIndexAt));
}

int32_t RepairEntryNumber(const RepairEntry& entry) {
  return static_cast<int32_t>(LoadLE32(entry.data() + kRepairNumberAt));
}

}  // namespace makewnd

// ---- The list windows' common part ----

void UIServiceListWnd::OnCreate(int width, int height) {
  m_list = new UIListBox();
  m_list->Init(kServiceListLeft, kServiceListTop, width - kServiceListWidthLess, height - kServiceListHeightLess, 0);
  m_list->m_backRed = m_list->m_backGreen = m_list->m_backBlue = kServiceListBack;
  m_list->SetId(kCmdOk);  // a double click on a row is OK
  m_list->m_curSel = -1;
  AddChild(m_list);
  AddNamedButton("btn_ok", kCmdOk, width - kServiceOkRightLess, height - kServiceButtonBottomLess);
  AddNamedButton("btn_cancel", kCmdCancel, width - kServiceCancelRightLess, height - kServiceButtonBottomLess);
  m_enterCommandId = kCmdOk;
}

void UIServiceListWnd::OnDraw() {
  DrawTitleBar(true, GetMsgString(m_service.titleMessage), m_w);
  DrawBackground(kServiceTitleBarBottom, m_w, nullptr);
  DrawButtonBar(kServiceButtonBarStyle, m_w, 1);
}

int32_t UIServiceListWnd::Selection() const {
  if (!m_list) return -1;
  const int row = m_list->GetCurSel();
  return row >= 0 && row < m_list->GetRowCount() ? row : -1;
}

void UIServiceListWnd::AddRowOf(int32_t itemNumber) {
  m_itemNumbers.push_back(itemNumber);
  CItemRecord named;
  named.SetItemNumber(itemNumber);
  named.m_isIdentified = 1;
  named.m_refine = 0;
  if (m_list) m_list->AddString(named.GetDisplayName().c_str());
}

void UIServiceListWnd::ConfirmEmpty() { wndparts::SendToMode(Request(), kNoChoice); }

void UIServiceListWnd::Cancel() {
  wndparts::SendToMode(Request(), kNoChoice);
  CloseSelf();
}

void UIServiceListWnd::CloseSelf() { wndparts::CloseWindowOf(WindowId()); }

void UIServiceListWnd::OnCommand(intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (a1 != kCmdOk && a1 != kCmdCancel) return;
  RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), Selection(), static_cast<int32_t>(a4));
  if (ShellState.ReplayPlaybackActive && m_list) {
    m_list->SetCurSel(static_cast<int>(a3));
    m_list->Invalidate();
  }
  if (a1 == kCmdCancel) {
    Cancel();
    return;
  }
  if (m_itemNumbers.empty()) {
    ConfirmEmpty();
    CloseSelf();
    return;
  }
  const int32_t row = Selection();
  plat::LogTrace("ui: service list %d ok, row %d of %zu", WindowId(), row, m_itemNumbers.size());
  if (row < 0) return;  // OK without a choice leaves the list open
  Confirm(static_cast<size_t>(row));
}

void UIServiceListWnd::Restore(intptr_t bytes, intptr_t length) {
  if (bytes == 0 || length <= 0) return;
  const std::span<const uint8_t> block(reinterpret_cast<const uint8_t*>(bytes), static_cast<size_t>(length));
  const uint16_t data = DataTag(RecordBase());
  ReadWindowStateBlock(block, RecordBase(), [&](uint16_t tag, std::span<const uint8_t> payload) {
    if (tag == data) RestoreEntry(payload);
  });
}

UIStateRecords UIServiceListWnd::GetStateRecords() {
  UIStateRecords records;
  AddStateRecord(records, RecordBase());
  AddEntryRecords(records);
  AddStateRecord(records, static_cast<uint16_t>(RecordBase() + 1));
  return records;
}

int64_t UIServiceListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: OnCommand(a1, a2, a3, a4); return 0;
    case kWndMsgUp:
    case kWndMsgDown:
      if (m_list) m_list->HandleMessage(sender, message, a1, a2, a3, a4);
      return 0;
    case kWndMsgAddEntry: AddEntry(a1, a2); return 0;
    case kWndMsgRestoreState: Restore(a1, a2); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- Repair ----

UIItemRepairWnd::UIItemRepairWnd() : UIServiceListWnd({kWindowId, kRecordBegin, kMsgRepairTitle, kReqRepairItem}) {}

void UIItemRepairWnd::Add(const makewnd::RepairEntry& entry) {
  m_indexes.push_back(makewnd::RepairEntryIndex(entry));
  m_entries.push_back(entry);
  AddRowOf(makewnd::RepairEntryNumber(entry));
}

void UIItemRepairWnd::AddEntry(intptr_t a1, intptr_t) {
  if (a1 == 0) return;
  makewnd::RepairEntry entry{};
  std::memcpy(entry.data(), reinterpret_cast<const uint8_t*>(a1), entry.size());
  Add(entry);
}

void UIItemRepairWnd::RestoreEntry(std::span<const uint8_t> payload) {
  // A part of an entry would send the server bytes it never gave.
  if (payload.size() < makewnd::kRepairEntryBytes) return;
  makewnd::RepairEntry entry{};
  std::memcpy(entry.data(), payload.data(), entry.size());
  Add(entry);
}

void UIItemRepairWnd::AddEntryRecords(UIStateRecords& records) const {
  for (const makewnd::RepairEntry& entry : m_entries) {
    AddStateRecord(records, DataTag(kRecordBegin), entry.data(), entry.size());
  }
}

void UIItemRepairWnd::Confirm(size_t row) {
  const int32_t index = m_indexes[row];
  const auto found = std::ranges::find_if(
      m_entries, [index](const makewnd::RepairEntry& entry) { return makewnd::RepairEntryIndex(entry) == index; });
  if (found == m_entries.end()) {
    // The list stays for another choice: closing would look like a repair under way.
    plat::LogTrace("ui: repair entry of index %d gone", index);
    shoplist::RedChatLine(kMsgRepairGone);
    return;
  }
  wndparts::SendToMode(kReqRepairItem, reinterpret_cast<intptr_t>(found->data()));
  CloseSelf();
}

// ---- Weapon refine ----

UIWeaponRefineWnd::UIWeaponRefineWnd()
    : UIServiceListWnd({kWindowId, kRecordBegin, kMsgWeaponRefineTitle, kReqRefineWeapon}) {}

void UIWeaponRefineWnd::AddEntry(intptr_t a1, intptr_t a2) {
  m_indexes.push_back(static_cast<int32_t>(a2));
  AddRowOf(static_cast<int32_t>(a1));
}

void UIWeaponRefineWnd::RestoreEntry(std::span<const uint8_t> payload) {
  if (payload.size() < kWeaponRecordBytes) return;
  AddEntry(static_cast<int32_t>(LoadLE32(payload.data())), static_cast<int32_t>(LoadLE32(payload.data() + 4)));
}

void UIWeaponRefineWnd::AddEntryRecords(UIStateRecords& records) const {
  for (size_t i = 0; i < m_itemNumbers.size(); ++i) {
    uint8_t payload[kWeaponRecordBytes] = {};
    StoreLE32(payload, static_cast<uint32_t>(m_itemNumbers[i]));
    StoreLE32(payload + 4, static_cast<uint32_t>(m_indexes[i]));
    AddStateRecord(records, DataTag(kRecordBegin), payload, sizeof payload);
  }
}

void UIWeaponRefineWnd::Confirm(size_t row) {
  wndparts::SendToMode(kReqRefineWeapon, m_indexes[row]);
  CloseSelf();
}

// ---- Make list ----

UIMakeTargetListWnd::UIMakeTargetListWnd()
    : UIServiceListWnd({kWindowId, kRecordBegin, kMsgMakeListTitle, kReqMakeItem}) {}

void UIMakeTargetListWnd::AddEntry(intptr_t a1, intptr_t) { AddRowOf(static_cast<int32_t>(a1)); }

void UIMakeTargetListWnd::RestoreEntry(std::span<const uint8_t> payload) {
  if (payload.size() < kNumberRecordBytes) return;
  AddEntry(static_cast<int32_t>(LoadLE32(payload.data())), 0);
}

void UIMakeTargetListWnd::AddEntryRecords(UIStateRecords& records) const {
  for (int32_t number : m_itemNumbers) AddStateInt32(records, DataTag(kRecordBegin), number);
}

void UIMakeTargetListWnd::Confirm(size_t row) {
  const int32_t target = m_itemNumbers[row];
  if (MakesWithoutMaterials()) {
    const std::array<CItemRecord, makewnd::kMaterialSlots> none{};
    wndparts::SendToMode(kReqMakeItem, target, reinterpret_cast<intptr_t>(none.data()));
    CloseSelf();
    return;
  }
  UIWindows* mgr = InstanceUIWindows();
  if (!mgr) return;
  if (UIWindow* process = mgr->CreateWindowById(kWindowIdMakeTargetProcess)) {
    process->HandleMessage(this, UIMakeTargetProcessWnd::kMsgSetTarget, target, 0, 0, 0);
    process->Move(m_x, m_y);
  }
  CloseSelf();
}

void UIMakeTargetListWnd::Cancel() {
  wndparts::SendToMode(kReqMakeItem, 0, 0);
  CloseSelf();
}
