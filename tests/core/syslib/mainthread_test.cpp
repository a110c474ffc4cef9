#include "core/syslib/mainthread.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/shell/errorbox.h"
#include "core/shell/messagepump.h"
#include "support/platform_fixture.h"

namespace {

class MainThreadTest : public kestest::PlatformTest {};

TEST_F(MainThreadTest, OtherThreadsQueueWhatTheMainThreadRuns) {
  EXPECT_TRUE(IsMainThread());
  std::vector<std::string> ran;
  RunOnMainThread([&] { ran.push_back("now"); });
  EXPECT_EQ(ran, std::vector<std::string>{"now"});

  int answer = 0;
  std::thread worker([&] {
    EXPECT_FALSE(IsMainThread());
    RunOnMainThread([&] { ran.push_back("first"); });
    RunOnMainThread([&] { ran.push_back("second"); });
    answer = ShowErrorBox("Spr :: Cannot find File : sprite\\a.spr", MB_OK);
  });
  worker.join();
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_TRUE(TakeBoxes().empty());

  // The message pump of both modes runs them, in order.
  PumpMessages();
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "first", "second"}));
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Spr :: Cannot find File : sprite\\a.spr");
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(RunMainThreadTasks(), 0);
}

TEST_F(MainThreadTest, OnlyTheMainThreadDrainsTheQueue) {
  int ran = 0;
  std::thread worker([&] {
    RunOnMainThread([&] { ++ran; });
    EXPECT_EQ(RunMainThreadTasks(), 0);
  });
  worker.join();
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(RunMainThreadTasks(), 1);
  EXPECT_EQ(ran, 1);
}

// What other threads queued and no pump ran is dropped unrun, by the main thread only.
TEST_F(MainThreadTest, DroppedTasksNeverRun) {
  int ran = 0;
  std::thread worker([&] {
    RunOnMainThread([&] { ++ran; });
    RunOnMainThread([&] { ++ran; });
    EXPECT_EQ(DropMainThreadTasks(), 0);
  });
  worker.join();
  EXPECT_EQ(DropMainThreadTasks(), 2);
  EXPECT_EQ(RunMainThreadTasks(), 0);
  EXPECT_EQ(ran, 0);
}

}  // namespace
