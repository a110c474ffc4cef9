#include "windows/character/uiequipwnd.h"

#include <algorithm>
#include <string>

#include "context/contextaccess.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "context/viewedcharacterstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/window.h"
#include "ui/controls/chateditctrl.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

namespace {

// The dragged item's fields as the game mode's drag record lays them out.
constexpr int kDragKind = 0;
constexpr int kDragIndex = 1;
constexpr int kDragSource = 5;  // the equipment slot of a drag out of another set

// The slots' two columns: icon x and the name column's x (names start 5 pixels right of it).
constexpr int kLeftIconX = 6;
constexpr int kRightIconX = 251;
constexpr int kLeftNameColumn = 28;
constexpr int kRightNameColumn = 167;
constexpr int kNameInset = 5;
constexpr int kSlotRowStep = 26;
constexpr int kSlotNameWidth = 70;
constexpr int kSlotNameLineHeight = 12;
constexpr int kUpperHeadLeftSlot = 8;
constexpr int kUpperHeadRightSlot = 9;
constexpr int kLowerHeadSlot = 0;
constexpr int kGarmentSlot = 2;
// The hover balloon's texts: with a count and options, with a count, with options.
constexpr int kMsgCountAndOptions = 2551;
constexpr int kMsgCount = 183;
constexpr int kMsgOptions = 2600;

intptr_t TellMode(int message, intptr_t a1, intptr_t a2) {
  CMode* mode = CModeRunner::CurrentMode();
  return mode ? mode->HandleMessage(message, a1, a2, 0, 0) : 0;
}

// The first slot a location mask covers (-1: none).
int32_t FirstSlotOf(uint32_t mask) {
  int32_t slots[3] = {-1, -1, -1};
  EquipSlotState::GetEquipSlotIndices(mask, slots);
  return slots[0];
}

int CountOptions(const CItemRecord& item) {
  int n = 0;
  for (int i = 0; i < CItemRecord::kOptionCount; ++i) n += item.GetOptionId(i) != 0 ? 1 : 0;
  return n;
}

}  // namespace

void UIEquipWnd::NotifySwapWindow() {
  if (m_swapWnd) m_swapWnd->HandleMessage(nullptr, kMsgSwapChanged, 0, 0, 0, 0);
}

bool UIEquipWnd::DroppedItem(int32_t kind, int32_t index, int32_t slot, CItemRecord& out) {
  const ItemListState* itemLists = ContextItemLists();
  const EquipSlotState* equipSlots = ContextEquipSlots();
  if (!itemLists) return false;
  switch (kind) {
    case kDragInventory: itemLists->GetInventoryItem(out, index); return true;
    case kDragSecondSet: ContextGetSecondEquipSlotItem(out, slot); return true;
    case kDragThirdSet: equipSlots->GetThirdEquipSlotItem(out, slot); return true;
    default: return false;
  }
}

void UIEquipWnd::OnDrop(int x, int y, const void* item) {
  // Another character's equipment takes nothing, but the drag must not stay in the air.
  if (m_secondSource) {
    TellMode(kReqEndDrag, 0, 0);
    return;
  }
  UIWindows* manager = InstanceUIWindows();
  if (!item || (manager && manager->FindWindowById(kWindowIdExchange))) return UIFrameWnd::OnDrop(x, y, item);
  const auto& fields = static_cast<const UIDraggedItem*>(item)->fields;
  const int32_t kind = fields.words[kDragKind];
  const int32_t index = fields.words[kDragIndex];
  CItemRecord record;
  if (DroppedItem(kind, index, fields.words[kDragSource], record) && record.m_index != 0) {
    if (IsAmmunitionType(record.m_type)) {
      TellMode(kReqEquipPlain, index, static_cast<intptr_t>(record.m_wearLocation));
    } else if (kind == kDragSecondSet || kind == kDragThirdSet) {
      TellMode(kReqRequestACE, reinterpret_cast<intptr_t>(&record), 0);
    } else if (record.m_isIdentified && record.m_wearLocation != 0 && record.m_wearState == 0) {
      TellMode(kReqEquipItem, index, static_cast<intptr_t>(record.m_wearLocation));
    }
  }
  TellMode(kReqEndDrag, 0, 0);
}

