// Entry records of character NPCs and mercenaries from packets: any of the entry messages 3 to 6 and
// 121 to 124 with any record fields, then a draw, must neither read outside the record nor draw
// from a look the record could not give.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "actors/actorhooks.h"
#include "actors/characternpc.h"
#include "actors/npc.h"
#include "core/lebytes.h"
#include "fuzz_frame.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static constexpr int kEntryMessages[] = {3, 4, 5, 6, 121, 122, 123, 124};
  CFrameRenderer* renderer = FuzzFrameRenderer();
  auto world = std::make_unique<CWorld>();
  ActorHooks.world = [&world] { return world.get(); };
  ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
    x = cx * 5;
    z = cy * 5;
    return true;
  };
  auto* character = new CCharacterNpc();
  auto* mercenary = new CNpc();
  for (CNpc* npc : {static_cast<CNpc*>(character), mercenary}) {
    world->m_objectList.push_back(npc);
    world->m_actorList.push_back(npc);
  }
  const CMatrix view = FuzzCameraView();
  LEReader in(data, size);
  uint8_t choice = 0;
  while (in.U8(choice)) {
    int32_t record[32] = {};
    for (int32_t& field : record) {
      if (!in.I32(field)) break;
    }
    CNpc* npc = choice & 0x80 ? mercenary : static_cast<CNpc*>(character);
    const int message = kEntryMessages[choice % 8];
    npc->HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(record), choice >> 3 & 3, 0, 0);
    if (npc == mercenary) npc->SetJob(6017 + (record[1] & 0x1F));
    npc->m_curAction = record[2];
    npc->m_curMotion = record[3];
    npc->Update();
    npc->Render(view);
    FuzzDrawFrame(renderer);
  }
  world.reset();
  ActorHooks.Reset();
  return 0;
}
