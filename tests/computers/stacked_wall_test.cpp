// Computer turns inside a real match, from stacked walls: the turn loop, the
// arbitration and the settlement around the computer's own decisions.
#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match/match_harness.h"
#include "match/match_test_support.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

using namespace match_test;

namespace {

// Four hands that give nothing to claim on a discarded North; seat 1 (the
// seat after the dealer, the player) waits on 25 and 28 with tanyao, pinfu
// and iipeikou.
WallLayout Layout(int seat1Draw) {
  WallLayout layout;
  layout.hands[0] = {11, 14, 17, 21, 29, 31, 33, 37, 39, 41, 49, 51, 59};
  layout.hands[1] = {22, 22, 23, 23, 24, 24, 26, 27, 34, 35, 36, 38, 38};
  layout.hands[2] = {12, 15, 18, 21, 29, 31, 37, 39, 41, 49, 51, 59, 61};
  layout.hands[3] = {13, 16, 19, 14, 17, 33, 39, 41, 49, 51, 59, 69, 71};
  layout.draws = {71, seat1Draw, 12, 13};
  layout.doraIndicator = 69;
  return layout;
}

struct Seen {
  bool riichiPassed = false;
  int riichiPoints = 0, pot = 0, riichiIndex = -1;
  int points[4] = {};
};

Seen PlayFirstHand(int seat1Draw) {
  FreshMatchState(3);
  g_ruleChanceYaku = 0;  // no first-turn yakuman
  for (int s = 0; s < 4; ++s) g_seatCharacter[s] = 40;  // riichi level 4
  std::vector<int> raws = SeatingRandoms(0);
  std::vector<int> wall = WallRandoms(BuildWallKinds(Layout(seat1Draw)));
  raws.insert(raws.end(), wall.begin(), wall.end());
  QueueRandomValues(raws);
  InstallPolicy([](int) { return TsumogiriAction(); });
  Seen seen;
  ObserveInvariants([&seen]() {
    if (!seen.riichiPassed && g_riichi[1] == 1) {
      seen.riichiPassed = true;
      seen.riichiPoints = g_points[1];
      seen.pot = g_riichiPot;
      seen.riichiIndex = g_riichiTileIndex[1];
    }
    // The first head of the next hand, or seat 1 in riichi: enough seen.
    if (Observed().heads > 1 && g_wallRemaining == 70) {
      for (int s = 0; s < 4; ++s) seen.points[s] = match_support::Total(s);
      headless::CloseWindow();
    }
    if (seen.riichiPassed) headless::CloseWindow();
  });
  headless::SetAutoCloseFrame(20000);
  RunMatch();
  return seen;
}

TEST(StackedWall, ComputerWinsByItsFirstSelfDraw) {
  Seen seen = PlayFirstHand(25);
  EXPECT_TRUE(Observed().failures.empty()) << Observed().failures[0];
  EXPECT_GT(seen.points[1], 25000);
  // The dealer pays twice what each other seat pays.
  EXPECT_GT(25000 - seen.points[0], 25000 - seen.points[2]);
  EXPECT_LT(seen.points[2], 25000);
  EXPECT_EQ(seen.points[2], seen.points[3]);
  EXPECT_EQ(seen.points[0] + seen.points[1] + seen.points[2] + seen.points[3], 100000);
}

TEST(StackedWall, ComputerDeclaresRiichiAndTheDepositFollows) {
  Seen seen = PlayFirstHand(51);  // a lone Red, thrown at once
  EXPECT_TRUE(Observed().failures.empty()) << Observed().failures[0];
  ASSERT_TRUE(seen.riichiPassed);
  EXPECT_EQ(seen.riichiPoints, 24000);
  EXPECT_EQ(seen.pot, 1000);
  EXPECT_EQ(seen.riichiIndex, 0);
}

// The player (dealer) throws a drawn White; seat 2, call level 3 with two dora
// and a pair of White, pons it and throws at once: seat 1 is passed over.
TEST(StackedWall, ComputerPonsTheDragonAndDiscardsWithoutDrawing) {
  WallLayout layout;
  layout.hands[0] = {11, 14, 17, 21, 29, 31, 33, 37, 39, 49, 51, 59, 61};
  layout.hands[1] = {13, 16, 19, 23, 26, 29, 32, 36, 39, 51, 59, 61, 69};
  layout.hands[2] = {12, 15, 18, 22, 22, 27, 35, 38, 41, 41, 61, 69, 71};
  layout.hands[3] = {12, 15, 18, 24, 27, 33, 36, 39, 49, 51, 59, 69, 71};
  layout.draws = {41};
  layout.doraIndicator = 21;  // the two 22s are dora
  FreshMatchState(3);
  for (int s = 0; s < 4; ++s) g_seatCharacter[s] = 90;  // call level 3
  std::vector<int> raws = SeatingRandoms(0);
  std::vector<int> wall = WallRandoms(BuildWallKinds(layout));
  raws.insert(raws.end(), wall.begin(), wall.end());
  QueueRandomValues(raws);
  InstallPolicy([](int) { return TsumogiriAction(); });
  bool seen = false;
  int meld = 0, calls = 0, rivers[4] = {}, playerRiver = -1, wallLeft = -1;
  ObserveInvariants([&]() {
    if (seen || g_riverCount[2] == 0) return;
    seen = true;
    meld = g_melds[2][0];
    calls = g_callCount[2];
    for (int s = 0; s < 4; ++s) rivers[s] = g_riverCount[s];
    playerRiver = g_river[0][0];
    wallLeft = g_wallRemaining;
    headless::CloseWindow();
  });
  headless::SetAutoCloseFrame(20000);
  RunMatch();
  EXPECT_TRUE(Observed().failures.empty()) << Observed().failures[0];
  ASSERT_TRUE(seen);
  EXPECT_EQ(meld, PonMeldCode(2, 41));  // the caller's number stands for the player
  EXPECT_EQ(meld, 4241);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rivers[1], 0);
  EXPECT_EQ(rivers[2], 1);
  EXPECT_EQ(playerRiver, 0);  // the called tile left a gap
  EXPECT_EQ(wallLeft, 69);    // only the player's draw
}

}  // namespace
