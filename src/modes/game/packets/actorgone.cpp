// Actors leaving the player's view or dying, and the small per-actor notices: a non-player
// actor's new job, another player's conduct value, a coloured line from an actor, a ranking change
// and a non-player character's request for a text. The replay's restore of a chat-room sign and of
// the player's timed state lives here too (actorgone.h).
#include "modes/game/packets/actorgone.h"
#include "actors/actornamecardholder.h"
#include "core/math3d.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"

#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/combatvalues.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/jobrulesset.h"
#include "context/loginvalues.h"
#include "context/mapservicestate.h"
#include "context/optionbits.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/packets/actorlookup.h"
#include "modes/game/packets/chatroomsigns.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/petcomments.h"
#include "modes/game/screenoverlaystate.h"
#include "modes/game/windowtrace.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/signs.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace actorgone {

// Windows without a class yet: the shop (UIItemShopWnd) and another player's stall
// (UIMerchantItemShopWnd).
constexpr intptr_t kMessengerActorGone = 34;

CClientContext* Context() { return InstanceCClientContext(); }

using packetactors::FindActorOf;
using packetactors::IsOwnId;
using packetactors::Send;

void TellMode(CGameMode& mode, int message, intptr_t a1, intptr_t a2 = 0) {
  SendGameModeMsg(mode, message, a1, a2, 0, 0);
}

// ---- 0x0080 ----
enum GoneKind : uint8_t { kOutOfSight = 0, kDead = 1, kLoggedOut = 2, kTeleported = 3 };
constexpr int32_t kLoggedOutEffect = 314;
constexpr int32_t kLoggedOutEffectFrames = 600;
constexpr int32_t kTeleportEffect = 304;
constexpr int32_t kTeleportEffectFrames = 300;
constexpr int32_t kSpriteJobCountedAsMonster = 565;
constexpr int kMsgDeathOnService4 = 695;
constexpr int32_t kServiceTypeDeathBox = 4;
constexpr int kWindowsClosedAtDeath[] = {kWindowIdQuit,          kWindowIdSayDialog, kWindowIdChoose,
                                         kWindowIdChooseSellBuy, kWindowIdItemShop,  kWindowIdItemPurchase,
                                         kWindowIdItemSell};

// The actor leaves the world's list; the mode hears of it, and for the kinds that say so the open
// messenger window too.
void RemoveFromWorld(CGameMode& mode, uint32_t id, bool tellMessenger) {
  CWorld* world = GameModeWorld(mode);
  if (world && world->RemoveActor(static_cast<int32_t>(id)))
    TellMode(mode, kReqClearActorReport, static_cast<int32_t>(id));
  if (!tellMessenger) return;
  UIWindows* windows = InstanceUIWindows();
  UIWindow* messenger = windows ? windows->FindWindowById(kWindowIdMessenger) : nullptr;
  if (messenger) {
    messenger->HandleMessage(nullptr, kWndMsgCommand, kMessengerActorGone, static_cast<int32_t>(id), 0, 0);
  }
}

// The own pet's comments on the player's death.
constexpr int32_t kPetRowDeath = 3;

// The player's death sets two flags of the mode whose readers have not landed: this step stands
// for them.
void SetPlayerDeathFlags(CGameMode&) {}

void PlayerDied(CGameMode& mode) {
  CClientContext* context = Context();
  CWorld* world = GameModeWorld(mode);
  CPlayer* player = world ? world->m_player : nullptr;
  Send(player, kActorMsgPlayerCancelPlan);
  Send(player, kActorMsgDieOwned);
  SetPlayerDeathFlags(mode);
  UIWindows* windows = InstanceUIWindows();
  if (windows) {
    for (int id : kWindowsClosedAtDeath) windows->CloseWindowById(id);
  }
  if (context) OwnPetComments(mode, *ContextCompanions(), kPetRowDeath);
  if (ClientInfo.ServiceType == kServiceTypeDeathBox) {
    // The box runs frames of its own; the pass's re-entry guard keeps their passes out.
    if (windows) {
      windows->MessageBox(GetMsgString(kMsgDeathOnService4), UIMessageBox::kKindOk, 1, 1, 0,
                          UIMessageBox::kKoreanCaption, UIMessageBox::kNoticeWidth, UIMessageBox::kNoticeHeight, 0);
    }
  } else if (windows) {
    if (windows->FindWindowById(kWindowIdEscOption)) {
      windows->CloseWindowById(kWindowIdEscOption);
    } else {
      windows->CreateWindowById(kWindowIdEscOption);
    }
  }
  if (context) ContextRefreshPartyWindows();
}

