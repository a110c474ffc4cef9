// Checks the input and the item windows ask of the game mode: the weight that refuses attacks, an
// item the inventory holds, the equipped ammunition that may not be dropped on a window, and the
// online notice of a guild member whose name arrived after the notice.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "context/contextaccess.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/screenservices.h"
#include "ui/draggeditem.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

constexpr int64_t kAttackWeightPercent = 90;
constexpr uint32_t kOverweightLineColor = 0x0000FF;
constexpr int kMsgAmmoEquipped = 657;  // "장착된 화살/탄환/수리검 을 해제해야합니다."
constexpr const char* kAmmoBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";  // "메시지"
constexpr int kAmmoBoxWidth = 280;
constexpr int kAmmoBoxHeight = 120;
// The world's rule flags that bar return items: the rank-display (player against player) flag and
// the two flags the map's properties raise.
constexpr int kReturnBarringFlags = 3;
// The return items, in the order they are looked for.
constexpr int32_t kReturnItemNumbers[] = {7621, 6833, 6316, 6293, 25310};

}  // namespace

bool IsOverweightForAttack(CGameMode& mode) {
  if (GameModeWeight(mode).Percent() < kAttackWeightPercent) return false;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return true;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgOverweight)),
                            kOverweightLineColor, 0, 0);
  return true;
}

bool HasInventoryItem(int32_t itemNumber) {
  const bool context = HasClientContext();
  if (!context) return false;
  CItemRecord record;
  ContextItemLists()->FindInventoryItemByNumber(record, itemNumber, false);
  return record.m_count > 0;
}

bool CanUseReturnItem(CGameMode& mode) {
  if (const CWorld* world = GameModeWorld(mode)) {
    for (int flag = 0; flag < kReturnBarringFlags; ++flag) {
      if (world->m_mapRuleFlags[flag] != 0) return false;
    }
  }
  for (int32_t number : kReturnItemNumbers) {
    if (HasInventoryItem(number)) return true;
  }
  return false;
}

bool IsAmmoDragRefused(CGameMode& mode) {
  const PlayerState* playerState = ContextPlayer();
  const ItemListState* itemLists = ContextItemLists();
  if (!playerState || playerState->m_ammoInventoryIndex == 0 ||
      GameModeDragged(mode).Index() != playerState->m_ammoInventoryIndex) {
    return false;
  }
  CItemRecord ammunition;
  itemLists->GetInventoryItem(ammunition, playerState->m_ammoInventoryIndex);
  if (ammunition.m_index == 0) return false;
  if (GameModeIsReplayPlaying()) GameModeItemGates(mode).m_keepDragOnEnd = 0;
  SendGameModeMsg(mode, kReqEndDrag, 0, 0, 0, 0);
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->MessageBox(GetMsgString(kMsgAmmoEquipped), UIMessageBox::kKindOk, 1, 1, 0, kAmmoBoxCaption, kAmmoBoxWidth,
                        kAmmoBoxHeight, 0);
  }
  return true;
}

std::optional<std::string> GetDragItemName(const CGameMode& mode) {
  const int32_t kind = GameModeDragged(mode).Kind();
  if (kind == kDragKindEquipped || kind == kDragKindSpecialEquipped) {
    const EquipSlotState* context = ContextEquipSlots();
    if (!context) return std::nullopt;
    // The drag keeps the first slot of the item's worn location as its source.
    const int32_t slot = GameModeDragged(mode).fields.words[kDragWordSource];
    CItemRecord worn;
    if (kind == kDragKindEquipped) {
      ContextGetEquipSlotOrAmmoItem(worn, slot);
    } else {
      context->GetEquipSlotItem(worn, slot);
    }
    if (worn.m_index == 0) return std::nullopt;
    return worn.m_itemNumber;
  }
  const std::string& name = GameModeDragged(mode).fields.texts[kDragTextName];
  if (name.empty()) return std::nullopt;
  return name;
}

void ShowPendingGuildOnlineNotice(CGameMode& mode, int32_t memberId, const std::string& name) {
  auto& pending = ScreenServiceState.pendingOnlineNotices;
  const auto found = pending.find(memberId);
  if (found == pending.end()) return;
  const int32_t online = found->second;
  pending.erase(found);
  SendGameModeMsg(mode, kReqGuildMemberOnline, reinterpret_cast<intptr_t>(name.c_str()), online, 0, 0);
}
