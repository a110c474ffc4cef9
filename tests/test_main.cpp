// The test program: every test starts in the state of a fresh process and leaves nothing behind,
// whether the tests run one per process or all in one, repeated and shuffled.
#include <gtest/gtest.h>

#include "support/process_state.h"

namespace {

class FreshProcessPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { kestest::ResetProcessState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { kestest::ClearProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessPerTest);
  return RUN_ALL_TESTS();
}
