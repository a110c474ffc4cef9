// The item windows' side of the drag: the hook into the game, the end of a refused drag, the
// reserved ammunition entry, the record a drag carries and the trade's refusal.
#include "windows/item/itemdrag.h"

#include <algorithm>
#include <cstring>

#include "context/itemwindowstate.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowparts.h"

void StartItemDrag(int32_t kind, const CItemRecord& record, int32_t count, int32_t extra) {
  GetUIHooks().startItemDrag(kind, record, count, extra);
}

void EndItemDrag() {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(kReqEndDrag, 0, 0, 0, 0);
}

bool IsReservedItemDrag(int32_t inventoryIndex) {
  const PlayerState* player = ContextPlayer();
  return player && inventoryIndex != 0 && player->m_ammoInventoryIndex == inventoryIndex;
}

CItemRecord RecordOfDrag(const UIDraggedItem& drag) {
  const UIItemEventFields& f = drag.fields;
  ItemWindowEntry entry;
  entry.price = f.words[kDragWordValueA];
  entry.price2 = f.words[kDragWordValueB];
  entry.count = f.words[kDragWordCount];
  entry.itemNumber = f.texts[kDragTextName];
  entry.index = f.words[kDragWordIndex];
  entry.type = f.words[kDragWordType];
  entry.isIdentified = f.flag;
  entry.refine = f.value;
  static_assert(sizeof(entry.cards) == sizeof(f.bytes16));
  std::memcpy(entry.cards, f.bytes16, sizeof(entry.cards));
  entry.optionCount = std::clamp(f.value2, 0, CItemRecord::kOptionCount);
  static_assert(sizeof(entry.options) == sizeof(drag.options));
  std::memcpy(entry.options, drag.options, sizeof(entry.options));
  CItemRecord record;
  record.AssignFromEntry(entry);
  return record;
}

bool RefuseDropDuringTrade() {
  UIWindows* mgr = InstanceUIWindows();
  if (!mgr || !mgr->FindWindowById(kWindowIdExchange)) return false;
  EndItemDrag();
  return true;
}

bool SendQuickMove(std::initializer_list<QuickMoveTarget> targets, int32_t index, int32_t count) {
  UIWindows* mgr = InstanceUIWindows();
  ItemWindowState* gate = ContextItemWindows();
  if (!mgr || !gate || !gate->m_quickMoveReady) return false;
  for (const QuickMoveTarget& target : targets) {
    if (!mgr->FindWindowById(target.windowId)) continue;
    gate->m_quickMoveReady = 0;
    wndparts::SendToMode(target.request, index, count);
    return true;
  }
  return false;
}
