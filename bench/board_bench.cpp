// board_bench.cpp -- whole DrawBoard frames on the headless back-end for a
// busy table: every meld kind, long rivers with riichi tiles, two kans, two
// open hands, the counters and the timer text.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "board/board.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "tests/board/board_states.h"

namespace {

bool SetUpBusyTable(benchmark::State& state) {
  headless::Reset();
  if (!EnterAssetFolder(state)) return false;
  board_states::LoadTableAssets();
  board_states::BusyMidHand();
  g_mouseX = 250;  // over the player's hand
  g_mouseY = 510;
  return true;
}

void ReportFrames(benchmark::State& state) {
  benchmark::DoNotOptimize(headless::Pixel(400, 300));
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  headless::Reset();
}

// DrawBoard alone, drawn over the previous frame (it paints the whole screen).
void BM_DrawBoard(benchmark::State& state) {
  if (!SetUpBusyTable(state)) return;
  for (auto _ : state) DrawBoard();
  ReportFrames(state);
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

// A match screen's whole frame on the headless back-end: pump, board,
// present, clear.
void BM_BoardFrameLoop(benchmark::State& state) {
  if (!SetUpBusyTable(state)) return;
  for (auto _ : state) {
    ProcessMessage();
    DrawBoard();
    PresentBackBuffer();
    ClearDrawTarget();
  }
  ReportFrames(state);
}
BENCHMARK(BM_BoardFrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
