// The character and system requests: the lost connection and the way back to login, the ground
// pointer, the actors' reports, walking, looking and acting, the status and emotion windows, and
// the small one-packet requests of single windows. The view, companion and mail requests have their
// own files.
#include "actors/actormessages.h"
#include "actors/mousepointer.h"
#include "actors/player.h"
#include "context/configpacket.h"
#include "context/contextaccess.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "context/shortcutstate.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/socialpackets.h"
#include "modes/game/requests/systempackets.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "world/world.h"

namespace {

using A = intptr_t;

constexpr int kLoginStateLoginWindow = 3;
constexpr int kMsgDisconnected = 2;
constexpr int kBoxAnswerStay = 252;
constexpr A kEmotionCount = 93;
constexpr uint32_t kEmotionGateMs = 2500;
constexpr uint16_t kShortChatValue = 2;
constexpr A kActionAttack = 0;
constexpr A kActionAttackRepeat = 7;
constexpr int kMsgNoAttackMounted = 1885;
using requests::kColourRed;
constexpr A kRequest2CFValue = 3;

A ReqConnectionLost(CGameMode& mode, A, A, A, A) {
  GameModeRequestGates(mode).m_isInputLocked = 1;
  GameModeRequestGates(mode).m_inputLockTime = timeGetTime();
  InstanceCKesConnection()->Disconnect();
  const int answer = requests::MessageBox(GetMsgString(kMsgDisconnected));
  if (answer != kBoxAnswerStay) SendGameModeMsg(mode, kReqBackToLogin, 0, 0, 0, 0);
  return 0;
}

A ReqMovePointer(CGameMode& mode, A x, A y, A a3, A) {
  if (!GameModeMousePointer(mode)) return 0;
  const float point[2] = {static_cast<float>(x), static_cast<float>(y)};
  GameModeMousePointer(mode)->HandleMessage(nullptr, kObjectMsgPointerMove, reinterpret_cast<A>(point), a3, 0, 0);
  return 0;
}

A ReqPointerTarget(CGameMode& mode, A a1, A, A, A) {
  if (GameModeMousePointer(mode))
    GameModeMousePointer(mode)->HandleMessage(nullptr, kObjectMsgPointerTarget, a1, 0, 0, 0);
  return 0;
}

A ReqGetMapName(CGameMode& mode, A, A, A, A) { return reinterpret_cast<A>(GameModeMapName(mode)); }

A ReqSetActorReport(CGameMode& mode, A id, A a2, A a3, A) {
  GameModeRequestGates(mode).m_actorReports[static_cast<int32_t>(id)] = {static_cast<int32_t>(a2),
                                                                         static_cast<int32_t>(a3)};
  return 0;
}

A ReqClearActorReport(CGameMode& mode, A id, A, A, A) {
  GameModeRequestGates(mode).m_actorReports.erase(static_cast<int32_t>(id));
  return 0;
}

A ReqSetActionHeld(CGameMode& mode, A held, A, A, A) {
  GameModeRequestGates(mode).m_isActionHeld = static_cast<int32_t>(held);
  if (!held) GameModeRequestGates(mode).m_heldPcTargetId = GameModeRequestGates(mode).m_heldMobTargetId = 0;
  return 0;
}

A ReqBackToLogin(CGameMode&, A, A, A, A) {
  StartupState.LoginStartState = kLoginStateLoginWindow;
  CModeRunner::ChangeMode(kModeLogin, "login.rsw");
  return 0;
}

using requests::SendIdOnly;
A SendIdByte(uint16_t id, A a1) {
  requests::SendBuilt(requests::BuildIdByte(id, static_cast<uint8_t>(a1)));
  return 0;
}
using requests::SendIdValue;

A ReqRestart(CGameMode&, A a1, A, A, A) { return SendIdByte(kPacket00B2, a1); }

// The status window asks once and waits for the answer; the dead ask nothing.
A ReqStatusInfo(CGameMode& mode, A, A, A, A) {
  if (GameModeRequestGates(mode).m_isStatusRequestPending) return 0;
  GameModeRequestGates(mode).m_isStatusRequestPending = 1;
  if (!GameModeRequestGates(mode).m_isDead) SendIdOnly(kPacket00BA);
  return 0;
}

A ReqRaiseStatus(CGameMode& mode, A a1, A a2, A, A) {
  if (GameModeRequestGates(mode).m_isStatusRequestPending) return 0;
  GameModeRequestGates(mode).m_isStatusRequestPending = 1;
  if (!GameModeRequestGates(mode).m_isDead) {
    requests::SendBuilt(
        requests::BuildIdShortByte(kPacketStatusRaiseRequest, static_cast<uint16_t>(a1), static_cast<uint8_t>(a2)));
  }
  return 0;
}

A ReqEmotion(CGameMode& mode, A a1, A, A, A) {
  const uint32_t now = timeGetTime();
  if (a1 >= kEmotionCount || GameModeRequestGates(mode).m_isEmotionPending ||
      now - GameModeRequestGates(mode).m_lastEmotionTime <= kEmotionGateMs)
    return 0;
  GameModeRequestGates(mode).m_isEmotionPending = 1;
  GameModeRequestGates(mode).m_lastEmotionTime = now;
  return SendIdByte(kPacketEmotionRequest, a1);
}

A ReqUserCount(CGameMode&, A, A, A, A) {
  const int32_t service = ClientInfo.ServiceType;
  if (service == 3 || service == 8 || service == 9) return 0;
  return SendIdOnly(kPacket00C1);
}

A ReqEmotionDone(CGameMode& mode, A, A, A, A) {
  GameModeRequestGates(mode).m_isEmotionPending = 0;
  return 0;
}

A ReqStopAttack(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket0118); }
A ReqByteRequestB35(CGameMode&, A a1, A, A, A) { return SendIdByte(kPacket0B35, a1); }

