// The companion requests: the pet's name, egg, items, emotions, capture and commands (feeding only
// with its food at hand), and the homunculus's and mercenary's commands and names.
#include <memory>
#include <string>

#include "actors/mercenaryai.h"
#include "actors/npc.h"
#include "context/companionstate.h"
#include "context/itemliststate.h"
#include "context/petoperations.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/socialpackets.h"
#include "modes/game/requests/systempackets.h"
#include "network/packetids.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

using A = intptr_t;

constexpr A kNoEmotion = -1;
constexpr int32_t kTamedIntimacy = 900;  // the pet shows its fond emotions from here on
constexpr A kFeed = 1;
constexpr int kMsgNoPetFood = 591;
constexpr uint32_t kColourPetFood = 0x1E1EF5;
constexpr int32_t kHoldCommand = 9;
constexpr int kHomunculus = 0;

using requests::Text;

// A companion's name is cut to 23 bytes and its zero.
A SendCompanionName(uint16_t id, A a1) {
  if (!Text(a1)) return 0;
  const std::string name = std::string(Text(a1)).substr(0, requests::kPacketNameBytes - 1);
  requests::SendBuilt(requests::BuildIdName(id, name));
  return 0;
}
A ReqPetRename(CGameMode&, A a1, A, A, A) { return SendCompanionName(kPacket01A5, a1); }
A ReqHomunRename(CGameMode&, A a1, A, A, A) { return SendCompanionName(kPacket0231, a1); }

A SendIdShort(uint16_t id, A a1) {
  requests::SendBuilt(requests::BuildIdShort(id, static_cast<uint16_t>(a1)));
  return 0;
}
A ReqSelectPetEgg(CGameMode&, A a1, A, A, A) { return SendIdShort(kPacket01A7, a1); }
A ReqPetItem1A8(CGameMode&, A a1, A, A, A) { return SendIdShort(kPacket01A8, a1); }

// The pet's fond emotions (numbers ending in 0 or 1) wait for it to be tamed, unless the player
// has the administrator's right.
A ReqPetEmotion(CGameMode&, A a1, A, A, A) {
  if (a1 == kNoEmotion) return 0;
  const CompanionState* context = ContextCompanions();
  if (a1 % 10 < 2 && context && context->m_pet.intimacy < kTamedIntimacy &&
      !IsAdminAccountId(static_cast<int32_t>(ContextPlayer()->m_accountId))) {
    return 0;
  }
  requests::SendBuilt(requests::BuildIdValue(kPacket01A9, static_cast<uint32_t>(a1)));
  return 0;
}

A ReqCatchPet(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket019F, a1); }

// True when the pet's food is in the inventory; otherwise says which food is missing.
bool HasPetFood(const CompanionState& context) {
  const int32_t food = ContextGetPetFood(context.m_pet.job);
  CItemRecord found;
  ContextItemLists()->FindInventoryItemByNumber(found, food, false);
  if (found.m_index != 0) return true;
  CItemRecord wanted;
  wanted.m_itemNumber = std::to_string(food);
  std::string name;
  wanted.GetTableName(name);
  const std::string line = FormatMessageText(GetMsgString(kMsgNoPetFood), {name});
  requests::ChatLine(line.c_str(), kColourPetFood);
  InstanceUIWindows()->OnManagerMessage(kMgrMsgChatLine2, reinterpret_cast<intptr_t>(line.c_str()), kColourPetFood, 0,
                                        0);
  return false;
}

A ReqPetCommand(CGameMode&, A a1, A, A a3, A) {
  const CompanionState* context = ContextCompanions();
  if (a3 == kFeed && context && !HasPetFood(*context)) return 0;
  requests::SendBuilt(requests::BuildIdByte(kPacket01A1, static_cast<uint8_t>(a1)));
  return 0;
}

A ReqHomunCommand(CGameMode&, A a1, A, A, A) {
  requests::SendBuilt(requests::BuildIdShortByte(kPacket022D, 0, static_cast<uint8_t>(a1)));
  return 0;
}

A ReqMercenaryCommand(CGameMode&, A a1, A, A, A) {
  requests::SendBuilt(requests::BuildIdByte(kPacket029F, static_cast<uint8_t>(a1)));
  return 0;
}

// The homunculus whose script host runs is told to hold still.
A ReqHomunStandby(CGameMode& mode, A, A, A, A) {
  const CompanionState* context = ContextCompanions();
  CWorld* world = GameModeWorld(mode);
  if (!context || !world) return 0;

  auto* homunculus = dynamic_cast<CNpc*>(world->FindActor(context->m_homunId));
  if (!homunculus) return 0;
  const std::unique_ptr<CMercenaryAI>& host = homunculus->m_companionAi[kHomunculus];
  if (!host || !host->HasState()) return 0;
  ActorRecord record{};
  record[0] = kHoldCommand;
  homunculus->SetRecordA(record, 0);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(Companionrequests, {
                                              {kReqPetRename, &ReqPetRename},
                                              {kReqSelectPetEgg, &ReqSelectPetEgg},
                                              {kReqPetItem1A8, &ReqPetItem1A8},
                                              {kReqPetEmotion, &ReqPetEmotion},
                                              {kReqCatchPet, &ReqCatchPet},
                                              {kReqPetCommand, &ReqPetCommand},
                                              {kReqHomunCommand, &ReqHomunCommand},
                                              {kReqHomunRename, &ReqHomunRename},
                                              {kReqMercenaryCommand, &ReqMercenaryCommand},
                                              {kReqHomunStandby, &ReqHomunStandby},
                                          });
