// The evaluator passes over pairs whose counts cannot complete four sets.
// Every result field must be what the greedy reading of every pair gives:
// generated complete hands, the same with one tile changed (no win, or
// another one), and rough hands with five or six copies of a tile, stray
// codes, too many or too few tiles beside the melds.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/evaluator_internal.h"
#include "rules/hand_result.h"
#include "tests/rules/evaluation_outcome.h"
#include "tests/rules/hand_generator.h"

namespace {

using Result = EvaluationOutcome;

Result Evaluate(int seat, int tile, bool pass) {
  eval::g_passHopelessPairs = pass;
  const Result r = CaptureEvaluation(EvaluateHand(seat, tile));
  eval::g_passHopelessPairs = true;
  return r;
}

// Both ways from the same state; the probe mode is set again before each.
void ExpectSame(int seat, int tile, int probe, long long* wins, std::string* first, int* differing) {
  g_probeMode = probe;
  const Result passed = Evaluate(seat, tile, true);
  g_probeMode = probe;
  const Result tried = Evaluate(seat, tile, false);
  *wins += tried.ret == 1 && tried.dealer > 0;
  if (!(passed == tried) && (*differing)++ == 0) {
    *first = "seat " + std::to_string(seat) + " tile " + std::to_string(tile) + " hand";
    for (int i = 0; i < kHandSlots; ++i) first->append(" ").append(std::to_string(g_hand[seat][i]));
    *first += " melds";
    for (int m = 0; m < kMeldSlots; ++m) first->append(" ").append(std::to_string(g_melds[seat][m]));
  }
}

TEST(HopelessPairsTest, GeneratedHandsAndOneTileChanged) {
  ResetGameStateForTest();
  handgen::Generator gen(77u);
  std::mt19937 rng(5u);
  long long wins = 0;
  int differing = 0;
  std::string first;
  for (int n = 0; n < 4000; ++n) {
    handgen::Hand h;
    gen.Next(&h);
    handgen::Apply(h);
    ExpectSame(h.seat, h.tile, static_cast<int>(rng() % 2), &wins, &first, &differing);
    // Another test tile, then one hand tile swapped for another kind.
    ExpectSame(h.seat, kTileKinds[rng() % kTileKindCount], 0, &wins, &first, &differing);
    const int slot = static_cast<int>(rng() % 13);
    if (g_hand[h.seat][slot] != 0) g_hand[h.seat][slot] = kTileKinds[rng() % kTileKindCount];
    ExpectSame(h.seat, h.tile, 0, &wins, &first, &differing);
    handgen::Clear(h);
  }
  EXPECT_EQ(differing, 0) << first;
  EXPECT_GT(wins, 1000);
}

TEST(HopelessPairsTest, RoughHands) {
  ResetGameStateForTest();
  std::mt19937 rng(19u);
  long long wins = 0;
  int differing = 0;
  std::string first;
  const int stray[] = {0, 10, 20, 40, 42, 50, 60, 70, 72, 99};
  for (int n = 0; n < 20000; ++n) {
    const int seat = static_cast<int>(rng() % 4);
    g_seatWind[seat] = static_cast<int>(rng() % 4);
    g_riichi[seat] = static_cast<int>(rng() % 2);
    g_tsumoFlag = static_cast<int>(rng() % 2);
    // A few kinds only, so that five or six copies and complete shapes come often.
    int kinds[6];
    for (int& k : kinds) k = kTileKinds[rng() % kTileKindCount];
    const int tiles = 13 - 3 * static_cast<int>(rng() % 3) + static_cast<int>(rng() % 3) - 1;
    for (int i = 0; i < kHandSlots; ++i) {
      int t = 0;
      if (i < tiles && i < 13) {
        t = rng() % 40 == 0 ? stray[rng() % 10] : kinds[rng() % 6];
        if (rng() % 3 == 0 && kinds[0] < 38) t = kinds[0] + static_cast<int>(rng() % 3);  // runs
      }
      g_hand[seat][i] = t;
    }
    SortSlotsEmptiesLast(g_hand[seat], 13);
    const int melds = static_cast<int>(rng() % 3);
    for (int m = 0; m < kMeldSlots; ++m) {
      g_melds[seat][m] = m < melds ? PonMeldCode(1 + static_cast<int>(rng() % 3), kTileKinds[rng() % kTileKindCount]) : 0;
    }
    g_callCount[seat] = melds;
    const int tile = rng() % 2 ? kinds[rng() % 6] : kTileKinds[rng() % kTileKindCount];
    ExpectSame(seat, tile, static_cast<int>(rng() % 2), &wins, &first, &differing);
    for (int i = 0; i < kHandSlots; ++i) g_hand[seat][i] = 0;
    for (int m = 0; m < kMeldSlots; ++m) g_melds[seat][m] = 0;
  }
  EXPECT_EQ(differing, 0) << first;
  EXPECT_GT(wins, 100);
}

}  // namespace
