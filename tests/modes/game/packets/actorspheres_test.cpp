// The spheres over an actor by its sprite job in both older forms, the class kinds that keep their
// count, spheres that a hidden actor loses, the shown form that leaves spheres already there, and
// the orb kind of the player and of another actor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/effect_class_scope.h"
#include "support/game_packet_fixture.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;

constexpr int32_t kSpiritKind = 1135;
constexpr int32_t kSoulKind = 1225;

class ActorSpherePackets : public kestest::GamePacketTest {
 protected:
  static constexpr int32_t kOtherId = 2000077;

  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCEffectMgr()) madeEffects = CEffectMgr::CreateInstance();
    kinds = std::make_unique<kestest::ScopedClassKinds>(std::initializer_list<int32_t>{kSpiritKind, kSoulKind});
    context->m_isEffectOn = 1;
  }
  void TearDown() override {
    kinds.reset();
    InstanceCEffectMgr()->ClearAll();
    if (madeEffects) CEffectMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  static Bytes Count(uint16_t id, uint32_t actor, int16_t count) {
    Bytes p;
    Put16(p, id);
    Put32(p, actor);
    Put16(p, static_cast<uint16_t>(count));
    return p;
  }
  static Bytes Orb(uint32_t actor, int16_t kind, int16_t count) {
    Bytes p = Count(kPacketOrbKind, actor, kind);
    Put16(p, static_cast<uint16_t>(count));
    return p;
  }
  kestest::TracedActor* Actor(int32_t job, uint32_t option = 0) {
    kestest::TracedActor* actor = AddTracedActor(kOtherId);
    actor->m_job = job;
    actor->m_option = option;
    return actor;
  }
  static int Attached(const CGameActor& actor, int32_t effectId) {
    return static_cast<int>(std::count_if(actor.m_effectList.begin(), actor.m_effectList.end(),
                                          [&](const CKesEffect* e) { return e && e->GetEffectId() == effectId; }));
  }
  static CEffect* ClassOf(const CGameActor& actor, int32_t kind) {
    return InstanceCEffectMgr()->FindEffect(actor.m_gid, kind);
  }
  // The orbs are either attached or made by the manager, as the manager serves the orb class.
  static bool HasOrb(const CGameActor& actor, int32_t effectId) {
    return Attached(actor, effectId) > 0 || ClassOf(actor, effectId) != nullptr;
  }

  bool madeEffects = false;
  std::unique_ptr<kestest::ScopedClassKinds> kinds;
};

// By sprite job and form: the scripted sphere effect launched, or the class kind made (0: none).
struct SphereCase {
  int32_t job;
  uint16_t packet;
  int32_t effectId, classKind;
};

TEST_F(ActorSpherePackets, EachJobShowsItsSpheres) {
  const SphereCase cases[] = {
      {0, kPacketSphereCount, 228, 0},
      {4038, kPacketSphereCount, 504, 0},
      {24, kPacketSphereCount, 629, 0},
      {4228, kPacketSphereCountShown, 629, 0},
      {4215, kPacketSphereCount, 0, kSpiritKind},
      {4229, kPacketSphereCountShown, 629, 0},
      {4240, kPacketSphereCount, 0, kSoulKind},
      {4242, kPacketSphereCountShown, 228, 0},
  };
  for (const SphereCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "job " << c.job << " packet " << c.packet);
    kestest::TracedActor* actor = Actor(c.job);
    Feed(Count(c.packet, kOtherId, 3));
    for (int32_t id : {228, 504, 629}) EXPECT_EQ(Attached(*actor, id), id == c.effectId ? 1 : 0) << id;
    // The scripted spheres take the count in x of their start vector (message 14).
    for (const CKesEffect* e : actor->m_effectList) {
      if (e && e->GetEffectId() == c.effectId) {
        EXPECT_EQ(e->GetOffset().x, 3.0f);
      }
    }
    for (int32_t kind : {kSpiritKind, kSoulKind}) {
      CEffect* made = ClassOf(*actor, kind);
      ASSERT_EQ(made != nullptr, kind == c.classKind) << kind;
      if (made) {
        EXPECT_EQ(made->GetParameter(), 3) << "the class keeps the count";
      }
    }
    mode->GetWorld()->m_actorList.remove(actor);
    mode->GetWorld()->m_objectList.remove(actor);
    delete actor;
    InstanceCEffectMgr()->ClearAll();
  }
}