UIEquipWnd::SlotPlace UIEquipWnd::SlotPlaceOf(int slot, int top) {
  const bool left = slot == kUpperHeadLeftSlot || slot < 4;
  const int iconX = left ? kLeftIconX : kRightIconX;
  const int nameX = (left ? kLeftNameColumn : kRightNameColumn) + kNameInset;
  // The two upper headgear slots share one row above the others.
  if (slot >= kUpperHeadLeftSlot) return {iconX, top + 18, nameX, top + 25};
  const int row = slot % 4;
  return {iconX, top + 44 + kSlotRowStep * row, nameX, top + 51 + kSlotRowStep * row};
}

bool UIEquipWnd::SlotItem(int slot, CItemRecord& out) const {
  const EquipSlotState* context = ContextEquipSlots();
  if (!context) return false;
  const bool special = m_page == kSpecialPage;
  if (m_secondSource) {
    if (special) {
      context->GetViewedCostumeSlotItem(out, slot);
    } else {
      context->GetViewedEquipSlotItem(out, slot);
    }
  } else if (special) {
    context->GetEquipSlotItem(out, slot);
  } else {
    ContextGetEquipSlotOrAmmoItem(out, slot);
  }
  return out.m_index != 0 && out.m_count == 1;
}

void UIEquipWnd::GetSlotItem(CItemRecord& out, int slot) const {
  out.Clear();
  if (slot < 0) return;
  if (slot == kAmmoSlot) {
    if (m_secondSource || m_page != 0) return;
    ContextGetEquipSlotOrAmmoItem(out, slot);
    return;
  }
  if (slot >= kEquipSlots) return;
  SlotItem(slot, out);
}

int UIEquipWnd::SlotAtIcon(int x, int y) const {
  if (y < m_top + 17 || y > m_top + 145) return -1;
  if (m_w / 2 - 25 < x && x < m_w / 2 - 1 && m_top + 44 < y && y < m_top + 68) return kAmmoSlot;
  const int row = std::min((y - m_top - 17) / kSlotRowStep, 4);
  if (5 < x && x < 30) return row == 0 ? kUpperHeadLeftSlot : row - 1;
  if (250 < x && x <= 274) return row == 0 ? kUpperHeadRightSlot : row + 3;
  return -1;
}

int UIEquipWnd::SlotAtRow(int x, int y) const {
  if (y < m_top + 17 || y > m_top + 145) return -1;
  if (m_w / 2 - 25 < x && x < m_w / 2 - 1 && m_top + 44 < y && y < m_top + 68) return kAmmoSlot;
  const int row = std::min((y - m_top - 17) / kSlotRowStep, 4);
  if (5 < x && x < 106) return row == 0 ? kUpperHeadLeftSlot : row - 1;
  if (170 <= x && x < m_w - 6) return row == 0 ? kUpperHeadRightSlot : row + 3;
  return -1;
}

void UIEquipWnd::OnLButtonDown(int x, int y) {
  if (y <= 16) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  if (m_secondSource) return;
  CItemRecord record;
  HitTestIcon(record, x, y);
  if (record.m_index == 0) return;
  if (record.m_count > 0) {
    const int32_t kind = m_page == kSpecialPage ? kDragKindSpecialEquipped : kDragKindEquipped;
    GetUIHooks().startItemDrag(kind, record, record.m_count, FirstSlotOf(record.m_wearState));
  }
  // Only identified items have a link to give; the focused input decides where it goes.
  if (plat::Window().IsKeyDown(VK_SHIFT) && record.m_isIdentified) {
    UIWindows* manager = InstanceUIWindows();
    if (manager && manager->GetFocus()) InsertItemLinkIntoFocus(record);
  }
}

void UIEquipWnd::OnLButtonDblClk(int x, int y) {
  if (y < 17) {
    HandleMessage(this, kWndMsgCommand, kMinimizeButtonId, 0, 0, 0);
    return;
  }
  if (m_secondSource) return;
  CItemRecord record;
  HitTestIcon(record, x, y);
  if (record.m_index == 0 || record.m_count <= 0) return;
  TellMode(kReqUnequipItem, FirstSlotOf(record.m_wearState), m_page == kSpecialPage ? 1 : 0);
}

void UIEquipWnd::OnRButtonDown(int x, int y) {
  CItemRecord record;
  HitTestRow(record, x, y);
  if (record.m_index == 0) return;
  UIWindows* manager = InstanceUIWindows();
  if (UIWindow* detail = manager ? manager->CreateWindowById(kWindowIdItemCollection) : nullptr)
    detail->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}

void UIEquipWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  OnMouseHover(x, y);
}