void ActorDied(CGameMode& mode, uint32_t id, CGameActor* actor) {
  if (actor) {
    CWorld* world = GameModeWorld(mode);
    if (world && world->m_player && world->m_player->m_targetGid == static_cast<int32_t>(id)) {
      world->m_player->m_targetGid = 0;
    }
    Send(actor, kActorMsgDieOwned);
    const int32_t job = actor->GetSpriteJob();
    if (CGameActor::IsMonsterJob(job) || actor->m_objectType == kObjectTypeMercenary || JobRules::IsHomunJob(job) ||
        job == kSpriteJobCountedAsMonster) {
      TellMode(mode, kReqClearActorReport, static_cast<int32_t>(id));
    }
  }
  if (IsOwnId(id)) PlayerDied(mode);
}

// The open stall window shows the actor's shop.
bool ShowsShopOf(uint32_t id) {
  UIWindows* windows = InstanceUIWindows();
  const auto* shop =
      windows ? dynamic_cast<const IVendingShopView*>(windows->FindWindowById(kWindowIdMerchantItemShop)) : nullptr;
  return shop && shop->ShopOwnerId() == id;
}

void HandleActorGone(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  const uint8_t kind = packet.U8(6);
  GameModeNameCards(mode).RemoveCard(id);
  CGameActor* actor = FindActorOf(mode, id);
  if (actor) plat::LogTrace("game: actor %u leaves the view, kind %u", id, static_cast<unsigned>(kind));
  switch (kind) {
    case kOutOfSight:
      if (actor) {
        Send(actor, kActorMsgVanish);
        TellMode(mode, kReqClearActorReport, static_cast<int32_t>(id));
      }
      RemoveFromWorld(mode, id, true);
      return;
    case kDead: ActorDied(mode, id, actor); return;
    case kLoggedOut:
      if (actor) GameModeCreateEffectLauncher(mode, actor->m_pos, kLoggedOutEffect, kLoggedOutEffectFrames, 0);
      if (ShowsShopOf(id)) {
        TellMode(mode, kReqCloseVendingWindows, 0);
        if (ItemListState* context = ContextItemLists()) context->ClearVendorLists();
      }
      RemoveFromWorld(mode, id, false);
      return;
    case kTeleported:
      if (actor && !IsOptionBit6(actor->m_option)) {
        GameModeCreateEffectLauncher(mode, actor->m_pos, kTeleportEffect, kTeleportEffectFrames, 0);
      }
      RemoveFromWorld(mode, id, true);
      return;
    default: RemoveFromWorld(mode, id, false); return;
  }
}

// ---- 0x01B0 ----
// Player characters keep their job: their job change is the base's, which does nothing.
void HandleNpcJobChange(CGameMode& mode, const PacketView& packet) {
  if (CGameActor* actor = FindActorOf(mode, packet.U32(2))) actor->SetJobAndSex(packet.I32(7), 0, 0);
}

// ---- 0x01AB ----
constexpr uint16_t kConductKind = 4;

void HandleActorConduct(CGameMode& mode, const PacketView& packet) {
  CGameActor* actor = FindActorOf(mode, packet.U32(2));
  if (actor && packet.U16(6) == kConductKind) actor->SetPcValue39(packet.I32(8));
}

// ---- 0x02C1 ----
constexpr size_t kColouredTextAt = 12;
constexpr size_t kColouredTextMax = 255;

void HandleColouredActorChat(CGameMode& mode, const PacketView& packet) {
  const uint32_t speaker = packet.U32(4);
  const SocialState* context = ContextSocial();
  if (context && context->IsIdInAuxIdList(static_cast<int32_t>(speaker))) return;
  const uint32_t colour = packet.U32(8);
  const size_t length = packet.Length() > kColouredTextAt ? packet.Length() - kColouredTextAt : 0;
  const std::string text(packet.FixedText(kColouredTextAt, length < kColouredTextMax ? length : kColouredTextMax));
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
  }
  Send(FindActorOf(mode, speaker), kActorMsgShowChat, reinterpret_cast<intptr_t>(text.c_str()), colour);
  if (context && ContextMapServices()->m_isChatAutoSaveOn) GameModeAppendChatLogLine(mode, text.c_str());
}

// ---- 0x019A ----
constexpr int kMsgEnteredTopTen = 582;
constexpr int kMsgLeftTopTen = 583;
constexpr uint32_t kRankLineColour = 0xFFFF;
constexpr int32_t kRankEffect = 159;
constexpr int32_t kAdminKind = 7;
constexpr const char* kRankChangeWave = "effect\\number_change.wav";

// Kind 7 asks whether the player's own account is an administrator's; every other kind is false.
bool IsOwnAccountAdmin(const PlayerState& context, int32_t kind) {
  return kind == kAdminKind && IsAdminAccountId(static_cast<int32_t>(context.m_accountId));
}

// Ranks 1 to 10; 0 and below are no rank.
bool IsTopTen(int32_t rank) { return rank >= 1 && rank <= 10; }

// The ranking is kept on the maps whose first or fourth world flag is set.
bool IsRankingMap(CGameMode& mode) {
  const CWorld* world = GameModeWorld(mode);
  return world && (world->m_mapRuleFlags[0] != 0 || world->m_mapRuleFlags[3] != 0);
}

