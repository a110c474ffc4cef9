#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "platform/log.h"

extern char** environ;

namespace plat {

namespace {

// argv as the null-ended array of pointers that the exec calls take; it points into argv.
std::vector<char*> ArgumentPointers(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  return args;
}

}  // namespace

int StartProgram(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return -1;
  std::vector<char*> args = ArgumentPointers(argv);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  return rc == 0 ? static_cast<int>(pid) : -1;
}

int WaitProgram(int pid) {
  if (pid <= 0) return -1;
  int status = 0;
  while (waitpid(static_cast<pid_t>(pid), &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// The file that execvp would run for name: name itself when it holds a '/', else the first
// executable regular file of that name on PATH; empty when there is none. Worked out before forking,
// as the forked child may only make async-signal-safe calls.
std::string FindProgram(const std::string& name) {
  auto runnable = [](const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
  };
  if (name.find('/') != std::string::npos) return runnable(name) ? name : std::string();
  const char* path = std::getenv("PATH");
  std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = end > start ? dirs.substr(start, end - start) : ".";
    std::string candidate = dir + "/" + name;
    if (runnable(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

}  // namespace

bool StartDetachedProgram(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return false;
  const std::string file = FindProgram(argv[0]);
  if (file.empty()) return false;
  std::vector<char*> args = ArgumentPointers(argv);
  // The program is started by a child that ends at once, so it is nobody's child here and nothing
  // needs to wait for it. A failed exec reports its errno through the pipe, which a successful one
  // closes unwritten.
  int failure[2];
  if (pipe2(failure, O_CLOEXEC) != 0) return false;
  const pid_t middle = fork();
  if (middle == 0) {
    const pid_t program = fork();
    if (program == 0) {
      execve(file.c_str(), args.data(), environ);
      const int error = errno;
      [[maybe_unused]] ssize_t written = write(failure[1], &error, sizeof error);
      _exit(127);
    }
    _exit(program < 0 ? 1 : 0);
  }
  close(failure[1]);
  bool started = middle > 0 && WaitProgram(static_cast<int>(middle)) == 0;
  int error = 0;
  ssize_t got;
  while ((got = read(failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(failure[0]);
  return started && got == 0;
}

bool IsWebAddress(const std::string& address) {
  bool scheme = strncasecmp(address.c_str(), "http://", 7) == 0 || strncasecmp(address.c_str(), "https://", 8) == 0;
  if (!scheme) return false;
  size_t start = address[4] == ':' ? 7 : 8;
  if (address.size() <= start) return false;
  for (unsigned char c : address) {
    if (c < 0x20 || c == 0x7F || c == ' ') return false;
  }
  return true;
}

bool OpenAddressInBrowser(const std::string& address) {
  if (!IsWebAddress(address)) {
    LogWarning("refused to open \"%s\": only http:// and https:// addresses are opened", address.c_str());
    return false;
  }
  const char* opener = std::getenv("KESTRUNE_BROWSER");
  std::string program = opener && *opener ? opener : "xdg-open";
  return StartDetachedProgram({program, address});
}

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> out;
  std::string current;
  bool inQuotes = false, any = false;
  for (char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
      any = true;
    } else if ((c == ' ' || c == '\t') && !inQuotes) {
      if (any) out.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) out.push_back(current);
  return out;
}

}  // namespace plat
