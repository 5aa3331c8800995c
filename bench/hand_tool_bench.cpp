// hand_tool_bench.cpp -- raimei-hand's lines per second, JSON reading and
// writing included: a mixed set of winning and non-winning hands (closed and
// with calls, riichi, dealer seats, dora), once without settlements and once
// with every fifth line settled as well.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tools/hand_lines.h"

namespace {

// Measures AnswerLine from JSON text to answer text. RunLines builds its twenty input lines before
// timing starts, then feeds them in rotation, one an iteration, so the rate is an average over
// easy and costly hands alike. Both benchmarks share it and differ only in whether some lines name
// a payer.
const char* const kLines[] = {
    R"({"seat":1,"tile":"3m","g_hand":"24678m456p99p345s","g_riichi":1})",
    R"({"seat":0,"tile":"7p","g_hand":"123456m5689p11z","g_seatWind":0})",
    R"({"seat":2,"tile":"5s","g_hand":"234m678p13579s22z","g_tsumoFlag":1})",
    R"({"seat":3,"tile":"1m","g_hand":"19m19p19s1234567z"})",
    R"({"seat":1,"tile":"5z","g_hand":"55z234m567p","g_melds":[3234,0,0,0],"g_callCount":1})",
    R"({"seat":2,"tile":"9s","g_hand":"112233m445566p9s","g_riichi":1,"g_doraIndicator":"8s"})",
    R"({"seat":0,"tile":"2p","g_hand":"1112345678999p","g_tsumoFlag":1})",
    R"({"seat":1,"tile":"4s","g_hand":"13579m2468p13s5z","g_seatWind":2})",
    R"({"seat":3,"tile":"6m","g_hand":"456m456m456p78s","g_riichi":1,"g_ippatsu":1})",
    R"({"seat":2,"tile":"7z","g_hand":"777z234s","g_melds":[3241,3222,0,0],"g_callCount":2})",
};

void RunLines(benchmark::State& state, bool settle) {
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i) {
    std::string line = kLines[i % 10];
    if (settle && i % 5 == 0) line.insert(line.size() - 1, ",\"payer\":" + std::to_string((i / 5) % 4));
    lines.push_back(line);
  }
  std::ostringstream err;
  std::size_t i = 0;
  long long n = 0, bytes = 0;
  for (auto _ : state) {
    // The line number keeps rising from 1 while i wraps round the twenty lines.
    const std::string out = AnswerLine(lines[i], ++n, err);
    bytes += static_cast<long long>(out.size());
    if (++i == lines.size()) i = 0;
  }
  // Uses the summed sizes, so the compiler cannot drop them as unused.
  benchmark::DoNotOptimize(bytes);
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  headless::Reset();
}

void BM_HandToolLines(benchmark::State& state) { RunLines(state, false); }
BENCHMARK(BM_HandToolLines);

void BM_HandToolLinesFifthSettled(benchmark::State& state) { RunLines(state, true); }
BENCHMARK(BM_HandToolLinesFifthSettled);

}  // namespace
