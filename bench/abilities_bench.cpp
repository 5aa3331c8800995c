// abilities_bench.cpp -- the costliest ability probes: the deal-in marks over
// three seats (up to 102 evaluations, run before every wait of the player),
// the ippatsu search through a third of the live wall, and the rinshan search
// over the 34 kinds.
#include <benchmark/benchmark.h>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "rules/hand_result.h"

namespace {

// Tenpai-looking shapes that win on nothing, so that no kind is flagged early
// and every probe runs.
constexpr int kNoWin[13] = {11, 12, 14, 15, 17, 21, 23, 26, 29, 31, 35, 38, 41};
constexpr int kOtherNoWin[13] = {12, 13, 15, 16, 18, 22, 24, 27, 32, 34, 36, 39, 49};

void Table() {
  ResetGameStateForTest();
  g_abilityMode = 1;
  g_handNumber = 1;
  for (int s = 0; s < kSeatCount; ++s) {
    g_seatWind[s] = s;
    g_riichiTileIndex[s] = 1000;
    g_liableSeat[s] = -1;
    for (int i = 0; i < 13; ++i) g_hand[s][i] = s % 2 == 0 ? kNoWin[i] : kOtherNoWin[i];
    g_hand[s][13] = 0;
  }
  g_doraIndicator = 41;
  g_tsumoFlag = 1;
}

void BM_MarkDealInTilesAllProbes(benchmark::State& state) {
  Table();
  g_seatAbility[0] = SpecialAbility::IronDefence;
  for (auto _ : state) {
    MarkDealInTiles(0);
    benchmark::DoNotOptimize(g_dealInMark[0]);
  }
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MarkDealInTilesAllProbes);

void BM_IppatsuSearchNoWin(benchmark::State& state) {
  Table();
  g_seatAbility[1] = SpecialAbility::RiichiIppatsuTsumo;
  g_riichi[1] = 1;
  for (int i = 0; i < kWallSize; ++i) g_wall[i] = i < 69 ? 59 + (i % 2) * 2 : 0;
  for (auto _ : state) {
    g_ippatsu[1] = 1;
    g_wallRemaining = 69;
    g_hand[1][13] = 71;
    ApplyDrawnTileAbilities(1);
    benchmark::DoNotOptimize(g_hand[1][13]);
  }
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IppatsuSearchNoWin);

void BM_RinshanSearchNoWin(benchmark::State& state) {
  Table();
  g_seatAbility[2] = SpecialAbility::RinshanTsumo;
  for (int i = 0; i < kWallSize; ++i) g_wall[i] = i < 60 ? 59 : 0;
  for (auto _ : state) {
    g_rinshanFlag = 1;
    g_hand[2][13] = 11;  // pairs with the hand: no redraw, only the search
    ApplyDrawnTileAbilities(2);
    benchmark::DoNotOptimize(g_hand[2][13]);
  }
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RinshanSearchNoWin);

}  // namespace
