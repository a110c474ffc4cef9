// The later builder tables take their numbers from the launch: effects of these tables' ids with
// the input's parameters (no number, huge), level, target position and id, their master's leave at
// any update, 400 world updates of any tick pattern and drawn, the player's trail over the input's
// positions and its kept effect 164 stopped, launched and signalled, must neither read nor write
// outside what they hold.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/player.h"
#include "core/syslib/random.h"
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

// Ids of every builder table of the later frame scripts.
constexpr int32_t kTableIds[] = {
    416, 367, 487, 334, 475, 467, 328, 510, 441, 557, 711, 517, 242, 404, 280, 318, 278, 281, 284, 288, 283, 277, 939,
    620, 665, 340, 267, 606, 228, 504, 629, 735, 1135, 456, 757, 342, 222, 454, 302, 418, 523, 554, 755, 788, 1525, 689,
    570, 583, 584, 647, 648, 743, 921, 947, 1026, 1531, 358, 360, 522, 333, 453, 604, 617, 752, 344, 314, 514, 313, 325,
    312, 320, 200, 679, 201, 680, 231, 339, 232, 819, 787, 309, 307, 324, 326, 448, 513, 436, 335, 203, 455, 202, 678,
    428, 431, 434, 429, 430, 330, 887,
    // The ring, cloud and storm; spark, thrown and particle; wind, water and sprite tables.
    223, 224, 225, 261, 263, 304, 316, 317, 321, 341, 345, 389, 402, 435, 444, 459, 464, 552, 561, 562, 1185, 1205, 249,
    265, 274, 297, 298, 308, 411, 412, 462, 494, 506, 520, 546, 556, 600, 713, 714, 758, 850, 946, 163, 246, 262, 266,
    295, 301, 363, 509, 519, 545,
    // The ring, column and wave table.
    718, 800, 899, 805, 821, 822, 828, 830, 831, 832, 838, 839, 861, 880, 884, 895, 896, 900, 911, 1286,
    // The line, spark and shard table.
    893, 836, 904, 1568, 1575, 1409, 854, 858, 863, 1584, 856, 860, 1569, 833, 804, 970, 971, 972, 973, 883, 811, 849,
    931, 331, 332, 753, 785, 793, 726, 796, 857, 944, 882, 908, 909, 910, 794, 846, 892, 1030, 813, 814, 815, 816, 817,
    818, 864, 847, 848,
    // The sprite, projectile and launcher table.
    806, 809, 891, 913, 935, 901, 1240, 851, 853, 920};

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  int32_t Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return static_cast<int32_t>(v);
  }
  // No number, infinities, the huge ones and any bits.
  float Float() {
    switch (Byte() % 6) {
      case 0: return std::numeric_limits<float>::quiet_NaN();
      case 1: return 1e30f;
      case 2: return -1e30f;
      case 3: return static_cast<float>(static_cast<int8_t>(Byte()));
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

class FuzzMaster final : public CPlayer {
 public:
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    if (message == kEffectMsgEnded || message == kEffectMsgMasterGone || message == kEffectMsgStop)
      return CPlayer::HandleMessage(sender, message, a1, a2, a3, a4);
    return 0;
  }
};

bool Listed(const CWorld& world, const CGameObject* object) {
  for (const CGameObject* o : world.m_objectList) {
    if (o == object) return true;
  }
  return false;
}

// The launch's set-up as the packets give it: the start vectors, the parameters, the level and the
// target's id; a frame near a restart now and then.
void SetUp(CKesEffect& effect, FuzzInput& in) {
  const CVec3 first{in.Float(), in.Float(), in.Float()}, second{in.Float(), in.Float(), in.Float()};
  effect.HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&first),
                       reinterpret_cast<intptr_t>(&second), 0, 0);
  effect.m_param0.SetFloat(in.Float());
  effect.m_param1.SetFloat(in.Float());
  effect.m_level = in.Int();
  effect.m_targetId = (in.Byte() & 1) ? in.Int() : kMasterId;
  if ((in.Byte() & 0x7) == 0) effect.m_frame = 99999990 + in.Byte() % 10;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  SilenceMessageBoxes();
  BuildTrigTables();
  BuilderCalls().Reset();
  FuzzInput in(data, size);
  SRand(static_cast<uint32_t>(in.Int()));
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

  CKesEffect* effects[kMostEffects] = {};
  int made = 0;
  CFrameRenderer* renderer = FuzzFrameRenderer();
  const CMatrix view = FuzzCameraView();
  for (int update = 0; update < kUpdates; ++update) {
    const uint8_t what = in.Byte();
    if (what % 4 == 0 && made < kMostEffects && master) {
      const int32_t id = kTableIds[in.Byte() % std::size(kTableIds)];
      if (CKesEffect* effect = master->LaunchEffect(id, {}, 0)) {
        SetUp(*effect, in);
        effects[made++] = effect;
      }
    } else if (what % 4 == 1 && master && (what & 0x80)) {
      world->m_objectList.remove(master);
      world->m_actorList.remove(master);
      delete master;
      master = nullptr;
    } else if (what % 4 == 2 && master) {
      master->m_pos = {in.Float(), in.Float(), in.Float()};
    }
    WorldState.g_logicTickCount = static_cast<int32_t>(in.Byte() % 3);
    // The player's trail with the input's positions: no number, huge, no step at all.
    if (what % 4 == 3) player->m_pos = {in.Float(), in.Float(), in.Float()};
    player->m_motionCounter = in.Byte();
    player->LeaveTrailMark(1 + (what >> 2 & 1));
    // The interface key's stop and launch of the player's kept effect 164, and the game mode's
    // signal to it, which must find only a living one.
    if ((what & 0x60) == 0x60) player->LaunchEffect164();
    if ((what & 0x60) == 0x40) player->StopEffect164();
    if (CKesEffect* mark = player->GetMarkEffect()) mark->HandleMessage(nullptr, kObjectMsgDisplayValues, 1, 0, 0, 0);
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
  ActorHooks.Reset();
  WorldState.g_logicTickCount = 0;
  BuilderCalls().Reset();
  return 0;
}
