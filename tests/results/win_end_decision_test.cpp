// win_end_decision_test.cpp -- the all-last decision after a win in hands 8
// and 12: the player's end prompt (when it is asked, its default, hovering
// and the answers), the computer dealer's stop, and the Ron mark kept for a
// double ron.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/match_flow.h"
#include "match/results.h"
#include "results_support.h"

namespace {

using results_test::ClickAt;
using results_test::FindText;
using results_test::LoggedTexts;
using results_test::SetDealer;
using results_test::SetHand;
using results_test::Text;

constexpr const char* kQuestion = "アガリやめしますか？";

// One win of `winner` worth `gain`, paid by the others, with the scores
// before it; the settlement's dealer outcome as given.
struct Win {
  int hand;
  int dealer;
  int winner;
  int points[4];  // committed scores after the win
  int chombo;
  int outcome;    // g_dealerOutcome as the settlement left it
};

class EndDecisionTest : public ::testing::Test {
 protected:
  void SetUp() override { results_test::QuietTable(); }
  void TearDown() override { headless::SetCallLogging(false); }

  // The screen is clicked away at frame 3; the prompt, if any, is answered
  // by the script given (hover and clicks keyed by frame).
  void Play(const Win& w) {
    g_handNumber = w.hand;
    SetDealer(w.dealer);
    for (int s = 0; s < kSeatCount; ++s) {
      g_startWind[s] = s;  // seat 0 East at the seating draw
      g_points[s] = 25000;
      g_pendingPoints[s] = w.points[s] - 25000;
    }
    g_chomboFlag = w.chombo;
    g_dealerOutcome = w.outcome;
    g_testTile = 22;
    SetHand(w.winner, {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 21, 22, 23});
    ClickAt(3);
    headless::SetCallLogging(true, true);
    ShowWinResult(w.winner);
    headless::SetCallLogging(false);
    texts_ = LoggedTexts();
  }
  bool PromptShown() const { return FindText(texts_, kQuestion) != nullptr; }
  std::vector<Text> texts_;
};

struct MatrixCase {
  const char* name;
  Win win;
  bool prompt;
  int outcomeAfter;  // with the prompt answered by a plain click ("はい")
};

void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

class EndDecisionMatrix : public EndDecisionTest,
                          public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(EndDecisionMatrix, PromptAndStop) {
  const MatrixCase& c = GetParam();
  ClickAt(12);  // answers a prompt with the default
  Play(c.win);
  EXPECT_EQ(PromptShown(), c.prompt);
  EXPECT_EQ(g_dealerOutcome, c.outcomeAfter);
  EXPECT_EQ(g_endGamePrompt, c.prompt ? 3 : 0);
  for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(g_points[s], c.win.points[s]);
}

INSTANTIATE_TEST_SUITE_P(
    AllLast, EndDecisionMatrix,
    ::testing::Values(
        // The player as the winning dealer.
        MatrixCase{"Hand8PlayerSecond", {8, 0, 0, {31000, 40000, 20000, 9000}, 0, 1}, true, 2},
        MatrixCase{"Hand12PlayerFirst", {12, 0, 0, {45000, 30000, 20000, 5000}, 0, 1}, true, 2},
        MatrixCase{"Hand8PlayerThird", {8, 0, 0, {30000, 35000, 32000, 3000}, 0, 1}, false, 1},
        // Level with seat 2 at 30000: the start wind puts the player (East) ahead.
        MatrixCase{"Hand8PlayerLevelWithSecond", {8, 0, 0, {30000, 40000, 30000, 0}, 0, 1}, true, 2},
        MatrixCase{"Hand8PlayerBelow30000", {8, 0, 0, {29900, 40000, 20000, 10100}, 0, 1}, false, 1},
        MatrixCase{"Hand8AComputerBelowZero", {8, 0, 0, {36000, 44000, 20100, -100}, 0, 1}, false, 1},
        MatrixCase{"Hand8PlayerNotDealer", {8, 1, 0, {40000, 20000, 20000, 20000}, 0, 2}, false, 2},
        MatrixCase{"Hand8PlayerChombo", {8, 0, 0, {40000, 20000, 20000, 20000}, 1, 0}, false, 0},
        MatrixCase{"Hand10PlayerDealer", {10, 0, 0, {40000, 20000, 20000, 20000}, 0, 1}, false, 1},
        MatrixCase{"Hand9PlayerDealer", {9, 0, 0, {40000, 20000, 20000, 20000}, 0, 1}, false, 1},
        // A computer dealer's win.
        MatrixCase{"Hand12ComputerDealerFirst", {12, 2, 2, {20000, 20000, 40000, 20000}, 0, 1}, false, 2},
        MatrixCase{"Hand8ComputerDealerFirstOthersBelowZero",
                   {8, 3, 3, {-500, 30500, 20000, 50000}, 0, 1}, false, 2},
        MatrixCase{"Hand12ComputerDealerSecond", {12, 1, 1, {41000, 39000, 10000, 10000}, 0, 1}, false, 1},
        MatrixCase{"Hand12ComputerDealerBelow30000",
                   {12, 1, 1, {25000, 29900, 25000, 20100}, 0, 1}, false, 1},
        MatrixCase{"Hand10ComputerDealerFirst", {10, 2, 2, {20000, 20000, 40000, 20000}, 0, 1}, false, 1},
        MatrixCase{"Hand12ComputerChombo", {12, 2, 2, {30000, 30000, 10000, 30000}, 1, 0}, false, 0},
        MatrixCase{"Hand12ComputerNotDealerFirst", {12, 0, 1, {20000, 40000, 20000, 20000}, 0, 2},
                   false, 2},
        // The computer dealer at the player's standing: level scores are ranked
        // by the start wind (seat 0 East ahead of seat 1 South): not strictly first.
        MatrixCase{"Hand12ComputerDealerLevelWithThePlayer",
                   {12, 1, 1, {35000, 35000, 15000, 15000}, 0, 1}, false, 1}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return std::string(info.param.name); });

constexpr Win kPlayerMayStop = {8, 0, 0, {31000, 40000, 20000, 9000}, 0, 1};

TEST_F(EndDecisionTest, ThePromptStartsOnYesAndHoveringMovesTheHighlight) {
  headless::QueueMouse(8, 310, 285, 0);   // over "いいえ"
  headless::QueueMouse(11, 310, 255, 0);  // back over "はい"
  ClickAt(14, 310, 255);
  Play(kPlayerMayStop);
  ASSERT_TRUE(PromptShown());
  const Text* q = FindText(texts_, kQuestion);
  EXPECT_EQ(q->x, 300);
  EXPECT_EQ(q->y, 200);
  // The first prompt frame: "はい" highlighted, "いいえ" under the grey tint.
  const int first = q->frame;
  std::vector<std::string> yesColours, noColours;
  for (const Text& t : texts_) {
    if (t.text == "はい") {
      EXPECT_EQ(t.x, 300);
      EXPECT_EQ(t.y, 250);
      if (t.frame == first) {
        EXPECT_EQ(t.colour, g_colorYellow);
        EXPECT_EQ(t.tint, 255);
      }
      yesColours.push_back(t.colour == g_colorYellow ? "Y" : "W");
    }
    if (t.text == "いいえ") {
      EXPECT_EQ(t.x, 300);
      EXPECT_EQ(t.y, 280);
      if (t.frame == first) {
        EXPECT_EQ(t.colour, g_colorWhite);
        EXPECT_EQ(t.tint, 130);
      }
      noColours.push_back(t.colour == g_colorYellow ? "Y" : "W");
    }
  }
  // Yes, then no while hovered, then yes again.
  EXPECT_NE(std::find(noColours.begin(), noColours.end(), "Y"), noColours.end());
  EXPECT_EQ(yesColours.front(), "Y");
  EXPECT_EQ(yesColours.back(), "Y");
  EXPECT_EQ(g_endGamePrompt, 3);
  EXPECT_EQ(g_dealerOutcome, 2);
  int r, g, b;
  headless::CurrentTint(&r, &g, &b);
  EXPECT_EQ(r, 255) << "the tint is restored after the prompt";
}

TEST_F(EndDecisionTest, NoKeepsTheDealerAndClearsThePrompt) {
  headless::QueueMouse(8, 480, 290, 0);  // over "いいえ", near its right edge
  ClickAt(11, 10, 10);                   // a click anywhere answers the last hover
  Play(kPlayerMayStop);
  ASSERT_TRUE(PromptShown());
  EXPECT_EQ(g_endGamePrompt, 0);
  EXPECT_EQ(g_dealerOutcome, 1);
}

TEST_F(EndDecisionTest, TheHoverRectanglesAreHalfOpen) {
  headless::QueueMouse(8, 310, 285, 0);  // "いいえ"
  headless::QueueMouse(9, 500, 255, 0);  // just right of "はい": no change
  headless::QueueMouse(10, 310, 270, 0); // just below "はい": no change
  ClickAt(12, 310, 300);                 // just below "いいえ"
  Play(kPlayerMayStop);
  EXPECT_EQ(g_endGamePrompt, 0) << "still いいえ";
  EXPECT_EQ(g_dealerOutcome, 1);
}

TEST_F(EndDecisionTest, AClosedWindowAnswersThePromptWithItsHighlight) {
  headless::QueueMouse(8, 310, 285, 0);  // "いいえ"
  headless::QueueClose(10);
  Play(kPlayerMayStop);
  EXPECT_EQ(g_endGamePrompt, 0);
  EXPECT_EQ(g_dealerOutcome, 1);
}

TEST_F(EndDecisionTest, ThePromptWaitsThreeHundredMillisecondsBeforeItsFirstFrame) {
  ClickAt(10);
  const long long before = headless::ClockMs();
  Play(kPlayerMayStop);
  EXPECT_GE(headless::ClockMs() - before, 300);
}

TEST_F(EndDecisionTest, AYesLeftByThePlayersScreenIsNotAskedAgainOnASecondRonsScreen) {
  // The player (dealer) and seat 1 both ron seat 3's discard in hand 8: the
  // player answered "はい" on its own screen.
  g_endGamePrompt = 3;
  g_dealerOutcome = 2;
  ClickAt(12);
  Play({8, 0, 1, {38000, 33000, 20000, 9000}, 0, 2});
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(g_endGamePrompt, 3);
  EXPECT_EQ(g_dealerOutcome, 2);
}

// ---- The Ron mark ------------------------------------------------------------------

TEST_F(EndDecisionTest, AChosenRonIsChosenAgainAfterTheScreenAndOnlyThen) {
  for (int ron : {UiState::Chosen, UiState::Enabled, UiState::Off}) {
    results_test::QuietTable();
    SetActionButtons(InputPhase::Answer);
    g_uiState[ActionButton::Ron] = ron;
    int ronDuring = -9;
    headless::SetFrameHook([&](int) { ronDuring = g_uiState[ActionButton::Ron]; });
    g_testTile = 22;
    ClickAt(3);
    ShowWinResult(2);
    headless::SetFrameHook({});
    EXPECT_EQ(ronDuring, 0) << "drawn unlit during the screen";
    EXPECT_EQ(g_uiState[ActionButton::Ron], ron == UiState::Chosen ? UiState::Chosen : 0);
    for (int i = 0; i < kUiTargets; ++i)
      if (i != ActionButton::Ron) {
        EXPECT_EQ(g_uiState[i], 0) << "target " << i;
      }
  }
}

}  // namespace
