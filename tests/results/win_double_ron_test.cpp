// win_double_ron_test.cpp -- a double ron through the discard arbitration:
// a computer seat's screen first, then the player's, each paid by the
// discarder, and the player's chosen Ron kept through both screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../computers/computer_support.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "results_support.h"

namespace {

using results_test::LoggedTexts;
using results_test::SetHand;
using results_test::Text;

TEST(WinDoubleRon, BothWinnersAreShownAndPaidAndTheRonMarkSurvivesTheFirstScreen) {
  results_test::QuietTable();
  g_timeLimit = 60;
  g_ruleDoubleRon = 1;
  // The player is dealer; seat 1 discards 6p. Seat 2 and the player both
  // wait on it with tanyao and pinfu (2 han 30 fu); seat 3 is far off.
  SetHand(0, {13, 14, 15, 16, 17, 18, 22, 22, 27, 28, 33, 34, 35});
  SetHand(1, {11, 11, 11, 19, 19, 19, 29, 29, 29, 39, 39, 39, 41});
  SetHand(2, {12, 13, 14, 24, 25, 32, 33, 34, 35, 36, 37, 38, 38});
  SetHand(3, {11, 12, 19, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69});
  g_river[1][0] = 26;
  g_riverCount[1] = 0;
  g_turn = 1;

  computer_test::PlayerAnswers(true);
  headless::SetCallLogging(true, true);
  ResolveDiscard(1);
  headless::SetCallLogging(false);
  headless::SetFrameHook({});

  std::vector<std::string> figures;
  for (const Text& t : LoggedTexts())
    if (t.x == 380 && t.y == 381 && (figures.empty() || figures.back() != t.text))
      figures.push_back(t.text);
  const std::vector<std::string> want = {"2000点", "2900点"};
  EXPECT_EQ(figures, want) << "seat 2's screen, then the player's";

  EXPECT_EQ(g_points[0], 25000 + 2900);
  EXPECT_EQ(g_points[1], 25000 - 2000 - 2900);
  EXPECT_EQ(g_points[2], 25000 + 2000);
  EXPECT_EQ(g_points[3], 25000);
  for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(g_pendingPoints[s], 0);
  EXPECT_EQ(g_dealerOutcome, 1) << "the dealer won too: the dealer stays";
  EXPECT_EQ(g_uiState[ActionButton::Ron], UiState::Chosen)
      << "each screen gives the chosen Ron back";
  EXPECT_EQ(g_openHandsMask, 0) << "the player's screen came last";
  EXPECT_EQ(g_hand[0][13], 26);
  EXPECT_EQ(g_hand[2][13], 26);
}

}  // namespace
