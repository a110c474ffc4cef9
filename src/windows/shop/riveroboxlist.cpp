// The boxes' list of accepted inventory entries and its rows: building the rows from the inventory,
// taking a synthesis' worth or the upgrade target, the notices of refused rows and the layout.
#include <algorithm>
#include <string>

#include "context/itemliststate.h"
#include "context/itempaths.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/draggeditem.h"
#include "ui/uiwindows.h"
#include "windows/item/itemdrag.h"
#include "windows/shop/riveroboxwnd.h"

namespace {

constexpr int kMsgNeedsPieces = 2898;
constexpr int kMsgRefineTooLow = 2899;
constexpr int kMsgRefineTooHigh = 3644;
constexpr int kMsgRefineAboveNeed = 3645;
constexpr int kMsgCardInserted = 3646;
constexpr int kRiveroBarWidth = 9;
constexpr int kRowTopGap = 7;
constexpr int kWheelStep = 15;
constexpr int kWheelMessage = 7;
constexpr uint32_t kRowFill = 0xFFF7F7;
constexpr int kRowIconX = 4;
constexpr int kRowIconY = 3;
constexpr int kRowNameX = 36;
constexpr int kRowNameY = 9;
constexpr int kRowNameWidth = 100;
constexpr int kRowFontHeight = 12;
constexpr uint32_t kRowShadow = 0xE0E0E0;
constexpr uint32_t kRowGrey = 0x969696;
constexpr int kRowSelectedX = 32;
constexpr int kBalloonRise = 20;
constexpr int kTintGrey = 1;

UIRiveroBox_IngredientListWnd* ListOf(UIWindow* row) {
  return dynamic_cast<UIRiveroBox_IngredientListWnd*>(row ? row->GetParent() : nullptr);
}

void ShowDescription(const CItemRecord& item) {
  UIWindows* mgr = InstanceUIWindows();
  if (item.m_index == 0 || !mgr) return;
  if (UIWindow* detail = mgr->CreateWindowById(kWindowIdItemCollection)) {
    detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), 0, 0, 0);
  }
}

void Balloon(UIWindow& at, int x, int y, const std::string& text) {
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode || text.empty()) return;
  int gx = 0, gy = 0;
  at.GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(text.c_str(), gx + x, gy + y, 0xFFFFFFFF, 0);
}

bool InRefineRange(const CItemRecord& item, int32_t low, int32_t high) {
  return item.m_refine >= low && item.m_refine <= high;
}

}  // namespace

// ---- the list ----

UIRiveroBox_IngredientListWnd::UIRiveroBox_IngredientListWnd(int width, int height, bool upgrade)
    : UIScrollWnd(width, height), m_upgrade(upgrade) {}

void UIRiveroBox_IngredientListWnd::OnCreate(int width, int height) {
  UIScrollWnd::OnCreate(width, height);
  m_vBarWidth = kRiveroBarWidth;
  if (m_vBar) {
    UIScrollWnd::RemoveChild(m_vBar, false);
    delete m_vBar;
  }
  auto* bar = new UIRiveroScrollBar();
  bar->CreateEx(width - kRiveroBarWidth, 0, height - kBarThickness, UIScrollBar::kVertical, 0, kRiveroBarWidth);
  m_vBar = bar;
  UIWindow::AddChild(bar);
}

void UIRiveroBox_IngredientListWnd::OnDraw() { FillRect(0, 0, m_w, m_h, kRowFill); }

void UIRiveroBox_IngredientListWnd::OnMouseWheel(int delta) {
  if (!IsVerticalBarShown()) return;
  HandleMessage(nullptr, kWheelMessage, delta < 0 ? kWheelStep : -kWheelStep, 0, 0, 0);
}

void UIRiveroBox_IngredientListWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (drag && drag->Kind() == riverobox::kDragFromBoxEntry && m_box) {
    if (m_upgrade) HandleMessage(nullptr, riverobox::kMsgChooseTarget, drag->Index(), 0, 0, 0);
    else if (auto* box = dynamic_cast<UIRiveroBoxWnd*>(m_box)) box->ReturnToList(drag->Index());
  }
  EndItemDrag();
}

