// The match start, the hand reset and the meld codes.
#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "rules/hand_result.h"

using namespace match_test;

namespace {

// Checks the values that a match and a hand start from, and the numbers that encode melds. The two
// reset tests first fill the globals with leftovers, so a field that the reset forgets keeps its
// odd value and fails. InitMatch sets up the whole match, while ResetHand carries the score of
// hands forward according to g_dealerOutcome.
TEST(MatchStateTest, InitMatchSetsTheStartValues) {
  FreshMatchState();
  g_points[2] = 100;
  g_pendingPoints[1] = 300;
  g_riichiPot = 2000;
  g_handNumber = 7;
  g_honba = 3;
  g_dealerOutcome = 2;
  g_wall[5] = 11;
  InitMatch();
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(g_points[s], 25000);
    EXPECT_EQ(g_pendingPoints[s], 0);
  }
  EXPECT_EQ(g_riichiPot, 0);
  EXPECT_EQ(g_handNumber, 1);
  EXPECT_EQ(g_honba, 0);
  EXPECT_EQ(g_dealerOutcome, 0);
  // An unbuilt wall holds -1, which differs from the 0 that a dealt slot is left with.
  for (int i = 0; i < kWallSize; ++i) EXPECT_EQ(g_wall[i], -1);
}

TEST(MatchStateTest, ResetHandAppliesTheDealerOutcome) {
  struct Row {
    int outcome, hand, honba, streak;
    int wantHand, wantHonba, wantStreak;
    int windShift;  // every wind moves by this (mod 4)
  };
  const Row rows[] = {
      {0, 5, 2, 1, 5, 2, 1, 0},   // nothing
      {1, 5, 2, 1, 5, 3, 2, 0},   // the dealer stays
      {2, 5, 2, 1, 6, 0, 0, 3},   // the dealer passes
      {2, 16, 4, 4, 17, 0, 0, 3}, // the match's last hand passes: 17
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "outcome " << row.outcome << " hand " << row.hand);
    FreshMatchState();
    const int winds[4] = {3, 0, 1, 2};
    for (int s = 0; s < 4; ++s) g_seatWind[s] = winds[s];
    g_dealerOutcome = row.outcome;
    g_handNumber = row.hand;
    g_honba = row.honba;
    g_dealerStreak = row.streak;
    g_hand[1][4] = 15;
    g_river[3][0] = 59;
    g_riverCount[3] = 1;
    g_melds[2][0] = 1215;
    g_riichiDeclared[0] = 1;
    g_liableSeat[1] = 2;
    g_dealerShare = 8000;
    g_chomboFlag = 1;
    g_yakuFlags[YakuId::Paarenchan] = 1;
    g_yakuFlags[YakuId::Tanyao] = 1;
    g_openHandsMask = 5;
    ResetHand();
    EXPECT_EQ(g_handNumber, row.wantHand);
    EXPECT_EQ(g_honba, row.wantHonba);
    EXPECT_EQ(g_dealerStreak, row.wantStreak);
    // The outcome is used up by the reset; left standing, it would be applied again at the next
    // one.
    EXPECT_EQ(g_dealerOutcome, 0);
    // A shift of 3 is one step back modulo 4: when the dealer passes, seat 1 goes from wind 0 to 3
    // and seat 2 from 1 to 0, the new dealer.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(g_seatWind[s], (winds[s] + row.windShift) % 4);
    EXPECT_EQ(g_hand[1][4], 0);
    EXPECT_EQ(g_river[3][0], 0);
    EXPECT_EQ(g_riverCount[3], 0);
    EXPECT_EQ(g_melds[2][0], 0);
    EXPECT_EQ(g_riichiDeclared[0], 0);
    // Index 0 is a real first discard, so the cleared value has to be something else; likewise -1
    // below, since 0 is a seat.
    EXPECT_EQ(g_riichiTileIndex[0], 1000);
    EXPECT_EQ(g_liableSeat[1], -1);
    EXPECT_EQ(g_dealerShare, 0);
    EXPECT_EQ(g_chomboFlag, 0);
    // This flag outlives the reset, even when the dealer passes, while an ordinary yaku's flag is
    // cleared.
    EXPECT_EQ(g_yakuFlags[YakuId::Paarenchan], 1);
    EXPECT_EQ(g_yakuFlags[YakuId::Tanyao], 0);
    EXPECT_EQ(g_openHandsMask, 5);  // not the reset's
  }
}

// The last two digits are the tile and the hundreds digit is the kind: 0 chi, 2 pon, 4 open or
// added kan, 5 concealed kan.
TEST(MatchStateTest, MeldCodes) {
  EXPECT_EQ(PonMeldCode(1, 15), 1215);
  // Adding 10200 turns the pon's 2 into a 4 and puts a 1 in front, which tells an added kan from
  // an open one.
  EXPECT_EQ(AddedKanMeldCode(1215), 11415);
  EXPECT_EQ(AddedKanMeldCode(1215), 1215 + 10200);
  // The tile stored is the lowest of the run and the last argument is the called tile's offset: 23
  // + 1 is the 24.
  EXPECT_EQ(ChiMeldCode(1, 23, 1), 2023);  // seat 1 chis the player's 24
  EXPECT_EQ(ChiMeldCode(2, 25, 2), 6025);  // seat 3 chis seat 2's 27 -- seat 2 discarded
  EXPECT_EQ(PonMeldCode(2, 41), 4241);
  EXPECT_EQ(OpenKanMeldCode(3, 22), 3000 * 3 + 22 - 1600);
  EXPECT_EQ(ConcealedKanMeldCode(59), 10559);
  EXPECT_EQ(MeldKind(11415), 4);
  EXPECT_EQ(MeldTile(11415), 15);
  // All three are wrap-arounds, where the next tile has a lower number instead of tile + 1.
  EXPECT_EQ(NextTile(19), 11);
  EXPECT_EQ(NextTile(51), 41);
  EXPECT_EQ(NextTile(71), 59);
}

}  // namespace
