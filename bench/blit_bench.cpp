// Framebuffer drawing speed: full-screen blits (opaque, keyed, rotated) and an
// alpha fill. "frames_per_s" counts full 800 x 600 screens per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/bench_support.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

// Times repeated drawing on the 800 x 600 screen, with any picture made and loaded before the
// timed loop. Report turns the pixels covered per iteration into an item rate and a rate of full
// screens, so small tiles and whole pictures can be compared. Tint and blend mode are shared
// drawing state, so the benchmarks that change them put them back.
constexpr double kScreen = 800.0 * 600.0;

// Writes a w x h picture into the benchmarks' folder and loads it.
int LoadPicture(int w, int h, bool holes) {
  SetColorKey(255, 255, 255);
  // The size and the "k" go into the name so that different pictures do not overwrite each other's
  // file.
  return LoadPaintedPicture("pic" + std::to_string(w) + "x" + std::to_string(h) + (holes ? "k" : ""), w, h,
                            [holes](int x, int y, std::uint8_t* p) {
                              // Blocks of 4 x 4 form diagonal stripes: (0, 0) gives 0 and is
                              // white, (4, 0) gives 1 and is painted, (8, 4) gives 3 and is white
                              // again.
                              bool white = holes && ((x / 4 + y / 4) % 3 == 0);  // a third keyed out
                              p[0] = white ? 255 : static_cast<std::uint8_t>(x);
                              p[1] = white ? 255 : static_cast<std::uint8_t>(y);
                              // A blue of 90 keeps painted pixels from ever matching the white
                              // key, even where red and green reach 255.
                              p[2] = white ? 255 : 90;
                            });
}

void Report(benchmark::State& state, double pixelsPerIteration) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pixelsPerIteration));
  state.counters["frames_per_s"] =
      benchmark::Counter(state.iterations() * pixelsPerIteration / kScreen, benchmark::Counter::kIsRate);
}

void BM_OpaqueBlitFullScreen(benchmark::State& state) {
  headless::Reset();
  int h = LoadPicture(800, 600, false);
  // No return is needed: after SkipWithError the loop below runs no iterations.
  if (h < 0) state.SkipWithError("no picture");
  for (auto _ : state) {
    DrawImage(0, 0, h, 0);
    benchmark::ClobberMemory();
  }
  Report(state, kScreen);
}
BENCHMARK(BM_OpaqueBlitFullScreen);

void BM_KeyedBlitFullScreen(benchmark::State& state) {
  headless::Reset();
  int h = LoadPicture(800, 600, true);
  if (h < 0) state.SkipWithError("no picture");
  for (auto _ : state) {
    DrawImage(0, 0, h, 1);
    benchmark::ClobberMemory();
  }
  Report(state, kScreen);
}
BENCHMARK(BM_KeyedBlitFullScreen);

void BM_TintedKeyedBlitFullScreen(benchmark::State& state) {
  headless::Reset();
  int h = LoadPicture(800, 600, true);
  if (h < 0) state.SkipWithError("no picture");
  SetDrawTint(128, 128, 128);  // the greyed board under a dialog
  for (auto _ : state) {
    DrawImage(0, 0, h, 1);
    benchmark::ClobberMemory();
  }
  SetDrawTint(255, 255, 255);
  Report(state, kScreen);
}
BENCHMARK(BM_TintedKeyedBlitFullScreen);

// A free angle (the menu's tilted rows): the whole picture turned, clipped.
void BM_RotatedBlitFullScreen(benchmark::State& state) {
  headless::Reset();
  int h = LoadPicture(800, 600, true);
  if (h < 0) state.SkipWithError("no picture");
  for (auto _ : state) {
    // The angle is in radians, about 5.7 degrees; some corners land about 428 pixels sideways from
    // the centre, past the edge at 400.
    DrawImageRotated(400, 300, 1.0, 0.1, h, 1, 0);
    benchmark::ClobberMemory();
  }
  Report(state, kScreen);
}
BENCHMARK(BM_RotatedBlitFullScreen);

// The board's sideways tiles: 32 x 24 quarter turns, as many as a full table.
void BM_QuarterTurnTiles(benchmark::State& state) {
  headless::Reset();
  int h = LoadPicture(24, 34, true);
  if (h < 0) state.SkipWithError("no picture");
  for (auto _ : state) {
    // Twenty to a row, five rows, the last at (704, 200); a turned tile is about 34 x 24, so steps
    // of 36 and 40 keep them apart.
    for (int i = 0; i < 100; ++i) DrawImageRotated(20 + (i % 20) * 36, 40 + (i / 20) * 40, 1.0, 1.57, h, 1, 0);
    benchmark::ClobberMemory();
  }
  state.counters["tiles_per_s"] = benchmark::Counter(state.iterations() * 100.0, benchmark::Counter::kIsRate);
  // 81600 pixels, so one iteration counts as 0.17 of a screen.
  Report(state, 100 * 24 * 34);
}
BENCHMARK(BM_QuarterTurnTiles);

void BM_AlphaFillFullScreen(benchmark::State& state) {
  headless::Reset();
  SetBlendMode(1, 128);
  for (auto _ : state) {
    DrawRect(0, 0, 800, 600, 0x000000, 1);
    benchmark::ClobberMemory();
  }
  SetBlendMode(0, 0);
  Report(state, kScreen);
}
BENCHMARK(BM_AlphaFillFullScreen);

void BM_PresentHeadless(benchmark::State& state) {
  headless::Reset();
  for (auto _ : state) {
    PresentBackBuffer();
    ClearDrawTarget();
  }
  // Nothing is drawn here, so one present and clear counts as one screen.
  Report(state, kScreen);
  headless::Reset();
}
BENCHMARK(BM_PresentHeadless);

}  // namespace
