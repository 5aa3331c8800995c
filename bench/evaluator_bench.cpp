// evaluator_bench.cpp -- evaluations per second over a fixed corpus of
// generated complete hands, and full 34-tile probe sweeps per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/hand_result.h"
#include "tests/rules/hand_generator.h"

namespace {

constexpr int kCorpusSize = 10000;

const std::vector<handgen::Hand>& Corpus() {
  static const std::vector<handgen::Hand> corpus = [] {
    std::vector<handgen::Hand> hands(kCorpusSize);
    handgen::Generator gen(20261231u);
    for (handgen::Hand& h : hands) gen.Next(&h);
    return hands;
  }();
  return corpus;
}

void BM_EvaluateHand(benchmark::State& state) {
  const std::vector<handgen::Hand>& corpus = Corpus();
  ResetGameStateForTest();
  size_t i = 0;
  int wins = 0;
  for (auto _ : state) {
    const handgen::Hand& h = corpus[i];
    handgen::Apply(h);
    wins += EvaluateHand(h.seat, h.tile);
    benchmark::DoNotOptimize(g_dealerShare);
    handgen::Clear(h);
    if (++i == corpus.size()) i = 0;
  }
  benchmark::DoNotOptimize(wins);
  state.SetItemsProcessed(state.iterations());
  state.counters["evaluations/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvaluateHand);

// A tenpai probe: the winning tile taken away and all 34 kinds tried.
void BM_ProbeSweep34(benchmark::State& state) {
  const std::vector<handgen::Hand>& corpus = Corpus();
  ResetGameStateForTest();
  size_t i = 0;
  int wins = 0;
  for (auto _ : state) {
    const handgen::Hand& h = corpus[i];
    handgen::Apply(h);
    g_probeMode = 1;
    for (int k = 0; k < kTileKindCount; ++k) {
      g_testTile = kTileKinds[k];
      EvaluateHand(h.seat, kTileKinds[k]);
      wins += g_chomboFlag == 0 && g_dealerShare > 0;
    }
    g_probeMode = 0;
    handgen::Clear(h);
    if (++i == corpus.size()) i = 0;
  }
  benchmark::DoNotOptimize(wins);
  state.SetItemsProcessed(state.iterations());
  state.counters["sweeps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProbeSweep34);

}  // namespace
