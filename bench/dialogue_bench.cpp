// Dialogue box speed: one frame of a story line with five portraits, the
// bubble tail, the message window and a window full of text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/bench_support.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"

namespace {

// A w x h picture with a keyed-out border, written into the benchmarks' folder and loaded.
int Picture(const char* name, int w, int h, std::uint8_t shade) {
  return LoadPaintedPicture(name, w, h, [w, shade](int x, int y, std::uint8_t* p) {
    const bool keyed = x < w / 8 || x >= w - w / 8;
    p[0] = keyed ? 255 : shade;
    p[1] = keyed ? 255 : static_cast<std::uint8_t>(y);
    p[2] = keyed ? 255 : static_cast<std::uint8_t>(x);
  });
}

// 200 bytes of full-width text: four full rows of the window.
std::string FullWindow() {
  const std::string line = "雷鳴の卓、麻雀部の部室に今日も牌の音が響く。鬼はどこに潜むのか。";
  std::string text;
  while (text.size() + 2 <= 200) text += line.substr(text.size() % line.size(), 2);
  return text;
}

void BM_DialogueFrame(benchmark::State& state) {
  headless::Reset();
  ResetAssetHandlesForTest();
  MakeColorTable();
  SetColorKey(255, 255, 255);
  SetDefaultFontType(3);
  SetDefaultFontSize(20);
  if (BenchFolder().empty()) {
    state.SkipWithError("no folder");
    return;
  }
  g_sceneBackground = Picture("room", 800, 600, 150);
  g_messageWindowImage = Picture("window", 800, 200, 20);
  g_bubbleTailImage = Picture("tail", 100, 64, 200);
  for (int k = 1; k <= kPortraitSlotCount; ++k) g_portraitSlots[k] = Picture("face", 400, 470, 60 + 30 * k);
  const std::string text = FullWindow();
  // With the right button held the box shows the whole line in its click wait
  // and returns after that one frame.
  headless::SetMouse(0, 0, 2);
  for (auto _ : state) {
    screens::ShowDialogue(text.c_str(), 3, 0);
    benchmark::ClobberMemory();
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  for (int& slot : g_portraitSlots) slot = -1;
  headless::Reset();
}
BENCHMARK(BM_DialogueFrame)->Unit(benchmark::kMillisecond);

}  // namespace
