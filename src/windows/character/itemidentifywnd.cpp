#include "windows/character/itemidentifywnd.h"

#include <algorithm>
#include <string>

#include "context/itemliststate.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/listpackethook.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

namespace {

constexpr int kMsgChooserTitle = 521;
constexpr int kMsgCompositionTitle = 522;
constexpr int kMsgPetEggTitle = 599;
constexpr int kMsgSpellTitle = 697;
constexpr const char* kMakingTitle = "LIST";
constexpr int kChooserButtonBarStyle = 2;
constexpr int kChooserScrollRight = 15;
constexpr int kChooserScrollShorter = 55;
constexpr int kChooserOkRight = 92;
constexpr int kChooserCancelRight = 46;
constexpr int kChooserButtonUp = 24;
constexpr int kChooserHitLeft = 4;
constexpr int kChooserHitRightMargin = 14;
constexpr int kChooserMarkX = 5;
constexpr int kChooserMarkDown = 31;
constexpr int kChooserMarkWidthLess = 24;
constexpr int kChooserMarkHeight = 30;
constexpr int kChooserIconX = 8;
constexpr int kChooserNameX = 40;
constexpr int kSpellNameDown = 38;
constexpr int kChooserFontHeight = 12;
constexpr uint32_t kChooserNameColour = 0x000000;
constexpr size_t kListHeaderBytes = 4;

}  // namespace

REGISTER_WINDOW(UIItemIdentifyWnd::kWindowId, UIItemIdentifyWnd);
REGISTER_WINDOW(UIItemCompositionWnd::kWindowId, UIItemCompositionWnd);
REGISTER_WINDOW(UIMakingArrowListWnd::kWindowId, UIMakingArrowListWnd);
REGISTER_WINDOW(UIPetEggListWnd::kWindowId, UIPetEggListWnd);
REGISTER_WINDOW(UISpellListWnd::kWindowId, UISpellListWnd);

// ---- The shared chooser ----

void UIItemIdentifyWnd::OnCreate(int width, int height) {
  m_title = GetMsgString(kMsgChooserTitle);
  m_topRow = 0;
  m_selected = -1;
  m_entriesPerRow = 1;
  m_visibleRows = 4;
  m_scrollable = 0;
  m_scrollBar = wndparts::AddVerticalBar(this, width - kChooserScrollRight, kRowsTop, height - kChooserScrollShorter);
  UpdateScrollRange();
  UIBitmapButton* ok = AddNamedButton("btn_ok", kBtnOk, 0, 0);
  ok->Move(width - kChooserOkRight, height - kChooserButtonUp);
  UIBitmapButton* cancel = AddNamedButton("btn_cancel", kBtnCancel, 0, 0);
  cancel->Move(width - kChooserCancelRight, height - kChooserButtonUp);
  m_enterCommandId = kBtnOk;
}

const CItemRecord* UIItemIdentifyWnd::GetSelectedItem() const {
  if (m_selected < 0 || static_cast<size_t>(m_selected) >= m_entries.size()) return nullptr;
  return &m_entries[static_cast<size_t>(m_selected)];
}

void UIItemIdentifyWnd::UpdateScrollRange() {
  const int32_t count = static_cast<int32_t>(m_entries.size());
  const int32_t rows = (count + m_entriesPerRow - 1) / m_entriesPerRow;
  const int32_t hidden = std::max(0, rows - m_visibleRows);
  m_scrollable = hidden > 0 ? 1 : 0;
  if (m_scrollBar) m_topRow = m_scrollBar->FitToContent(m_topRow, m_visibleRows, rows);
}

int64_t UIItemIdentifyWnd::Scroll(int32_t rows) {
  const int32_t before = m_topRow;
  m_topRow += rows;
  if (m_topRow == before) return 0;
  UpdateScrollRange();
  Invalidate();
  return m_topRow - before;
}

void UIItemIdentifyWnd::RecordCommand(intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), m_selected, static_cast<int32_t>(a4));
  if (ShellState.ReplayPlaybackActive) m_selected = static_cast<int32_t>(a3);
}

