// The synthesis box: its script's answers, the ways into and out of its slots, the request and
// the drawing.
#include "windows/shop/riveroboxwnd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "context/contextlua.h"
#include "context/itemliststate.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "network/packetids.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/item/itemdrag.h"

REGISTER_WINDOW(UIRiveroBoxWnd::kWindowId, UIRiveroBoxWnd);

namespace {

constexpr int kSlotSize = 24;
constexpr int kSlotStep = 34;
constexpr int kSecondRowFrom = 5;
constexpr int kTwoRowsFrom = 6;
constexpr int kCountX = 98;
constexpr int kNeededX = 115;
constexpr int kCountY = 76;
constexpr int kCountWidth = 14;
constexpr int kBoxTextX = 33;
constexpr int kBoxTextWidth = 160;
constexpr int kCountFont = 11;
constexpr int kShadowXLess = 4;
constexpr int kShadowYMore = 11;
constexpr int kEntryBalloonRise = 20;

void SendEmptyPacket(uint16_t id) {
  dialogparts::SendPacket({static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)});
}

void ShowItemDescription(const CItemRecord& item) {
  UIWindows* mgr = InstanceUIWindows();
  if (item.m_index == 0 || !mgr) return;
  if (UIWindow* detail = mgr->CreateWindowById(kWindowIdItemCollection)) {
    detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), 0, 0, 0);
  }
}

}  // namespace

UIRiveroBoxWnd::~UIRiveroBoxWnd() {
  m_entries.clear();
  SendEmptyPacket(kPacket0A70);
}

void UIRiveroBoxWnd::LoadBoxInfo(int32_t boxItem) {
  m_boxItem = boxItem;
  if (const ItemListState* lists = ContextItemLists()) {
    CItemRecord box;
    lists->FindInventoryItemByNumber(box, boxItem, false);
    if (box.m_index != 0) m_title = riverobox::DisplayName(box);
  }
  if (CLuaBridge* bridge = ContextLuaBridge()) bridge->CallFunction(kTable, "set_resource_item_list", "d", boxItem);
  if (m_list) {
    m_list->m_minRefine = AskScript(kTable, "get_min_need_refine", boxItem);
    m_list->m_maxRefine = AskScript(kTable, "get_max_need_refine", boxItem);
    m_list->HandleMessage(this, riverobox::kMsgBuildRows, 0, 0, 0, 0);
  }
  m_needed = AskScript(kTable, "get_need_item_count", boxItem);
  m_source = AskScriptText(kTable, "get_need_source_string", boxItem);
  Invalidate();
}

void UIRiveroBoxWnd::AddResourceItem(int32_t itemNumber, int32_t count) {
  if (m_list) m_list->AddResourceItem(itemNumber, count);
}

bool UIRiveroBoxWnd::AddIngredient(int32_t index, int32_t count) {
  if (static_cast<int>(m_entries.size()) >= riverobox::kMaxEntries) return false;
  if (std::any_of(m_entries.begin(), m_entries.end(), [&](const CItemRecord& e) { return e.m_index == index; })) {
    return false;
  }
  CItemRecord entry = riverobox::InventoryEntry(index);
  if (entry.m_index == 0) return false;
  entry.m_count = count;
  entry.m_name = riverobox::DisplayName(entry);
  m_entries.push_back(entry);
  Invalidate();
  return true;
}

bool UIRiveroBoxWnd::MoveAllowed() const {
  return m_list && m_list->FindSelectedRow() && static_cast<int32_t>(m_entries.size()) < m_needed;
}

bool UIRiveroBoxWnd::TryIntoBox(int32_t index, int32_t pieces) {
  // Room, and the entry not in the box yet, before its row gives its pieces: a refusal keeps them.
  const int32_t room = std::min<int32_t>(m_needed, riverobox::kMaxEntries);
  if (!m_list || static_cast<int32_t>(m_entries.size()) >= room) return false;
  if (std::any_of(m_entries.begin(), m_entries.end(), [&](const CItemRecord& e) { return e.m_index == index; })) {
    return false;
  }
  if (m_list->HandleMessage(this, riverobox::kMsgTakeSet, index, 0, 0, 0) < 0) return false;
  if (AddIngredient(index, pieces)) return true;
  m_list->AddInventoryItem(index);
  return false;
}

void UIRiveroBoxWnd::ReturnToList(int32_t index) {
  // Only an entry of the box goes back: any other would give its row pieces it never gave.
  if (std::none_of(m_entries.begin(), m_entries.end(), [&](const CItemRecord& e) { return e.m_index == index; })) {
    return;
  }
  if (m_list && m_list->AddInventoryItem(index)) HandleMessage(this, riverobox::kMsgTakeSet, index, 0, 0, 0);
}

void UIRiveroBoxWnd::RemoveEntry(int32_t index) {
  auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const CItemRecord& e) { return e.m_index == index; });
  if (it == m_entries.end()) return;
  m_entries.erase(it);
  Invalidate();
}

