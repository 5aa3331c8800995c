// character_select_bench.cpp -- one whole frame of the character select on the
// headless back-end: the background, sixteen stretched icons and the large
// hovered one with its frame, the stretched centre portrait, the blended
// profile and music boxes, the profile texts, four seat portraits and their
// captions, then present and clear.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/character_select_internal.h"

namespace {

void BM_CharacterSelectFrame(benchmark::State& state) {
  headless::Reset();
  if (!EnterAssetFolder(state)) return;
  ResetGameStateForTest();
  MakeColorTable();
  g_clearState = 2;
  g_battleMusic = 4;
  const int seats[kSeatCount] = {30, 60, 120, 100};
  for (int s = 0; s < kSeatCount; ++s) g_seatCharacter[s] = seats[s];
  screens::CharacterSelectScreen screen;
  screen.freePlay = true;
  screens::OpenCharacterSelect(&screen);
  // At rest on character 12 with the last seat still to choose: every item drawn.
  screen.hovered = screen.shown = 120;
  screen.nextSeat = 3;
  for (auto _ : state) {
    ProcessMessage();
    screens::DrawCharacterSelect(screen);
    PresentBackBuffer();
    ClearDrawTarget();
  }
  benchmark::DoNotOptimize(headless::PresentedFrame()[400 * headless::kWidth + 400]);
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  screens::CloseCharacterSelect(&screen);
  headless::Reset();
}
BENCHMARK(BM_CharacterSelectFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