int64_t UIRiveroBox_IngredientListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2,
                                                     intptr_t a3, intptr_t a4) {
  switch (message) {
    case riverobox::kMsgRowChosen:
      for (UIIngredientInfoWnd* row : m_rows) {
        if (row == sender) continue;
        row->m_selected = 0;
        row->Invalidate();
      }
      Invalidate();
      break;
    case riverobox::kMsgBuildRows: BuildRows(); break;
    case riverobox::kMsgLayoutRows: LayoutRows(); break;
    case riverobox::kMsgChooseTarget:
      // An upgrade target comes back.
      if (m_upgrade && m_box) m_box->HandleMessage(this, riverobox::kMsgTakeSet, a1, 0, 0, 0);
      break;
    case riverobox::kMsgTakeSet:
      if (m_upgrade) {
        if (m_box) m_box->HandleMessage(this, riverobox::kMsgChooseTarget, a1, 0, 0, 0);
        break;
      }
      // Nothing goes into the box unless its row gave a synthesis' worth.
      if (!TakeSet(static_cast<int32_t>(a1))) {
        UIScrollWnd::HandleMessage(sender, message, a1, a2, a3, a4);
        return -1;
      }
      break;
    default: break;
  }
  return UIScrollWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIRiveroBox_IngredientListWnd::AddResourceItem(int32_t itemNumber, int32_t count) {
  // No pieces, or fewer than none, is no synthesis: taking such a set would give pieces.
  if (count < 1 || FindResource(itemNumber)) return;
  m_resources.push_back({itemNumber, count});
}

const UIRiveroBox_IngredientListWnd::Resource* UIRiveroBox_IngredientListWnd::FindResource(int32_t itemNumber) const {
  auto it = std::find_if(m_resources.begin(), m_resources.end(),
                         [&](const Resource& r) { return r.itemNumber == itemNumber; });
  return it == m_resources.end() ? nullptr : &*it;
}

UIIngredientInfoWnd* UIRiveroBox_IngredientListWnd::FindRow(int32_t index) const {
  auto it = std::find_if(m_rows.begin(), m_rows.end(),
                         [&](const UIIngredientInfoWnd* row) { return row->m_item.m_index == index; });
  return it == m_rows.end() ? nullptr : *it;
}

UIIngredientInfoWnd* UIRiveroBox_IngredientListWnd::FindSelectedRow() const {
  auto it = std::find_if(m_rows.begin(), m_rows.end(), [](const UIIngredientInfoWnd* row) { return row->m_selected; });
  return it == m_rows.end() ? nullptr : *it;
}

bool UIRiveroBox_IngredientListWnd::AddInventoryItem(int32_t index) {
  const CItemRecord item = riverobox::InventoryEntry(index);
  if (item.m_index == 0) return false;
  if (m_upgrade && (!InRefineRange(item, m_minRefine, m_maxRefine) || item.m_optionCount < m_minOptions)) {
    return false;
  }
  if (riverobox::IsKeptOut(item)) return false;
  const Resource* resource = FindResource(item.GetItemNumber());
  if (!resource) return false;
  if (UIIngredientInfoWnd* row = FindRow(index)) {
    if (m_upgrade) return true;
    row->m_item.m_count += resource->count;
    row->m_disabled = 0;
    row->SetShow(1);
    row->Invalidate();
    Invalidate();
    return true;
  }
  auto* row = new UIIngredientInfoWnd();
  row->Create(riverobox::kRowWidth, riverobox::kRowHeight);
  row->m_item = item;
  row->m_item.m_name = riverobox::DisplayName(item);
  row->m_tooltip = row->m_item.m_name;
  row->m_upgradeRow = m_upgrade;
  row->m_pieces = m_upgrade ? 1 : resource->count;
  if (!m_upgrade) {
    row->m_disabled = (item.m_count < resource->count || !InRefineRange(item, m_minRefine, m_maxRefine)) ? 1 : 0;
  }
  AddChild(row);
  m_rows.push_back(row);
  if (!m_building) LayoutRows();
  return true;
}

void UIRiveroBox_IngredientListWnd::BuildRows() {
  // The rows are laid out once, after all of them: not once for each row added.
  m_building = true;
  if (const ItemListState* lists = ContextItemLists()) {
    for (const Resource& resource : m_resources) {
      for (int32_t index : lists->FindInventoryItemsByNumber(resource.itemNumber, true)) AddInventoryItem(index);
    }
  }
  m_building = false;
  for (UIIngredientInfoWnd* row : m_rows) {
    if (riverobox::InventoryEntry(row->m_item.m_index).m_index == 0) row->SetShow(0);
  }
  LayoutRows();
}

void UIRiveroBox_IngredientListWnd::LayoutRows() {
  int k = 0;
  std::vector<UIIngredientInfoWnd*> kept;
  for (UIIngredientInfoWnd* row : m_rows) {
    if (row->GetShow() == 0) continue;
    MoveChild(row, 0, kRowTopGap + riverobox::kRowHeight * k++);
    row->Invalidate();
    kept.push_back(row);
  }
  m_rows = std::move(kept);
  RecomputeExtent();
  Invalidate();
}

void UIRiveroBox_IngredientListWnd::Notice(int msgId, int32_t value, bool withValue) {
  if (!m_box) return;
  const std::string text = withValue ? FormatMessageText(GetMsgString(msgId), {value}) : GetMsgString(msgId);
  m_box->HandleMessage(this, riverobox::kMsgNotice, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
}

bool UIRiveroBox_IngredientListWnd::TakeSet(int32_t index) {
  UIIngredientInfoWnd* row = FindRow(index);
  const Resource* resource = row ? FindResource(row->m_item.GetItemNumber()) : nullptr;
  if (!resource) return false;
  if (row->m_item.m_count < resource->count) {
    Notice(kMsgNeedsPieces, resource->count, true);
    return false;
  }
  row->m_item.m_count -= resource->count;
  // The same inventory entry goes into the box once: what remains waits, disabled.
  if (row->m_item.m_count > 0) row->m_disabled = 1;
  else row->SetShow(0);
  row->Invalidate();
  LayoutRows();
  return true;
}

bool UIRiveroBox_IngredientListWnd::TakeRow(int32_t index) {
  UIIngredientInfoWnd* row = FindRow(index);
  if (!row || !FindResource(row->m_item.GetItemNumber())) return false;
  const CItemRecord& item = row->m_item;
  if (!InRefineRange(item, m_minRefine, m_maxRefine)) return false;
  if (m_minRefine != 0 && item.m_refine > m_minRefine) Notice(kMsgRefineAboveNeed);
  if (riverobox::HasInsertedCard(item)) Notice(kMsgCardInserted);
  if (item.m_optionCount < m_minOptions) return false;
  row->SetShow(0);
  LayoutRows();
  return true;
}

bool UIRiveroBox_IngredientListWnd::ShowRowNotice(int32_t index) {
  UIIngredientInfoWnd* row = FindRow(index);
  const Resource* resource = row ? FindResource(row->m_item.GetItemNumber()) : nullptr;
  if (!resource) return false;
  const CItemRecord& item = row->m_item;
  if (item.m_count < resource->count) {
    Notice(kMsgNeedsPieces, resource->count, true);
    return false;
  }
  if (item.m_refine < m_minRefine) {
    Notice(kMsgRefineTooLow);
    return false;
  }
  if (item.m_refine > m_maxRefine) {
    Notice(kMsgRefineTooHigh);
    return false;
  }
  if (m_minRefine != 0 && item.m_refine > m_minRefine) Notice(kMsgRefineAboveNeed);
  if (riverobox::HasInsertedCard(item)) Notice(kMsgCardInserted);
  return true;
}

// ---- a row ----

UIIngredientInfoWnd::~UIIngredientInfoWnd() {
  if (m_icon) m_icon->Release();
}

CBitmapRes* UIIngredientInfoWnd::Icon(bool identified) {
  // A missing icon is looked for once too.
  if (m_iconLooked && m_iconOf == m_item.m_itemNumber && m_iconIdentified == identified) return m_icon;
  m_iconLooked = true;
  if (m_icon) m_icon->Release();
  std::string path;
  ItemPaths::GetItemIconPath(m_item.m_itemNumber.c_str(), path, identified);
  m_icon = LoadUIBitmap(path);
  if (m_icon) m_icon->AddRef();
  m_iconOf = m_item.m_itemNumber;
  m_iconIdentified = identified;
  return m_icon;
}

void UIIngredientInfoWnd::KeepDrawnTexts() {
  if (m_countOf != m_item.m_count || m_countDisabled != m_disabled) {
    m_countOf = m_item.m_count;
    m_countDisabled = m_disabled;
    m_countDraws = LayoutItemCount(kRowIconX, kRowIconY, m_item.m_count, false, m_disabled != 0);
  }
  if (m_fittedFrom != m_item.m_name || m_fittedName.empty()) {
    m_fittedFrom = m_item.m_name;
    m_fittedName = FitPlainTextToWidth(m_item.m_name, kRowNameWidth);
  }
}

// The icon as the item windows draw it: greyed with its count when disabled, bare on an upgrade
// row, with its count otherwise.
void UIIngredientInfoWnd::OnDraw() {
  FillRect(0, 0, m_w, m_h, kRowFill);
  if (m_selected)
    DrawBitmap(kRowSelectedX, 0, LoadUIBitmapIfPresent(riverobox::Bitmap("list_selected_item.bmp")), false);
  KeepDrawnTexts();
  CBitmapRes* icon = Icon(m_disabled || m_item.m_isIdentified != 0);
  if (icon && m_disabled) DrawBitmapAlphaCopy(kTintGrey, kRowIconX, kRowIconY, icon, true, false);
  else if (icon) DrawBitmap(kRowIconX, kRowIconY, icon, true);
  if (m_disabled || !m_upgradeRow) {
    for (const ItemTextDraw& d : m_countDraws) TextOut(d.x, d.y, d.text.c_str(), 0, 0, d.height, d.colour, 0);
  }
  TextOutShadow(kRowNameX, kRowNameY, m_fittedName.c_str(), 0, m_disabled ? kRowGrey : 0, kRowShadow, 0, kRowFontHeight,
                0);
}

void UIIngredientInfoWnd::OnLButtonDown(int, int) {
  if (m_disabled || m_item.m_index == 0) return;
  StartItemDrag(riverobox::kDragFromRow, m_item, m_pieces);
}

void UIIngredientInfoWnd::OnLButtonUp(int, int) {
  if (m_disabled) return;
  m_selected = 1;
  Invalidate();
  if (UIRiveroBox_IngredientListWnd* list = ListOf(this))
    list->HandleMessage(this, riverobox::kMsgRowChosen, 0, 0, 0, 0);
}

void UIIngredientInfoWnd::OnLButtonDblClk(int, int) {
  UIRiveroBox_IngredientListWnd* list = ListOf(this);
  if (!list || m_item.m_index == 0) return;
  if (m_upgradeRow) {
    list->HandleMessage(this, riverobox::kMsgTakeSet, m_item.m_index, 0, 0, 0);
    return;
  }
  if (m_disabled) {
    list->ShowRowNotice(m_item.m_index);
    return;
  }
  if (auto* box = dynamic_cast<UIRiveroBoxWnd*>(list->m_box)) box->TryIntoBox(m_item.m_index, m_pieces);
}

void UIIngredientInfoWnd::OnMouseHover(int x, int y) {
  UIFrameWnd::OnMouseHover(x, y);
  Balloon(*this, 0, -kBalloonRise, m_tooltip);
}

void UIIngredientInfoWnd::OnRButtonDown(int, int) { ShowDescription(m_item); }

void UIIngredientInfoWnd::OnMouseWheel(int delta) {
  if (UIWindow* list = GetParent()) list->OnMouseWheel(delta);
}

void UIIngredientInfoWnd::OnDrop(int x, int y, const void* item) {
  if (UIWindow* list = GetParent()) list->OnDrop(x + GetX(), y + GetY(), item);
}
