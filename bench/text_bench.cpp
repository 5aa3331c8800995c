// Text drawing speed: one line of Japanese in the default edged font, and the
// same with a fresh glyph cache's worth of different characters.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/headless.h"
#include "platform/kit.h"

namespace {

// A busy screen draws about 30 lines a frame; "frames_per_s" counts such frames.
constexpr double kLinesPerFrame = 30.0;

void BM_TextLine(benchmark::State& state) {
  headless::Reset();
  SetDefaultFontType(3);
  SetDefaultFontSize(static_cast<int>(state.range(0)));
  const char* line = "特殊能力：立直一発ツモ　東家 25000点";
  for (auto _ : state) {
    DrawTextAt(20, 100, line, 0xFFFFFF, 0x000000);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::strlen(line)));
  state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames_per_s"] =
      benchmark::Counter(state.iterations() / kLinesPerFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TextLine)->Arg(12)->Arg(24)->Arg(40);

void BM_FormattedScore(benchmark::State& state) {
  headless::Reset();
  SetDefaultFontType(3);
  SetDefaultFontSize(16);
  int n = 0;
  for (auto _ : state) {
    DrawFormattedText(20, 100, 0xFFFF32, "%d符 %d翻 %d点", 30 + n % 80, 1 + n % 13, 1000 + n);
    ++n;
    benchmark::ClobberMemory();
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(state.iterations() / kLinesPerFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FormattedScore);

}  // namespace
