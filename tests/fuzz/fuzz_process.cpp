// Linked into every fuzz target: the process-wide managers exist while inputs run, as they do while
// the client runs (readers reach the texture cache, the packet lengths ...), and go at exit.
#include <cstdlib>

#include "app/singletons.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!CreateSingletons(StartupStep::Process).ok) std::abort();
  std::atexit(DestroyAllSingletons);
  return 0;
}
