#pragma once
// Runs a program as a child process for end-to-end tests: its own working folder and environment
// additions, standard output and error captured in files, a bounded wait.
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
  std::string Stdout() const;
  std::string Stderr() const;
  // The child's process id while it runs (-1 before Start).
  int Pid() const { return m_pid; }

 private:
  int m_pid = -1;
  std::string m_out, m_err;
};

// Polls the condition every 10 ms for at most timeoutMs.
bool WaitUntil(int timeoutMs, const std::function<bool()>& condition);

}  // namespace kestest
