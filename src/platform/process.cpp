#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include <thread>

#include "platform/log.h"

extern char** environ;

namespace plat {

int StartProgram(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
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
  int pid = StartProgram({program, address});
  if (pid < 0) return false;
  // xdg-open hands the address to the browser and ends; reap it so it leaves no zombie behind.
  std::thread([pid] { WaitProgram(pid); }).detach();
  return true;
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
