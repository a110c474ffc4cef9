// Independent packets that feed the feature windows: an achievement reached or rewarded, windows
// the server opens (mileage, second costume, tips, quests, attendance), a card changed in a worn
// item, an item attached to a letter, a dynamic NPC's answer, a coloured broadcast line and a
// skill's warning area on the ground.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "actors/gameactor.h"
#include "context/achievementprogress.h"
#include "context/achievementsummary.h"
#include "context/chatstate.h"
#include "context/chatswitchstate.h"
#include "context/contextlua.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/mailstate.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/achievementmgr.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "effects/classes/warningplaneeffect.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/chattext.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/openui.h"
#include "modes/game/packets/skillplaces.h"
#include "modes/game/packets/warningarea.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/uitipboxwnd.h"
#include "world/world.h"

std::vector<WarningCell> WarningAreaCells(int32_t centreX, int32_t centreY, int32_t width, int32_t height) {
  std::vector<WarningCell> cells;
  if (width <= 0 || height <= 0) return cells;
  if (width > kMaxWarningAreaSide) width = kMaxWarningAreaSide;
  if (height > kMaxWarningAreaSide) height = kMaxWarningAreaSide;
  cells.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t i = 0; i < width; ++i) {
    for (int32_t j = 0; j < height; ++j) cells.push_back({centreX + i - width / 2, centreY + j - height / 2});
  }
  return cells;
}

namespace {

constexpr uint32_t kFeatureNoticeColour = 0x64FFFF;
constexpr uint32_t kColouredBroadcastColour = 0xB4B4FF;
constexpr intptr_t kColouredBroadcastKind = 20;

UIWindow* FeatureWindowIfOpen(int id) {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->FindWindowById(id) : nullptr;
}

UIWindow* FeatureWindowMade(int id) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return nullptr;
  if (UIWindow* open = windows->FindWindowById(id)) return open;
  return windows->CreateWindowById(id);
}

void TellFeatureWindow(UIWindow* window, int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0,
                       intptr_t a4 = 0) {
  if (window) window->HandleMessage(nullptr, message, a1, a2, a3, a4);
}

// ---- 0x0A24: an achievement's state changed ----

constexpr size_t kAchScoreAt = 2;
constexpr size_t kAchLevelAt = 6;
constexpr size_t kAchGaugeAt = 8;
constexpr size_t kAchGaugeMaxAt = 12;
constexpr size_t kAchEntryAt = 16;
constexpr int kMsgAchievementReached = 2681;
constexpr int kAchBalloonLineBytes = 72;
constexpr int kAchBalloonTop = 50;
constexpr uint32_t kAchBalloonColour = 0xFFFFFF;
constexpr int32_t kAchievementEffect = 1094;
// The menu icon's blink of the achievement button.
constexpr intptr_t kMenuIconAchievementButton = 269;
constexpr intptr_t kMenuIconAchievementPicture = 456;

void ShowAchievementReached(CGameMode& mode, int32_t id) {
  DateAnnouncementBalloon(mode, timeGetTime());
  CAchievementMgr* achievements = InstanceCAchievementMgr();
  const std::string name = achievements ? achievements->GetName(id) : std::string();
  const std::string text = FormatMessageText(GetMsgString(kMsgAchievementReached), {name});
  if (UITransBalloonText* balloon = AchievementBalloon(mode)) {
    balloon->SetText(text, kAchBalloonLineBytes);
    balloon->m_textColor = kAchBalloonColour;
    balloon->Move(0, kAchBalloonTop);
  }
  const PlayerState* player = ContextPlayer();
  CEffectMgr* effects = InstanceCEffectMgr();
  if (player && effects) {
    effects->CreateEffect(static_cast<int32_t>(player->m_accountId), kAchievementEffect, CVec3{}, 0, 0, false);
  }
  TellFeatureWindow(FeatureWindowIfOpen(kWindowIdMenuIcon), kWndMsgCommand, kMenuIconAchievementButton,
                    kMenuIconAchievementPicture, 1, 0);
}

