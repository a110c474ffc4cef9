// The spheres a count packet tells an actor: the common sphere effect builds one orb (type 32) per
// sphere on its first update, at most five, each circling the actor at its own place.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "3dlib/mathtables.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "world/worldstate.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;

class DrawnSpherePackets : public kestest::GamePacketTest {
 protected:
  static constexpr int32_t kOtherId = 2000078;

  void SetUp() override {
    GamePacketTest::SetUp();
    BuildTrigTables();
    SRand(3);
    context->m_isEffectOn = 1;
    WorldState.g_logicTickCount = 1;
  }
  static Bytes Count(uint32_t actor, int16_t count) {
    Bytes p;
    Put16(p, kPacketSphereCount);
    Put32(p, actor);
    Put16(p, static_cast<uint16_t>(count));
    return p;
  }
  static CKesEffect* Spheres(const CGameActor& actor) {
    for (CKesEffect* effect : actor.m_effectList) {
      if (effect && effect->GetEffectId() == 228) return effect;
    }
    return nullptr;
  }
};

TEST_F(DrawnSpherePackets, EachToldSphereIsAnOrbUpToFive) {
  struct Case {
    int16_t count;
    size_t orbs;
  };
  for (const Case& c : {Case{5, 5}, Case{2, 2}, Case{9, 5}}) {
    kestest::TracedActor* actor = AddTracedActor(kOtherId + c.count);
    Feed(Count(static_cast<uint32_t>(actor->m_gid), c.count));
    CKesEffect* spheres = Spheres(*actor);
    ASSERT_NE(spheres, nullptr) << c.count;
    spheres->Update();
    std::vector<float> places;
    for (const CEffectPrim* prim : spheres->GetPrimList()) {
      EXPECT_EQ(prim->m_type, 32);
      places.push_back(prim->m_layers[0].values[6]);
    }
    EXPECT_EQ(places.size(), c.orbs) << c.count;
    for (size_t i = 1; i < places.size(); ++i) EXPECT_FLOAT_EQ(places[i] - places[i - 1], 72.0f) << c.count;
  }
}

}  // namespace
