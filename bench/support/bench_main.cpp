// The entry of every benchmark program: the process-wide managers exist while the benchmarks run,
// as they do while the client runs, and are gone before the program ends.
#include <benchmark/benchmark.h>

#include "app/singletons.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!CreateSingletons(StartupStep::Process).ok) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroyAllSingletons();
  return 0;
}
