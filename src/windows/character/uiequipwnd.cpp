#include "windows/character/uiequipwnd.h"

#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowmgr.h"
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

intptr_t TellMode(int message, intptr_t a1, intptr_t a2) {
  CMode* mode = CModeRunner::CurrentMode();
  return mode ? mode->HandleMessage(message, a1, a2, 0, 0) : 0;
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
  if (m_secondSource) return;
  UIWindowMgr* manager = InstanceUIWindowMgr();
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