void HandleAchievementUpdate(CGameMode& mode, const PacketView& packet) {
  AchievementProgress* progress = ContextAchievements();
  AchievementStateEntry entry;
  if (!progress || !entry.Read(packet.Bytes(kAchEntryAt, AchievementStateEntry::kSize))) return;
  const int32_t id = static_cast<int32_t>(entry.id);
  if (progress->GetAchievementState(id).completed == 0 && entry.completed == 1) ShowAchievementReached(mode, id);
  AchievementTotals.m_score = packet.U32(kAchScoreAt);
  AchievementTotals.m_level = packet.U16(kAchLevelAt);
  AchievementTotals.m_gaugeValue = packet.U32(kAchGaugeAt);
  AchievementTotals.m_gaugeMax = packet.U32(kAchGaugeMaxAt);
  progress->UpdateAchievementState(entry);
  TellFeatureWindow(FeatureWindowIfOpen(kWindowIdAchievement), kWndMsgRefresh, id);
  progress->RefreshTrackedAchievement(id);
  if (progress->HasTrackedAchievements()) TellFeatureWindow(FeatureWindowMade(kWindowIdAchTracing), kWndMsgRefresh);
}

// ---- 0x0A26: an achievement's reward ----

void HandleAchievementReward(CGameMode&, const PacketView& packet) {
  AchievementProgress* context = ContextAchievements();
  if (packet.U8(2) != 0 || !context) return;
  const int32_t id = packet.I32(3);
  TellFeatureWindow(FeatureWindowIfOpen(kWindowIdAchievement), kWndMsgRefresh, id);
  const int32_t title = ContextAddTitleFromAchievement(id);
  if (title != -1) context->AddNewTitle(title);
}

// ---- 0x0AE2, 0x0A02, 0x0A15: windows the server opens ----

constexpr uint8_t kOpenByKindLastUi = 4;
constexpr uint8_t kOpenByKindTip = 5;
constexpr uint8_t kOpenByKindQuest = 6;
constexpr uint8_t kOpenByKindAttendance = 7;

void HandleOpenWindowByKind(CGameMode&, const PacketView& packet) {
  const uint8_t kind = packet.U8(2);
  const int32_t value = packet.I32(3);
  if (kind <= kOpenByKindLastUi) return HandleOpenUi(kind);
  if (kind == kOpenByKindTip) {
    if (auto* tips = dynamic_cast<UITipboxWnd*>(FeatureWindowMade(kWindowIdTipbox))) tips->ShowTip(value);
  } else if (kind == kOpenByKindQuest) {
    TellFeatureWindow(FeatureWindowMade(kWindowIdRenewQuest), kWndMsgRefreshData, 0, value);
  } else if (kind == kOpenByKindAttendance) {
    TellFeatureWindow(FeatureWindowMade(kWindowIdAttendance), kWndMsgSetUp, value);
  }
}

void HandleOpenSecondCostume(CGameMode&, const PacketView&) {
  if (UIWindows* windows = InstanceUIWindows()) windows->CreateWindowById(kWindowIdSecondCostume);
}

void HandleMileageInfo(CGameMode&, const PacketView& packet) {
  TellFeatureWindow(FeatureWindowMade(kWindowIdMileage), kWndMsgSetUp, packet.U8(2) != 0 ? 1 : 0, packet.I32(4),
                    packet.I32(8), static_cast<int8_t>(packet.U8(3)));
}

// ---- 0x0A3F: a card set into or taken from a worn item ----

constexpr uint8_t kCardActionSet = 1;
constexpr uint8_t kCardActionClear = 2;
constexpr uint8_t kCardActionClearToo = 3;

void HandleEquipCardChange(CGameMode&, const PacketView& packet) {
  EquipSlotState* slots = ContextEquipSlots();
  if (!slots) return;
  int32_t indices[3] = {-1, -1, -1};
  EquipSlotState::GetEquipSlotIndices(static_cast<uint16_t>(packet.I16(2)), indices);
  const int32_t slot = indices[0];
  if (slot < 0) return;
  CItemRecord item;
  ContextGetEquipSlotOrAmmoItem(item, slot);
  if (item.m_index == 0) return;
  const int16_t card = packet.I16(4);
  if (card < 0 || card >= CItemRecord::kCardSlots) return;
  const uint8_t action = packet.U8(10);
  if (action == kCardActionSet) {
    item.m_cards[card] = packet.I32(6);
  } else if (action == kCardActionClear || action == kCardActionClearToo) {
    item.m_cards[card] = 0;
  } else {
    return;
  }
  slots->SetEquipSlot(slot, item);
}

// ---- 0x0A05: an item attached to the letter being written ----

constexpr int kMsgMailItemAttached = 2594;
// The failure texts of results 1 to 4.
constexpr int kMailAttachFailures[] = {2630, 2629, 2697, 2699};

