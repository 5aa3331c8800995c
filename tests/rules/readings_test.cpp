// The evaluator's two ways of making a sorted copy and a greedy reading: the
// one-insertion copy against a whole sort, and the reading made on code
// counts against the one made on the work copy, over hand shapes the game
// never deals as well (stray codes, five copies, gaps between melds, too
// few or too many tiles).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/hand_result.h"
#include "rules/readings.h"

namespace {

// The arrays are compared as text, so a single mismatch prints every slot of both sides, not just
// the first one that differs.
std::string Slots(const int* s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out.append(" ").append(std::to_string(s[i]));
  return out;
}

// The copy as a whole insertion sort makes it.
void SortedCopyTheLongWay(int seat, int tile, int copy[14]) {
  for (int i = 0; i < 13; ++i) copy[i] = g_hand[seat][i];
  // The tested tile always takes the fourteenth place, whatever slot 13 of the seat's row holds.
  copy[13] = tile;
  SortSlotsEmptiesLast(copy, 14);
}

// The codes are compared slot by slot, so codes that sort as equal but are not the same number
// must also come out in the same order.
void ExpectSameSortedCopy(int seat, int tile) {
  int fast[14];
  int whole[14];
  BuildSortedWorkCopy(seat, tile, fast);
  SortedCopyTheLongWay(seat, tile, whole);
  EXPECT_EQ(Slots(fast, 14), Slots(whole, 14)) << "hand" << Slots(g_hand[seat], 14) << " tile " << tile;
}

TEST(SortedWorkCopy, MatchesAWholeSort) {
  ResetGameStateForTest();
  struct Case {
    const char* what;
    int hand[13];
    int tile;
  };
  const Case cases[] = {
      {"tile lowest", {12, 13, 14, 22, 22, 35, 36, 37, 41, 41, 41, 59, 59}, 11},
      {"tile highest", {12, 13, 14, 22, 22, 35, 36, 37, 41, 41, 41, 59, 59}, 71},
      {"tile among equals", {12, 13, 14, 22, 22, 35, 36, 37, 41, 41, 41, 59, 59}, 41},
      {"tile empty", {12, 13, 14, 22, 22, 35, 36, 37, 41, 41, 41, 59, 59}, 0},
      {"empty slots after melds", {12, 13, 14, 22, 22, 0, 0, 0, 0, 0, 0, 0, 0}, 13},
      {"empty tile and empty slots", {12, 22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"gap in the hand", {12, 0, 14, 22, 22, 35, 36, 37, 41, 41, 41, 59, 59}, 13},
      {"unsorted hand", {41, 13, 14, 22, 12, 35, 36, 37, 22, 41, 41, 59, 59}, 36},
      {"code that sorts with the empties", {12, 13, 10000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"empty before the same key", {12, 13, 0, 10000, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10000},
      {"negative codes", {-5, 12, 13, 14, 22, 22, 35, 36, 37, 41, 41, 41, 59}, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 13; ++i) g_hand[2][i] = c.hand[i];
    g_hand[2][13] = 99;  // the drawn-tile slot is not part of the copy
    ExpectSameSortedCopy(2, c.tile);
  }
  // A fixed seed repeats the same hands in each run, so a reported failure can be reproduced.
  std::mt19937 rng(3u);
  const int codes[] = {0, 0, 0, 11, 12, 19, 41, 71, 10000, -3};
  for (int n = 0; n < 20000; ++n) {
    for (int i = 0; i < 14; ++i) g_hand[1][i] = codes[rng() % 10];
    // About half the hands arrive sorted and the rest in random order. Slot 13 keeps its random
    // code either way, which the copy has to ignore.
    if (rng() % 2) SortSlotsEmptiesLast(g_hand[1], 13);
    ExpectSameSortedCopy(1, codes[rng() % 10]);
  }
  ResetGameStateForTest();
}

// What one reading leaves behind. The sets and the pair live in globals that the next reading
// writes again, so they are copied out before the two ways are compared.
struct Reading {
  int ret;
  int sets[7];
  int pair;
};

// The reading runs as the argument of this call, so it has finished before the body copies the
// globals it filled.
Reading Capture(int ret) {
  Reading r{ret, {}, g_evalPair};
  std::memcpy(r.sets, g_evalSets, sizeof r.sets);
  return r;
}

// Both readings of every pair candidate of the seat's copy with `tile`.
void ExpectSameReadings(int seat, int tile, int* compared, int* complete) {
  int saved[14];
  BuildSortedWorkCopy(seat, tile, saved);
  CodeCounts counts;
  // Counted once from the whole copy, the pair's own two tiles included, and used for each pair
  // candidate below.
  CountCodes(saved, &counts);
  for (int p = 0; p < 13; ++p) {
    // Equal codes stand side by side in the sorted copy, so a triplet gives two candidates: 11 11
    // 11 in slots 0-2 is tried at p = 0 and p = 1. Empty slots equal each other too and must be
    // skipped.
    if (saved[p] == 0 || saved[p] != saved[p + 1]) continue;
    int work[14];
    for (int& s : g_evalSets) s = 0;
    const Reading slotted = Capture(FormFourSetReading(seat, saved, p, work));
    // Cleared again, or sets left by the first reading could hide an entry that the second one
    // failed to write.
    for (int& s : g_evalSets) s = 0;
    const Reading counted = Capture(FormFourSetReadingFromCounts(seat, saved, counts, p));
    ++*compared;
    *complete += slotted.ret == 1;
    const std::string where = "copy" + Slots(saved, 14) + " melds" + Slots(g_melds[seat], 4) +
                              " pair slot " + std::to_string(p);
    // Failed readings are compared as well, so both ways must leave the same partial sets and
    // pair.
    EXPECT_EQ(counted.ret, slotted.ret) << where;
    EXPECT_EQ(counted.pair, slotted.pair) << where;
    EXPECT_EQ(Slots(counted.sets, 7), Slots(slotted.sets, 7)) << where;
  }
}

// The tiles are sorted but the melds keep their places, so a list such as 0, 0, code, 0 puts a
// meld in slot 2 alone. Nothing checks the lengths: the lists have to fit their rows.
void SetHand(int seat, std::initializer_list<int> tiles, std::initializer_list<int> melds) {
  int i = 0;
  for (int& s : g_hand[seat]) s = 0;
  for (int t : tiles) g_hand[seat][i++] = t;
  SortSlotsEmptiesLast(g_hand[seat], 13);
  int m = 0;
  for (int& s : g_melds[seat]) s = 0;
  for (int code : melds) g_melds[seat][m++] = code;
}

TEST(CountedReading, MatchesTheWorkCopyReading) {
  ResetGameStateForTest();
  int compared = 0;
  int complete = 0;
  struct Case {
    const char* what;
    std::initializer_list<int> hand;
    std::initializer_list<int> melds;
    int tile;
  };
  // No expected reading is listed. Each row only sets up a shape on which the two ways must agree.
  const Case cases[] = {
      {"triplets before runs", {11, 11, 11, 12, 12, 12, 13, 13, 13, 22, 22, 22, 5}, {}, 5},
      {"four copies: a triplet and a run", {11, 11, 11, 11, 12, 13, 25, 25, 25, 38, 38, 71, 71}, {}, 71},
      {"run past 9 fails", {18, 19, 21, 22, 23, 34, 34, 34, 41, 41, 41, 59, 59}, {}, 17},
      {"run at 99 looks past the table", {97, 98, 99, 99, 99, 21, 22, 23, 31, 32, 33, 41, 41}, {}, 99},
      {"meld in slot 2 only", {11, 12, 13, 24, 25, 26, 41, 41}, {0, 0, PonMeldCode(1, 59), 0}, 41},
      {"too few tiles", {11, 12, 13, 41, 41}, {}, 0},
      {"too many tiles beside a meld", {11, 12, 13, 14, 15, 16, 21, 22, 23, 41, 41, 51, 51}, {PonMeldCode(2, 61)}, 51},
      {"stray codes", {10, 10, 20, 21, 22, 40, 40, 40, 41, 42, 43, 1, 1}, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetHand(3, c.hand, c.melds);
    ExpectSameReadings(3, c.tile, &compared, &complete);
  }
  std::mt19937 rng(11u);
  const int stray[] = {0, 1, 2, 10, 20, 40, 42, 50, 98, 99};
  for (int n = 0; n < 30000; ++n) {
    const int seat = static_cast<int>(rng() % 4);
    int kinds[5];  // a few kinds, so that sets and five copies come often
    for (int& k : kinds) k = kTileKinds[rng() % kTileKindCount];
    // From 6 to 13 tiles, drawn independently of the melds, so many hands have too few or too many
    // tiles for four sets and a pair.
    const int tiles = 6 + static_cast<int>(rng() % 8);
    for (int i = 0; i < kHandSlots; ++i) {
      int t = 0;
      if (i < tiles) {
        t = rng() % 30 == 0 ? stray[rng() % 10] : kinds[rng() % 5];
        // This replaces the pick above, stray codes included. The limit of 38 keeps the highest
        // result at 37 + 2 = 39.
        if (rng() % 3 == 0 && kinds[0] < 38) t = kinds[0] + static_cast<int>(rng() % 3);  // runs
      }
      g_hand[seat][i] = t;
    }
    SortSlotsEmptiesLast(g_hand[seat], 13);
    for (int m = 0; m < kMeldSlots; ++m) {
      const int t = kTileKinds[rng() % kTileKindCount];
      // Each slot is filled on its own with a chance of one in four, which leaves gaps between
      // melds.
      g_melds[seat][m] = rng() % 4 == 0 ? PonMeldCode(1 + static_cast<int>(rng() % 3), t) : 0;
    }
    ExpectSameReadings(seat, rng() % 2 ? kinds[rng() % 5] : kTileKinds[rng() % kTileKindCount],
                       &compared, &complete);
  }
  // Agreement proves little if hardly any pairs or complete hands came up, so both totals need a
  // floor.
  EXPECT_GT(compared, 30000);
  EXPECT_GT(complete, 1000);
  for (int& s : g_evalSets) s = 0;
  g_evalPair = 0;
  ResetGameStateForTest();
}

}  // namespace
