// The real executable with the demo data, on the null device and through OpenGL on a virtual
// display of the test's own: it comes up through its start-up steps in order and presents its first
// frame. The first start measures the texel calibration and keeps it in the cache folder; the next
// one takes it from there. The trace's times (the monotonic clock, read here too) give the time from the start of the
// process to that frame, which the test prints; the client's speed targets are measured by the
// benchmarks, not here.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace {

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The time of a traced step ("kestrune: <step> (at <ms> ms)"), or a negative value when missing.
double StepMs(const std::string& log, const std::string& step) {
  const size_t at = log.find("kestrune: " + step + " (at ");
  if (at == std::string::npos) return -1;
  return std::strtod(log.c_str() + at + step.size() + 15, nullptr);
}

// The processor time the client had used at a traced step ("... (at <ms> ms, cpu <ms> ms)").
double StepCpuMs(const std::string& log, const std::string& step) {
  const size_t at = log.find("kestrune: " + step + " (at ");
  if (at == std::string::npos) return -1;
  const size_t cpu = log.find(", cpu ", at);
  return cpu == std::string::npos ? -1 : std::strtod(log.c_str() + cpu + 6, nullptr);
}

class StartupTrace : public testing::TestWithParam<const char*> {
 protected:
  void TearDown() override {
    child.Signal(SIGTERM);
    int code = 0;
    child.Wait(20000, code);
  }
  kestest::XvfbDisplay xvfb;
  kestest::TempDir dir;
  kestest::ChildProcess child;
};

TEST_P(StartupTrace, StepsComeInOrderUpToTheFirstFrame) {
  const std::string device = GetParam();
  std::map<std::string, std::string> env = {{"SDL_AUDIODRIVER", "dummy"},
                                            {"KESTRUNE_MSGBOX", "stderr"},
                                            {"KESTRUNE_TRACE", "1"},
                                            {"KESTRUNE_GFX", device},
                                            {"KESTRUNE_CONFIG_DIR", dir.File("config")},
                                            {"XDG_CACHE_HOME", dir.File("cache")}};
  if (device == "gl") {
    std::string why;
    if (!xvfb.Start(1024, 768, why)) GTEST_SKIP() << "no display for the OpenGL start: " << why;
    env["DISPLAY"] = xvfb.Name();
  } else {
    env["SDL_VIDEODRIVER"] = "dummy";
  }
  ASSERT_TRUE(std::filesystem::exists(KES_DEMO_DIR "/data.hvf")) << "the demo data is built with the client";
  // As a new user starts it: the demo data and nothing else in the folder.
  std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);

  // The first start writes the settings file's defaults; the second reads them, as every later
  // start does.
  for (const char* start : {"first start", "next start"}) {
    SCOPED_TRACE(start);
    const double started = NowMs();
    ASSERT_TRUE(child.Start({KES_EXE_PATH, "plume"}, dir.Path(), env));
    const std::string firstFrame = "startup: first frame presented";
    ASSERT_TRUE(child.WaitForOutput(firstFrame, kestest::kClientQuietMs)) << child.Stderr();
    const std::string log = child.Stderr();
    double last = started;
    std::string steps;
    for (const char* step : {"startup: process entered", "startup: configuration read", "startup: window created",
                             "startup: display created", "startup: singletons created", "startup: renderer created",
                             "startup: mode loop", "startup: first frame presented"}) {
      const double at = StepMs(log, step);
      ASSERT_GE(at, last) << step << " missing or out of order in:\n" << log;
      steps += " " + std::string(step).substr(9) + " +" + std::to_string(static_cast<int>(at - last));
      last = at;
    }
    const double frameMs = StepMs(log, firstFrame) - started;
    const double enteredMs = StepMs(log, "startup: process entered") - started;
    const double rendererMs = StepMs(log, "startup: renderer created") - StepMs(log, "startup: singletons created");
    std::printf(
        "[ startup  ] %s device, %s: first frame %.1f ms after the process was started (its code entered "
        "after %.1f ms; creating the renderer, texel calibration included, took %.1f ms)\n",
        device.c_str(), start, frameMs, enteredMs, rendererMs);
    std::printf("[ startup  ] ms from step to step:%s\n", steps.c_str());
    std::printf("[ startup  ] processor time: %.1f ms when its code entered, %.1f ms at the first frame\n",
                StepCpuMs(log, "startup: process entered"), StepCpuMs(log, firstFrame));
    RecordProperty(std::string(start == std::string("first start") ? "first" : "next") + "_start_first_frame_ms",
                   std::to_string(frameMs));
    child.Signal(SIGTERM);
    int code = -2;
    ASSERT_TRUE(child.Wait(30000, code)) << "still running after SIGTERM";
    EXPECT_EQ(code, 0);
    // The calibration of this driver is kept for the next start.
    const std::string kept = kestest::ReadTextFile(dir.File("cache/kestrune/texeloffset.txt"));
    EXPECT_NE(kept.find(device == "gl" ? "OpenGL " : "null device "), std::string::npos) << kept;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, StartupTrace, testing::Values("null", "gl"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
