// evaluator_bench.cpp -- evaluations per second over a fixed corpus of
// generated complete hands, and full 34-tile probe sweeps per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/evaluator_internal.h"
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

// Evaluates the hands of `corpus` in turn, one an iteration: evaluations per
// second, and the shares of winning hands and of hands with sets laid down.
void EvaluateEach(benchmark::State& state, const std::vector<handgen::Hand>& corpus) {
  ResetGameStateForTest();
  size_t i = 0;
  long long wins = 0, melded = 0;
  for (auto _ : state) {
    const handgen::Hand& h = corpus[i];
    handgen::Apply(h);
    wins += EvaluateHand(h.seat, h.tile) == 1 && g_dealerShare > 0;
    melded += h.melds[0] != 0;
    benchmark::DoNotOptimize(g_dealerShare);
    handgen::Clear(h);
    if (++i == corpus.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["evaluations/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["winning_share"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
  state.counters["melded_share"] = static_cast<double>(melded) / static_cast<double>(state.iterations());
}

void BM_EvaluateHand(benchmark::State& state) { EvaluateEach(state, Corpus()); }
BENCHMARK(BM_EvaluateHand);

// The mixed set: every other hand of the corpus keeps its winning tile, the
// others get a tile of another kind in its place (nearly always no win); a
// third of the four-set hands hold one to four called or concealed kan sets.
const std::vector<handgen::Hand>& MixedCorpus() {
  static const std::vector<handgen::Hand> corpus = [] {
    std::vector<handgen::Hand> hands = Corpus();
    unsigned pick = 12345u;
    for (std::size_t i = 1; i < hands.size(); i += 2) {
      pick = pick * 1103515245u + 12345u;
      int other = kTileKinds[(pick >> 16) % kTileKindCount];
      if (other == hands[i].tile) other = kTileKinds[((pick >> 16) + 1) % kTileKindCount];
      hands[i].tile = other;
    }
    return hands;
  }();
  return corpus;
}

void BM_EvaluateHandMixed(benchmark::State& state) { EvaluateEach(state, MixedCorpus()); }
BENCHMARK(BM_EvaluateHandMixed);

// The same set with the greedy reading tried for every pair, as before pairs
// that cannot complete were passed over.
void BM_EvaluateHandMixedEveryPair(benchmark::State& state) {
  eval::g_passHopelessPairs = false;
  BM_EvaluateHandMixed(state);
  eval::g_passHopelessPairs = true;
}
BENCHMARK(BM_EvaluateHandMixedEveryPair);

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
