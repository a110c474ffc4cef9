// The effects' view of the scene: the actors it finds for an id, what it reads of one and of any
// drawn object, the copies it makes of a master for an afterimage, and the frame scope it holds.
#include "actors/effectsceneview.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "3dlib/renderer.h"
#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/blurpc.h"
#include "actors/hallunpc.h"
#include "actors/hallupc.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "support/actor_fixture.h"

namespace {

constexpr int32_t kMonsterJob = 1002;

class EffectSceneViewTest : public kestest::ActorTest {};

TEST_F(EffectSceneViewTest, ActorsAreFoundByIdAndThePlayerOnlyAsThePlayer) {
  kestest::TestActor& listed = AddWorldActor<kestest::TestActor>(41);
  CPlayer& player = AddWorldPlayer<CPlayer>(7);
  player.m_pos = {3, 4, 5};
  player.m_direction = 90;

  EXPECT_EQ(EffectActor::WithId(41).Actor(), &listed);
  EXPECT_EQ(EffectActor::Listed(41).Actor(), &listed);
  EXPECT_FALSE(EffectActor::WithId(42));
  EXPECT_FALSE(EffectActor::Listed(7)) << "the player is not on the actor list";
  EXPECT_EQ(EffectActor::LocalPlayer().Actor(), &player);
  EXPECT_EQ(LocalPlayerGid(), 7);
  EXPECT_EQ(LocalPlayerDirection(), 90);
  CVec3 at;
  ASSERT_TRUE(LocalPlayerPos(at));
  EXPECT_EQ(at.y, 4);

  CRenderObject plain;
  EXPECT_FALSE(EffectActor::Of(&plain)) << "a drawn object that is no actor";
  EXPECT_EQ(EffectActor::Of(&listed).Actor(), &listed);
}

TEST_F(EffectSceneViewTest, WithoutAWorldThereIsNoActorAndNoPlayer) {
  AddWorldPlayer<CPlayer>(7);
  world.reset();
  EXPECT_EQ(SceneWorld(), nullptr);
  EXPECT_FALSE(EffectActor::LocalPlayer());
  EXPECT_FALSE(EffectActor::WithId(7));
  CVec3 at{1, 2, 3};
  EXPECT_FALSE(LocalPlayerPos(at));
  EXPECT_EQ(at.x, 1) << "nothing written";
  EXPECT_EQ(LocalPlayerDirection(), 0);
  EXPECT_EQ(LocalPlayerGid(), 0);
}

TEST_F(EffectSceneViewTest, AnActorIsShownOnlyVisibleShownAndNotHidden) {
  struct Case {
    uint8_t visible, shown;
    uint32_t option;
    bool expected;
  };
  constexpr Case kCases[] = {
      {1, 1, 0, true}, {0, 1, 0, false}, {1, 0, 0, false}, {1, 1, 1u << 2, false}, {1, 1, 1u << 3, true},
  };
  kestest::TestActor& actor = AddWorldActor<kestest::TestActor>(41);
  for (const Case& c : kCases) {
    actor.m_isVisible = c.visible;
    actor.m_isShown = c.shown;
    actor.m_option = c.option;
    EXPECT_EQ(EffectActor(&actor).Shown(), c.expected) << int{c.visible} << int{c.shown} << " " << c.option;
  }
}

TEST_F(EffectSceneViewTest, TheHeldTintIsReadOnlyWhileItsSavedColourIsSet) {
  kestest::TestActor& actor = AddWorldActor<kestest::TestActor>(41);
  actor.m_tintColor[1] = 10;
  actor.m_tintColor[2] = 20;
  actor.m_tintColor[3] = 30;
  int32_t r = -1, g = -1, b = -1;
  EXPECT_FALSE(EffectActor(&actor).HeldTint(r, g, b));
  EXPECT_EQ(r, -1);
  actor.m_savedColor[0] = 1;
  ASSERT_TRUE(EffectActor(&actor).HeldTint(r, g, b));
  EXPECT_EQ(r, 10);
  EXPECT_EQ(g, 20);
  EXPECT_EQ(b, 30);
}

TEST_F(EffectSceneViewTest, TheLookOfAPlayerCharacterHasItsHeadAndCostume) {
  CPc pc;
  pc.m_head = 4;
  pc.m_headPalette = 2;
  pc.m_costume = 9;
  pc.m_bodyPalette = 3;
  const EffectActorLook look = EffectActor(&pc).Look();
  EXPECT_EQ(look.head, 4);
  EXPECT_EQ(look.headPalette, 2);
  EXPECT_EQ(look.costume, 9);
  EXPECT_EQ(look.bodyPalette, 3);
  kestest::TestActor monster;
  monster.m_job = kMonsterJob;
  monster.m_bodyPalette = 5;
  const EffectActorLook other = EffectActor(&monster).Look();
  EXPECT_EQ(other.head, 0);
  EXPECT_EQ(other.costume, 0);
  EXPECT_EQ(other.bodyPalette, 5);
}

// Which copy each kind makes of a player character, a monster and a drawn object that is no actor.
TEST_F(EffectSceneViewTest, ACopyIsMadeOnlyOfWhatItsKindCanCopy) {
  CPc pc;
  kestest::TestActor monster;
  monster.m_job = kMonsterJob;
  CRenderObject plain;
  enum class Made { kNone, kBlur, kHallu, kHallu2, kHalluNpc };
  struct Case {
    ActorCopyKind kind;
    const CRenderObject* source;
    Made expected;
  };
  const Case kCases[] = {
      {ActorCopyKind::kBlur, &pc, Made::kBlur},          {ActorCopyKind::kBlur, &monster, Made::kNone},
      {ActorCopyKind::kHallu, &pc, Made::kHallu},        {ActorCopyKind::kHallu, &monster, Made::kNone},
      {ActorCopyKind::kHallu2, &pc, Made::kHallu2},      {ActorCopyKind::kHallu2, &plain, Made::kNone},
      {ActorCopyKind::kHalluByJob, &pc, Made::kHallu},   {ActorCopyKind::kHalluByJob, &monster, Made::kHalluNpc},
      {ActorCopyKind::kHalluByJob, &plain, Made::kNone},
  };
  for (const Case& c : kCases) {
    std::unique_ptr<CRenderObject> copy(MakeActorCopy(c.kind, *c.source));
    Made made = Made::kNone;
    if (dynamic_cast<CBlurPC*>(copy.get())) made = Made::kBlur;
    if (dynamic_cast<CHalluPC2*>(copy.get())) made = Made::kHallu2;
    if (dynamic_cast<CHalluPC*>(copy.get())) made = Made::kHallu;
    if (dynamic_cast<CHalluNPC*>(copy.get())) made = Made::kHalluNpc;
    EXPECT_EQ(made, c.expected) << static_cast<int>(c.kind) << " of " << (c.source == &pc ? "pc" : "other");
    EXPECT_EQ(copy == nullptr, c.expected == Made::kNone);
  }
  EXPECT_TRUE(IsPlayerCharacter(pc));
  EXPECT_FALSE(IsPlayerCharacter(monster));
}

TEST_F(EffectSceneViewTest, ADrawnObjectIsFoundAsOneAndItsPlaceIsReadAndLifted) {
  CRenderObject plain;
  kestest::TestActor& actor = AddWorldActor<kestest::TestActor>(41);
  EXPECT_EQ(DrawnObjectOf(&plain), &plain);
  EXPECT_EQ(DrawnObjectOf(&actor), &actor);
  EXPECT_EQ(DrawnObjectOf(nullptr), nullptr);
  plain.m_pos = {3, 4, 5};
  plain.m_direction = 135;
  EXPECT_EQ(&ObjectPos(plain), &plain.m_pos) << "the object's own place, not a copy";
  EXPECT_EQ(ObjectDirection(plain), 135);
  SetObjectHeight(plain, -20);
  EXPECT_EQ(plain.m_pos.x, 3);
  EXPECT_EQ(plain.m_pos.y, -20);
  EXPECT_EQ(plain.m_pos.z, 5);
}

TEST_F(EffectSceneViewTest, OnlyAShrunkObjectScalesBySizeClass) {
  struct Case {
    uint32_t flags;
    uint8_t sizeClass;
    float expected;
  };
  const Case kCases[] = {
      {0, 20, 8.0f},
      {kRenderFxGrow, 20, 8.0f},
      {kRenderFxShrink, 0, 8.0f * ShrinkFactor(0)},
      {kRenderFxShrink, 20, 8.0f * ShrinkFactor(20)},
      {kRenderFxShrink | kRenderFxGrow, 50, 4.0f},
  };
  CRenderObject object;
  for (const Case& c : kCases) {
    object.m_renderFlags = c.flags;
    object.m_sizeClass = c.sizeClass;
    EXPECT_FLOAT_EQ(ScaleBySizeClass(object, 8.0f), c.expected) << c.flags << " " << int{c.sizeClass};
  }
  EXPECT_LT(ShrinkFactor(20), 1.0f) << "the table's shrunk rows differ from the plain ones";
}

TEST_F(EffectSceneViewTest, AnObjectDrawsItsFrameBareOnlyWithNoneOfItsOwnLooks) {
  using Set = void (*)(CRenderObject&);
  const Set kLooks[] = {
      [](CRenderObject& o) { o.m_hasShadow = 1; },          [](CRenderObject& o) { o.m_renderFlags = kRenderFxWave; },
      [](CRenderObject& o) { o.m_isScreenFixedDepth = 1; }, [](CRenderObject& o) { o.m_renderJob = 1; },
      [](CRenderObject& o) { o.m_offsetY = -3; },
  };
  CRenderObject bare;
  EXPECT_TRUE(DrawsBareFrame(bare));
  EXPECT_EQ(ObjectActRes(bare), nullptr);
  EXPECT_EQ(ObjectSprRes(bare), nullptr);
  bare.m_rotation = 30;
  EXPECT_EQ(ObjectLayerTurn(bare), 30);
  EXPECT_TRUE(DrawsBareFrame(bare)) << "a turn is no look of its own";
  for (size_t i = 0; i < std::size(kLooks); ++i) {
    CRenderObject object;
    kLooks[i](object);
    EXPECT_FALSE(DrawsBareFrame(object)) << "look " << i;
  }
}

TEST_F(EffectSceneViewTest, TheRestingStatesAreTheStillOnes) {
  struct Case {
    int32_t state;
    bool resting;
  };
  constexpr Case kCases[] = {
      {kActorStateStand, true},       {kActorStateSit, true},         {kActorStateIdleAnimation, true},
      {kActorStateOneShot, true},     {kActorStateCast, true},        {kActorStateWalk, false},
      {kActorStateAttack, false},     {kActorStateDead, false},       {kActorStateOneShotReportsStop, false},
      {kActorStateFaceTarget, false}, {kActorStateScripted16, false}, {-1, false},
  };
  for (const Case& c : kCases) EXPECT_EQ(IsRestingState(c.state), c.resting) << c.state;
}

TEST_F(EffectSceneViewTest, ASceneFrameScopeHoldsTheActorsFrameAsTheirOwnScopeDoes) {
  CWorld other;
  const float width = static_cast<float>(InstanceCFrameRenderer()->GetWidth());
  const float height = static_cast<float>(InstanceCFrameRenderer()->GetHeight());
  {
    const SceneFrameScope outer;
    EXPECT_EQ(SceneScreenWidth(), width);
    EXPECT_EQ(SceneScreenHeight(), height);
    ActorHooks.world = [&other] { return &other; };
    EXPECT_EQ(ActorWorld(), world.get()) << "the held world";
    {
      const SceneFrameScope inner;
      const ActorFrameScope actors;
      EXPECT_EQ(ActorFrame().world, world.get());
    }
    EXPECT_EQ(ActorWorld(), world.get()) << "the inner ends do not end the outer scope";
  }
  EXPECT_EQ(ActorWorld(), &other);
  {
    // Under the actors' own scope it keeps theirs.
    const ActorFrameScope actors;
    ActorHooks.world = [this] { return world.get(); };
    { const SceneFrameScope scene; }
    EXPECT_EQ(ActorWorld(), &other);
  }
  EXPECT_EQ(ActorWorld(), world.get());
}

}  // namespace
