// Actor messages from packets, effects and other actors carry records by address: any id 0..200
// with any record, sender and values, interleaved with launched and ended effects and state steps,
// must neither read outside the record nor reach an effect that is gone. The actor and the local
// player take them; the status objects they attach are message effects of the world (ended by the
// steps, deleted by message 118 and with the world), and the windows over their heads are the
// window manager's.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "core/lebytes.h"
#include "effects/classes/msgeffect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "ui/controls/signs.h"
#include "ui/uiwindowmgr.h"
#include "world/world.h"

namespace {

class FuzzActor : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
};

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

bool TakesRecord(int id) {
  for (int taking : {0, 3, 4, 5, 6, 43, 121, 122, 123, 124}) {
    if (id == taking) return true;
  }
  return false;
}

// The ids whose first value is the address of a text (the chat balloon, the shop signs).
bool TakesText(int id) { return id == 7 || id == 55 || id == 141; }

// A status object as the game mode makes one: a message effect on the world's list.
CGameObject* MakeStatusObject(CWorld& world, const CVec3& at, int32_t actorId, int32_t kind) {
  auto* object = new CMsgEffect();
  world.m_objectList.push_back(object);
  object->HandleMessage(nullptr, CMsgEffect::kMsgBind, actorId, kind, 0, 0);
  object->HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&at), 0, 0, 0);
  return object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
  ActorHooks.createStatusObject = [&world](int32_t kind, const CVec3& at, int32_t actorId, uint8_t) {
    return MakeStatusObject(*world, at, actorId, kind);
  };
  ActorHooks.createEmotion = [&world](const CVec3& at, int32_t, int32_t actorId) {
    return MakeStatusObject(*world, at, actorId, 1);
  };
  if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
  auto* actor = new FuzzActor();
  world->m_objectList.push_back(actor);
  world->m_actorList.push_back(actor);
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
    CGameActor* target = senderChoice & 0x80 ? static_cast<CGameActor*>(player) : actor;
    CGameObject* sender = senderChoice % 3 == 0   ? nullptr
                          : senderChoice % 3 == 1 ? static_cast<CGameObject*>(target)
                                                  : PickEffect(*world, senderChoice);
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
    const intptr_t a2 = target == player && id == 103 ? reinterpret_cast<intptr_t>(record) : values[0];
    switch (kind % 4) {
      case 0: {
        const intptr_t a1 = TakesText(id)                    ? textAddress
                            : id == kActorMsgChatRoomTitleOn ? roomAddress
                                                             : reinterpret_cast<intptr_t>(record);
        target->HandleMessage(sender, id, a1, a2, a3, a4);
        break;
      }
      case 1: {
        // The query's first value is always the address of the id it asks about, and the entry,
        // move and body-state messages always carry their record's address, never a number; the
        // text messages carry a text.
        const intptr_t a1 = id == kEffectMsgQuery || TakesRecord(id) ? reinterpret_cast<intptr_t>(record)
                            : TakesText(id)                          ? textAddress
                            : id == kActorMsgChatRoomTitleOn         ? roomAddress
                                                                     : record[0];
        target->HandleMessage(sender, id, a1, a2, a3, a4);
        break;
      }
      case 2: target->LaunchEffect(record[0] % 70000, {1, 2, 3}, static_cast<float>(a3)); break;
      default:
        if (CKesEffect* effect = PickEffect(*world, static_cast<uint32_t>(values[0]))) {
          world->m_objectList.remove(effect);
          delete effect;  // an effect that ends
        }
        // Status objects told to end leave the world as its step deletes them.
        for (auto it = world->m_objectList.begin(); it != world->m_objectList.end();) {
          auto* object = dynamic_cast<CMsgEffect*>(*it);
          if (object && !object->Update()) {
            it = world->m_objectList.erase(it);
            delete object;
          } else {
            ++it;
          }
        }
        target->Update();
        break;
    }
  }
  world.reset();
  ActorHooks.Reset();
  if (CEffectMgr* effects = InstanceCEffectMgr()) effects->ClearAll();
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->DeletePendingWindows();
  return 0;
}
