// Checks the input and the item windows ask of the game mode: the weight that refuses attacks, an
// item the inventory holds, the equipped ammunition that may not be dropped on a window, and the
// online notice of a guild member whose name arrived after the notice.
#include <cstdint>
#include <cstring>
#include <string>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/screenservices.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr int64_t kAttackWeightPercent = 90;
constexpr uint32_t kOverweightLineColor = 0x0000FF;
constexpr int kReqDragEnd = 18;
constexpr int kReqMemberOnlineNotice = 140;
constexpr int kMsgAmmoEquipped = 657;  // "장착된 화살/탄환/수리검 을 해제해야합니다."
constexpr const char* kAmmoBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";  // "메시지"
constexpr int kAmmoBoxWidth = 280;
constexpr int kAmmoBoxHeight = 120;

}  // namespace

bool IsOverweightForAttack(CGameMode& mode) {
  if (mode.m_weight.Percent() < kAttackWeightPercent) return false;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return true;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgOverweight)),
                            kOverweightLineColor, 0, 0);
  return true;
}

bool HasInventoryItem(int32_t itemNumber) {
  const CClientContext* context = InstanceCClientContext();
  if (!context) return false;
  CItemRecord record;
  context->FindInventoryItemByNumber(record, itemNumber, false);
  return record.m_count > 0;
}

bool IsAmmoDragRefused(CGameMode& mode) {
  const CClientContext* context = InstanceCClientContext();
  if (!context || context->m_ammoInventoryIndex == 0 || mode.m_drag.Index() != context->m_ammoInventoryIndex) {
    return false;
  }
  CItemRecord ammunition;
  context->GetInventoryItem(ammunition, context->m_ammoInventoryIndex);
  if (ammunition.m_index == 0) return false;
  if (CGameMode::IsReplayPlaying()) mode.m_keepDragOnEnd = 0;
  mode.HandleMessage(kReqDragEnd, 0, 0, 0, 0);
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) {
    windows->MessageBox(GetMsgString(kMsgAmmoEquipped), UIMessageBox::kKindOk, 1, 1, 0, kAmmoBoxCaption, kAmmoBoxWidth,
                        kAmmoBoxHeight, 0);
  }
  return true;
}

std::string GetMapName(const CGameMode& mode) {
  return std::string(mode.m_mapName, strnlen(mode.m_mapName, sizeof(mode.m_mapName)));
}

void ShowPendingGuildOnlineNotice(CGameMode& mode, int32_t memberId, const std::string& name) {
  auto& pending = ScreenServiceState.pendingOnlineNotices;
  const auto found = pending.find(memberId);
  if (found == pending.end()) return;
  const int32_t online = found->second;
  pending.erase(found);
  mode.HandleMessage(kReqMemberOnlineNotice, reinterpret_cast<intptr_t>(name.c_str()), online, 0, 0);
}
