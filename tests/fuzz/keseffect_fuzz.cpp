// Scripted effects take their ids and their set-up from server packets: effects of any id (through
// the actor's launch and straight, past every table), their messages 14, 44, 46 and 80 with the
// input's values and addresses, a pattern of ticks (none, one, several) and their master's leave
// at any update, stepped 400 world updates and drawn, must neither read nor write outside what
// they hold, and an effect that ended must never be reached again. The builder scripts' ids come
// with any level, target point (of no number, or far off), facing and the minimal-effects option.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/interfacestate.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "fuzz/fuzz_frame.h"
#include "fuzz/fuzz_quiet.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int kUpdates = 400;
constexpr int kMostEffects = 8;
constexpr int32_t kMasterId = 110001;
constexpr int32_t kPlayerId = 2000001;
// Message 44's placement by value and its placed-offset id, whose third value is an address.
constexpr int32_t kPlacementByValue = 0xFFFF;
constexpr int32_t kPlacedOffsetId = 1058;

// The input read in order; past its end every value is 0.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  int32_t Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return static_cast<int32_t>(v);
  }
  float Float() {
    switch (Byte() & 0x3) {
      case 0: return std::numeric_limits<float>::quiet_NaN();
      case 1: return std::numeric_limits<float>::infinity();
      default: {
        const int32_t bits = Int();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
      }
    }
  }
  bool AtEnd() const { return m_at >= m_size; }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

// A master that answers the effects' own messages as a character does and swallows the rest: an
// ended effect left on its list would be told of the master's leave after it was deleted.
class FuzzMaster final : public CPlayer {
 public:
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    if (message == kEffectMsgEnded || message == kEffectMsgMasterGone)
      return CPlayer::HandleMessage(sender, message, a1, a2, a3, a4);
    return 0;
  }
};

// The ids of the builder scripts that aim, count by level, follow a point or end themselves.
constexpr int32_t kBuilderIds[] = {
    0,   1,   2,   3,   4,   5,   6,   7,   9,   10,  11,  13,  14,  15,  16,  17,  18,  20,  21,   22,   24,  27,
    28,  31,  33,  36,  37,  38,  42,  43,  45,  51,  62,  73,  79,  80,  81,  86,  98,  99,  102,  114,  115, 117,
    119, 120, 122, 123, 125, 132, 137, 138, 142, 153, 162, 170, 180, 183, 184, 216, 217, 220, 401,  451,  493, 619,
    718, 722, 724, 725, 732, 744, 750, 751, 756, 772, 778, 780, 786, 795, 801, 812, 924, 942, 1052, 1081, 1399};
// The mid and high tables' scripts that count, turn, message or end by a builder's result.
constexpr int32_t kTableIds[] = {343, 501, 543, 605, 621, 652, 754, 775, 805, 883, 889, 1131, 1195, 1224, 1584};

// An id of every range: the tables' own, just past them, a packet's largest, any at all, and the
// builder scripts'.
int32_t EffectId(FuzzInput& in) {
  switch (in.Byte() % 5) {
    case 0: return in.Int() % 1600;
    case 1: return 1590 + in.Byte() % 20;
    case 2: return static_cast<int32_t>(static_cast<uint16_t>(in.Int()));
    case 3: return in.Int();
    default: {
      const uint8_t pick = in.Byte();
      if (pick & 0x80) return kTableIds[pick % (sizeof(kTableIds) / sizeof(kTableIds[0]))];
      return kBuilderIds[pick % (sizeof(kBuilderIds) / sizeof(kBuilderIds[0]))];
    }
  }
}

// A target point: of no number, far off either way, or the input's.
CVec3 TargetPoint(FuzzInput& in) {
  constexpr float kFar = 1e30f;
  switch (in.Byte() % 4) {
    case 0: return {std::numeric_limits<float>::quiet_NaN(), 0, std::numeric_limits<float>::quiet_NaN()};
    case 1: return {kFar, 0, kFar};
    case 2: return {-kFar, 0, -kFar};
    default: return {in.Float(), in.Float(), in.Float()};
  }
}

