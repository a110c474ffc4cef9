#pragma once
// Runs a program as a child process for end-to-end tests: its own working folder and environment
// additions, standard output and error captured in files, bounded waits. Every wait is scaled by the
// machine's factor (KESTRUNE_TEST_TIME_SCALE, support/time_limit.h); waits for the client's trace
// lines follow its progress rather than the clock.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kestest {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // kills a child that still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts argv in the folder; env entries are added to (or replace) the test's environment.
  bool Start(const std::vector<std::string>& argv, const std::string& folder,
             const std::map<std::string, std::string>& env);
  void Signal(int signal);
  // Waits at most timeoutMs; true when the child ended. exitCode is its exit status, or -1 after a
  // signal.
  bool Wait(int timeoutMs, int& exitCode);
  // Whether the child has ended (it is not reaped: Wait still gives its status).
  bool HasEnded() const;
  // The size of what the child wrote to standard error so far.
  size_t StderrSize() const;
  // Waits for standard error to hold text (from byte `from` on) as long as the child goes on
  // writing (WaitWhileProgressing; kClientQuietMs suits the client's trace lines, which it writes as
  // it starts and works).
  bool WaitForOutput(const std::string& text, int quietMs, size_t from = 0) const;
  std::string Stdout() const;
  std::string Stderr() const;
  // The child's process id while it runs (-1 before Start).
  int Pid() const { return m_pid; }
  // The processor time the running child used so far, all its threads, in milliseconds (from /proc;
  // negative when it cannot be read).
  double CpuMs() const;

 private:
  int m_pid = -1;
  std::string m_out, m_err;
};

// True when a child's standard error ends in LeakSanitizer's own breakdown (its tracer caught a
// signal) with no sanitizer report: Wait then gives exit code 0 for the 1 the tool exits with.
bool LeakCheckBrokeDown(const std::string& stderrText);

// The longest the client may write no trace line while it starts or works, on a machine that runs
// other builds beside it (KESTRUNE_TRACE=1 gives a line per start-up step, window and mode).
inline constexpr int kClientQuietMs = 60000;

// Polls the condition every 10 ms for at most timeoutMs (scaled).
bool WaitUntil(int timeoutMs, const std::function<bool()>& condition);
// Polls the condition while the child makes progress: false once the child has ended, or has
// written nothing to standard error for quietMs, or after five times quietMs in all (a client that
// traces its world as it goes on is never quiet); both scaled.
bool WaitWhileProgressing(const ChildProcess& child, int quietMs, const std::function<bool()>& condition);

}  // namespace kestest
