// What the appearance flags leave on an actor shows when it is drawn: a held pose plays its pair of
// frames and stays, the first shade flag holds the frame shown, the second keeps the layers dark.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "3dlib/mathtables.h"
#include "support/actor_fixture.h"

namespace {

using kestest::SimpleAct;
using kestest::TestActor;

constexpr int kPoseAction = 96;
constexpr int kPoseFrame = 4;

class ActorShadeTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
  }
  // An actor at (0, 0, 100) in front of the camera with `actions` actions of six one-tick frames.
  void Place(TestActor& actor, int actions) {
    const std::vector<std::vector<int>> frames(static_cast<size_t>(actions), std::vector<int>(6, -1));
    actor.UseResources(MakeSpr(10, 10), MakeAct(SimpleAct(frames, {})));
    actor.m_pos = {0, 0, 100};
    actor.m_stateStartTime = clock.Milliseconds();
    actor.SetAction(0, 0, 0);
  }
};

TEST_F(ActorShadeTest, AHeldPoseShowsItsFrameUntilItsTimeEnds) {
  TestActor actor;
  Place(actor, kPoseAction + 8);
  actor.m_scriptTicksPerStep = 1;
  actor.SetPoseOverride(kPoseAction, kPoseFrame, kPoseFrame, kPoseAction, kPoseFrame, 1, 1000, 0);
  for (int turn = 0; turn < 5; ++turn) {
    clock.Sleep(24);
    actor.ProcessMotion();
    EXPECT_EQ(actor.m_curAction - (actor.m_curAction % 8), kPoseAction) << turn;
    EXPECT_EQ(actor.m_curMotion, kPoseFrame) << turn;
  }
  clock.Sleep(1000);
  actor.ProcessMotion();
  EXPECT_FALSE(actor.m_scriptPairActive);
  EXPECT_TRUE(actor.m_isMotionFinished);
}

TEST_F(ActorShadeTest, TheFirstShadeFlagHoldsTheFrameShown) {
  struct Case {
    uint8_t held;
    int frameAfter;  // the frame shown three ticks after frame 1
  };
  for (const Case& c : {Case{0, 4}, Case{1, 1}}) {
    TestActor actor;
    Place(actor, 1);
    clock.Sleep(24);
    actor.ProcessMotion();
    ASSERT_EQ(actor.m_curMotion, 1);
    actor.m_shadeFlags[0] = c.held;
    clock.Sleep(3 * 24);
    actor.ProcessMotion();
    EXPECT_EQ(actor.m_curMotion, c.frameAfter) << int{c.held};
    // The hold is the flag's own: the frozen switch it borrows is left as it was.
    EXPECT_EQ(actor.m_isMotionFrozen, 0);
  }
}

TEST_F(ActorShadeTest, TheSecondShadeFlagKeepsTheLayersDarkWhateverTheColour) {
  struct Case {
    uint8_t shaded;
    uint32_t color;
    uint32_t drawn;
  };
  const Case cases[] = {
      {0, 0xFFFFFFFF, 0xFFFFFFFF},  // unshaded: the colour as it is
      {1, 0xFFFFFFFF, 0xFF404040},  // made white again while shaded: still dark
      {1, 0x80FF2010, 0x80402010},  // alpha kept, darker channels kept
  };
  for (const Case& c : cases) {
    TestActor actor;
    Place(actor, 1);
    actor.m_isGroundLit = 0;
    actor.m_shadeFlags[1] = c.shaded;
    actor.m_color = c.color;
    actor.RenderBody(CMatrix(), 0);
    const auto draws = Flush();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertices[0].diffuse, c.drawn) << std::hex << c.color;
  }
  // One actor through the cases forward and back (the flag set, kept and cleared between draws):
  // each draw goes by the flag as it is then.
  TestActor actor;
  Place(actor, 1);
  actor.m_isGroundLit = 0;
  const size_t count = std::size(cases);
  for (size_t step = 0; step < 2 * count; ++step) {
    const Case& c = cases[step < count ? step : 2 * count - 1 - step];
    actor.m_shadeFlags[1] = c.shaded;
    actor.m_color = c.color;
    actor.RenderBody(CMatrix(), 0);
    const auto draws = Flush();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertices[0].diffuse, c.drawn) << std::hex << c.color << " step " << step;
  }
}

}  // namespace
