// The records the map files and the item packets hand to the small scene objects: sound sources
// with any numbers (zero or negative sizes, not-a-number, infinities, huge cycles) heard by a player
// that walks anywhere, and dropped items with any appear record, stepped and picked. None may read
// outside its record, divide by zero into a crash or turn a bad float into an undefined integer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/item.h"
#include "actors/player.h"
#include "actors/soundmaker.h"
#include "core/lebytes.h"
#include "resources/worldres.h"
#include "world/actorpicknode.h"
#include "world/world.h"

namespace {

void FuzzSoundSource(LEReader& in, CWorld& world) {
  RswSound record;
  uint8_t nameLength = 0;
  in.U8(nameLength);
  record.waveName.assign(nameLength % 4 == 0 ? 0 : nameLength % 12, 'w');
  in.F32(record.position.x);
  in.F32(record.position.z);
  in.F32(record.volume);
  in.I32(record.width);
  in.I32(record.height);
  in.F32(record.range);
  in.F32(record.cycle);
  auto* maker = new CSoundMaker();
  world.m_objectList.push_back(maker);
  maker->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  for (int step = 0; step < 4; ++step) {
    float x = 0, z = 0;
    if (!in.F32(x) || !in.F32(z)) break;
    world.m_player->m_pos = {x, 0, z};
    maker->Update();
  }
}

void FuzzItem(LEReader& in, CWorld& world) {
  ItemAppearRecord record;
  uint32_t number = 0;
  in.U32(number);
  record.name = std::to_string(number % 3 == 0 ? number : number % 30000);
  in.I32(record.gid);
  in.I32(record.cellX);
  in.I32(record.cellY);
  in.I32(record.subX);
  in.I32(record.subY);
  in.I32(record.isFalling);
  in.U8(record.identified);
  uint16_t amount = 0;
  in.U16(amount);
  record.amount = static_cast<int16_t>(amount);
  in.U8(record.showDropEffect);
  in.I32(record.itemClass);
  auto* item = new CItem();
  world.m_objectList.push_back(item);
  world.m_itemList.push_back(item);
  item->HandleMessage(nullptr, CItem::kMsgAppear, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  item->Update();
  float left = 0, top = 0;
  in.F32(left);
  in.F32(top);
  item->AddToPickTree({left, top, left + 2, top + 2, 0}, left, top);
  ActorPickRoot().Pick(left, top);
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
  auto* player = new CPlayer();
  world->m_objectList.push_back(player);
  world->m_player = player;
  ActorPickRoot().Build(2, 0, 0, 800, 600);
  LEReader in(data, size);
  uint8_t kind = 0;
  for (int records = 0; records < 16 && in.U8(kind); ++records) {
    if (kind % 2 == 0) FuzzSoundSource(in, *world);
    else FuzzItem(in, *world);
  }
  world.reset();
  ActorPickRoot().Clear();
  ActorHooks.Reset();
  return 0;
}
