// bench_support.h -- what the benchmark programs share.
#pragma once
#include <benchmark/benchmark.h>

// Enters the folder that holds the stand-in "image" folder: the current one
// when `probe` (a file of that folder) is readable there, else the build
// folder beside this program. When neither holds it the benchmark is marked
// skipped and false comes back.
bool EnterAssetFolder(benchmark::State& state, const char* probe = "image/suu.png");
