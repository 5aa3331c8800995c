// random.cpp -- the game's 15-bit random generator.
//
// The game's formula trunc(r / 32768.0 * n) needs raw values 0-32767. The C
// runtime on Linux returns up to 2^31 - 1, which would give results past n, so
// the game keeps its own linear congruential generator with a 15-bit output.
#include "frame/random.h"

#include <deque>

namespace {

unsigned int g_randomState = 1;
std::deque<int> g_randomQueue;
long long g_randomDraws = 0;
bool g_seedFixed = false;
unsigned int g_fixedSeed = 0;

int NextRawValue() {
  if (!g_randomQueue.empty()) {
    const int raw = g_randomQueue.front();
    g_randomQueue.pop_front();
    return raw & 0x7fff;
  }
  g_randomState = g_randomState * 214013u + 2531011u;
  return static_cast<int>((g_randomState >> 16) & 0x7fff);
}

}  // namespace

int GetRandomBelow(int n) {
  const int r = NextRawValue();
  ++g_randomDraws;
  if (n < 1) return 0;
  return static_cast<int>(r / 32768.0 * n);
}

void SeedRandom(unsigned int seed) { g_randomState = g_seedFixed ? g_fixedSeed : seed; }

void FixRandomSeed(unsigned int seed) {
  g_seedFixed = true;
  g_fixedSeed = seed;
}

void QueueRandomValues(const std::vector<int>& raw) {
  g_randomQueue.insert(g_randomQueue.end(), raw.begin(), raw.end());
}

void ClearRandomQueue() { g_randomQueue.clear(); }

int QueuedRandomValuesLeft() { return static_cast<int>(g_randomQueue.size()); }

long long RandomDrawCount() { return g_randomDraws; }

void ResetRandomDrawCount() { g_randomDraws = 0; }
