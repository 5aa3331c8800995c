// The wall from stacked random values, the indicators, the deal, the draws and the sort.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"

using namespace match_test;

namespace {

// A wall with every kind somewhere different from kind order: slot i holds
// the kind of ordinal (i * 37) % 136.
std::vector<int> ScrambledKinds() {
  // 37 and 136 share no factor, so i * 37 % 136 hits every ordinal once and each of the 34 kinds
  // still appears four times. Slot 1 gets ordinal 37, which is kind index 9.
  std::vector<int> kinds(kWallSize);
  for (int i = 0; i < kWallSize; ++i) kinds[i] = kTileKinds[((i * 37) % kWallSize) / 4];
  return kinds;
}

class WallTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshMatchState(); }
};

TEST_F(WallTest, QueuedValuesBuildTheExactWallWith138Draws) {
  std::vector<int> kinds = ScrambledKinds();
  QueueRandomValues(WallRandoms(kinds, 3, 6));
  ResetRandomDrawCount();
  BuildWall();
  // One draw for each of the 136 slots and two for the dice. A changed count would shift every
  // later value of a seeded run.
  EXPECT_EQ(RandomDrawCount(), 138);
  EXPECT_EQ(QueuedRandomValuesLeft(), 0);
  EXPECT_EQ(g_dice[0], 3);
  EXPECT_EQ(g_dice[1], 6);
  EXPECT_EQ(g_dice[2], 0);
  for (int i = 0; i < kWallSize; ++i) ASSERT_EQ(g_wall[i], kinds[i]) << "slot " << i;
}

TEST_F(WallTest, IndicatorsFollowTheRuleSwitches) {
  struct Row {
    int ura, kanDora, kanUra;
  };
  // The last two rows set the kan switches apart, so kan-ura must work with kan dora off, and the
  // other way round.
  const Row rows[] = {{1, 1, 1}, {0, 0, 0}, {1, 0, 1}, {0, 1, 0}};
  std::vector<int> kinds = ScrambledKinds();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "ura " << row.ura << " kan " << row.kanDora << " kan-ura " << row.kanUra);
    g_ruleUraDora = row.ura;
    g_ruleKanDora = row.kanDora;
    g_ruleKanUraDora = row.kanUra;
    QueueRandomValues(WallRandoms(kinds));
    BuildWall();
    EXPECT_EQ(g_doraIndicator, kinds[131]);
    EXPECT_EQ(g_uraIndicator, row.ura ? kinds[130] : 0);
    // Each kan's pair lies two slots below the one before: for k = 2 the dora is in 125 and the
    // ura in 124.
    const int kanDoraSlot[4] = {129, 127, 125, 123}, kanUraSlot[4] = {128, 126, 124, 122};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(g_kanDoraIndicator[k], row.kanDora ? kinds[kanDoraSlot[k]] : 0);
      EXPECT_EQ(g_kanUraIndicator[k], row.kanUra ? kinds[kanUraSlot[k]] : 0);
    }
    EXPECT_EQ(g_wall[131], kinds[131]);  // the indicators stay in the wall
  }
}

TEST_F(WallTest, DealGivesThirteenFromTheDealerAndTheFirstDrawIsSlot52) {
  std::vector<int> kinds = ScrambledKinds();
  for (int dealer = 0; dealer < 4; ++dealer) {
    SCOPED_TRACE(testing::Message() << "dealer " << dealer);
    QueueRandomValues(WallRandoms(kinds));
    BuildWall();
    ResetHand();
    // Set after ResetHand and before the deal, because DealHands starts from the seat in g_turn.
    g_turn = dealer;
    DealHands();
    // 136 slots less 52 dealt and 14 kept back leave 70 live tiles.
    EXPECT_EQ(g_wallRemaining, 70);
    EXPECT_EQ(g_turn, dealer);
    for (int k = 0; k < 4; ++k) {
      int seat = (dealer + k) % 4;
      std::vector<int> expected;
      for (int slot : DealSlots(k)) expected.push_back(kinds[slot]);
      // The dealt hands come out sorted, so the tiles of the expected slots are sorted before
      // comparing.
      std::sort(expected.begin(), expected.end());
      std::vector<int> got(g_hand[seat], g_hand[seat] + 13);
      EXPECT_EQ(got, expected) << "seat " << seat;
      EXPECT_EQ(g_hand[seat][13], 0);
    }
    // Dealt slots are zeroed, which is how the wall shows that a tile is gone.
    for (int slot = 0; slot < 52; ++slot) EXPECT_EQ(g_wall[slot], 0);
    DrawFromWall(dealer);
    EXPECT_EQ(g_hand[dealer][13], kinds[52]);
    EXPECT_EQ(g_wallRemaining, 69);
  }
}

TEST_F(WallTest, ReplacementTilesComeFrom135DownAndExhaustionLeaves14) {
  std::vector<int> kinds = ScrambledKinds();
  QueueRandomValues(WallRandoms(kinds));
  BuildWall();
  ResetHand();
  g_turn = 0;
  DealHands();
  for (int k = 0; k < 4; ++k) {
    // No discard happens between these draws, so the drawn-tile slot is emptied by hand.
    g_hand[1][13] = 0;
    DrawReplacementTile(1);
    EXPECT_EQ(g_hand[1][13], kinds[135 - k]);
    EXPECT_EQ(g_wall[135 - k], 0);
  }
  // A replacement comes from the far end but still costs a live tile: 70 - 4 = 66.
  EXPECT_EQ(g_wallRemaining, 66);
  while (g_wallRemaining > 0) DrawFromWall(2);
  int left = 0;
  for (int i = 0; i < kWallSize; ++i)
    if (g_wall[i] != 0) ++left;
  // The 66 draws end at slot 117. Of the 18 slots from 118 up, the replacements took 132 to 135,
  // which leaves 14.
  EXPECT_EQ(left, 14);
  // The four live tiles that the kans left behind are never drawn: the draw
  // took slots 52..117 and stopped.
  EXPECT_NE(g_wall[118], 0);
}

TEST_F(WallTest, SortMovesGapsLast) {
  // The 0 in the middle is an empty slot. A plain ascending sort would move it to the front, while
  // the hand needs its tiles packed from slot 0.
  const int before[14] = {12, 13, 14, 15, 16, 0, 21, 22, 23, 41, 41, 41, 59, 11};
  std::copy(before, before + 14, g_hand[2]);
  SortHand(2);
  const int after[14] = {11, 12, 13, 14, 15, 16, 21, 22, 23, 41, 41, 41, 59, 0};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(g_hand[2][i], after[i]) << "slot " << i;
}

TEST_F(WallTest, AClosedWindowStopsTheGroupsButNotTheOneTilePass) {
  QueueRandomValues(WallRandoms(ScrambledKinds()));
  BuildWall();
  ResetHand();
  g_turn = 2;
  headless::CloseWindow();
  DealHands();
  // Only the last pass dealt, one tile a seat: 136 - 14 - 4 = 118.
  EXPECT_EQ(g_wallRemaining, 118);
  for (int s = 0; s < 4; ++s) {
    int n = 0;
    for (int i = 0; i < 14; ++i)
      if (g_hand[s][i] != 0) ++n;
    EXPECT_EQ(n, 1) << "seat " << s;
  }
}

}  // namespace
