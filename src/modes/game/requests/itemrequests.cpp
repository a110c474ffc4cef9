// The drag record's starters and the requests that end, drop and name a drag. A release of the
// mouse button offers the drag to the window under the pointer; when none takes it, an inventory
// item falls to the ground (a single piece at once, a stack after the amount window asks).
#include <cstring>
#include <string>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/itempaths.h"
#include "context/itemwindowstate.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/itemrequeststate.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/uireplayrecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/item/refiningwnd.h"

ItemRequestStateData ItemRequestState;

namespace {

using A = intptr_t;

constexpr uint32_t kDragRed = 0xFF;
constexpr uint32_t kEquipGateMs = 2000;
constexpr int kAmountWindowAsk = 13;
constexpr A kDropAmountMax = 0xFFFF;

void HideAmountWindow() {
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->OpenAndRaise(kWindowIdItemDropCount, 0);
}

bool IsDragWindowOpen(int id) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  return windows && windows->FindWindowById(id);
}

void CloseDragSpecialWindow() {
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->CloseSpecialWindow();
}

void DragChatLine(int messageId) {
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  requests::ChatMessage(messageId, kDragRed);
}

}  // namespace

void CGameMode::StartItemDrag(int32_t kind, const CItemRecord& record, int32_t count, int32_t source) {
  HideAmountWindow();
  m_drag.Clear();
  if (record.m_index == 0) return;
  UIItemEventFields& f = m_drag.fields;
  f.words[kDragWordKind] = kind;
  f.words[kDragWordIndex] = record.m_index;
  f.words[kDragWordCount] = count;
  f.words[kDragWordSource] = source;
  f.flag2 = 0;
  const char* picture = ItemPaths::GetItemSpritePath(record.m_itemNumber.c_str(), record.m_isIdentified != 0);
  f.texts[kDragTextPicture] = picture ? picture : "";
  f.texts[kDragTextName] = record.m_itemNumber;
  f.words[kDragWordValueA] = record.m_price;
  f.words[kDragWordValueB] = record.m_price2;
  f.words[kDragWordType] = record.m_type;
  f.flag = record.m_isIdentified;
  // The refine level travels with the item, so a window it is dropped on rebuilds it whole.
  f.value = record.m_refine;
  f.words[kDragWordExtra] = record.m_listValue1;
  static_assert(sizeof(f.bytes16) == sizeof(record.m_cards));
  std::memcpy(f.bytes16, record.m_cards, sizeof(f.bytes16));
  // A record's count that its option bytes cannot hold copies no more than they hold.
  int32_t options = record.m_optionCount;
  if (options < 0) options = 0;
  if (options > CItemRecord::kOptionCount) options = CItemRecord::kOptionCount;
  f.value2 = options;
  std::memcpy(m_drag.options, record.m_options, static_cast<size_t>(options) * CItemRecord::kOptionBytes);
  std::memcpy(f.options, m_drag.options, sizeof(f.options));
}

void CGameMode::StartExtendedItemDrag(int32_t kind, const CItemRecord& record, const UIDragExtendedValues& extended,
                                      int32_t count, int32_t source) {
  StartItemDrag(kind, record, count, source);
  if (record.m_index != 0) m_drag.extended = extended;
}

void CGameMode::StartSkillDrag(int32_t kind, int32_t skillId, const char* name, int32_t level, int32_t source) {
  HideAmountWindow();
  m_drag.Clear();
  UIItemEventFields& f = m_drag.fields;
  f.words[kDragWordKind] = kind;
  f.words[kDragWordIndex] = skillId;
  f.flag = 0;
  const std::string skillName = name ? name : "";
  const char* picture = ItemPaths::GetItemActPath(skillName.c_str());
  f.texts[kDragTextPicture] = picture ? picture : "";
  f.texts[kDragTextName] = skillName;
  f.texts[kDragTextSecondName] = skillName;
  f.value = level;
  f.flag2 = 1;
  f.words[kDragWordSource] = source;
}

