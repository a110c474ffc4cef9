// Actor messages from packets, effects and other actors carry records by address: any id 0..200
// with any record, sender and values, interleaved with launched and ended effects and state steps,
// must neither read outside the record nor reach an effect that is gone. A record goes on the heap
// exactly of its size, so that a read past it is caught. The actor attacks and uses skills on a
// second actor (id 7), whose timed hits, numbers and signs live in the world with it; the local
// player takes messages too. The status objects the actors attach are message effects of the world
// (ended by the steps, deleted by message 118 and with the world), and the windows over their heads
// are the window manager's.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "core/lebytes.h"
#include "effects/classes/msgeffect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "platform/clock.h"
#include "ui/controls/signs.h"
#include "ui/uiwindowmgr.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

class FuzzActor : public CGameActor {
 public:
  bool Update() override {
    ProcessDelayedMessages();
    return ProcessState();
  }
};

constexpr int32_t kActorId = 5;
constexpr int32_t kTargetId = 7;

// One effect of the world other than the actor, by index (null when there are none).
CKesEffect* PickEffect(CWorld& world, uint32_t index) {
  size_t count = 0;
  for (CGameObject* object : world.m_objectList) count += dynamic_cast<CKesEffect*>(object) != nullptr;
  if (count == 0) return nullptr;
  size_t wanted = index % count;
  for (CGameObject* object : world.m_objectList) {
    auto* effect = dynamic_cast<CKesEffect*>(object);
    if (effect && wanted-- == 0) return effect;
  }
  return nullptr;
}

// The words of the record a message takes by address (0: it takes none).
size_t RecordWords(int id) {
  if (IsHitMessage(id)) return sizeof(HitRecord) / 4;
  switch (id) {
    case kActorMsgMove: return sizeof(MoveRecord) / 4;
    case kActorMsgEnterStanding:
    case kActorMsgSpawnStanding:
    case kActorMsgSpawnStanding2:
    case kActorMsgEnterStanding2: return sizeof(ActorStandRecord) / 4;
    case kActorMsgEnterWalking:
    case kActorMsgSpawnWalking:
    case kActorMsgSpawnWalking2:
    case kActorMsgEnterWalking2: return sizeof(ActorMoveRecord) / 4;
    case kActorMsgChangeBodyState: return sizeof(BodyStateRecord) / 4;
    case kActorMsgAction: return sizeof(ActionRecord) / 4;
    case kActorMsgSkillOnActor: return sizeof(SkillRecord) / 4;
    case kActorMsgSkillOnCell: return sizeof(GroundSkillRecord) / 4;
    case kActorMsgQueueHit:
    case kActorMsgQueueSkillHitBlueSign:
    case kActorMsgQueueSkillHitTotal: return sizeof(HitRecord) / 4;
    case kEffectMsgQuery: return 1;
    default: return 0;
  }
}

// The ids whose first value is the address of a text (the chat balloon, the shop signs).
bool TakesText(int id) { return id == 7 || id == 55 || id == 141; }

// One step of the world in which the actors stay whatever their steps answer; every other object
// that ends leaves the world as the world's own step lets it.
void StepWorld(CWorld& world, std::initializer_list<CGameActor*> kept) {
  for (CGameActor* actor : kept) actor->Update();
  for (auto it = world.m_objectList.begin(); it != world.m_objectList.end();) {
    CGameObject* object = *it;
    const bool isKept = std::find(kept.begin(), kept.end(), object) != kept.end();
    if (isKept || object->Update()) {
      ++it;
      continue;
    }
    it = world.m_objectList.erase(it);
    delete object;
  }
}