void PlayerRankChanged(CPlayer& player, int32_t rank, int32_t points) {
  // The time-attack overlay counts from the moment the player took rank 1.
  uint32_t& rankOneSince = ScreenOverlayState.timeAttackStart;
  if (rank == 1 && player.m_rank != 1) rankOneSince = timeGetTime();
  if (rank != 1) rankOneSince = 0;
  if (rank != player.m_rank) {
    int message = 0;
    if (!IsTopTen(player.m_rank) && IsTopTen(rank)) message = kMsgEnteredTopTen;
    if (IsTopTen(player.m_rank) && !IsTopTen(rank)) message = kMsgLeftTopTen;
    const LoginContextValues* context = ContextLogin();
    UIWindows* windows = InstanceUIWindows();
    if (message && context && windows) {
      const std::string line = FormatMessageText(GetMsgString(message), {context->selected.name, rank});
      windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kRankLineColour, 0, 0);
    }
    if (CSoundMgr* sound = InstanceCSoundMgr()) {
      sound->PlaySound(kRankChangeWave, player.m_pos.x, player.m_pos.y, player.m_pos.z, 250, 40, 1.0f);
    }
  }
  player.m_rankTotal = points;
  player.m_rank = rank;
}

void HandleActorRank(CGameMode& mode, const PacketView& packet) {
  if (!IsRankingMap(mode)) return;
  const uint32_t id = packet.U32(2);
  const int32_t rank = packet.I32(6);
  const int32_t points = packet.I32(10);
  CWorld* world = GameModeWorld(mode);
  if (IsOwnId(id)) {
    if (world->m_player) PlayerRankChanged(*world->m_player, rank, points);
    return;
  }
  CGameActor* actor = world->FindActor(static_cast<int32_t>(id));
  if (!actor || IsOptionBit2(actor->m_option) || IsOptionBit1(actor->m_option) || IsOptionBit6(actor->m_option)) return;
  const PlayerState* context = ContextPlayer();
  if (IsAdminAccountId(static_cast<int32_t>(id)) && !(context && IsOwnAccountAdmin(*context, kAdminKind))) return;
  Send(actor, kActorMsgStoreValue, points, rank);
  Send(actor, kEffectMsgStop, kRankEffect);
  if (!IsTopTen(rank)) return;
  if (CKesEffect* effect = actor->LaunchEffect(kRankEffect, CVec3(), 0.0f)) {
    effect->HandleMessage(nullptr, kObjectMsgDisplayValues, rank, 0, 0, 0);
  }
}

// ---- 0x01D4 ----

void HandleNpcTextInput(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  if (id != 0 && !FindActorOf(mode, id)) return;
  UIWindow* dialog = OpenGameWindow(kWindowIdNpcTextEditDialog);
  if (dialog) dialog->HandleMessage(nullptr, kWndMsgOwnerActor, static_cast<int32_t>(id), 0, 0, 0);
}

// ---- records 201 and 203 ----
constexpr size_t kTimerRecordLength = 10;

}  // namespace actorgone

void RestoreChatRoomSign(CGameMode& mode, const PacketView& record) {
  ChatRoomSign sign;
  if (!ReadChatRoomSign(record, sign)) return;
  KeepChatRoomOwner(mode, sign.room.roomId, sign.owner);
  CGameActor* owner = actorgone::FindActorOf(mode, sign.owner);
  if (!owner) return;
  actorgone::Send(owner, kActorMsgChatRoomTitleOn, reinterpret_cast<intptr_t>(&sign.room));
  plat::LogTrace("game: room sign over %u: %s", sign.owner, sign.room.title.c_str());
}

void RestorePlayerTimer(CGameMode& mode, const PacketView& record) {
  if (record.Length() < actorgone::kTimerRecordLength) return;
  CWorld* world = GameModeWorld(mode);
  if (!world || !world->m_player) return;
  const int64_t ms = int64_t{record.I32(6)} * 1000;
  actorgone::Send(world->m_player, kActorMsgProgressBarOn, static_cast<intptr_t>(ms));
  if (CombatValues* context = ContextCombatValues()) context->isPlayerTimerRunning = 1;
}

REGISTER_PACKET_HANDLER(kPacketActorGone, actorgone::HandleActorGone);
REGISTER_PACKET_HANDLER(kPacketNpcJobChange, actorgone::HandleNpcJobChange);
REGISTER_PACKET_HANDLER(kPacketActorConduct, actorgone::HandleActorConduct);
REGISTER_PACKET_HANDLER(kPacketColouredActorChat, actorgone::HandleColouredActorChat);
REGISTER_PACKET_HANDLER(kPacketActorRank, actorgone::HandleActorRank);
REGISTER_PACKET_HANDLER(kPacketNpcTextInput, actorgone::HandleNpcTextInput);
