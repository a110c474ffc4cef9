#pragma once
// A test fixture that puts the whole client on fakes: a fake clock, scripted message boxes, a fake
// window service, a registry file and a working folder of its own, and a clean process state.
#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "platform/msgbox.h"
#include "support/fake_window.h"
#include "support/temp_dir.h"

namespace kestest {

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The boxes shown since the last call.
  std::vector<plat::ScriptedMessageBox::Shown> TakeBoxes() { return boxes.TakeShown(); }

  TempDir dir;
  plat::FakeClock clock{1000000};
  plat::ScriptedMessageBox boxes;
  FakeWindowService window;

 private:
  std::unique_ptr<ScopedEnv> m_configDir;
  std::unique_ptr<ScopedCwd> m_cwd;
};

// Lets the display device go as shutdown does: the frame renderer, then the device's hold on the
// platform's display.
void ReleaseDisplay();
// Puts the process back to how a fresh one starts (ResetProcessState), with the display device let
// go and the whole client wired.
void ResetShellState();

}  // namespace kestest