// A sign or status object as the game mode makes one: a message effect on the world's list.
CGameObject* MakeSign(CWorld& world, int32_t objectKind, const CVec3& position, int32_t actorId, uint32_t color) {
  auto* sign = new CMsgEffect();
  world.m_objectList.push_back(sign);
  sign->HandleMessage(nullptr, CMsgEffect::kMsgBind, actorId, objectKind, 0, 0);
  CVec3 at = position;
  sign->HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&at), 0, 0, 0);
  sign->m_color = color;
  return sign;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::FakeClock clock{1000000};
  plat::SetClock(&clock);
  auto world = std::make_unique<CWorld>();
  ActorHooks.world = [&world] { return world.get(); };
  ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
    x = cx * 5;
    z = cy * 5;
    return true;
  };
  ActorHooks.worldToCellWithOffset = [](float x, float z, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
    // Like the game mode's conversion, a place beyond the cell range has no cell.
    if (!(std::fabs(x / 5) < 2e9f) || !(std::fabs(z / 5) < 2e9f)) return false;
    cx = static_cast<int32_t>(x / 5);
    cy = static_cast<int32_t>(z / 5);
    sx = sy = 8;
    return true;
  };
  ActorHooks.createStatusObject = [&world](int32_t kind, const CVec3& position, int32_t actorId,
                                           uint8_t) -> CGameObject* {
    return MakeSign(*world, kind == 12 ? 15 : kind == 13 ? 17 : kind == 22 ? 25 : kind, position, actorId, 0xFFFFFFFF);
  };
  ActorHooks.createMessageSign = [&world](const CVec3& position, uint32_t color, int32_t actorId) -> CGameObject* {
    return MakeSign(*world, 13, position, actorId, color);
  };
  ActorHooks.createEmotion = [&world](const CVec3& at, int32_t, int32_t actorId) {
    return MakeSign(*world, 1, at, actorId, 0xFFFFFFFF);
  };
  if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
  WorldState.g_logicTickCount = 1;
  auto* actor = new FuzzActor();
  actor->m_gid = kActorId;
  world->m_objectList.push_back(actor);
  world->m_actorList.push_back(actor);
  auto* target = new FuzzActor();
  target->m_gid = kTargetId;
  target->SetJob(1002);
  world->m_objectList.push_back(target);
  world->m_actorList.push_back(target);
  auto* player = new CPlayer();
  world->m_objectList.push_back(player);
  world->m_player = player;
  LEReader in(data, size);
  // Each step: kind, id, sender choice, three values, then a record of up to 32 int32.
  uint8_t kind = 0, rawId = 0, senderChoice = 0;
  int32_t values[3] = {};
  while (in.U8(kind) && in.U8(rawId) && in.U8(senderChoice) && in.I32(values[0]) && in.I32(values[1]) &&
         in.I32(values[2])) {
    const int id = rawId % 201;
    const intptr_t a3 = values[1] % 100000, a4 = values[2];
    int32_t record[32] = {};
    for (int32_t& field : record) {
      if (!in.I32(field)) break;
    }
    // The high bit of the sender choice sends to the local player.
    CGameActor* receiver = senderChoice & 0x80 ? static_cast<CGameActor*>(player) : actor;
    CGameObject* sender = senderChoice % 3 == 0   ? nullptr
                          : senderChoice % 3 == 1 ? static_cast<CGameObject*>(receiver)
                                                  : PickEffect(*world, senderChoice);
    // A message that takes a record gets a copy of exactly its size.
    const size_t words = RecordWords(id);
    std::vector<int32_t> exact(record, record + words);
    // The texts and the chat room that the text messages carry, made of the record's bytes.
    char text[sizeof(record) + 1] = {};
    std::memcpy(text, record, sizeof(record));
    ChatRoomRecord room;
    room.title.assign(text, std::min<size_t>(std::strlen(text), 60));
    room.type = record[1];
    room.users = record[2];
    room.limit = record[3];
    const auto textAddress = reinterpret_cast<intptr_t>(text);
    const auto roomAddress = reinterpret_cast<intptr_t>(&room);
    // The player's skill on a ground object carries its targeting record's address second.
    const intptr_t a2 = receiver == player && id == 103 ? reinterpret_cast<intptr_t>(record) : values[0];
    switch (kind % 4) {
      case 0: {
        const intptr_t a1 = words                            ? reinterpret_cast<intptr_t>(exact.data())
                            : TakesText(id)                  ? textAddress
                            : id == kActorMsgChatRoomTitleOn ? roomAddress
                                                             : reinterpret_cast<intptr_t>(record);
        receiver->HandleMessage(sender, id, a1, a2, a3, a4);
        break;
      }
      case 1: {
        // The query's first value is always the address of the id it asks about, and the messages
        // that take a record always carry its address, never a number; the text messages carry a
        // text.
        const intptr_t a1 = words                            ? reinterpret_cast<intptr_t>(exact.data())
                            : TakesText(id)                  ? textAddress
                            : id == kActorMsgChatRoomTitleOn ? roomAddress
                                                             : record[0];
        receiver->HandleMessage(sender, id, a1, a2, a3, a4);
        break;
      }
      case 2: receiver->LaunchEffect(record[0] % 70000, {1, 2, 3}, static_cast<float>(a3)); break;
      default:
        if (CKesEffect* effect = PickEffect(*world, static_cast<uint32_t>(a2))) {
          world->m_objectList.remove(effect);
          delete effect;  // an effect that ends
        }
        // Time goes on (hits fall due, numbers, signs and status objects end) and the world steps.
        clock.Sleep(static_cast<uint32_t>(a3 < 0 ? -a3 : a3) % 3000);
        StepWorld(*world, {actor, target, player});
        break;
    }
  }
  world.reset();
  ActorHooks.Reset();
  if (CEffectMgr* effects = InstanceCEffectMgr()) effects->ClearAll();
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->DeletePendingWindows();
  WorldState.g_logicTickCount = 0;
  plat::SetClock(nullptr);
  return 0;
}