bool UIItemIdentifyWnd::HandleListMessage(int message, intptr_t a1, int64_t& answer) {
  answer = 0;
  switch (message) {
    case kWndMsgScrollVertical: answer = Scroll(static_cast<int32_t>(a1)); return true;
    case kWndMsgScrollUp: answer = Scroll(-(m_visibleRows - 1)); return true;
    case kWndMsgScrollDown: answer = Scroll(m_visibleRows - 1); return true;
    case kWndMsgRefresh:
      UpdateScrollRange();
      Invalidate();
      return true;
    case kWndMsgRemoveAll:
      // A selection left from the old list would name an entry of the new one.
      m_entries.clear();
      m_selected = -1;
      m_topRow = 0;
      return true;
    default: return false;
  }
}

void UIItemIdentifyWnd::TakeSavedRect(UIRectInfo* rect) {
  m_rectInfo = rect;
  if (!rect) return;
  const UIWindows* mgr = InstanceUIWindows();
  const int64_t screenWidth = mgr ? mgr->ScreenWidth() : 0;
  const int64_t screenHeight = mgr ? mgr->ScreenHeight() : 0;
  if (rect->width != kWidth || rect->height != kHeight || !RecordOnScreen(*rect)) {
    PlaceRecord(*rect, static_cast<int32_t>((screenWidth - 640) / 2 + 200),
                static_cast<int32_t>(screenHeight * 200 / 480), kWidth, kHeight);
  }
  Move(rect->x, rect->y);
}

void UIItemIdentifyWnd::CloseSelf() { wndparts::CloseWindowOf(GetId()); }