void UIEquipWnd::OnMouseHover(int x, int y) {
  CItemRecord record;
  HitTestRow(record, x, y);
  CMode* mode = CModeRunner::CurrentMode();
  const bool context = HasClientContext();
  if (record.m_index != 0 && mode && context) {
    CItemRecord shown = record;
    shown.m_isIdentified = 1;
    const std::string name = shown.GetDisplayName();
    const int c = record.m_count;
    const int n = CountOptions(record);
    std::string text = name;
    if (c > 1 && n > 0) text = FormatMessageText(GetMsgString(kMsgCountAndOptions), {name, n, c});
    else if (c > 1) text = FormatMessageText(GetMsgString(kMsgCount), {name, c});
    else if (n > 0) text = FormatMessageText(GetMsgString(kMsgOptions), {name, n});
    const int px = x >= 170 ? 175 : x >= 106 ? m_w / 2 - 20 : 6;
    const int py = (y - m_top - 17) / 24 * kSlotRowStep + m_top - 3;
    int gx = 0, gy = 0;
    GetGlobalPos(gx, gy);
    mode->ShowBalloonNotice(text.c_str(), gx + px, gy + py, ContextGetItemNameColor(record), 0);
  }
  UpdateDragHighlight(x, y);
}

void UIEquipWnd::UpdateDragHighlight(int x, int y) {
  int32_t before[3];
  std::copy(std::begin(m_highlight), std::end(m_highlight), before);
  std::fill(std::begin(m_highlight), std::end(m_highlight), -1);
  const UIDraggedItem* drag = ActiveDrag();
  const bool inside = x >= 0 && y >= 0 && x < m_w && y < m_h;
  if (drag && inside && drag->fields.words[kDragWordKind] == kDragKindInventory) {
    CItemRecord dragged;
    if (const ItemListState* lists = ContextItemLists())
      lists->GetInventoryItem(dragged, drag->fields.words[kDragWordIndex]);
    if (dragged.m_index != 0 && dragged.m_wearLocation != 0)
      EquipSlotState::GetEquipSlotIndices(dragged.m_wearLocation, m_highlight);
  }
  if (!std::equal(std::begin(m_highlight), std::end(m_highlight), before)) Invalidate();
}

void UIEquipWnd::DrawEquipSlots() {
  if (m_page == kSpecialPage) {
    if (CBitmapRes* picture = dialogparts::InterfacePicture("basic_interface\\equipwin_special.bmp"))
      DrawBitmap(0, m_top + 14, picture, true);
  }
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    CItemRecord item;
    if (!SlotItem(slot, item)) continue;
    const SlotPlace at = SlotPlaceOf(slot, m_top);
    DrawItemIconByRecord(at.iconX, at.iconY, item, false);
    DrawItemName(at.nameX, at.nameY, kSlotNameWidth, item, kSlotNameLineHeight);
  }
}

void UIEquipWnd::CollectAppearance() {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  if (m_secondSource) {
    const ViewedCharacterState& viewed = *ContextViewedCharacter();

    m_look.job = viewed.m_job;
    m_look.sex = viewed.m_sex;
    m_look.head = viewed.m_head;
    m_look.headPalette = viewed.m_colour1;
    m_look.bodyPalette = viewed.m_colour2;
    m_look.bodyStyle = viewed.m_bodyStyle;
  } else {
    m_look.job = context->GetPlayerDisplayJob();
    m_look.sex = context->GetSex();
    m_look.head = context->m_headStyle;
    m_look.headPalette = context->m_headPalette;
    m_look.bodyPalette = context->m_bodyPalette;
  }
  m_look.topHeadgear = m_look.middleHeadgear = m_look.bottomHeadgear = m_look.garment = 0;
  // A headgear over several slots is one inventory entry: it is drawn once, in its highest place.
  CItemRecord top, middle, bottom, garment;
  const bool hasTop = SlotItem(kUpperHeadLeftSlot, top);
  const bool hasMiddle = SlotItem(kUpperHeadRightSlot, middle);
  if (hasTop) m_look.topHeadgear = top.m_equipWordA;
  if (hasMiddle && (!hasTop || middle.m_index != top.m_index)) m_look.middleHeadgear = middle.m_equipWordA;
  if (SlotItem(kLowerHeadSlot, bottom) && (!hasTop || bottom.m_index != top.m_index) &&
      (!hasMiddle || bottom.m_index != middle.m_index))
    m_look.bottomHeadgear = bottom.m_equipWordA;
  if (SlotItem(kGarmentSlot, garment)) m_look.garment = garment.m_equipWordA;
}
