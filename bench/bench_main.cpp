// Benchmark entry: everything runs on the headless back-end.
#include <benchmark/benchmark.h>

#include "platform/headless.h"

int main(int argc, char** argv) {
  headless::Enable();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
