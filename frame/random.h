// random.h -- the game's one source of random integers.
//
// A 15-bit generator (values 0-32767) seeded once at start-up; tests seed it
// or queue the exact raw values the next draws take.
#pragma once
#include <vector>

// 0 .. n-1: trunc(r / 32768.0 * n) for the next raw 15-bit value r.
int GetRandomBelow(int n);

void SeedRandom(unsigned int seed);
// For replays (raimei-headless --seed): every later SeedRandom seeds with
// `seed` instead of its own argument, so the start-up's clock seed is replaced.
void FixRandomSeed(unsigned int seed);
// The next raw values, taken before the generator is asked again.
void QueueRandomValues(const std::vector<int>& raw);
void ClearRandomQueue();
int QueuedRandomValuesLeft();
// GetRandomBelow calls since start-up or the last reset.
long long RandomDrawCount();
void ResetRandomDrawCount();