TEST_F(ActorSpherePackets, TheSoulKindIsMadeAgainWithTheNewCount) {
  kestest::TracedActor* actor = Actor(4240);
  actor->m_pos = CVec3{5.0f, 0.0f, 7.0f};
  Feed(Count(kPacketSphereCount, kOtherId, 2));
  CEffect* first = ClassOf(*actor, kSoulKind);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetPosition().x, 0.0f) << "first made at the origin";
  Feed(Count(kPacketSphereCount, kOtherId, 4));
  EXPECT_EQ(ClassOf(*actor, kSoulKind), first);
  EXPECT_EQ(first->GetParameter(), 4);
  EXPECT_TRUE(MessagesTo(kOtherId).empty()) << "the soul kind is never told to stop";
}

TEST_F(ActorSpherePackets, AHiddenActorLosesItsSpheres) {
  kestest::TracedActor* actor = Actor(4240);
  Feed(Count(kPacketSphereCount, kOtherId, 2));
  ASSERT_NE(ClassOf(*actor, kSoulKind), nullptr);
  actor->m_option = 0x4;
  Feed(Count(kPacketSphereCount, kOtherId, 2));
  EXPECT_EQ(ClassOf(*actor, kSoulKind), nullptr);

  actor->m_job = 0;
  trace.clear();
  Feed(Count(kPacketSphereCount, kOtherId, 2));
  EXPECT_EQ(Attached(*actor, 228), 0);
  EXPECT_EQ(MessagesTo(kOtherId), (std::vector<int>{kEffectMsgStop, kEffectMsgStop}));
  trace.clear();
  Feed(Count(kPacketSphereCountShown, kOtherId, 2));
  EXPECT_EQ(Attached(*actor, 228), 0);
  EXPECT_EQ(MessagesTo(kOtherId), std::vector<int>{kEffectMsgStop});
}

TEST_F(ActorSpherePackets, TheShownFormLeavesSpheresThatAreThere) {
  kestest::TracedActor* actor = Actor(0);
  Feed(Count(kPacketSphereCountShown, kOtherId, 2));
  Feed(Count(kPacketSphereCountShown, kOtherId, 5));
  EXPECT_EQ(Attached(*actor, 228), 1);
  EXPECT_TRUE(MessagesTo(kOtherId).empty());
  // The plain form stops them first (the traced actor keeps what it is told to stop).
  Feed(Count(kPacketSphereCount, kOtherId, 5));
  EXPECT_EQ(MessagesTo(kOtherId), std::vector<int>{kEffectMsgStop});
  EXPECT_EQ(Attached(*actor, 228), 2);

  context->m_isEffectOn = 0;
  kestest::TracedActor* other = AddTracedActor(kOtherId + 1);
  Feed(Count(kPacketSphereCountShown, kOtherId + 1, 2));
  EXPECT_EQ(Attached(*other, 228), 0) << "effects off";
}

TEST_F(ActorSpherePackets, TheOrbKindReachesThePlayerAndOtherActors) {
  Feed(Orb(kPlayerId, 1, 2));
  EXPECT_TRUE(HasOrb(*tracedPlayer, 737));
  kestest::TracedActor* actor = Actor(0);
  Feed(Orb(kOtherId, 3, 1));
  EXPECT_TRUE(HasOrb(*actor, 735));
  EXPECT_EQ(actor->m_auraLevel, 1);
  Feed(Orb(kOtherId, 2, 0));
  EXPECT_FALSE(HasOrb(*actor, 738)) << "no orbs for a count of 0";
}

}  // namespace
