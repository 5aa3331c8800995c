// riichi_kan_test.cpp -- may a seat in riichi make a kan of its drawn tile?
// One row per hand shape: a kan that would take a tile from a set some
// reading needs is illegal; a kan that keeps every reading is legal.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "eval_fixture.h"
#include "rules/hand_result.h"
#include "rules/readings.h"

namespace {

using evaltest::Apply;
using evaltest::Situation;
using evaltest::Tile;

struct KanCase {
  const char* name;
  const char* hand;  // the 13 waiting tiles (fewer beside concealed kans)
  const char* melds;
  const char* kan;   // the drawn tile
  int want;
};

const KanCase kKanCases[] = {
    // 222 333 444 is also 234 234 234: a kan of any of them breaks it.
    {"three_triplets_22", "222333444678p5s", "", "2p", 1},
    {"three_triplets_23", "222333444678p5s", "", "3p", 1},
    {"three_triplets_24", "222333444678p5s", "", "4p", 1},
    // The reading for white pairs 11 beside the run 11-12-13.
    {"pair_and_run", "11123m567p345s55z", "", "1m", 1},
    // Five 13s (an ability makes the extra copies): the reading for 13 pairs
    // 13 on the top tile of the run 11-12-13 beside the triplet 13. Only the
    // pair-in-a-run shape forbids the kan, since the tile also stands in a
    // triplet of that reading.
    {"pair_on_the_top_of_a_run_beside_its_triplet", "1233333m567p345s", "", "3m", 1},
    // The reading for 22 holds the triplet 22 and the run 22-23-24.
    {"triplet_then_run", "22234555p345s55z", "", "5p", 1},
    // The reading for 24 holds the run 22-23-24 and the triplet 24.
    {"run_then_triplet", "11123444p345s55z", "", "1p", 1},
    // Waiting on white and East; the triplet 11 stands alone.
    {"lone_triplet_legal", "111m567p345s5511z", "", "1m", 0},
    // Only the greedy reading (triplet 11, runs 12 and 15) is listed.
    {"greedy_reading_legal", "111234567m567p6z", "", "1m", 0},
    // Only the readings count, not whether three of the tile are held.
    {"tile_not_held", "23444567p345s55z", "", "1p", 1},
    // A hand that no tile completes lists no reading.
    {"no_wait", "147m258p369s5671z", "", "1m", 0},
    // A kan of the lone waiting tile keeps every reading.
    {"three_triplets_other_tile", "222333444678p5s", "", "5s", 0},
    // Suits never chain: 28 28 28 29 29 29 and 31 31 31 are not consecutive sets.
    {"no_chain_across_suits", "888999p111345s7z", "", "9p", 0},
    // A concealed kan comes first in the reading: kan 22, then the run 22-23-24.
    {"meld_then_run", "234p345678s5z", "ankan 2p", "5p", 1},
    {"meld_first_legal", "234m555p345s5z", "ankan 1m", "5p", 0},
    // The three copies stand in three runs of every reading: a kan of the
    // fourth leaves no wait at all.
    {"three_runs_5p", "456m34555667p66s", "", "5p", 1},
    {"three_runs_6s", "88p56667788s111z", "", "6s", 1},
    {"three_runs_4s", "33789p23444566s", "", "4s", 1},
};

void PrintTo(const KanCase& c, std::ostream* os) { *os << c.name; }

class RiichiKanTest : public ::testing::TestWithParam<KanCase> {};

TEST_P(RiichiKanTest, Decides) {
  const KanCase& c = GetParam();
  Situation s;
  s.hand = c.hand;
  s.melds = c.melds;
  s.riichi = 1;
  Apply(s);
  const int kan = Tile(c.kan);
  g_hand[1][13] = kan;  // the drawn tile sits in slot 13 and is not read
  EXPECT_EQ(IsRiichiKanIllegal(kan, 1), c.want);
  EXPECT_EQ(g_testTile, 71);
}

INSTANTIATE_TEST_SUITE_P(Table, RiichiKanTest, ::testing::ValuesIn(kKanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Closed tenpai hands holding three copies of a tile whose fourth copy is
// still out: four sets and a pair with one tile taken away, often all in one
// suit so that runs overlap.
class KanHandGenerator {
 public:
  explicit KanHandGenerator(unsigned seed) : rng_(seed) {}

  // Fills 13 tiles and the kan tile; false when this attempt made no such hand.
  bool Next(std::vector<int>* hand, int* kanTile) {
    for (int& c : count_) c = 0;
    std::vector<int> tiles;
    const bool oneSuit = Below(2) == 0;
    const int suit = 10 * (1 + Below(3));
    for (int set = 0; set < 4; ++set) {
      bool placed = false;
      for (int attempt = 0; attempt < 20 && !placed; ++attempt) {
        const int base = (oneSuit ? suit : 10 * (1 + Below(3))) + 1 + Below(9);
        if (Below(4) == 0) {
          placed = Take(base, 3);
          if (placed) tiles.insert(tiles.end(), {base, base, base});
        } else if (base % 10 <= 7) {
          placed = Take3(base);
          if (placed) tiles.insert(tiles.end(), {base, base + 1, base + 2});
        }
      }
      if (!placed) return false;
    }
    const int pair = Below(3) == 0 ? kTileKinds[Below(kTileKindCount)] : suit + 1 + Below(9);
    if (!Take(pair, 2)) return false;
    tiles.insert(tiles.end(), {pair, pair});
    tiles.erase(tiles.begin() + Below(14));
    std::vector<int> triples;
    for (int t : kTileKinds) {
      if (std::count(tiles.begin(), tiles.end(), t) == 3) triples.push_back(t);
    }
    if (triples.empty()) return false;
    std::sort(tiles.begin(), tiles.end());
    *hand = tiles;
    *kanTile = triples[Below(static_cast<int>(triples.size()))];
    return true;
  }

 private:
  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  int& Count(int tile) { return count_[tile]; }
  bool Take(int tile, int n) {
    if (Count(tile) + n > 4) return false;
    Count(tile) += n;
    return true;
  }
  bool Take3(int low) {
    if (Count(low) >= 4 || Count(low + 1) >= 4 || Count(low + 2) >= 4) return false;
    for (int t = low; t <= low + 2; ++t) ++Count(t);
    return true;
  }

  std::mt19937 rng_;
  int count_[72] = {};
};

// The kinds that complete seat 1's hand (slots 0-12 and its melds) as a ron
// in riichi.
std::vector<int> WinningTiles() {
  std::vector<int> tiles;
  for (int t : kTileKinds) {
    g_testTile = t;
    if (EvaluateHand(1, t) == 1) tiles.push_back(t);
  }
  return tiles;
}

void SeatHand(const std::vector<int>& tiles) {
  for (int i = 0; i < kHandSlots; ++i) g_hand[1][i] = i < static_cast<int>(tiles.size()) ? tiles[i] : 0;
}

// A kan that the check allows keeps every winning tile of the riichi hand and
// adds none.
TEST(RiichiKanProperty, AnAllowedKanKeepsTheWinningTiles) {
  KanHandGenerator generator(2108);
  int allowed = 0, forbidden = 0;
  for (int n = 0; n < 6000; ++n) {
    std::vector<int> hand;
    int kan = 0;
    if (!generator.Next(&hand, &kan)) continue;
    Situation s;
    s.riichi = 1;
    Apply(s);
    SeatHand(hand);
    const std::vector<int> before = WinningTiles();
    // A hand that waits on the fourth copy wins with it rather than making the kan.
    if (before.empty() || std::count(before.begin(), before.end(), kan) != 0) continue;
    SeatHand(hand);
    g_hand[1][13] = kan;
    if (IsRiichiKanIllegal(kan, 1) == 1) {
      ++forbidden;
      continue;
    }
    ++allowed;
    std::vector<int> rest;
    for (int t : hand)
      if (t != kan) rest.push_back(t);
    SeatHand(rest);
    g_melds[1][0] = ConcealedKanMeldCode(kan);
    std::string shown;
    for (int t : hand) shown += std::to_string(t) + " ";
    EXPECT_EQ(WinningTiles(), before) << "hand " << shown << "kan " << kan;
  }
  // The generator reaches both answers.
  EXPECT_GT(allowed, 0);
  EXPECT_GT(forbidden, 0);
}

TEST(RiichiKanState, LeavesTheHandResultAndFillsTheTable) {
  Situation s;
  s.seat = 2;
  s.hand = "22234555p345s55z";
  s.riichi = 1;
  Apply(s);
  for (int y = 0; y < YakuId::Count; ++y) g_yakuFlags[y] = y % 2;
  for (int l = 0; l < LimitKind::Count; ++l) g_limitFlags[l] = l == 2;
  g_han = 7;
  g_fu = 40;
  g_doraCount = 3;
  g_yakumanFlag = 0;
  g_dealerShare = 8000;
  g_nonDealerShare = 4000;
  g_chomboFlag = 0;
  // A stale table from an earlier call is cleared first.
  g_readings[11][0][0] = 311;

  EXPECT_EQ(IsRiichiKanIllegal(25, 2), 1);

  for (int y = 0; y < YakuId::Count; ++y) EXPECT_EQ(g_yakuFlags[y], y % 2) << "yaku " << y;
  for (int l = 0; l < LimitKind::Count; ++l) EXPECT_EQ(g_limitFlags[l], l == 2 ? 1 : 0);
  EXPECT_EQ(g_han, 7);
  EXPECT_EQ(g_fu, 40);
  EXPECT_EQ(g_doraCount, 3);
  EXPECT_EQ(g_dealerShare, 8000);
  EXPECT_EQ(g_nonDealerShare, 4000);
  EXPECT_EQ(g_testTile, 71);
  // Rows are the winning tiles: the row of 22 holds the triplet 22 followed by
  // the run 22-23-24.
  bool found = false;
  for (int p = 0; p < 13; ++p) {
    const int* e = g_readings[22][p];
    if (e[0] == 322 && e[1] == 122) found = true;
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(g_readings[11][0][0], 0);
  for (int p = 0; p < 14; ++p) {
    for (int k = 0; k < 5; ++k) EXPECT_EQ(g_readings[0][p][k], 0);
  }
}

}  // namespace