void HandleMailAttachResult(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  if (result != 0) {
    if (result <= std::size(kMailAttachFailures)) {
      ChatNoticeLine(GetMsgString(kMailAttachFailures[result - 1]), kFeatureNoticeColour);
    }
    return;
  }
  CItemRecord item;
  item.Clear();
  item.m_index = packet.I16(3);
  item.m_count = packet.I16(5);
  item.SetItemNumber(packet.I32(7));
  item.m_type = packet.U8(11);
  item.m_isIdentified = packet.U8(12);
  item.m_isDamaged = packet.U8(13);
  item.m_refine = packet.U8(14);
  ReadItemCards(packet, 15, item);
  ReadItemOptions(packet, 31, item);
  item.m_flagA = packet.U8(58);
  item.m_wearLocation = packet.U32(59);
  if (MailState* mail = ContextMail()) {
    mail->AddMailAttachment(item);
    mail->m_mailAttachTotal = packet.I16(56);
  }
  if (ItemListState* lists = ContextItemLists()) lists->RemoveInventoryItem(item.m_index, item.m_count);
  ChatNoticeLine(GetMsgString(kMsgMailItemAttached), kFeatureNoticeColour);
}

// ---- 0x0A17: a dynamic NPC's answer ----

constexpr int kMsgDynamicNpcBusy = 2631;

void HandleDynamicNpcResult(CGameMode&, const PacketView& packet) {
  switch (packet.I32(2)) {
    case 3: return ChatNoticeLine(GetMsgString(kMsgDynamicNpcBusy), kFeatureNoticeColour);
    case 2: return ChatNoticeLine("dynamic npc not found ", kFeatureNoticeColour);
    case 1: return ChatNoticeLine("dynamic npc create error found(unknown) ", kFeatureNoticeColour);
    default: return;
  }
}

// ---- 0x098E: a coloured broadcast line ----

constexpr size_t kColouredTextAt = 28;
constexpr size_t kColouredTextMost = 220;

void HandleColouredBroadcast(CGameMode&, const PacketView& packet) {
  if (packet.Length() > kColouredTextAt + kColouredTextMost) return;
  std::string text(packet.FixedText(kColouredTextAt, kColouredTextMost));
  FilterChatWords(text);
  const ChatState* context = ContextChat();
  if (context && context->m_chatSwitches.m_isTalkHidden2 != 0) return;

  ChatNoticeLine(text, kColouredBroadcastColour, kColouredBroadcastKind);
}

// ---- 0x0A41: the ground a skill is about to strike ----

void HandleSkillWarningArea(CGameMode& mode, const PacketView& packet) {
  const uint32_t actorId = packet.U32(2);
  const CWorld* world = GameModeWorld(mode);
  if (!world || !world->FindActorOrPlayer(static_cast<int32_t>(actorId))) return;
  int32_t width = 0, height = 0;
  if (!CallLuaFunction(ContextLuaBridge(), "GetSkillScale", "dd>dd", static_cast<int32_t>(packet.U16(6)),
                       static_cast<int32_t>(packet.I16(8)), &width, &height)) {
    return;
  }
  CEffectMgr* effects = InstanceCEffectMgr();
  auto* plane = effects ? dynamic_cast<CWarningPlaneEffect*>(effects->CreateEffect(
                              static_cast<int32_t>(actorId), CWarningPlaneEffect::kKind, CVec3{}, 0, 0, false))
                        : nullptr;
  if (!plane) return;
  for (const WarningCell& cell : WarningAreaCells(packet.I16(10), packet.I16(12), width, height)) {
    const CVec3 at = skillplaces::CellPosition(mode, cell.x, cell.y);
    plane->AddPlane(at.x, at.y, at.z);
  }
  plane->SetEndTimeMs(timeGetTime() + packet.U32(14));
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketAchievementUpdate, HandleAchievementUpdate);
REGISTER_PACKET_HANDLER(kPacketAchievementReward, HandleAchievementReward);
REGISTER_PACKET_HANDLER(kPacketOpenWindowByKind, HandleOpenWindowByKind);
REGISTER_PACKET_HANDLER(kPacketOpenSecondCostume, HandleOpenSecondCostume);
REGISTER_PACKET_HANDLER(kPacketMileageInfo, HandleMileageInfo);
REGISTER_PACKET_HANDLER(kPacketEquipCardChange, HandleEquipCardChange);
REGISTER_PACKET_HANDLER(kPacketMailAttachResult, HandleMailAttachResult);
REGISTER_PACKET_HANDLER(kPacketDynamicNpcResult, HandleDynamicNpcResult);
REGISTER_PACKET_HANDLER(kPacketColouredBroadcast, HandleColouredBroadcast);
REGISTER_PACKET_HANDLER(kPacketSkillWarningArea, HandleSkillWarningArea);
