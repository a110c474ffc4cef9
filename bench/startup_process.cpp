// Start-up of the real client, measured from outside as a user starts it on the demo data, in two
// kinds: later starts (a settings file and a cache folder from an earlier start in place) and the
// first start in a fresh folder (each iteration its own copy of the demo data, which writes the
// settings' defaults, the option file and the texel calibration's cache). On the null device: the
// time from starting the process to its first presented frame (at most 150 ms; a first start at
// most 250 ms, its writes reach the disk), the processor time it used by then (at most 120 ms), the
// time before its own code ran (the loading of its libraries, at most 30 ms) and the memory it
// holds at its first screen (at most 32 MiB); through OpenGL on a virtual display, the time to the
// first frame (at most 1.5 s; a first start, which also builds the shader programs and measures
// the rasteriser, at most 2.5 s) and the memory beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_target.h"
#include "client_process.h"
#include "support/child_process.h"

namespace {

constexpr const char* kFirstFrame = "startup: first frame presented";
constexpr const char* kEntered = "startup: process entered";

struct Limits {
  double firstFrameMs;
  double cpuMs;  // 0: none
  double beforeMainMs;
  double residentMiB;  // 0: none
};

// The memory the client started by this benchmark holds now (VmRSS of the child of this process
// that runs the client), in MiB; negative when it is not found.
double ClientResidentMiB() {
  std::error_code error;
  const std::string parent = std::filesystem::read_symlink("/proc/self", error).string();
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream status(entry.path() / "status");
    std::string line, ppid, rss, name;
    while (std::getline(status, line)) {
      if (line.rfind("Name:", 0) == 0) name = line.substr(5);
      if (line.rfind("PPid:", 0) == 0) ppid = line.substr(5);
      if (line.rfind("VmRSS:", 0) == 0) rss = line.substr(6);
    }
    if (std::strtol(ppid.c_str(), nullptr, 10) != std::strtol(parent.c_str(), nullptr, 10)) continue;
    if (name.find("kestrune") == std::string::npos) continue;
    return std::strtod(rss.c_str(), nullptr) / 1024.0;  // kB
  }
  return -1;
}

enum class Start { kLater, kFirst };

void Measure(benchmark::State& state, const std::string& device, Start kind, const Limits& limits) {
  auto client = std::make_unique<benchclient::Client>(device);
  std::string why;
  if (kind == Start::kLater) {
    // The first start writes the settings' defaults and the cache; the measured ones read them.
    if (!client->Start(why) || !client->WaitFor(kFirstFrame, 60000)) {
      state.SkipWithError(("the client did not come up: " + why).c_str());
      return;
    }
    client->Stop();
  }
  double frame = 0, cpu = 0, beforeMain = 0, beforeMainCpu = 0, resident = 0;
  bool firstIteration = true;
  for (auto _ : state) {
    // A fresh copy of the demo data for every first start (made outside the measured time).
    if (kind == Start::kFirst && !firstIteration) client = std::make_unique<benchclient::Client>(device);
    firstIteration = false;
    if (!client->Start(why) || !client->WaitFor(kFirstFrame, 60000)) {
      state.SkipWithError(("the client did not come up: " + why).c_str());
      return;
    }
    const benchclient::Step entered = client->At(kEntered), presented = client->At(kFirstFrame);
    frame += presented.atMs - client->StartedMs();
    cpu += presented.cpuMs;
    beforeMain += entered.atMs - client->StartedMs();
    beforeMainCpu += entered.cpuMs;
    state.SetIterationTime((presented.atMs - client->StartedMs()) / 1000.0);
    resident += ClientResidentMiB();
    client->Stop();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["before_main_cpu_ms"] = beforeMainCpu / n;
  TargetReport report(state);
  report.AtMost("first_frame_ms", frame / n, limits.firstFrameMs);
  if (limits.cpuMs > 0) report.AtMost("cpu_ms", cpu / n, limits.cpuMs);
  else state.counters["cpu_ms"] = cpu / n;
  if (limits.beforeMainMs > 0) report.AtMost("before_main_ms", beforeMain / n, limits.beforeMainMs);
  else state.counters["before_main_ms"] = beforeMain / n;
  if (limits.residentMiB > 0) report.AtMost("resident_mib", resident / n, limits.residentMiB);
  else state.counters["resident_mib"] = resident / n;
}

void BM_StartupOnNullDevice(benchmark::State& state) { Measure(state, "null", Start::kLater, {150, 120, 30, 32}); }
void BM_FirstStartOnNullDevice(benchmark::State& state) { Measure(state, "null", Start::kFirst, {250, 120, 30, 32}); }
void BM_StartupThroughOpenGl(benchmark::State& state) { Measure(state, "gl", Start::kLater, {1500, 0, 0, 0}); }
void BM_FirstStartThroughOpenGl(benchmark::State& state) { Measure(state, "gl", Start::kFirst, {2500, 0, 0, 0}); }

BENCHMARK(BM_StartupOnNullDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstStartOnNullDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupThroughOpenGl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirstStartThroughOpenGl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
