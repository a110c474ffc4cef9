// Character, camera, companion, mail and system requests. Each request of the family has its entry here; one whose work
// has not been built yet answers 0 and sends nothing.
#include "actors/mousepointer.h"
#include "core/config/startupstate.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/requestservices.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"

namespace {

using A = intptr_t;

constexpr int kLoginStateLoginWindow = 3;
constexpr int kMsgDisconnected = 2;
constexpr int kBoxAnswerStay = 252;
constexpr int kBackToLogin = 141;

A ReqConnectionLost(CGameMode& mode, A, A, A, A) {
  mode.m_isInputLocked = 1;
  mode.m_inputLockTime = timeGetTime();
  InstanceCKesConnection()->Disconnect();
  const int answer = requests::MessageBox(GetMsgString(kMsgDisconnected));
  if (answer != kBoxAnswerStay) mode.HandleMessage(kBackToLogin, 0, 0, 0, 0);
  return 0;
}

A ReqMovePointer(CGameMode& mode, A x, A y, A a3, A) {
  if (!mode.m_mousePointer) return 0;
  const float point[2] = {static_cast<float>(x), static_cast<float>(y)};
  mode.m_mousePointer->HandleMessage(nullptr, CMousePointer::kMsgPlace, reinterpret_cast<A>(point), a3, 0, 0);
  return 0;
}

A ReqPointerTarget(CGameMode& mode, A a1, A, A, A) {
  if (mode.m_mousePointer) mode.m_mousePointer->HandleMessage(nullptr, CMousePointer::kMsgHideAfter, a1, 0, 0, 0);
  return 0;
}

A ReqGetMapName(CGameMode& mode, A, A, A, A) { return reinterpret_cast<A>(mode.m_mapName); }

A ReqSetActorReport(CGameMode& mode, A id, A a2, A a3, A) {
  mode.m_actorReports[static_cast<int32_t>(id)] = {static_cast<int32_t>(a2), static_cast<int32_t>(a3)};
  return 0;
}

A ReqClearActorReport(CGameMode& mode, A id, A, A, A) {
  mode.m_actorReports.erase(static_cast<int32_t>(id));
  return 0;
}

A ReqSetActionHeld(CGameMode& mode, A held, A, A, A) {
  mode.m_isActionHeld = static_cast<int32_t>(held);
  if (!held) mode.m_heldPcTargetId = mode.m_heldMobTargetId = 0;
  return 0;
}

A ReqBackToLogin(CGameMode&, A, A, A, A) {
  StartupState.LoginStartState = kLoginStateLoginWindow;
  CModeRunner::ChangeMode(kModeLogin, "login.rsw");
  return 0;
}

A ReqRestart(CGameMode&, A, A, A, A) { return 0; }
A ReqStatusInfo(CGameMode&, A, A, A, A) { return 0; }
A ReqRaiseStatus(CGameMode&, A, A, A, A) { return 0; }
A ReqEmotion(CGameMode&, A, A, A, A) { return 0; }
A ReqUserCount(CGameMode&, A, A, A, A) { return 0; }
A ReqEmotionDone(CGameMode&, A, A, A, A) { return 0; }
A ReqTogglePlayerGauge(CGameMode&, A, A, A, A) { return 0; }
A ReqStopAttack(CGameMode&, A, A, A, A) { return 0; }
A ReqByteRequestB35(CGameMode&, A, A, A, A) { return 0; }
A ReqQuitRequest(CGameMode&, A, A, A, A) { return 0; }
A ReqToggleMusic(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest102(CGameMode&, A, A, A, A) { return 0; }
A ReqShowIllustration(CGameMode&, A, A, A, A) { return 0; }
A ReqShortChatPacket(CGameMode&, A, A, A, A) { return 0; }
A ReqCameraShake(CGameMode&, A, A, A, A) { return 0; }
A ReqQuit(CGameMode&, A, A, A, A) { return 0; }
A ReqCameraShakeAmplitude(CGameMode&, A, A, A, A) { return 0; }
A ReqAction(CGameMode&, A, A, A, A) { return 0; }
A ReqWalk(CGameMode&, A, A, A, A) { return 0; }
A ReqChangeDirection(CGameMode&, A, A, A, A) { return 0; }
A ReqPetRename(CGameMode&, A, A, A, A) { return 0; }
A ReqSelectPetEgg(CGameMode&, A, A, A, A) { return 0; }
A ReqPetItem1A8(CGameMode&, A, A, A, A) { return 0; }
A ReqPetEmotion(CGameMode&, A, A, A, A) { return 0; }
A ReqCatchPet(CGameMode&, A, A, A, A) { return 0; }
A ReqPetCommand(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest1C0(CGameMode&, A, A, A, A) {
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacket01C0);
  return 0;
}
A ReqHomunCommand(CGameMode&, A, A, A, A) { return 0; }
A ReqHomunRename(CGameMode&, A, A, A, A) { return 0; }
A ReqMercenaryCommand(CGameMode&, A, A, A, A) { return 0; }
A ReqHomunStandby(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest23F(CGameMode&, A, A, A, A) { return 0; }
A ReqSendMail(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest246(CGameMode&, A, A, A, A) { return 0; }
A ReqMailOpen(CGameMode&, A, A, A, A) { return 0; }
A ReqMailItem(CGameMode&, A, A, A, A) { return 0; }
A ReqMailDelete(CGameMode&, A, A, A, A) { return 0; }
A ReqMailReturn(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest244(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest279(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest292(CGameMode&, A, A, A, A) { return 0; }
A ReqShowEquipOption(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest8B5(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest97C(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest9B4(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestA03(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestA06(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest2CF(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestB12(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestB16(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestB19(CGameMode&, A, A, A, A) { return 0; }
A ReqSaveShortcutSlot(CGameMode&, A, A, A, A) { return 0; }

}  // namespace

REGISTER_GAME_REQUESTS(Systemrequests, {
                                           {1, &ReqConnectionLost},
                                           {4, &ReqMovePointer},
                                           {5, &ReqPointerTarget},
                                           {9, &ReqGetMapName},
                                           {12, &ReqSetActorReport},
                                           {13, &ReqClearActorReport},
                                           {25, &ReqRestart},
                                           {26, &ReqSetActionHeld},
                                           {29, &ReqStatusInfo},
                                           {30, &ReqRaiseStatus},
                                           {31, &ReqEmotion},
                                           {32, &ReqUserCount},
                                           {33, &ReqEmotionDone},
                                           {41, &ReqTogglePlayerGauge},
                                           {73, &ReqStopAttack},
                                           {80, &ReqByteRequestB35},
                                           {88, &ReqQuitRequest},
                                           {90, &ReqToggleMusic},
                                           {96, &ReqRequest102},
                                           {100, &ReqShowIllustration},
                                           {116, &ReqShortChatPacket},
                                           {122, &ReqCameraShake},
                                           {128, &ReqQuit},
                                           {135, &ReqCameraShakeAmplitude},
                                           {137, &ReqAction},
                                           {138, &ReqWalk},
                                           {139, &ReqChangeDirection},
                                           {141, &ReqBackToLogin},
                                           {145, &ReqPetRename},
                                           {146, &ReqSelectPetEgg},
                                           {147, &ReqPetItem1A8},
                                           {148, &ReqPetEmotion},
                                           {149, &ReqCatchPet},
                                           {150, &ReqPetCommand},
                                           {161, &ReqRequest1C0},
                                           {184, &ReqHomunCommand},
                                           {185, &ReqHomunRename},
                                           {186, &ReqMercenaryCommand},
                                           {189, &ReqHomunStandby},
                                           {191, &ReqRequest23F},
                                           {192, &ReqSendMail},
                                           {193, &ReqRequest246},
                                           {194, &ReqMailOpen},
                                           {195, &ReqMailItem},
                                           {196, &ReqMailDelete},
                                           {197, &ReqMailReturn},
                                           {198, &ReqRequest244},
                                           {246, &ReqRequest279},
                                           {250, &ReqRequest292},
                                           {253, &ReqShowEquipOption},
                                           {280, &ReqRequest8B5},
                                           {285, &ReqRequest97C},
                                           {288, &ReqRequest9B4},
                                           {291, &ReqRequestA03},
                                           {292, &ReqRequestA06},
                                           {304, &ReqRequest2CF},
                                           {307, &ReqRequestB12},
                                           {309, &ReqRequestB16},
                                           {310, &ReqRequestB19},
                                           {311, &ReqSaveShortcutSlot},
                                       });
