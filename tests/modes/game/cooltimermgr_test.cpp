#include "modes/game/cooltimermgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "3dlib/renderer.h"
#include "support/gfx_fixture.h"
#include "support/platform_fixture.h"

namespace {

using Entry = CDelayTimerOverlay::TimerEntry;

class CooldownPieTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    graphics = std::make_unique<kestest::RecordingGraphics>(800, 600);
    CCooltimerMgr::DestroyInstance();
    ASSERT_TRUE(CCooltimerMgr::CreateInstance());
    EXPECT_FALSE(CCooltimerMgr::CreateInstance());
  }
  void TearDown() override {
    CCooltimerMgr::DestroyInstance();
    graphics.reset();
    PlatformTest::TearDown();
  }
  static CCooltimerMgr& Mgr() { return *InstanceCCooltimerMgr(); }
  static size_t UiQueued() { return InstanceCDelayTimerOverlay()->QueuedCount(); }
  // A status entry at (100, 100) with elapsed ms of total behind it.
  Entry Status(uint32_t total, uint32_t elapsed) { return Entry(1, 100, 100, total, Now() - elapsed, 0, 1); }
  Entry Cooldown(uint32_t total, uint32_t elapsed, int32_t y = 5) {
    return Entry(1, 100, y, total, Now() - elapsed, 0, 0);
  }
  uint32_t Now() { return clock.Milliseconds(); }
  // Twice the signed area of triangle k of the entry.
  static float Area(const Entry& e, int k) {
    const gfx::ScreenVertex* t = &e.vertices[k * 3];
    return (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
  }
  std::unique_ptr<kestest::RecordingGraphics> graphics;
};

TEST_F(CooldownPieTest, AQuarterOfAStatusTimerShowsTwoSectorsFrameByFrame) {
  Entry entry = Status(600000, 0);
  for (int frame = 0; frame < 3; ++frame) {
    Mgr().BuildFan(0, 0, 16, 16, entry, 0, 0, 0);
    clock.Sleep(50000);
  }
  EXPECT_EQ(entry.sector, 1u);
  EXPECT_EQ(entry.vertexCount, 6u);
  clock.Sleep(0u - clock.Milliseconds() + entry.start + 150000);  // exactly a quarter
  Mgr().BuildFan(0, 0, 16, 16, entry, 0, 0, 0);
  EXPECT_EQ(entry.sector, 2u);
  EXPECT_EQ(entry.vertexCount, 9u);
  EXPECT_EQ(entry.colour, Entry::kStatusColor);
  EXPECT_NE(Area(entry, 0), 0.0f);
  EXPECT_NE(Area(entry, 1), 0.0f);
  EXPECT_EQ(Area(entry, 2), 0.0f);  // the new sector collapsed onto the right middle
  EXPECT_FLOAT_EQ(entry.vertices[5].x, 16);
  EXPECT_FLOAT_EQ(entry.vertices[5].y, 0);
  EXPECT_EQ(Mgr().WorldQueuedCount(), 4u);

  Entry cooldown = Cooldown(600000, 150000);
  Mgr().BuildFan(0, 0, 12, 12, cooldown, 0, 0, 0);
  EXPECT_EQ(cooldown.vertexCount, 18u);
}

TEST_F(CooldownPieTest, TheLastMinuteRestartsAsAnOrangeCountdown) {
  Entry entry = Status(600000, 540001);
  Mgr().BuildFan(0, 0, 16, 16, entry, 0, 0, 0);
  EXPECT_EQ(entry.switched, 1);
  EXPECT_EQ(entry.total, 60000u);
  EXPECT_EQ(entry.offset, 1u);
  EXPECT_EQ(entry.start, Now());
  EXPECT_EQ(entry.colour, Entry::kLastMinuteColor);
  EXPECT_EQ(entry.vertices[0].diffuse, Entry::kStatusColor);  // this frame was built before the switch

  Entry cooldown = Cooldown(600000, 590000);  // a cooldown never switches
  Mgr().BuildFan(0, 0, 12, 12, cooldown, 0, 0, 0);
  EXPECT_EQ(cooldown.switched, 0);
  EXPECT_EQ(cooldown.total, 600000u);
}

TEST_F(CooldownPieTest, TheSweepingEdgeFollowsTheTangent) {
  Entry entry = Status(3200000, 100000);  // 11.25 degrees
  Mgr().BuildFan(0, 0, 16, 16, entry, 0, 0, 0);
  EXPECT_EQ(entry.sector, 0u);
  EXPECT_NEAR(entry.vertices[2].x, 16 * std::tan(11.25 * std::numbers::pi / 180), 1e-4);
  EXPECT_FLOAT_EQ(entry.vertices[2].y, -16);
  EXPECT_FLOAT_EQ(entry.vertices[0].z, 1e-6f);
  EXPECT_FLOAT_EQ(entry.vertices[0].rhw, 0.999999f);
}

TEST_F(CooldownPieTest, WhatQueuesNothing) {
  struct Case {
    int32_t x, y, mode;
    uint32_t total;
    int32_t limit;
  };
  for (const Case& c : {Case{0, 5, 0, 1000, 0}, Case{5, 0, 0, 1000, 0}, Case{-3, 5, 1, 1000, 0}, Case{5, 6, 0, 1000, 0},
                        Case{5, 9, 0, 1000, 9}, Case{5, 5, 1, 0, 0}}) {
    Entry entry(1, c.x, c.y, c.total, Now(), 0, c.mode);
    Mgr().BuildFan(0, 0, 12, 12, entry, c.limit, 0, 0);
    EXPECT_EQ(UiQueued() + Mgr().WorldQueuedCount(), 0u) << c.x << " " << c.y << " " << c.limit;
  }
}

TEST_F(CooldownPieTest, ACooldownWithoutTotalIsTheWholeSquareAndTheFlushEmptiesTheQueues) {
  Entry entry = Cooldown(0, 0, 5);
  Mgr().BuildFan(0, 0, 12, 12, entry, 0, 20, 30);
  EXPECT_EQ(entry.vertexCount, 24u);
  ASSERT_EQ(UiQueued(), 1u);
  Entry status = Status(10000, 100);
  Mgr().BuildFan(0, 0, 16, 16, status, 0, 0, 0);
  ASSERT_EQ(Mgr().WorldQueuedCount(), 1u);
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const size_t before = renderer->QueuedCount();
  Mgr().FlushUiQueue();
  Mgr().FlushWorldQueue();
  EXPECT_EQ(UiQueued(), 0u);
  EXPECT_EQ(Mgr().WorldQueuedCount(), 0u);
  EXPECT_EQ(renderer->QueuedCount(), before + 2);
  Mgr().BuildFan(0, 0, 16, 16, status, 0, 0, 0);
  Mgr().ClearWorldQueue();
  EXPECT_EQ(renderer->QueuedCount(), before + 2);
}

TEST_F(CooldownPieTest, TimersAreKeptByKeyAndPastTheirEndShowTheEnd) {
  Mgr().AddTimer(7, 1000, Now(), 0);
  Mgr().AddTimer(7, 5000, Now(), 0);
  ASSERT_EQ(Mgr().TimerCount(), 1u);
  Entry* timer = Mgr().FindTimer(7);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->total, 5000u);
  EXPECT_EQ(timer->countdownMode, 1);
  Entry late = Cooldown(1000, 5000);
  Mgr().BuildFan(0, 0, 12, 12, late, 0, 0, 0);
  EXPECT_EQ(late.sector, 7u);
  EXPECT_EQ(late.vertexCount, 3u);
}

}  // namespace