A ReqQuitRequest(CGameMode& mode, A, A, A, A) {
  SendGameModeMsg(mode, kReqQuit, 0, 0, 0, 0);
  return 0;
}

A ReqRequest102(CGameMode&, A a1, A, A, A) { return SendIdValue(kPacket0102, a1); }

// The short chat packet is the public chat id with the value 2 where a length would stand: four
// bytes, whatever the length field says.
A ReqShortChatPacket(CGameMode&, A, A, A, A) {
  std::array<uint8_t, 4> packet = requests::BuildIdShort(kPacketPublicChatRequest, kShortChatValue);
  if (CKesConnection* connection = InstanceCKesConnection()) {
    connection->SendPacket(static_cast<int>(packet.size()), packet.data());
  }
  return 0;
}

A ReqQuit(CGameMode&, A, A, A, A) {
  requests::SendBuilt(requests::BuildIdShort(kPacketQuitRequest, 0));
  return 0;
}

A ReqAction(CGameMode& mode, A a1, A a2, A, A) {
  const CWorld* world = GameModeWorld(mode);
  const CPlayer* player = world ? world->m_player : nullptr;
  if (player && player->GetMountKind() != 0 && (a1 == kActionAttack || a1 == kActionAttackRepeat)) {
    requests::ChatMessage(kMsgNoAttackMounted, kColourRed);
    return 0;
  }
  requests::SendBuilt(requests::BuildIdValueByte(kPacket0437, static_cast<uint32_t>(a2), static_cast<uint8_t>(a1)));
  return 0;
}

A ReqWalk(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildWalk(static_cast<int32_t>(a1), static_cast<int32_t>(a2)));
  return 0;
}

A ReqChangeDirection(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildIdShortByte(kPacket0361, static_cast<uint16_t>(a2), static_cast<uint8_t>(a1)));
  return 0;
}

A ReqRequest1C0(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket01C0); }
A ReqRequest23F(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket023F); }
A ReqRequest279(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket0279); }
A ReqRequest292(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket0292); }
A ReqRequestB12(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket0B12); }
A ReqRequestB16(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket0B16); }
A ReqRequestB19(CGameMode&, A, A, A, A) { return SendIdOnly(kPacket0B19); }
A ReqRequest8B5(CGameMode&, A a1, A, A, A) { return SendIdValue(kPacketCollectionSpinRequest, a1); }

A ReqShowEquipOption(CGameMode&, A a1, A, A, A) {
  requests::SendBuilt(BuildConfigChange(0, static_cast<uint32_t>(a1)));
  return 0;
}

