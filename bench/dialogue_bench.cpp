// Dialogue box speed: one frame of a story line with five portraits, the
// bubble tail, the message window and a window full of text.
#include <benchmark/benchmark.h>
#include <png.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"

namespace {

// A w x h picture with a keyed-out border, written under /tmp and loaded.
int Picture(const std::string& dir, const char* name, int w, int h, std::uint8_t shade) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * w + x) * 3;
      const bool keyed = x < w / 8 || x >= w - w / 8;
      p[0] = keyed ? 255 : shade;
      p[1] = keyed ? 255 : static_cast<std::uint8_t>(y);
      p[2] = keyed ? 255 : static_cast<std::uint8_t>(x);
    }
  const std::string path = dir + "/" + name + ".png";
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = w;
  img.height = h;
  img.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), w * 3, nullptr)) return -1;
  return LoadImageFile(path.c_str(), 0);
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
  char name[] = "/tmp/raimei-bench-dialogue-XXXXXX";
  if (!mkdtemp(name)) {
    state.SkipWithError("no folder");
    return;
  }
  const std::string dir = name;
  g_sceneBackground = Picture(dir, "room", 800, 600, 150);
  g_messageWindowImage = Picture(dir, "window", 800, 200, 20);
  g_bubbleTailImage = Picture(dir, "tail", 100, 64, 200);
  for (int k = 1; k <= kPortraitSlotCount; ++k) g_portraitSlots[k] = Picture(dir, "face", 400, 470, 60 + 30 * k);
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