void UIRiveroBoxWnd::SendSynthesis() {
  const size_t n = m_entries.size();
  std::vector<uint8_t> packet(8 + 4 * n);
  StoreLE16(packet.data(), kPacket0A4F);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  StoreLE32(packet.data() + 4, static_cast<uint32_t>(m_boxItem));
  for (size_t i = 0; i < n; ++i) {
    StoreLE16(packet.data() + 8 + 4 * i, static_cast<uint16_t>(m_entries[i].m_index));
    StoreLE16(packet.data() + 10 + 4 * i, static_cast<uint16_t>(m_entries[i].m_count));
  }
  dialogparts::SendPacket(std::move(packet));
  SetRequestPending(1);
}

POINT UIRiveroBoxWnd::SlotPos(int i, int n) {
  if (i < 0 || i > n) return {0, 0};
  if (i >= kSecondRowFrom) return {42 + kSlotStep * (i - kSecondRowFrom), 183};
  if (n < kTwoRowsFrom) return {33 + kSlotStep * i, 162};
  return {25 + kSlotStep * i, 152};
}

const CItemRecord* UIRiveroBoxWnd::EntryAt(int x, int y) const {
  const int n = static_cast<int>(m_entries.size());
  for (int i = 0; i < n; ++i) {
    const POINT p = SlotPos(i, n);
    if (x >= p.x && x <= p.x + kSlotSize && y >= p.y && y <= p.y + kSlotSize) return &m_entries[static_cast<size_t>(i)];
  }
  return nullptr;
}

void UIRiveroBoxWnd::OnLButtonDown(int x, int y) {
  if (y <= 16) UIFrameWnd::OnLButtonDown(x, y);
  if (const CItemRecord* entry = EntryAt(x, y)) StartItemDrag(riverobox::kDragFromBoxEntry, *entry, entry->m_count);
}

void UIRiveroBoxWnd::OnLButtonDblClk(int x, int y) {
  if (const CItemRecord* entry = EntryAt(x, y)) ReturnToList(entry->m_index);
}

void UIRiveroBoxWnd::OnMouseHover(int x, int y) {
  UIFrameWnd::OnMouseHover(x, y);
  const CItemRecord* entry = EntryAt(x, y);
  CMode* mode = CModeRunner::CurrentMode();
  if (!entry || !mode) return;
  const auto n = static_cast<int>(entry - m_entries.data());
  const POINT p = SlotPos(n, static_cast<int>(m_entries.size()));
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(entry->m_name.c_str(), gx + p.x, gy + p.y - kEntryBalloonRise, 0xFFFFFFFF, 0);
}

void UIRiveroBoxWnd::OnRButtonDown(int x, int y) {
  if (const CItemRecord* entry = EntryAt(x, y)) ShowItemDescription(*entry);
}

void UIRiveroBoxWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (drag && drag->Kind() == riverobox::kDragFromRow) {
    const UIIngredientInfoWnd* row = m_list ? m_list->FindRow(drag->Index()) : nullptr;
    if (row && !row->m_disabled) TryIntoBox(drag->Index(), drag->Count());
  }
  EndItemDrag();
}

int64_t UIRiveroBoxWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, riverobox::kCmdCancel, kWindowId)) return 0;
  switch (message) {
    case kWndMsgCommand:
      if (a1 == riverobox::kCmdMake) {
        if (m_makeButton && m_makeButton->m_disabled) return 0;
        SendSynthesis();
      } else if (a1 == riverobox::kCmdMove) {
        const UIIngredientInfoWnd* row = m_list ? m_list->FindSelectedRow() : nullptr;
        if (row && !row->m_disabled) TryIntoBox(row->m_item.m_index, row->m_pieces);
      } else {
        break;
      }
      return 0;
    case riverobox::kMsgTakeSet: RemoveEntry(static_cast<int32_t>(a1)); return 0;
    case riverobox::kMsgNotice:
      if (a1) Notice(reinterpret_cast<const char*>(a1));
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIRiveroBoxWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUIBitmapIfPresent(riverobox::Bitmap("bg_rivero.bmp")), true);
  DrawTexts(kBoxTextX, kBoxTextWidth);
  const std::string count = std::to_string(m_entries.size());
  const std::string needed = std::to_string(m_needed);
  TextOutCentered(kCountX, kCountY, count.c_str(), kCountWidth, 0, kCountFont, 0xFFFFFF, 0);
  TextOutCentered(kNeededX, kCountY, needed.c_str(), kCountWidth, 0, kCountFont, 0xFFFFFF, 0);
  CBitmapRes* shadow = LoadUIBitmapIfPresent(riverobox::Bitmap("shadow_item_off.bmp"));
  const int n = static_cast<int>(m_entries.size());
  for (int i = 0; i < n; ++i) {
    const POINT p = SlotPos(i, n);
    DrawBitmap(p.x - kShadowXLess, p.y + kShadowYMore, shadow, true);
    DrawItemIcon(p.x, p.y, m_entries[static_cast<size_t>(i)], false, false);
  }
  DrawNotice();
}
