// A click whose press and release fall into one frame chooses in the player's
// turn and on a lit button, as a held press does; presses in two frames choose
// twice.
#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"

using namespace match_test;

namespace {

// Gives the tests a full hand on a fresh table and drives the choice wait with scripted mouse
// steps, each a frame, a target (-1 for none) and the buttons held. Steps are queued and buttons
// set before the wait starts; the marks in g_uiState and the frame count then show what was chosen
// and when.
class ShortClickTest : public testing::Test {
 protected:
  void SetUp() override {
    FreshMatchState();
    // Slots 0 to 8 get 11 to 19 and slots 9 to 12 get 11 to 14; slot 13, where a drawn tile goes,
    // stays empty.
    for (int i = 0; i < 13; ++i) g_hand[0][i] = 11 + i % 9;
    g_hand[0][13] = 0;
    headless::SetAutoCloseFrame(2000);  // a lost click must not hang the test
  }
};

TEST_F(ShortClickTest, APressAndReleaseInOneFrameChooses) {
  struct Row {
    const char* name;
    int mode, limit, phase;
    std::vector<MouseStep> steps;
    int wantTarget, wantMark, wantFrames;
  };
  const Row rows[] = {
      {"a hand tile in the player's turn", ChoiceMode::OwnTurn, 0, InputPhase::OwnTurn,
       {{6, 4, 1}, {6, 4, 0}}, 4, 2, 6},
      {"the lit Ron button of a question", ChoiceMode::TimedAnswer, 300, InputPhase::Answer,
       {{9, ActionButton::Ron, 1}, {9, ActionButton::Ron, 0}}, ActionButton::Ron, 2, 9},
      {"the lit Pon button of a question", ChoiceMode::TimedAnswer, 300, InputPhase::Answer,
       {{9, ActionButton::Pon, 1}, {9, ActionButton::Pon, 0}}, ActionButton::Pon, 2, 9},
      {"a short right click passes a question", ChoiceMode::TimedAnswer, 300, InputPhase::Answer,
       {{7, -1, 2}, {7, -1, 0}}, ActionButton::Cancel, 2, 7},
      {"pressed on the tile, let go off it: the tile", ChoiceMode::OwnTurn, 0, InputPhase::OwnTurn,
       {{5, 3, 1}, {5, -1, 0}}, 3, 2, 5},
      {"held over several frames: one choice as before", ChoiceMode::OwnTurn, 0,
       InputPhase::OwnTurn,
       {{4, 8, 1}, {12, 8, 0}}, 8, 2, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // gtest runs SetUp once per test, not per row, so it is called again here: wantFrames counts
    // from a fresh start.
    SetUp();
    g_timeLimit = row.limit;
    SetActionButtons(row.phase);
    QueueMouseSteps(row.steps);
    WaitForPlayerChoice(row.mode);
    // The wait ends in the frame of the press, not of the release: the held row presses in frame
    // 4, lets go in frame 12 and wants 4.
    EXPECT_EQ(headless::FrameCount(), row.wantFrames);
    for (int t = 0; t < kUiTargets; ++t) {
      if (t == row.wantTarget) {
        EXPECT_EQ(g_uiState[t], row.wantMark) << "target " << t;
      } else {
        EXPECT_NE(g_uiState[t], 2) << "target " << t;
      }
    }
    EXPECT_NE(g_scene, Scene::Quit);
  }
}

TEST_F(ShortClickTest, TwoShortClicksInTwoFramesAreTwoChoices) {
  SetActionButtons(InputPhase::OwnTurn);
  // Both clicks are queued together. The first wait returns at frame 3 and must leave the steps of
  // frame 5 for the second.
  QueueMouseSteps({{3, 2, 1}, {3, 2, 0}, {5, 9, 1}, {5, 9, 0}});
  WaitForPlayerChoice(ChoiceMode::OwnTurn);
  EXPECT_EQ(g_uiState[2], 2);
  EXPECT_EQ(headless::FrameCount(), 3);
  SetActionButtons(InputPhase::OwnTurn);
  WaitForPlayerChoice(ChoiceMode::OwnTurn);
  EXPECT_EQ(g_uiState[9], 2);
  // The first choice's mark must not outlive its turn, or two targets would read as chosen.
  EXPECT_NE(g_uiState[2], 2);
  EXPECT_EQ(headless::FrameCount(), 5);
}

}  // namespace