int64_t UIItemIdentifyWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  int64_t answer = 0;
  if (HandleListMessage(message, a1, answer)) return answer;
  switch (message) {
    case kWndMsgCommand:
      RecordCommand(a1, a2, a3, a4);
      if (a1 == kBtnOk) {
        if (m_selected < 0) return 0;
        if (const CItemRecord* entry = GetSelectedItem()) wndparts::SendToMode(kReqIdentifyItem, entry->m_index);
        CloseSelf();
      } else if (a1 == kBtnCancel) {
        wndparts::SendToMode(kReqIdentifyItem, -1);
        CloseSelf();
      }
      return 0;
    case kWndMsgAddEntry: {
      // An index the inventory does not hold adds no row: an empty row would identify index 0.
      const ItemListState* lists = ContextItemLists();
      const CItemRecord* held = lists ? lists->m_inventoryList.FindIndex(static_cast<int32_t>(a2)) : nullptr;
      if (held) m_entries.push_back(*held);
      HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
      return 0;
    }
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgRestoreState:
      ReadOwnBlock(a1, a2, kRecordBegin, kRecordEnd, [](uint16_t tag, std::span<const uint8_t> payload) {
        if (tag == kRecordList) HandOnListRecord(payload, kIdentifyListPacket);
      });
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIItemIdentifyWnd::OnLButtonDown(int x, int y) {
  if (y <= kDragBand) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  if (ShellState.ReplayPlaybackActive) return;
  const int32_t before = m_selected;
  m_selected = -1;
  const bool inRows = x >= kChooserHitLeft && x <= m_w - kChooserHitRightMargin && y >= kRowsTop &&
                      y < m_visibleRows * kRowHeight + kRowsTop;
  if (inRows) {
    const int32_t entry = m_topRow + (y - kRowsTop) / kRowHeight;
    if (static_cast<size_t>(entry) < m_entries.size()) m_selected = entry;
  }
  if (m_selected != before) Invalidate();
}

void UIItemIdentifyWnd::OnLButtonDblClk(int x, int y) {
  OnLButtonDown(x, y);
  HandleMessage(this, kWndMsgCommand, kBtnOk, 0, m_selected, 0);
}

void UIItemIdentifyWnd::OnMouseWheel(int delta) {
  if (!m_scrollable) return;
  const int32_t rows = std::min(m_visibleRows - 1, kWheelRows);
  HandleMessage(m_scrollBar, kWndMsgScrollVertical, delta < 0 ? rows : -rows, 0, 0, 0);
}

void UIItemIdentifyWnd::DrawFrameParts(const char* title) {
  const int top = DrawTitleBar(true, title, 0);
  DrawBackground(top, 0, nullptr);
  DrawButtonBar(kChooserButtonBarStyle, m_w, 1);
}

void UIItemIdentifyWnd::DrawSelectionMark(size_t entry, int rowY) {
  if (static_cast<int32_t>(entry) != m_selected) return;
  FillRect(kChooserMarkX, rowY + kChooserMarkDown, m_w - kChooserMarkWidthLess, kChooserMarkHeight, ColorChipRef(6, 2));
}

void UIItemIdentifyWnd::DrawItemRows() {
  for (int32_t r = 0; r < m_visibleRows; ++r) {
    const size_t n = static_cast<size_t>(m_topRow + r);
    if (n >= m_entries.size()) break;
    const int y = r * kRowHeight;
    DrawSelectionMark(n, y);
    DrawItemIconByRecord(kChooserIconX, y + kRowsTop, m_entries[n], false);
    DrawItemNameLine(kChooserNameX, y + kRowsTop, m_entries[n], kChooserNameColour, false);
  }
}

void UIItemIdentifyWnd::OnDraw() {
  DrawFrameParts(m_title.c_str());
  DrawItemRows();
}

std::vector<uint8_t> UIItemIdentifyWnd::IndexListPayload(uint16_t packetId, const std::vector<CItemRecord>& entries) {
  std::vector<uint8_t> payload;
  payload.reserve(kListHeaderBytes + 2 * entries.size());
  const auto put16 = [&payload](uint32_t value) {
    payload.push_back(static_cast<uint8_t>(value & 0xFF));
    payload.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  };
  put16(packetId);
  put16(static_cast<uint32_t>(2 * entries.size() + kListHeaderBytes));
  for (const CItemRecord& entry : entries) put16(static_cast<uint16_t>(entry.m_index));
  return payload;
}

bool UIItemIdentifyWnd::HandOnListRecord(std::span<const uint8_t> payload, uint16_t packetId) {
  // A record from a replay file may be anyone's: only one whole packet of the list's id goes on.
  if (payload.size() < kListHeaderBytes || LoadLE16(payload.data()) != packetId ||
      LoadLE16(payload.data() + 2) != payload.size()) {
    return false;
  }
  ListPacketHook.restoreListPacket(payload);
  return true;
}

UIStateRecords UIItemIdentifyWnd::IndexListRecords(uint16_t begin, uint16_t end, uint16_t listTag,
                                                   uint16_t packetId) const {
  UIStateRecords records;
  AddStateRecord(records, begin);
  const std::vector<uint8_t> payload = IndexListPayload(packetId, m_entries);
  AddStateRecord(records, listTag, payload.data(), payload.size());
  AddStateRecord(records, end);
  return records;
}

UIStateRecords UIItemIdentifyWnd::GetStateRecords() {
  return IndexListRecords(kRecordBegin, kRecordEnd, kRecordList, kIdentifyListPacket);
}

// ---- The card's equipment (74) ----

void UIItemCompositionWnd::OnCreate(int width, int height) {
  UIItemIdentifyWnd::OnCreate(width, height);
  m_title = GetMsgString(kMsgCompositionTitle);
}

void UIItemCompositionWnd::SetCard(int32_t cardIndex) {
  m_cardIndex = cardIndex;
  const ItemListState* lists = ContextItemLists();
  const CItemRecord* card = cardIndex != 0 && lists ? lists->m_inventoryList.FindIndex(cardIndex) : nullptr;
  if (!card) return;
  m_title = std::string(GetMsgString(kMsgCompositionTitle)) + " (" + card->GetDisplayName() + ")";
  Invalidate();
}

int64_t UIItemCompositionWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      RecordCommand(a1, a2, a3, a4);
      if (a1 == kBtnOk) {
        if (m_selected < 0) return 0;
        const CItemRecord* entry = GetSelectedItem();
        wndparts::SendToMode(kReqInsertCard, entry ? entry->m_index : -1, entry ? m_cardIndex : -1);
        CloseSelf();
      } else if (a1 == kBtnCancel) {
        wndparts::SendToMode(kReqInsertCard, -1, -1);
        CloseSelf();
      }
      return 0;
    case kMsgCardToInsert: SetCard(static_cast<int32_t>(a1)); return 0;
    case kWndMsgRestoreState:
      ReadOwnBlock(a1, a2, kRecordBegin, kRecordEnd, [](uint16_t tag, std::span<const uint8_t> payload) {
        if (tag == kRecordList) HandOnListRecord(payload, kCompositionListPacket);
      });
      return 0;
    default: return UIItemIdentifyWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

UIStateRecords UIItemCompositionWnd::GetStateRecords() {
  return IndexListRecords(kRecordBegin, kRecordEnd, kRecordList, kCompositionListPacket);
}

// ---- The item to make (94) ----

void UIMakingArrowListWnd::OnDraw() {
  m_title = kMakingTitle;
  UIItemIdentifyWnd::OnDraw();
}

void UIMakingArrowListWnd::Answer(int32_t itemNumber) {
  if (m_listKind == kArrowKind) wndparts::SendToMode(kReqMakeArrow, itemNumber);
  else wndparts::SendToMode(kReqMakeItemB, itemNumber, m_listKind);
}

int64_t UIMakingArrowListWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  int64_t answer = 0;
  if (HandleListMessage(message, a1, answer)) return answer;
  switch (message) {
    case kWndMsgCommand:
      RecordCommand(a1, a2, a3, a4);
      if (a1 == kBtnOk) {
        const CItemRecord* entry = GetSelectedItem();
        if (!entry) return 0;
        Answer(entry->GetItemNumber());
        CloseSelf();
      } else if (a1 == kBtnCancel) {
        Answer(-1);
        CloseSelf();
      }
      return 0;
    case kWndMsgAddEntry: {
      CItemRecord made;
      made.m_itemNumber = std::to_string(static_cast<int32_t>(a1));
      made.m_isIdentified = 1;
      m_entries.push_back(made);
      HandleListMessage(kWndMsgRefresh, 0, answer);
      return 0;
    }
    case kWndMsgSetUp: m_listKind = static_cast<int32_t>(a1); return 0;
    case kWndMsgRestoreState:
      ReadOwnBlock(a1, a2, kRecordBegin, kRecordEnd, [this](uint16_t tag, std::span<const uint8_t> payload) {
        if (tag == kRecordKind && payload.size() >= 2) {
          HandleMessage(this, kWndMsgSetUp, static_cast<int16_t>(LoadLE16(payload.data())), 0, 0, 0);
        } else if (tag == kRecordItem && payload.size() >= 4) {
          HandleMessage(this, kWndMsgAddEntry, static_cast<int32_t>(LoadLE32(payload.data())), 0, 0, 0);
        }
      });
      return 0;
    default: return 0;  // Enter and Esc included
  }
}

