// Linked once, with every target: the process-wide managers exist while inputs run, as they do while
// the client runs (readers reach the texture cache, the packet lengths ...), and go at exit. The
// program holds all the targets; the name it was started under (fuzz_<name>, a link to it) says
// which one this run fuzzes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/singletons.h"

namespace {

using FuzzTargetFn = int (*)(const uint8_t*, size_t);

struct FuzzTargetEntry {
  std::string_view name;
  FuzzTargetFn run;
};

}  // namespace

#include "fuzz_targets.inc"

namespace {

FuzzTargetFn gFuzzTarget = nullptr;

FuzzTargetFn FuzzTargetNamed(std::string_view program) {
  const size_t slash = program.find_last_of('/');
  if (slash != std::string_view::npos) program.remove_prefix(slash + 1);
  constexpr std::string_view kPrefix = "fuzz_";
  if (program.substr(0, kPrefix.size()) != kPrefix) return nullptr;
  program.remove_prefix(kPrefix.size());
  for (const FuzzTargetEntry& entry : kFuzzTargets) {
    if (entry.name == program) return entry.run;
  }
  return nullptr;
}

}  // namespace

// Font selection asks fontconfig which families are installed; what it keeps for the process is
// its own, not a leak of the readers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  gFuzzTarget = (*argc > 0) ? FuzzTargetNamed((*argv)[0]) : nullptr;
  if (!gFuzzTarget) {
    std::fprintf(stderr, "fuzz: start a target through its link fuzz_<name>; the targets are:\n");
    for (const FuzzTargetEntry& entry : kFuzzTargets)
      std::fprintf(stderr, "  fuzz_%.*s\n", static_cast<int>(entry.name.size()), entry.name.data());
    std::exit(2);
  }
  if (!CreateSingletons(StartupStep::Process).ok) std::abort();
  std::atexit(DestroyAllSingletons);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return gFuzzTarget(data, size); }
