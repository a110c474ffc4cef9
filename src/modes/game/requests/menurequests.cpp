// Non-player-character dialog requests: the click on an NPC, the dialog's next, menu choice,
// number, text and close, the item command text and the map move. Texts are cut to their fields;
// a missing text sends nothing.
#include <cstring>
#include <string_view>
#include <vector>

#include "actors/actormessages.h"
#include "actors/player.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/worldinputnames.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

using A = intptr_t;

// A text argument up to its first zero, read no further than the field it goes into needs.
std::string_view NpcTextArg(A a, size_t bytes) {
  const char* text = reinterpret_cast<const char*>(a);
  return text ? std::string_view(text, strnlen(text, bytes)) : std::string_view();
}

bool HasActor(CGameMode& mode, A id) {
  CWorld* world = GameModeWorld(mode);
  return world && world->FindActor(static_cast<int32_t>(id));
}

// A warp NPC is clicked once while the input lock holds (the world input lifts it after 5 s).
A ReqTalkToNpc(CGameMode& mode, A a1, A, A, A) {
  const auto* click = reinterpret_cast<const requests::NpcClickRecord*>(a1);
  if (!click) return 0;
  CWorld* world = GameModeWorld(mode);
  if (world && world->m_player) world->m_player->HandleMessage(nullptr, kActorMsgPlayerStand, 0, 0, 0, 0);
  if (click->job == worldinput::kJobWarpPortal) {
    if (GameModeRequestGates(mode).m_isInputLocked == 1) return 0;
    GameModeRequestGates(mode).m_isInputLocked = 1;
    GameModeRequestGates(mode).m_inputLockTime = timeGetTime();
  }
  requests::SendBuilt(requests::BuildNpcClick(click->npcId, click->kind));
  return 0;
}

A ReqNpcNext(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacketNpcNextRequest, a1); }

A ReqNpcMenuChoice(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildNpcMenuChoice(static_cast<uint32_t>(a2), static_cast<uint8_t>(a1)));
  return 0;
}

A ReqNpcClose(CGameMode& mode, A a1, A, A, A) {
  GameModeNpcDialog(mode).m_isNpcTalking = 0;
  if (UIWindows* manager = InstanceUIWindows()) {
    manager->CloseWindowById(kWindowIdSayDialog);
    manager->CloseWindowById(kWindowIdChoose);
  }
  requests::SendBuilt(requests::BuildIdValue(kPacketNpcCloseRequest, static_cast<uint32_t>(a1)));
  return 0;
}

A ReqItemCommand(CGameMode&, A a1, A, A, A) {
  if (!a1) return 0;
  requests::SendBuilt(requests::BuildItemCommand(NpcTextArg(a1, requests::kItemCommandBytes)));
  return 0;
}

A ReqMapMove(CGameMode&, A a1, A a2, A a3, A) {
  if (!a1) return 0;
  requests::SendBuilt(requests::BuildMapMove(NpcTextArg(a1, requests::kMapMoveNameBytes), static_cast<uint16_t>(a2),
                                             static_cast<uint16_t>(a3)));
  return 0;
}

A ReqNpcNumber(CGameMode& mode, A a1, A a2, A, A) {
  if (!HasActor(mode, a1)) return 0;
  requests::SendBuilt(requests::BuildNpcNumber(static_cast<uint32_t>(a1), static_cast<uint32_t>(a2)));
  return 0;
}

// Id 0 names no NPC (a text the dialog asks for on its own); any other must stand on the map.
A ReqNpcTextInput(CGameMode& mode, A a1, A a2, A a3, A) {
  if (a1 != 0 && !HasActor(mode, a1)) return 0;
  const A text = a3 ? a3 : a2;
  if (!text) return 0;
  std::vector<uint8_t> packet =
      requests::BuildNpcText(static_cast<uint32_t>(a1), NpcTextArg(text, requests::kNpcTextBytes));
  requests::SendVariable(packet);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(MenuNpcRequests, {
                                            {kReqTalkToNpc, &ReqTalkToNpc},
                                            {kReqNpcNext, &ReqNpcNext},
                                            {kReqNpcMenuChoice, &ReqNpcMenuChoice},
                                            {kReqNpcClose, &ReqNpcClose},
                                            {kReqItemCommand, &ReqItemCommand},
                                            {kReqMapMove, &ReqMapMove},
                                            {kReqNpcNumber, &ReqNpcNumber},
                                            {kReqNpcTextInput, &ReqNpcTextInput},
                                        });
