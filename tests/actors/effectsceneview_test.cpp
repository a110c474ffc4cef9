// The effects' view of the scene: the actors it finds for an id, what it reads of one, and the
// copies it makes of a master for an afterimage.
#include "actors/effectsceneview.h"

#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
