// picture_cache_bench.cpp -- a match start's loads (cut-in pictures, faces
// and voices of four characters) with the decoded-picture and decoded-sound
// caches cold, as at the first match, and warm, as at every later one.
// Reported beside the time: each cache's hit rate over the run, the bytes it
// holds and its limit.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

void MatchStartLoads(benchmark::State& state, bool warm) {
  headless::Reset();
  if (!EnterAssetFolder(state)) return;
  SetColorKey(255, 255, 255);
  const int characters[kSeatCount] = {10, 30, 50, 70};  // characters 1, 3, 5 and 7
  for (int s = 0; s < kSeatCount; ++s) g_seatCharacter[s] = characters[s];
  headless::ClearPictureCache();
  headless::ClearSoundCache();
  if (warm) LoadMatchAssets();  // the first match start
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      headless::ClearPictureCache();
      headless::ClearSoundCache();
      state.ResumeTiming();
    }
    LoadMatchAssets();
  }
  const headless::CacheStats st = headless::PictureCache();
  state.counters["hit_rate"] = st.hits + st.misses > 0 ? double(st.hits) / double(st.hits + st.misses) : 0.0;
  state.counters["pictures"] = static_cast<double>(st.entries);
  state.counters["held_MiB"] = static_cast<double>(st.bytes) / (1 << 20);
  state.counters["limit_MiB"] = static_cast<double>(st.limit) / (1 << 20);
  const headless::CacheStats sounds = headless::SoundCache();
  state.counters["sound_hit_rate"] = sounds.hits + sounds.misses > 0
                                         ? double(sounds.hits) / double(sounds.hits + sounds.misses)
                                         : 0.0;
  state.counters["sounds"] = static_cast<double>(sounds.entries);
  state.counters["sound_held_MiB"] = static_cast<double>(sounds.bytes) / (1 << 20);
  state.counters["sound_limit_MiB"] = static_cast<double>(sounds.limit) / (1 << 20);
  headless::Reset();
}

void BM_MatchStartLoadsCold(benchmark::State& state) { MatchStartLoads(state, false); }
BENCHMARK(BM_MatchStartLoadsCold)->Unit(benchmark::kMillisecond);

void BM_MatchStartLoadsWarm(benchmark::State& state) { MatchStartLoads(state, true); }
BENCHMARK(BM_MatchStartLoadsWarm)->Unit(benchmark::kMillisecond);

}  // namespace
