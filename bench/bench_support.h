// bench_support.h -- what the benchmark programs share.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

// Enters the folder that holds the stand-in "image" folder: the current one
// when `probe` (a file of that folder) is readable there, else the build
// folder beside this program. When neither holds it the benchmark is marked
// skipped and false comes back.
bool EnterAssetFolder(benchmark::State& state, const char* probe = "image/suu.png");

// A folder under /tmp, made on first use and removed when the program ends;
// empty when it could not be made.
const std::string& BenchFolder();

// Writes a w x h RGB picture, each pixel painted by `paint`, as `name`.png in
// BenchFolder() and loads it; -1 when it could not be written.
int LoadPaintedPicture(const std::string& name, int w, int h,
                       const std::function<void(int x, int y, std::uint8_t* rgb)>& paint);
