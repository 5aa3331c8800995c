// Framebuffer drawing speed: full-screen blits (opaque, keyed, rotated) and an
// alpha fill. "frames_per_s" counts full 800 x 600 screens per second.
#include <benchmark/benchmark.h>
#include <png.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"

namespace {

constexpr double kScreen = 800.0 * 600.0;

// Writes a w x h picture into a fresh folder under /tmp and loads it.
int LoadPicture(int w, int h, bool holes) {
  static std::string dir;
  if (dir.empty()) {
    char name[] = "/tmp/raimei-bench-XXXXXX";
    if (!mkdtemp(name)) return -1;
    dir = name;
  }
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * w + x) * 3;
      bool white = holes && ((x / 4 + y / 4) % 3 == 0);  // a third keyed out
      p[0] = white ? 255 : static_cast<std::uint8_t>(x);
      p[1] = white ? 255 : static_cast<std::uint8_t>(y);
      p[2] = white ? 255 : 90;
    }
  std::string path = dir + "/pic" + std::to_string(w) + "x" + std::to_string(h) + (holes ? "k" : "") + ".png";
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = w;
  img.height = h;
  img.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), w * 3, nullptr)) return -1;
  SetColorKey(255, 255, 255);
  return LoadImageFile(path.c_str(), 0);
}

void Report(benchmark::State& state, double pixelsPerIteration) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pixelsPerIteration));
  state.counters["frames_per_s"] =
      benchmark::Counter(state.iterations() * pixelsPerIteration / kScreen, benchmark::Counter::kIsRate);
}

void BM_OpaqueBlitFullScreen(benchmark::State& state) {
  headless::Reset();
  int h = LoadPicture(800, 600, false);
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
    for (int i = 0; i < 100; ++i) DrawImageRotated(20 + (i % 20) * 36, 40 + (i / 20) * 40, 1.0, 1.57, h, 1, 0);
    benchmark::ClobberMemory();
  }
  state.counters["tiles_per_s"] = benchmark::Counter(state.iterations() * 100.0, benchmark::Counter::kIsRate);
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
  Report(state, kScreen);
  headless::Reset();
}
BENCHMARK(BM_PresentHeadless);

}  // namespace
