// riichi_kan_test.cpp -- may a seat in riichi make a kan of its drawn tile?
// One row per hand shape: a kan that would take a tile from a set some
// reading needs is illegal; a kan that keeps every reading is legal.
#include <gtest/gtest.h>

#include <string>

#include "rules/hand_result.h"
#include "rules/readings.h"
#include "settle_fixture.h"

namespace {

using settle_test::PrepareQuietTable;
using settle_test::SetHand;
using settle_test::SetMelds;

struct KanCase {
  const char* name;
  int hand[13];  // slots 0-12; fewer tiles with melds
  int melds[4];
  int kanTile;
  int want;
};

const KanCase kKanCases[] = {
    // 222 333 444 is also 234 234 234: a kan of any of them breaks it.
    {"three_triplets_22", {22, 22, 22, 23, 23, 23, 24, 24, 24, 26, 27, 28, 35}, {}, 22, 1},
    {"three_triplets_23", {22, 22, 22, 23, 23, 23, 24, 24, 24, 26, 27, 28, 35}, {}, 23, 1},
    {"three_triplets_24", {22, 22, 22, 23, 23, 23, 24, 24, 24, 26, 27, 28, 35}, {}, 24, 1},
    // The reading for 41 pairs 11 beside the run 11-12-13.
    {"pair_and_run", {11, 11, 11, 12, 13, 25, 26, 27, 33, 34, 35, 41, 41}, {}, 11, 1},
    // The reading for 22 holds the triplet 22 and the run 22-23-24.
    {"triplet_then_run", {22, 22, 22, 23, 24, 25, 25, 25, 33, 34, 35, 41, 41}, {}, 25, 1},
    // The reading for 24 holds the run 22-23-24 and the triplet 24.
    {"run_then_triplet", {21, 21, 21, 22, 23, 24, 24, 24, 33, 34, 35, 41, 41}, {}, 21, 1},
    // Waiting on 41 and 59; the triplet 11 stands alone.
    {"lone_triplet_legal", {11, 11, 11, 25, 26, 27, 33, 34, 35, 41, 41, 59, 59}, {}, 11, 0},
    // Only the greedy reading (triplet 11, runs 12 and 15) is listed.
    {"greedy_reading_legal", {11, 11, 11, 12, 13, 14, 15, 16, 17, 25, 26, 27, 49}, {}, 11, 0},
    // Only the readings count, not whether three of the tile are held.
    {"tile_not_held", {22, 23, 24, 24, 24, 25, 26, 27, 33, 34, 35, 41, 41}, {}, 21, 1},
    // A hand that no tile completes lists no reading.
    {"no_wait", {11, 14, 17, 22, 25, 28, 33, 36, 39, 41, 49, 51, 59}, {}, 11, 0},
    // The kan of the three triplets' neighbour keeps every reading.
    {"three_triplets_other_tile", {22, 22, 22, 23, 23, 23, 24, 24, 24, 26, 27, 28, 35}, {}, 35,
     0},
    // Suits never chain: 29 29 29 and 31 31 31 are not consecutive sets.
    {"no_chain_across_suits", {28, 28, 28, 29, 29, 29, 31, 31, 31, 33, 34, 35, 51}, {}, 29, 0},
    // A concealed kan comes first in the reading: kan 22, then the run 22-23-24.
    {"meld_then_run", {22, 23, 24, 33, 34, 35, 36, 37, 38, 41}, {10522}, 25, 1},
    {"meld_first_legal", {12, 13, 14, 25, 25, 25, 33, 34, 35, 41}, {10511}, 25, 0},
};

class RiichiKanTest : public ::testing::TestWithParam<KanCase> {
 protected:
  void SetUp() override {
    PrepareQuietTable();
    g_riichi[1] = 1;
  }
};

TEST_P(RiichiKanTest, Decides) {
  const KanCase& c = GetParam();
  for (int i = 0; i < 13; ++i) g_hand[1][i] = c.hand[i];
  g_hand[1][13] = c.kanTile;  // the drawn tile sits in slot 13 and is not read
  SetMelds(1, {c.melds[0], c.melds[1], c.melds[2], c.melds[3]});
  EXPECT_EQ(IsRiichiKanIllegal(c.kanTile, 1), c.want);
  EXPECT_EQ(g_testTile, 71);
}

INSTANTIATE_TEST_SUITE_P(Table, RiichiKanTest, ::testing::ValuesIn(kKanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RiichiKanState, LeavesTheHandResultAndFillsTheTable) {
  PrepareQuietTable();
  SetHand(2, {22, 22, 22, 23, 24, 25, 25, 25, 33, 34, 35, 41, 41});
  g_riichi[2] = 1;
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
