// Benchmark entry: everything runs on the headless back-end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "bench/bench_support.h"
#include "platform/headless.h"

bool EnterAssetFolder(benchmark::State& state, const char* probe) {
  if (::access(probe, R_OK) != 0) {
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
      exe[n] = '\0';
      std::string folder(exe);
      folder.erase(folder.rfind('/'));
      if (::chdir(folder.c_str()) != 0) folder.clear();
    }
  }
  if (::access(probe, R_OK) != 0) {
    state.SkipWithError("no image folder (build the stand-in assets first)");
    return false;
  }
  return true;
}

int main(int argc, char** argv) {
  headless::Enable();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
