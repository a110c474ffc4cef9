// Ground skill units take records, kinds, texts and hit records from the server: any message 45,
// 47, 119, 7 and 37 of any values, on a few units of a small world, interleaved with their steps
// and draws, must neither read outside a record nor multiply work without bound nor reach an
// effect or model that is gone. A record goes on the heap exactly of its size, so that a read past
// it is caught; the launchers of the ground spread are counted, not made.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/player.h"
#include "core/lebytes.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "fuzz/fuzz_frame.h"
#include "platform/clock.h"
#include "resources/attrres.h"
#include "ui/uiwindowmgr.h"
#include "world/actorpicknode.h"
#include "world/world.h"

namespace {

constexpr uint32_t kFuzzUnits = 3;
constexpr int kFuzzFinalSteps = 200;
// The most launchers one spread may ask for: (2 x 30 + 1) squared.
constexpr size_t kFuzzMostLaunchers = 61 * 61;

struct FuzzUnitWorld {
  std::unique_ptr<CWorld> world = std::make_unique<CWorld>();
  std::vector<CSkill*> units;
  size_t launchersThisStep = 0;
};

void StepAndDraw(FuzzUnitWorld& w, const CMatrix& view) {
  w.launchersThisStep = 0;
  for (CSkill* unit : w.units) unit->Update();
  if (w.launchersThisStep > kFuzzUnits * kFuzzMostLaunchers) __builtin_trap();
  ActorPickRoot().Build(0, 0, 0, 320, 240);
  for (CSkill* unit : w.units) unit->Render(view);
  FuzzDrawFrame(InstanceCFrameRenderer());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::FakeClock clock{1000000};
  plat::SetClock(&clock);
  FuzzFrameRenderer();
  FuzzUnitWorld w;
  w.world->m_attr = nullptr;
  ActorHooks.world = [&w] { return w.world.get(); };
  ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
    x = cx * 5;
    z = cy * 5;
    return true;
  };
  ActorHooks.createEffectLauncher = [&w](const CVec3&, int32_t, int32_t, int32_t) { ++w.launchersThisStep; };
  if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
  auto* player = new CPlayer();
  w.world->m_objectList.push_back(player);
  w.world->m_player = player;
  for (uint32_t i = 0; i < kFuzzUnits; ++i) {
    auto* unit = new CSkill(100 + i);
    w.world->m_objectList.push_back(unit);
    w.world->m_skillList.push_back(unit);
    w.units.push_back(unit);
  }
  const CMatrix view = FuzzCameraView();
  LEReader in(data, size);
  // Each step: the message's kind, the unit, a value, then up to 16 int32 of record.
  uint8_t kind = 0, which = 0;
  int32_t value = 0;
  while (in.U8(kind) && in.U8(which) && in.I32(value)) {
    int32_t record[16] = {};
    for (int32_t& field : record) {
      if (!in.I32(field)) break;
    }
    CSkill* unit = w.units[which % kFuzzUnits];
    switch (kind % 6) {
      case 0: {
        auto exact = std::make_unique<GroundUnitRecord>();
        std::memcpy(exact.get(), record, sizeof(GroundUnitRecord));
        unit->HandleMessage(nullptr, kObjectMsgGroundUnit, reinterpret_cast<intptr_t>(exact.get()), 0, 0, 0);
        break;
      }
      case 1: unit->HandleMessage(nullptr, kObjectMsgGroundUnitKind, value, 0, 0, 0); break;
      case 2: unit->HandleMessage(nullptr, kObjectMsgGroundUnitReveal, 0, 0, 0, 0); break;
      case 3: {
        // A text of the record's bytes, ended where its first zero falls.
        std::vector<char> text(sizeof(record) + 1, 0);
        std::memcpy(text.data(), record, sizeof(record));
        unit->HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>(text.data()), 0, 0, 0);
        break;
      }
      case 4: {
        auto exact = std::make_unique<SkillRecord>();
        std::memcpy(exact.get(), record, sizeof(SkillRecord));
        unit->HandleMessage(nullptr, kActorMsgSkillOnActor, reinterpret_cast<intptr_t>(exact.get()), 0, 0, 0);
        break;
      }
      default:
        clock.Sleep(static_cast<uint32_t>(value) % 3000);
        StepAndDraw(w, view);
        break;
    }
  }
  for (int i = 0; i < kFuzzFinalSteps; ++i) StepAndDraw(w, view);
  w.world.reset();
  ActorHooks.Reset();
  if (CEffectMgr* effects = InstanceCEffectMgr()) effects->ClearAll();
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->DeletePendingWindows();
  plat::SetClock(nullptr);
  return 0;
}
