// The close request of SIGTERM and SIGINT, and the reset that gives the process back the
// dispositions it had before the handlers came (the test program makes and drops window services,
// each of which installs them).
#include "platform/signals.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace {

using Handler = void (*)(int);

Handler HandlerOf(int signal) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

TEST(TerminationHandlers, TakeTheSignalsAsARequestAndTheResetGivesBackWhatWasThere) {
  // SIGINT ignored before, as a shell's background job has it; SIGTERM at its default.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction oldInt {};
  sigaction(SIGINT, &ignore, &oldInt);
  const Handler termBefore = HandlerOf(SIGTERM);
  plat::InstallTerminationHandlers();
  plat::InstallTerminationHandlers();  // a second window service: what was there stays kept
  EXPECT_NE(HandlerOf(SIGTERM), termBefore);
  EXPECT_NE(HandlerOf(SIGINT), SIG_IGN);
  raise(SIGINT);
  EXPECT_TRUE(plat::TerminationPending());
  EXPECT_TRUE(plat::TerminationPending()) << "looking does not take it";
  EXPECT_TRUE(plat::TakeTerminationRequest());
  EXPECT_FALSE(plat::TakeTerminationRequest());
  raise(SIGTERM);
  plat::ResetTerminationHandlers();
  EXPECT_FALSE(plat::TerminationPending()) << "the reset drops a request nothing took";
  EXPECT_EQ(HandlerOf(SIGTERM), termBefore);
  EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
  plat::ResetTerminationHandlers();  // without handlers: nothing to give back
  EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
  sigaction(SIGINT, &oldInt, nullptr);
}

}  // namespace