UIStateRecords UIMakingArrowListWnd::GetStateRecords() {
  UIStateRecords records;
  AddStateRecord(records, kRecordBegin);
  for (const CItemRecord& entry : m_entries) AddStateInt32(records, kRecordItem, entry.GetItemNumber());
  const uint8_t kind[2] = {static_cast<uint8_t>(m_listKind & 0xFF), static_cast<uint8_t>((m_listKind >> 8) & 0xFF)};
  AddStateRecord(records, kRecordKind, kind, sizeof(kind));
  AddStateRecord(records, kRecordEnd);
  return records;
}

// ---- The pet egg (90) ----

void UIPetEggListWnd::OnDraw() {
  m_title = GetMsgString(kMsgPetEggTitle);
  UIItemIdentifyWnd::OnDraw();
}

int64_t UIPetEggListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  int64_t answer = 0;
  // Emptied too, unlike its siblings: each egg list would otherwise add to the last one.
  if (HandleListMessage(message, a1, answer)) return answer;
  switch (message) {
    case kWndMsgCommand:
      RecordCommand(a1, a2, a3, a4);
      // OK waits for the server's answer, whose handler takes the egg and closes the list.
      if (a1 == kBtnOk) {
        if (const CItemRecord* egg = GetSelectedItem()) wndparts::SendToMode(kReqSelectPetEgg, egg->m_index);
      } else if (a1 == kBtnCancel) {
        CloseSelf();
      }
      return 0;
    case kWndMsgAddEntry: return UIItemIdentifyWnd::HandleMessage(sender, message, a1, a2, a3, a4);
    default: return 0;
  }
}

