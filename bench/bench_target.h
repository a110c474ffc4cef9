#pragma once
// Every benchmark states its targets next to what it measured, so that one run shows at a glance
// what holds: each figure is a counter with its limit beside it ("<name>_max" or "<name>_min"), and
// the label reads, for instance, "ok read_over_bare 1.04 <= 1.1; MISSED lookups_per_s 1.8e6 >= 2e6".
// A figure kept for its trend, without a limit (no baseline at the floor of its work), is a counter
// marked "<name>_figure" and reads "figure frame_us 412".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

// Benchmarks time their runs on the steady clock; figures are kept in seconds as doubles.
inline double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

class TargetReport {
 public:
  explicit TargetReport(benchmark::State& state) : m_state(state) {}
  ~TargetReport() { m_state.SetLabel(m_label); }
  TargetReport(const TargetReport&) = delete;
  TargetReport& operator=(const TargetReport&) = delete;

  void AtMost(const std::string& name, double value, double limit) {
    Add(name, value, limit, value <= limit, "<=", "_max");
  }
  void AtLeast(const std::string& name, double value, double limit) {
    Add(name, value, limit, value >= limit, ">=", "_min");
  }
  void Figure(const std::string& name, double value) {
    m_state.counters[name] = value;
    m_state.counters[name + "_figure"] = 1;
    char text[160];
    std::snprintf(text, sizeof text, "%sfigure %s %.3g", m_label.empty() ? "" : "; ", name.c_str(), value);
    m_label += text;
  }

 private:
  void Add(const std::string& name, double value, double limit, bool holds, const char* sign, const char* suffix) {
    m_state.counters[name] = value;
    m_state.counters[name + suffix] = limit;
    char text[160];
    std::snprintf(text, sizeof text, "%s%s %s %.3g %s %.3g", m_label.empty() ? "" : "; ", holds ? "ok" : "MISSED",
                  name.c_str(), value, sign, limit);
    m_label += text;
  }

  benchmark::State& m_state;
  std::string m_label;
};

// The work and its floor timed in turns: which runs first alternates from call to call, so that
// neither gains from the caches the other warmed. Each run returns its seconds; the pair is the
// work's, then the floor's.
template <class WorkRun, class FloorRun>
std::pair<double, double> TimedInTurns(size_t& turn, WorkRun work, FloorRun floor) {
  if (turn++ % 2) {
    const double floorTime = floor();
    return {work(), floorTime};
  }
  const double workTime = work();
  return {workTime, floor()};
}

// The work against its floor over the benchmark's iterations, timed in turns: the work's time is the
// iteration's, the floor's mean stands as "bare_ms", and the work's total over the floor's is held
// to the limit as "x_bare".
template <class WorkRun, class FloorRun>
void TimeAgainstFloor(benchmark::State& state, WorkRun work, FloorRun floor, double limit) {
  size_t turn = 0;
  double workTotal = 0, floorTotal = 0;
  for (auto _ : state) {
    const auto [workTime, floorTime] = TimedInTurns(turn, work, floor);
    workTotal += workTime;
    floorTotal += floorTime;
    state.SetIterationTime(workTime);
  }
  state.counters["bare_ms"] = floorTotal / static_cast<double>(state.iterations()) * 1e3;
  TargetReport(state).AtMost("x_bare", floorTotal > 0 ? workTotal / floorTotal : 0, limit);
}