// One of the messages a packet handler or a script sends an effect, with the input's values; the
// addresses are of values that live through the call, or null.
void SendMessage(CKesEffect& effect, FuzzInput& in) {
  const CVec3 first{in.Float(), in.Float(), in.Float()}, second{in.Float(), in.Float(), in.Float()};
  const uint32_t words[4] = {static_cast<uint32_t>(in.Int()), static_cast<uint32_t>(in.Int()),
                             static_cast<uint32_t>(in.Int()), static_cast<uint32_t>(in.Int())};
  const bool withAddress = (in.Byte() & 1) != 0;
  switch (in.Byte() % 4) {
    case 0:
      effect.HandleMessage(nullptr, kObjectMsgStart, withAddress ? reinterpret_cast<intptr_t>(&first) : 0,
                           reinterpret_cast<intptr_t>(&second), 0, 0);
      break;
    case 1: {
      // Read in order: the order of a call's arguments is the compiler's. The placed offset's third
      // value is the address of a point (a skill's sender passes its actor's place); the others' a
      // number.
      const int32_t a1 = in.Int(), a2 = in.Int();
      const bool placedOffset = a1 == kPlacementByValue && a2 == kPlacedOffsetId;
      intptr_t a3 = reinterpret_cast<intptr_t>(&first);
      if (!withAddress) {
        const intptr_t number = in.Byte();
        a3 = placedOffset ? 0 : number;
      }
      effect.HandleMessage(nullptr, kObjectMsgDisplayValues, a1, a2, a3, 0);
      break;
    }
    case 2:
      effect.HandleMessage(nullptr, kObjectMsgEffectParams, withAddress ? reinterpret_cast<intptr_t>(words) : 0, 0, 0,
                           0);
      break;
    default: effect.HandleMessage(nullptr, kEffectMsgSetValue, in.Int(), 0, 0, 0); break;
  }
}

bool Listed(const CWorld& world, const CGameObject* object) {
  for (const CGameObject* o : world.m_objectList) {
    if (o == object) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  SilenceMessageBoxes();
  BuildTrigTables();
  BuilderCalls().Reset();
  FuzzInput in(data, size);
  auto world = std::make_unique<CWorld>();
  ActorHooks.world = [&world] { return world.get(); };
  auto* player = new FuzzMaster();
  player->m_gid = kPlayerId;
  world->m_objectList.push_back(player);
  world->m_player = player;
  auto* master = new FuzzMaster();
  master->m_gid = kMasterId;
  master->m_pos = {in.Float(), in.Float(), in.Float()};
  world->m_objectList.push_back(master);
  world->m_actorList.push_back(master);

  // The effects made so far; one that left the world's list is never touched again.
  CKesEffect* effects[kMostEffects] = {};
  int made = 0;
  CFrameRenderer* renderer = FuzzFrameRenderer();
  const CMatrix view = FuzzCameraView();
  for (int update = 0; update < kUpdates; ++update) {
    const uint8_t what = in.Byte();
    if (what % 8 == 0 && made < kMostEffects) {
      const int32_t id = EffectId(in);
      CKesEffect* effect = nullptr;
      if (master && (what & 0x10)) {
        const CVec3 offset{in.Float(), in.Float(), in.Float()};
        const float angle = in.Float();
        effect = master->LaunchEffect(id, offset, angle);
      } else {
        // Straight, as a class of its own would, on the master or none.
        effect = new CKesEffect();
        effect->Init((what & 0x20) ? master : nullptr, id, TargetPoint(in));
        world->m_objectList.push_back(effect);
        if (master && (what & 0x20)) master->m_effectList.push_back(effect);
      }
      // The level a packet gives (message 44), up to a packet's largest and past it.
      if (effect && (what & 0x40)) effect->m_level = in.Int();
      if (effect) effects[made++] = effect;
    } else if (what % 8 == 1) {
      CKesEffect* effect = effects[in.Byte() % kMostEffects];
      if (effect && Listed(*world, effect)) SendMessage(*effect, in);
    } else if (what % 8 == 2 && master && (what & 0x80)) {
      // The master leaves: out of the lists, deleted, its effects told.
      world->m_objectList.remove(master);
      world->m_actorList.remove(master);
      delete master;
      master = nullptr;
    } else if (what % 8 == 3 && master) {
      master->m_pos = {in.Float(), in.Float(), in.Float()};
    } else if (what % 8 == 4) {
      if (master) master->m_direction = in.Float();
      if (InterfaceState* options = ContextInterface()) options->m_isMinEffect = in.Byte() & 1;
    }
    // Ticks: none (the every-update ids alone step), one, or several at once.
    WorldState.g_logicTickCount = static_cast<int32_t>(in.Byte() % 4);
    world->Update();
    for (CKesEffect*& effect : effects) {
      if (effect && !Listed(*world, effect)) effect = nullptr;
    }
    if (update % 16 == 0) {
      world->RenderObjects(view);
      FuzzDrawFrame(renderer);
    }
    if (in.AtEnd() && update > kUpdates / 2) break;
  }
  world->ClearObjects();
  world.reset();
  if (InterfaceState* options = ContextInterface()) options->m_isMinEffect = 0;
  ActorHooks.Reset();
  WorldState.g_logicTickCount = 0;
  if (BuilderCalls().calls.size() > BuilderCallLog::kMostCalls) __builtin_trap();
  BuilderCalls().Reset();
  return 0;
}
