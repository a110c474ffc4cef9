// The test program: every test starts in the state of a fresh process and leaves nothing behind,
// whether the tests run one per process or all in one, repeated and shuffled.
#include <gtest/gtest.h>

#include <memory>

#include "platform/msgbox.h"
#include "support/process_state.h"

namespace {

class FreshProcessPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Quieten();
    kestest::ResetProcessState();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    Quieten();
    kestest::ClearProcessState();
  }
  void OnTestProgramEnd(const ::testing::UnitTest&) override { plat::SetMessageBoxService(nullptr); }
  // Boxes a test does not look at are kept, not echoed: thousands of "cannot open" boxes from
  // start-ups without data files would bury a failure in the output. A test that looks at boxes
  // installs its own service over this one.
  void Quieten() {
    auto next = std::make_unique<plat::ScriptedMessageBox>(false);
    plat::SetMessageBoxService(next.get());
    m_quiet = std::move(next);
  }
  std::unique_ptr<plat::ScriptedMessageBox> m_quiet;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessPerTest);
  return RUN_ALL_TESTS();
}
