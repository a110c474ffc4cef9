#include "platform/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using plat::LogLevel;

// Trace lines follow the switch; the test puts it back as it found it.
class TraceSwitch {
 public:
  explicit TraceSwitch(bool on) : m_was(plat::TraceEnabled()) { plat::SetTraceEnabled(on); }
  ~TraceSwitch() { plat::SetTraceEnabled(m_was); }

 private:
  bool m_was;
};

TEST(Log, ACaptureTakesEachLineWithItsLevel) {
  plat::LogCapture capture;
  plat::LogError("error %d", 1);
  plat::LogWarning("warning %s", "two");
  plat::LogInfo("note");
  plat::LogMessage(LogLevel::kError, "%c", 'x');
  const std::vector<plat::LogLine> lines = capture.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].level, LogLevel::kError);
  EXPECT_EQ(lines[0].text, "error 1");
  EXPECT_EQ(lines[1].level, LogLevel::kWarning);
  EXPECT_EQ(lines[1].text, "warning two");
  EXPECT_EQ(lines[2].level, LogLevel::kInfo);
  EXPECT_EQ(lines[3].text, "x");
  EXPECT_TRUE(capture.Contains("warning"));
  EXPECT_FALSE(capture.Contains("absent"));
}

TEST(Log, TraceLinesOnlyWhileTheSwitchIsOn) {
  plat::LogCapture capture;
  {
    TraceSwitch off(false);
    plat::LogTrace("startup: %s", "hidden");
  }
  {
    TraceSwitch on(true);
    plat::LogTrace("startup: %s", "shown");
  }
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::kTrace);
  EXPECT_EQ(capture.Lines()[0].text, "startup: shown");
}

TEST(Log, TheNewestCaptureTakesTheLinesUntilItEnds) {
  plat::LogCapture outer;
  plat::LogInfo("first");
  {
    plat::LogCapture inner;
    plat::LogInfo("second");
    EXPECT_TRUE(inner.Contains("second"));
    EXPECT_FALSE(inner.Contains("first"));
  }
  plat::LogInfo("third");
  ASSERT_EQ(outer.Lines().size(), 2u);
  EXPECT_EQ(outer.Lines()[1].text, "third");
}

TEST(Log, LongTextsAreKeptWhole) {
  plat::LogCapture capture;
  const std::string longText(5000, 'a');
  plat::LogError("%s|end", longText.c_str());
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, longText + "|end");
}

TEST(Log, LinesOfManyThreadsAllArrive) {
  plat::LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 100; ++i) plat::LogInfo("thread %d line %d", t, i);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(capture.Lines().size(), 400u);
}

TEST(Log, WithoutACaptureLinesGoToStandardErrorWithThePrefix) {
  testing::internal::CaptureStderr();
  plat::LogWarning("scene name of %d characters refused", 41);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kestrune: scene name of 41 characters refused\n");
}

// The game's texts are in the client's code page; the terminal reads UTF-8. A text the system gave
// (already UTF-8) passes as it is; a capture keeps the line as it was written.
struct TerminalCase {
  const char* name;
  std::string written;
  std::string shown;
};

class LogTerminalText : public testing::TestWithParam<TerminalCase> {};

TEST_P(LogTerminalText, StandardErrorShowsTheLineInUtf8) {
  TraceSwitch on(true);
  testing::internal::CaptureStderr();
  plat::LogWarning("box \"%s\"", GetParam().written.c_str());
  plat::LogTrace("login: box \"%s\"", GetParam().written.c_str());
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "kestrune: box \"" + GetParam().shown + "\"\n");
  EXPECT_EQ(out.find("login: box \"" + GetParam().shown + "\" (at "),
            out.find('\n') + 1 + std::string("kestrune: ").size())
      << out;
  plat::LogCapture capture;
  plat::LogInfo("%s", GetParam().written.c_str());
  EXPECT_EQ(capture.Lines().at(0).text, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Log, LogTerminalText,
                         testing::Values(
                             // "비밀번호" in the client's code page.
                             TerminalCase{"Cp949", "\xBA\xF1\xB9\xD0\xB9\xF8\xC8\xA3 6",
                                          "\xEB\xB9\x84\xEB\xB0\x80\xEB\xB2\x88\xED\x98\xB8 6"},
                             TerminalCase{"Utf8", "\xED\x95\x9C /tmp/\xEA\xB8\x80", "\xED\x95\x9C /tmp/\xEA\xB8\x80"},
                             TerminalCase{"Ascii", "plain", "plain"}),
                         [](const testing::TestParamInfo<TerminalCase>& info) { return info.param.name; });

TEST(Log, TraceLinesOnStandardErrorCarryTheMonotonicTimeAndTheProcessorTime) {
  TraceSwitch on(true);
  const auto msNow = [] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  const double before = msNow();
  testing::internal::CaptureStderr();
  plat::LogTrace("startup: %s", "timed");
  const std::string line = testing::internal::GetCapturedStderr();
  const double after = msNow();
  const std::string head = "kestrune: startup: timed (at ";
  ASSERT_EQ(line.rfind(head, 0), 0u) << line;
  ASSERT_GE(line.size(), head.size() + 5);
  EXPECT_EQ(line.substr(line.size() - 5), " ms)\n");
  char* end = nullptr;
  const double at = std::strtod(line.c_str() + head.size(), &end);
  EXPECT_GE(at, before - 0.001);
  EXPECT_LE(at, after + 0.001);
  // The processor time so far: more than none (the test program has run), less than the time the
  // clock has seen since boot.
  const std::string cpu = " ms, cpu ";
  ASSERT_EQ(std::string(end, cpu.size()), cpu) << line;
  const double cpuMs = std::strtod(end + cpu.size(), nullptr);
  EXPECT_GT(cpuMs, 0.0);
  EXPECT_LT(cpuMs, after * 64);
}

}  // namespace
