#pragma once
// A folder of the process's own for a target's scratch files. libFuzzer's -jobs and scripts/fuzz.sh
// run several processes of one target side by side from one folder: a file name fixed in the target
// would have each write over the other's input. The folder is made on first use in the temporary
// folder (TMPDIR) and removed when the process ends.
// Its name is the first free slot, kestrune-fuzz-0, -1 ..., not a random one: some inputs show the
// working folder (a replay's "saved to" line in the chat), and a random name drew another picture
// in each process, so an input run again alone would not do what it did. A slot is held by a lock
// on its lock file for the process's life (the system lets it go when the process ends, however it
// ends); a process alone in its TMPDIR always has slot 0. The lock files stay: one removed while
// another process opens it could give its slot to two processes.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline const std::string& FuzzScratchFolder() {
  static const std::string folder = [] {
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    constexpr int kMostSlots = 4096;
    for (int slot = 0; slot < kMostSlots; ++slot) {
      const std::string name = (temp / ("kestrune-fuzz-" + std::to_string(slot))).string();
      const int lock = open((name + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      if (lock < 0) __builtin_trap();
      if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        continue;
      }
      // The slot is this process's now (the lock stays open): what a process that was killed left
      // in its folder goes first.
      std::filesystem::remove_all(name, error);
      if (!std::filesystem::create_directory(name, error)) __builtin_trap();
      static std::string removed;
      removed = name;
      std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(removed, ignored);
      });
      return name;
    }
    __builtin_trap();
  }();
  return folder;
}

// The scratch folder as the working folder while it lives, for readers whose paths are fixed
// relative to it ("data\...", "./AI"). What libFuzzer writes between inputs (the corpus) goes where
// it was started; scripts/fuzz.sh gives it an absolute place for a crash's input.
class InFuzzScratchFolder {
 public:
  InFuzzScratchFolder() : m_before(std::filesystem::current_path()) {
    if (chdir(FuzzScratchFolder().c_str()) != 0) __builtin_trap();
  }
  ~InFuzzScratchFolder() {
    if (chdir(m_before.c_str()) != 0) __builtin_trap();
  }
  InFuzzScratchFolder(const InFuzzScratchFolder&) = delete;
  InFuzzScratchFolder& operator=(const InFuzzScratchFolder&) = delete;

 private:
  std::string m_before;
};
