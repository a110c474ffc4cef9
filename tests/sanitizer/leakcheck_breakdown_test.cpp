// A child whose LeakSanitizer tracer crashes as it ends reads as a clean exit; a child with a
// sanitizer report, or one that fails by itself, keeps its exit code.
#include <gtest/gtest.h>

#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kBreakdown =
    "kestrune: shutdown: done\n"
    "Tracer caught signal 11: addr=0x1cf8 pc=0x5581c58fbd1a sp=0x7f75bffffd40\n"
    "==26628==LeakSanitizer has encountered a fatal error.\n";

TEST(LeakCheckBreakdown, OnlyTheToolsOwnCrashIsForgiven) {
  const struct {
    std::string text;
    bool brokeDown;
  } cases[] = {
      {kBreakdown, true},
      {std::string(kBreakdown) + "==26628==ERROR: LeakSanitizer: detected memory leaks\n", false},
      {"==1==ERROR: AddressSanitizer: heap-use-after-free\nTracer caught signal 11\n"
       "LeakSanitizer has encountered a fatal error.\n",
       false},
      {"kestrune: shutdown: done\n", false},
      {"Tracer caught signal 11: addr=0x0\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(kestest::LeakCheckBrokeDown(c.text), c.brokeDown) << c.text;
}

TEST(LeakCheckBreakdown, WaitGivesZeroOnlyForTheBreakdown) {
  kestest::TempDir dir;
  const struct {
    std::string script;
    int code;
  } cases[] = {
      {"printf '" + std::string(kBreakdown) + "' >&2; exit 1", 0},
      {"printf '" + std::string(kBreakdown) + "' >&2; exit 2", 2},
      {"echo '==5==ERROR: LeakSanitizer: detected memory leaks' >&2; exit 1", 1},
      {"exit 1", 1},
  };
  for (const auto& c : cases) {
    kestest::ChildProcess child;
    ASSERT_TRUE(child.Start({"/bin/sh", "-c", c.script}, dir.Path(), {}));
    int code = -2;
    ASSERT_TRUE(child.Wait(10000, code));
    EXPECT_EQ(code, c.code) << c.script;
  }
}

}  // namespace