namespace {

bool IsPlayerDead(const CGameMode& mode) { return GameModeRequestGates(mode).m_isDead != 0; }

// Unsigned difference: the gate holds across the millisecond clock's wrap.
bool EquipGateOpen(uint32_t since) { return timeGetTime() - since >= kEquipGateMs; }

// The amount to drop: nothing below 1; no more than the inventory entry holds nor its 16-bit field.
bool ClampDropAmount(int32_t index, A& amount) {
  if (amount < 1) return false;
  if (const ItemListState* context = ContextItemLists()) {
    CItemRecord entry;
    context->GetInventoryItem(entry, index);
    if (entry.m_index != 0 && amount > entry.m_count) amount = entry.m_count;
  }
  if (amount > kDropAmountMax) amount = kDropAmountMax;
  return amount >= 1;
}

A ReqDropItem(CGameMode& mode, A a1, A a2, A, A) {
  if (EquipGateOpen(GameModeItemGates(mode).m_lastEquipRequestTime) && !GameModeUseWait(mode).m_isItemUsePending &&
      !GameModeItemGates(mode).m_isItemDropPending && a1 != 0 && !IsPlayerDead(mode) &&
      ClampDropAmount(static_cast<int32_t>(a1), a2)) {
    GameModeItemGates(mode).m_isItemDropPending = 1;
    requests::SendBuilt(requests::BuildIdShortPair(kPacket0363, static_cast<uint16_t>(a1), static_cast<uint16_t>(a2)));
  }
  SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
  return 0;
}

A ReqEndDrag(CGameMode& mode, A, A, A, A) {
  if (GameModeIsReplayPlaying() && GameModeItemGates(mode).m_keepDragOnEnd) return 0;
  mode.m_drag.fields.words[kDragWordKind] = 0;
  mode.m_drag.fields.words[kDragWordIndex] = 0;
  mode.m_drag.fields.words[kDragWordCount] = 0;
  HideAmountWindow();
  return 0;
}

void CancelDrag(CGameMode& mode) { mode.m_drag.fields.words[kDragWordKind] = 0; }

// The shortcut bars take a skill icon; an item icon only says where items can be dropped.
void DropShortcutIcon(CGameMode& mode, int x, int y) {
  const int id = mode.m_drag.Kind() == kDragKindQuickSlot ? kWindowIdQuikSlot : kWindowIdShortCut;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (mode.m_drag.IsSkill()) {
    if (UIWindow* bar = windows ? windows->FindWindowById(id) : nullptr) {
      if (windows->IsActionAllowed(kActionRecordItemEvents, id)) {
        uirecord::RecordItemEvent(id, -1, x, y, mode.m_drag.fields);
      }
      bar->OnDrop(x, y, &mode.m_drag);
    }
  } else if (const ItemListState* context = ContextItemLists()) {
    CItemRecord item;
    context->GetInventoryItem(item, mode.m_drag.Index());
    if (item.m_index != 0) DragChatLine(1696);
  }
  SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
}

// A window that stands in the way of dropping on the ground ends the drag; some say why.
bool DropBlockedByWindow(CGameMode& mode) {
  static constexpr int kBlocking[] = {kWindowIdExchange,    kWindowIdEquip,       kWindowIdStore,
                                      kWindowIdMailCompose, kWindowIdRiveroBox,   kWindowIdRiveroUpgradeBox,
                                      kWindowIdRefining,    kWindowIdRefiningSub, kWindowIdBartermarket};
  bool blocked = GameModeNpcDialog(mode).m_isNpcTalking != 0;
  for (int id : kBlocking) blocked = blocked || IsDragWindowOpen(id);
  if (!blocked) return false;
  SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
  if (IsDragWindowOpen(kWindowIdRefiningSub)) return true;
  if (IsDragWindowOpen(kWindowIdEquip)) DragChatLine(189);
  if (IsDragWindowOpen(kWindowIdMailCompose)) DragChatLine(2736);
  CloseDragSpecialWindow();
  return true;
}

void DropOnGround(CGameMode& mode) {
  const PlayerState* playerState = ContextPlayer();
  const ItemListState* itemLists = ContextItemLists();
  const int32_t index = mode.m_drag.Index();
  if (playerState && index == playerState->m_ammoInventoryIndex) {
    CItemRecord ammo;
    itemLists->GetInventoryItem(ammo, index);
    if (ammo.m_index != 0) {
      if (GameModeIsReplayPlaying()) GameModeItemGates(mode).m_keepDragOnEnd = 0;
      SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
      requests::MessageBox(GetMsgString(657));
      return;
    }
  }
  if (mode.m_drag.Count() == 1) {
    SendGameModeMsg(mode, kReqDropItem, index, 1, 0, 0);
  } else if (UIWindowMgr* windows = InstanceUIWindowMgr()) {
    windows->OpenAndRaise(kWindowIdItemDropCount, 1);
    if (UIWindow* amount = windows->FindWindowById(kWindowIdItemDropCount)) {
      amount->HandleMessage(nullptr, kAmountWindowAsk, 0, 0, 0, 0);
    }
  }
  CloseDragSpecialWindow();
}

A ReqDropDragged(CGameMode& mode, A a1, A a2, A, A) {
  const int32_t kind = mode.m_drag.Kind();
  const bool context = HasClientContext();
  if (kind == 0) return 0;
  if (kind == kDragKindInventory && !(context && ContextItemLists()->IsInventoryIndexOfKind(mode.m_drag.Index()) &&
                                      EquipGateOpen(GameModeItemGates(mode).m_lastEquipRequestTime))) {
    CancelDrag(mode);
    return 0;
  }
  if (kind == kDragKindEquipped && !(context && ContextIsEquippedOrAmmo(mode.m_drag.Index()))) {
    CancelDrag(mode);
    return 0;
  }
  const int x = static_cast<int>(a1), y = static_cast<int>(a2);
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (windows && windows->DropOnWindow(x, y, &mode.m_drag)) return 0;
  if (kind == kDragKindQuickSlot || kind == kDragKindShortcut) {
    DropShortcutIcon(mode, x, y);
    return 0;
  }
  if (kind == kDragKindInventory && !IsDragWindowOpen(kWindowIdItem)) {
    DragChatLine(690);
    SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
    return 0;
  }
  // The item dragged out of the refining window and let go outside every window: it empties.
  if (kind == kDragKindRefining) {
    if (auto* refining = windows ? dynamic_cast<UIRefiningWnd*>(windows->FindWindowById(kWindowIdRefining)) : nullptr)
      refining->ResetAll();
    SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
  }
  if (DropBlockedByWindow(mode)) return 0;
  // The drop lock keeps inventory items off the ground; the drag ends and nothing is dropped.
  const ItemWindowState* locks = ContextItemWindows();
  if (kind == kDragKindInventory && locks && locks->m_itemDropLock) {
    SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
    return 0;
  }
  if (kind != kDragKindInventory) {
    SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
    CloseDragSpecialWindow();
    return 0;
  }
  DropOnGround(mode);
  return 0;
}

A ReqDropDraggedAmount(CGameMode& mode, A a1, A, A, A) {
  return SendGameModeMsg(mode, kReqDropItem, mode.m_drag.Index(), a1, 0, 0);
}

A ReqDragNamed(CGameMode& mode, A a1, A, A, A) {
  mode.m_drag.Clear();
  const char* name = reinterpret_cast<const char*>(a1);
  if (!name) return 0;
  mode.m_drag.fields.words[kDragWordKind] = kDragKindNamedPicture;
  mode.m_drag.fields.texts[kDragTextName] = name;
  const char* picture = ItemPaths::GetItemSpritePath(name, true);
  mode.m_drag.fields.texts[kDragTextPicture] = picture ? picture : "";
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(ItemDragRequests, {
                                             {kReqDropItem, &ReqDropItem},
                                             {kReqDropDragged, &ReqDropDragged},
                                             {kReqEndDrag, &ReqEndDrag},
                                             {kReqDropDraggedAmount, &ReqDropDraggedAmount},
                                             {kReqDragNamed, &ReqDragNamed},
                                         });
