// startup_fuzz.cpp -- the whole game from its start, headless, with a fuzzed
// "save.bin" and "chara1\chara.txt" and fuzzed clicks: through the opening,
// the title, the menus and into the screens and matches the clicks reach.
//
// The input: the first 84 bytes are "save.bin" (a shorter input is all of
// it); then "chara.txt" up to the first NUL byte; then the clicks, three
// bytes each: frames to wait (0-31), x and y (each 0-255 over the window; a
// y byte with its top bit set means the right button). When the clicks run
// out the window closes, as it also does after a budget of frames or of
// message pumps.
// The stand-in assets are taken from RAIMEI_FUZZ_IMAGES when set.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/assets.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/random.h"
#include "fuzz_kit.h"
#include "platform/headless.h"

namespace {

constexpr int kFrameBudget = 6000;
// Every pass of a wait loop pumps the window's messages, a frame presented or
// not (the dialogue's text wait is one pass a millisecond, as many as the
// save's text wait says, for every character): the window also closes at this
// pump, so that one input whose waits run long ends as soon as one whose
// frames do. A run within the frame budget pumps far fewer.
constexpr int kPumpBudget = 1000000;

struct Click {
  int frame, x, y, buttons;
};
std::vector<Click> g_clicks;
std::size_t g_next = 0;

void ApplyClicks(int frame) {
  if (frame >= kFrameBudget) headless::CloseWindow();
  while (g_next < g_clicks.size() && g_clicks[g_next].frame <= frame) {
    const Click& c = g_clicks[g_next++];
    headless::SetMouse(c.x, c.y, c.buttons);
  }
  if (g_next == g_clicks.size() && (g_clicks.empty() || frame > g_clicks.back().frame + 1)) {
    headless::CloseWindow();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_kit::EnterWorkFolder({.name = "raimei-fuzz-startup", .imagesFromEnvironment = true, .alsoMake = "chara1"});
  headless::Reset();
  ResetGameStateForTest();
  ResetAssetHandlesForTest();
  g_mouseX = g_mouseY = 0;
  g_mouseButtons = g_mouseButtonsPrev = 0;
  FixRandomSeed(1);

  const std::size_t saveBytes = size < 84 ? size : 84;
  fuzz_kit::WriteFile("save.bin", data, saveBytes);
  std::size_t at = saveBytes;
  std::size_t end = at;
  while (end < size && data[end] != 0) ++end;
  fuzz_kit::WriteFile("chara1/chara.txt", data + at, end - at);
  at = end < size ? end + 1 : end;

  g_clicks.clear();
  g_next = 0;
  int frame = 1;
  for (; at + 3 <= size; at += 3) {
    frame += data[at] % 32;
    const int x = data[at + 1] * 800 / 256;
    const int y = (data[at + 2] & 0x7f) * 600 / 128;
    const int button = (data[at + 2] & 0x80) ? 2 : 1;
    g_clicks.push_back({frame, x, y, button});
    g_clicks.push_back({frame + 1, x, y, 0});
    frame += 2;
  }
  headless::SetFrameHook(ApplyClicks);
  headless::SetAutoCloseFrame(kFrameBudget + 10);
  headless::CloseOnPump(kPumpBudget);
  GameMain();
  headless::SetFrameHook({});
  return 0;
}
