// The memorial dungeon the party reserved (its queue place, time limits and end, shown by window
// 137) and two quest packets: a quest deleted and the hunting counts of several quests.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/interfacestate.h"
#include "context/memorialstate.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/resultnotices.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace memorial {

constexpr uint32_t kMemorialColour = 0x64FFFF;
constexpr size_t kMemorialNameAt = 2;
constexpr size_t kMemorialNameBytes = 61;

UIWindow* MemorialWindow() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->CreateWindowById(kWindowIdMemorialDun) : nullptr;
}

void RefreshMemorialWindow() {
  if (UIWindow* window = MemorialWindow()) window->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

void CloseMemorialWindow() { ContextWindowNotices().CloseWindow(kWindowIdMemorialDun); }

void StoreMemorialName(const PacketView& packet) {
  if (InterfaceState* state = ContextInterface()) {
    state->m_memorialDunName = std::string(packet.FixedText(kMemorialNameAt, kMemorialNameBytes));
  }
}

int32_t StateAfterEntryLimit(int32_t entryLimit) {
  return entryLimit != 0 ? MemorialState::kEnterable : MemorialState::kInProgress;
}

// ---- 0x02CB, 0x02CC: the reservation and the queue ----

constexpr size_t kReservedRankAt = 63;
constexpr size_t kWaitRankAt = 2;
constexpr int kMsgReservationCancelled = 1345;

void HandleMemorialReserved(CGameMode&, const PacketView& packet) {
  StoreMemorialName(packet);
  Memorial.m_waitRank = packet.I16(kReservedRankAt);
  Memorial.m_state = MemorialState::kWaiting;
  RefreshMemorialWindow();
}

void HandleMemorialWaitRank(CGameMode&, const PacketView& packet) {
  Memorial.m_waitRank = packet.I16(kWaitRankAt);
  UIWindow* window = MemorialWindow();
  if (!window) return;
  if (Memorial.m_waitRank <= -1) {
    CloseMemorialWindow();
    ChatNoticeLine(GetMsgString(kMsgReservationCancelled), kMemorialColour);
    return;
  }
  Memorial.m_state = MemorialState::kWaiting;
  window->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

// ---- 0x02CD, 0x02CE: the dungeon's times and its end ----

constexpr size_t kInfoMissionAt = 63;
constexpr size_t kInfoEntryAt = 67;
constexpr size_t kStateResultAt = 2;
constexpr size_t kStateEntryAt = 6;

constexpr ResultNotice kMemorialEnds[] = {{1, 1346}, {2, 1347}, {3, 1348}};

void HandleMemorialInfo(CGameMode&, const PacketView& packet) {
  StoreMemorialName(packet);
  Memorial.m_missionTimeLimit = packet.I32(kInfoMissionAt);
  Memorial.m_entryTimeLimit = packet.I32(kInfoEntryAt);
  const int32_t before = Memorial.m_state;
  Memorial.m_state = StateAfterEntryLimit(Memorial.m_entryTimeLimit);
  const bool unchanged = before == MemorialState::kInProgress && Memorial.m_state == MemorialState::kInProgress;
  if (!(unchanged && Memorial.m_displayValue == 0)) RefreshMemorialWindow();
}

void HandleMemorialState(CGameMode&, const PacketView& packet) {
  Memorial.m_entryTimeLimit = packet.I32(kStateEntryAt);
  const int32_t before = Memorial.m_state;
  Memorial.m_state = StateAfterEntryLimit(Memorial.m_entryTimeLimit);
  const int32_t result = packet.I32(kStateResultAt);
  if (result == 0) {
    const bool idle = before == Memorial.m_state && Memorial.m_entryTimeLimit == 0 && Memorial.m_displayValue == 0;
    if (!idle) RefreshMemorialWindow();
    return;
  }
  CloseMemorialWindow();
  if (const ResultNotice* end = FindResultNotice(kMemorialEnds, result)) {
    ChatNoticeLine(GetMsgString(end->message), kMemorialColour);
  }
}

// ---- 0x02D5: a system error in the dungeon ----

constexpr int kMsgMemorialError = 1349;
constexpr const char* kMemorialBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";  // "메시지"
constexpr int kMemorialBoxWidth = 280;
constexpr int kMemorialBoxHeight = 120;
constexpr int kBoxResultStay = 252;

void HandleMemorialError(CGameMode& mode, const PacketView&) {
  IContextWindowNotices& notices = ContextWindowNotices();
  if (!notices.IsWindowOpen(kWindowIdMemorialDun)) return;
  notices.CloseWindow(kWindowIdMemorialDun);
  if (CKesConnection* connection = InstanceCKesConnection()) connection->Disconnect();
  UIWindows* windows = InstanceUIWindows();
  const int answer = windows ? windows->MessageBox(GetMsgString(kMsgMemorialError), UIMessageBox::kKindOk, 1, 1, 0,
                                                   kMemorialBoxCaption, kMemorialBoxWidth, kMemorialBoxHeight, 0)
                             : 0;
  if (answer != kBoxResultStay) SendGameModeMsg(mode, kReqBackToLogin);
}

// ---- 0x02B4, 0x08FE: quests ----

constexpr size_t kDeletedQuestAt = 2;
constexpr int kMsgQuestDeleted = 1611;
constexpr uint32_t kQuestLineColour = 0x00FFFF;
constexpr intptr_t kQuestLineKind = 18;

void RefreshQuestDetail() {
  IContextWindowNotices& notices = ContextWindowNotices();
  if (notices.IsWindowOpen(kWindowIdRenewDetailQuestInfo))
    notices.Tell(kWindowIdRenewDetailQuestInfo, kWndMsgRefreshData, 0);
}

void HandleQuestDeleted(CGameMode&, const PacketView& packet) {
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return;
  const uint32_t questId = packet.U32(kDeletedQuestAt);
  const std::string title = quests->FindQuest(questId).title;
  quests->RemoveQuest(questId);
  quests->RefreshQuestWindows();
  ChatNoticeLine(FormatMessageText(GetMsgString(kMsgQuestDeleted), {title}), kQuestLineColour, kQuestLineKind);
}

constexpr size_t kCountsRecordsAt = 4;
constexpr size_t kCountsRecordBytes = 12;
constexpr size_t kCountsTargetAt = 4;
constexpr size_t kCountsMaximumAt = 8;
constexpr size_t kCountsCurrentAt = 10;

void HandleHuntingCounts(CGameMode&, const PacketView& packet) {
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return;
  const size_t count = ListRecordCount(packet, kCountsRecordsAt, kCountsRecordBytes);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kCountsRecordsAt + i * kCountsRecordBytes;
    const uint32_t questId = packet.U32(at);
    QuestInfoRecord quest = quests->FindQuest(questId);
    if (quest.title.empty()) continue;
    const uint32_t target = packet.U32(at + kCountsTargetAt);
    for (QuestObjective& objective : quest.objectives) {
      if (objective.targetId != target) continue;
      objective.currentCount = packet.U16(at + kCountsCurrentAt);
      objective.targetCount = packet.U16(at + kCountsMaximumAt);
      quests->QuestFor(questId) = quest;
      break;
    }
  }
  IContextWindowNotices& notices = ContextWindowNotices();
  notices.RedrawWindow(kWindowIdQuestDisplay);
  RefreshQuestDetail();
}

}  // namespace memorial

REGISTER_PACKET_HANDLER(kPacketMemorialReserved, memorial::HandleMemorialReserved);
REGISTER_PACKET_HANDLER(kPacketMemorialWaitRank, memorial::HandleMemorialWaitRank);
REGISTER_PACKET_HANDLER(kPacketMemorialInfo, memorial::HandleMemorialInfo);
REGISTER_PACKET_HANDLER(kPacketMemorialState, memorial::HandleMemorialState);
REGISTER_PACKET_HANDLER(kPacketMemorialError, memorial::HandleMemorialError);
REGISTER_PACKET_HANDLER(kPacketQuestDeleted, memorial::HandleQuestDeleted);
REGISTER_PACKET_HANDLER(kPacketHuntingCounts, memorial::HandleHuntingCounts);