// ---- The spell (99) ----

void UISpellListWnd::Answer(int32_t skillId) {
  if (m_requestMode == 0) wndparts::SendToMode(kReqAutoSpell, skillId);
  else wndparts::SendToMode(kReqSpellChoice, skillId, m_requestMode);
}

int64_t UISpellListWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  int64_t answer = 0;
  if (message != kWndMsgRemoveAll && HandleListMessage(message, a1, answer)) return answer;
  switch (message) {
    case kWndMsgCommand:
      RecordCommand(a1, a2, a3, a4);
      if (a1 == kBtnOk) {
        // Without a chosen skill there is nothing to answer, as in the other choosers.
        if (m_selected < 0 || static_cast<size_t>(m_selected) >= m_skillIds.size()) return 0;
        Answer(m_skillIds[static_cast<size_t>(m_selected)]);
        CloseSelf();
      } else if (a1 == kBtnCancel) {
        Answer(0);
        CloseSelf();
      }
      return 0;
    case kMsgRequestMode: m_requestMode = static_cast<int16_t>(a1); return 0;
    case kWndMsgAddEntry:
      m_skillIds.push_back(static_cast<int32_t>(a1));
      m_entries.emplace_back();
      HandleListMessage(kWndMsgRefresh, 0, answer);
      return 0;
    default: return 0;
  }
}

void UISpellListWnd::OnDraw() {
  DrawFrameParts(GetMsgString(kMsgSpellTitle));
  for (int32_t r = 0; r < m_visibleRows; ++r) {
    const size_t n = static_cast<size_t>(m_topRow + r);
    if (n >= m_skillIds.size()) break;
    const int y = r * kRowHeight;
    DrawSelectionMark(n, y);
    const std::string icon = std::string(kUIFolder) + "item\\" + GetSkillIdNameById(m_skillIds[n]) + ".bmp";
    if (CBitmapRes* bitmap = LoadUIBitmap(icon)) DrawBitmap(kChooserIconX, y + kRowsTop, bitmap, true);
    const std::string name = GetSkillName(m_skillIds[n]);
    TextOut(kChooserNameX, y + kSpellNameDown, name.c_str(), 0, 0, kChooserFontHeight, kChooserNameColour, 0);
  }
}

// ---- The window manager's steps of the choosers ----

namespace {

// Closing the egg list tells the mode that no egg was taken.
bool ClosePetEggList(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  wndparts::SendToMode(kReqSelectPetEgg, -1);
  return result;
}

// A new spell list always replaces an open one.
UIWindow* OpenSpellList(UIWindows& mgr, int id) {
  if (UIWindow* open = mgr.GetOpenWindow(id)) {
    mgr.PostDeleteWindow(open);
    mgr.SetKept(id, nullptr);
  }
  return mgr.CreateWindowByRow(id);
}

}  // namespace

WINDOW_CLOSE_STEP(UIPetEggListWnd::kWindowId, ClosePetEggList);
WINDOW_OPEN_RULE(UISpellListWnd::kWindowId, OpenSpellList);
