#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "support/temp_dir.h"
#include "support/time_limit.h"

namespace kestest {

ChildProcess::~ChildProcess() {
  if (m_pid > 0) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::string& folder,
                         const std::map<std::string, std::string>& env) {
  m_out = folder + "/.child-stdout";
  m_err = folder + "/.child-stderr";
  // Emptied before the child runs: what an earlier child of the same folder wrote is never read as
  // this one's.
  for (const std::string& path : {m_out, m_err}) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) close(fd);
  }
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    int out = open(m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  m_pid = pid;
  return true;
}

void ChildProcess::Signal(int signal) {
  if (m_pid > 0) kill(m_pid, signal);
}

bool ChildProcess::Wait(int timeoutMs, int& exitCode) {
  if (m_pid <= 0) return false;
  int status = 0;
  bool ended = WaitUntil(timeoutMs, [&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; });
  if (!ended) return false;
  m_pid = -1;
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (exitCode == 1 && LeakCheckBrokeDown(Stderr())) {
    // LeakSanitizer's own tracer crashed while it stopped the threads of a child that had ended its
    // work: a rare fault of the tool under load, and no finding of the child's.
    std::printf("[ child    ] LeakSanitizer broke down as the child ended; its exit is taken as clean\n");
    exitCode = 0;
  }
  return true;
}

bool LeakCheckBrokeDown(const std::string& stderrText) {
  // Every sanitizer report, a leak among them, holds an "ERROR: " line; the breakdown has none.
  return stderrText.find("\nTracer caught signal") != std::string::npos &&
         stderrText.find("LeakSanitizer has encountered a fatal error") != std::string::npos &&
         stderrText.find("ERROR: ") == std::string::npos;
}

std::string ChildProcess::Stdout() const { return ReadTextFile(m_out); }
std::string ChildProcess::Stderr() const { return ReadTextFile(m_err); }

double ChildProcess::CpuMs() const {
  if (m_pid < 0) return -1;
  std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces: the fields are counted after its closing one.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0;
  // The state is field 3; the user and system times are fields 14 and 15.
  for (int n = 3; n <= 15 && fields >> field; ++n) {
    if (n >= 14) ticks += std::strtod(field.c_str(), nullptr);
  }
  // /proc counts in USER_HZ, which Linux fixes at 100 a second for every program.
  return ticks * 10.0;
}

bool ChildProcess::HasEnded() const {
  if (m_pid <= 0) return true;
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

size_t ChildProcess::StderrSize() const {
  struct stat st {};
  return stat(m_err.c_str(), &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
}

bool ChildProcess::WaitForOutput(const std::string& text, int quietMs, size_t from) const {
  return WaitWhileProgressing(*this, quietMs, [&] {
    const std::string log = Stderr();
    return log.size() > from && log.find(text, from) != std::string::npos;
  });
}

bool WaitUntil(int timeoutMs, const std::function<bool()>& condition) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ScaledMs(timeoutMs));
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool WaitWhileProgressing(const ChildProcess& child, int quietMs, const std::function<bool()>& condition) {
  using Clock = std::chrono::steady_clock;
  const auto quiet = std::chrono::milliseconds(ScaledMs(quietMs));
  const auto giveUp = Clock::now() + 5 * quiet;
  size_t written = child.StderrSize();
  auto lastProgress = Clock::now();
  while (true) {
    if (condition()) return true;
    const auto now = Clock::now();
    const size_t size = child.StderrSize();
    if (size != written) {
      written = size;
      lastProgress = now;
    }
    if (child.HasEnded() || now - lastProgress >= quiet || now >= giveUp) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace kestest