A ReqRequest97C(CGameMode&, A a1, A, A, A) {
  requests::SendBuilt(requests::BuildIdShort(kPacket097C, static_cast<uint16_t>(a1)));
  return 0;
}

A ReqRequest9B4(CGameMode&, A, A, A, A) {
  const PlayerState* context = ContextPlayer();
  return SendIdValue(kPacket09B4, context ? static_cast<A>(context->m_accountId) : 0);
}

A ReqRequestA03(CGameMode&, A, A, A, A) {
  SendIdOnly(kPacketMailComposeClose);
  if (HasClientContext()) ContextResetIdFields();
  return 0;
}

A ReqRequestA06(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildIdShortPair(kPacket0A06, static_cast<uint16_t>(a1), static_cast<uint16_t>(a2)));
  return 0;
}

A ReqRequest2CF(CGameMode&, A, A, A, A) { return SendIdValue(kPacket02CF, kRequest2CFValue); }

// Slots 0 to 35 of the first or second bar set; 36 and 37 are the two quick slots.
A ReqSaveShortcutSlot(CGameMode&, A a1, A a2, A, A) {
  constexpr A kBarSlots = ShortcutState::kShortcutSlots;
  const ShortcutState* context = ContextShortcuts();
  if (!context || a1 < 0 || a1 >= kBarSlots + ShortcutState::kQuickSlotCount) return 0;
  const bool onBar = a1 < kBarSlots;
  const bool second = a2 == 1;
  const ShortcutSlot& entry = !onBar   ? context->m_quickSlots[a1 - kBarSlots]
                              : second ? context->m_shortcutSlots2[a1]
                                       : context->m_shortcutSlots[a1];
  const uint16_t table = onBar && second ? 1 : 0;
  requests::SendBuilt(requests::BuildShortcutSlot(table, static_cast<uint16_t>(a1), entry));
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(Systemrequests, {
                                           {kReqConnectionLost, &ReqConnectionLost},
                                           {kReqMovePointer, &ReqMovePointer},
                                           {kReqPointerTarget, &ReqPointerTarget},
                                           {kReqGetMapName, &ReqGetMapName},
                                           {kReqSetActorReport, &ReqSetActorReport},
                                           {kReqClearActorReport, &ReqClearActorReport},
                                           {kReqRestart, &ReqRestart},
                                           {kReqSetActionHeld, &ReqSetActionHeld},
                                           {kReqStatusInfo, &ReqStatusInfo},
                                           {kReqRaiseStatus, &ReqRaiseStatus},
                                           {kReqEmotion, &ReqEmotion},
                                           {kReqUserCount, &ReqUserCount},
                                           {kReqEmotionDone, &ReqEmotionDone},
                                           {kReqStopAttack, &ReqStopAttack},
                                           {kReqByteRequestB35, &ReqByteRequestB35},
                                           {kReqQuitRequest, &ReqQuitRequest},
                                           {kReqRequest102, &ReqRequest102},
                                           {kReqShortChatPacket, &ReqShortChatPacket},
                                           {kReqQuit, &ReqQuit},
                                           {kReqAction, &ReqAction},
                                           {kReqWalk, &ReqWalk},
                                           {kReqChangeDirection, &ReqChangeDirection},
                                           {kReqBackToLogin, &ReqBackToLogin},
                                           {kReqRequest1C0, &ReqRequest1C0},
                                           {kReqRequest23F, &ReqRequest23F},
                                           {kReqRequest279, &ReqRequest279},
                                           {kReqRequest292, &ReqRequest292},
                                           {kReqShowEquipOption, &ReqShowEquipOption},
                                           {kReqRequest8B5, &ReqRequest8B5},
                                           {kReqRequest97C, &ReqRequest97C},
                                           {kReqRequest9B4, &ReqRequest9B4},
                                           {kReqRequestA03, &ReqRequestA03},
                                           {kReqRequestA06, &ReqRequestA06},
                                           {kReqRequest2CF, &ReqRequest2CF},
                                           {kReqRequestB12, &ReqRequestB12},
                                           {kReqRequestB16, &ReqRequestB16},
                                           {kReqRequestB19, &ReqRequestB19},
                                           {kReqSaveShortcutSlot, &ReqSaveShortcutSlot},
                                       });
