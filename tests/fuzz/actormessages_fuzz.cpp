// Actor messages from packets, effects and other actors carry records by address: any id 0..200
// with any record, sender and values, interleaved with launched and ended effects and state steps,
// must neither read outside the record nor reach an effect that is gone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "core/lebytes.h"
#include "effects/scripted/keseffect.h"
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
  auto* actor = new FuzzActor();
  world->m_objectList.push_back(actor);
  world->m_actorList.push_back(actor);
  LEReader in(data, size);
  // Each step: kind, id, sender choice, three values, then a record of up to 32 int32.
  uint8_t kind = 0, rawId = 0, senderChoice = 0;
  int32_t values[3] = {};
  while (in.U8(kind) && in.U8(rawId) && in.U8(senderChoice) && in.I32(values[0]) && in.I32(values[1]) &&
         in.I32(values[2])) {
    const int id = rawId % 201;
    const intptr_t a2 = values[0], a3 = values[1] % 100000, a4 = values[2];
    int32_t record[32] = {};
    for (int32_t& field : record) {
      if (!in.I32(field)) break;
    }
    CGameObject* sender = senderChoice % 3 == 0   ? nullptr
                          : senderChoice % 3 == 1 ? static_cast<CGameObject*>(actor)
                                                  : PickEffect(*world, senderChoice);
    switch (kind % 4) {
      case 0: actor->HandleMessage(sender, id, reinterpret_cast<intptr_t>(record), a2, a3, a4); break;
      case 1: {
        // The query's first value is always the address of the id it asks about, and the entry,
        // move and body-state messages always carry their record's address, never a number.
        const intptr_t a1 = id == kEffectMsgQuery || TakesRecord(id) ? reinterpret_cast<intptr_t>(record) : record[0];
        actor->HandleMessage(sender, id, a1, a2, a3, a4);
        break;
      }
      case 2: actor->LaunchEffect(record[0] % 70000, {1, 2, 3}, static_cast<float>(a3)); break;
      default:
        if (CKesEffect* effect = PickEffect(*world, static_cast<uint32_t>(a2))) {
          world->m_objectList.remove(effect);
          delete effect;  // an effect that ends
        }
        actor->Update();
        break;
    }
  }
  world.reset();
  ActorHooks.Reset();
  return 0;
}
