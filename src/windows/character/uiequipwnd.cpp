#include "windows/character/uiequipwnd.h"

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowmgr.h"

namespace {

// The dragged item's fields as the game mode's drag record lays them out.
constexpr int kDragKind = 0;
constexpr int kDragIndex = 1;
constexpr int kDragSource = 5;  // the equipment slot of a drag out of another set

intptr_t TellMode(int message, intptr_t a1, intptr_t a2) {
  CMode* mode = CModeRunner::CurrentMode();
  return mode ? mode->HandleMessage(message, a1, a2, 0, 0) : 0;
}

}  // namespace

void UIEquipWnd::NotifySwapWindow() {
  if (m_swapWnd) m_swapWnd->HandleMessage(nullptr, kMsgSwapChanged, 0, 0, 0, 0);
}

bool UIEquipWnd::DroppedItem(int32_t kind, int32_t index, int32_t slot, CItemRecord& out) {
  const CClientContext* context = InstanceCClientContext();
  if (!context) return false;
  switch (kind) {
    case kDragInventory: context->GetInventoryItem(out, index); return true;
    case kDragSecondSet: context->GetSecondEquipSlotItem(out, slot); return true;
    case kDragThirdSet: context->GetThirdEquipSlotItem(out, slot); return true;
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
      TellMode(kModeMsgEquipAmmo, index, static_cast<intptr_t>(record.m_wearLocation));
    } else if (kind == kDragSecondSet || kind == kDragThirdSet) {
      TellMode(kModeMsgEquipFromSet, reinterpret_cast<intptr_t>(&record), 0);
    } else if (record.m_isIdentified && record.m_wearLocation != 0 && record.m_wearState == 0) {
      TellMode(kModeMsgEquip, index, static_cast<intptr_t>(record.m_wearLocation));
    }
  }
  TellMode(kModeMsgCancelDrag, 0, 0);
}
