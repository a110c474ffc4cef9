#pragma once
// A folder of the process's own for a target's scratch files. libFuzzer's -jobs and scripts/fuzz.sh
// run several processes of one target side by side from one folder: a file name fixed in the target
// would have each write over the other's input. The folder is made on first use in the temporary
// folder (TMPDIR) and removed when the process ends.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline const std::string& FuzzScratchFolder() {
  static const std::string folder = [] {
    std::error_code error;
    const std::string pattern = (std::filesystem::temp_directory_path(error) / "kestrune-fuzz-XXXXXX").string();
    std::string name = pattern;
    if (!mkdtemp(name.data())) __builtin_trap();
    static std::string removed;
    removed = name;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(removed, ignored);
    });
    return name;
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
