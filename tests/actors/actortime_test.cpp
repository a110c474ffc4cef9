// The time of a logic step: every object the world steps reads one time, outside a step the clock.
#include "actors/actortime.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/actor_fixture.h"

namespace {

// Reads the step's time and then lets the clock run on, as a slow object would.
class SlowProbe : public CGameObject {
 public:
  SlowProbe(plat::FakeClock& clock, std::vector<uint32_t>& seen) : m_clock(clock), m_seen(seen) {}
  bool Update() override {
    m_seen.push_back(ActorNow());
    m_clock.Advance(7);
    return true;
  }

 private:
  plat::FakeClock& m_clock;
  std::vector<uint32_t>& m_seen;
};

class ActorTimeTest : public kestest::ActorTest {};

TEST_F(ActorTimeTest, EveryObjectOfAWorldStepReadsTheStepsTime) {
  std::vector<uint32_t> seen;
  for (int i = 0; i < 3; ++i) world->m_objectList.push_back(new SlowProbe(clock, seen));
  const uint32_t start = timeGetTime();
  world->Update();
  EXPECT_EQ(seen, (std::vector<uint32_t>{start, start, start}));
  // The next step reads the clock again; between steps every read is the clock's.
  EXPECT_EQ(ActorNow(), start + 21);
  seen.clear();
  world->Update();
  EXPECT_EQ(seen, (std::vector<uint32_t>{start + 21, start + 21, start + 21}));
}

TEST_F(ActorTimeTest, AnInnerStepKeepsTheOuterTimesAndTheEndLetsTheClockThrough) {
  const uint32_t start = timeGetTime();
  const uint32_t server = ActorServerNow();
  {
    const ActorStepClock outer;
    clock.Advance(5);
    {
      const ActorStepClock inner;
      clock.Advance(5);
      EXPECT_EQ(ActorNow(), start);
      EXPECT_EQ(ActorServerNow(), server);
    }
    EXPECT_EQ(ActorNow(), start);  // the inner end does not end the outer step
  }
  EXPECT_EQ(ActorNow(), start + 10);
  EXPECT_EQ(ActorServerNow(), server + 10);
}

}  // namespace
