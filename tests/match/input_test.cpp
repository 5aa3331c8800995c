// The player's targets, the hit test and the wait for a choice.
#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.h"
#include "frame/mouse.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"

using namespace match_test;

namespace {

using Step = MouseStep;

// Tests the player's choice through one shared array, g_uiState: SetActionButtons fills it for a
// phase, HitTestHandAndButtons looks for an enabled entry under the mouse, and WaitForPlayerChoice
// marks the entry chosen. A test queues its mouse steps against counts of presented frames before
// it starts the wait. SetUp puts the frame count back to 0, so a second wait within one test goes
// on counting from the first.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshMatchState();
    // Slots 0..12 get tiles 11 to 19, then 11 to 14, because an own turn leaves an empty slot
    // disabled.
    for (int i = 0; i < 13; ++i) g_hand[0][i] = 11 + i % 9;
  }
  void Script(const std::vector<Step>& steps) { QueueMouseSteps(steps); }
};

TEST_F(InputTest, PhasesEnableTheirTargets) {
  g_hand[0][13] = 0;
  g_hand[0][5] = 0;
  SetActionButtons(InputPhase::OwnTurn);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(g_uiState[i], (i == 5 || i == 13) ? 0 : 1) << i;
  EXPECT_EQ(g_uiState[ActionButton::Tsumo], 1);
  EXPECT_EQ(g_uiState[ActionButton::Kan], 1);
  EXPECT_EQ(g_uiState[ActionButton::Riichi], 1);
  EXPECT_EQ(g_uiState[ActionButton::Cancel], 0);
  SetActionButtons(InputPhase::Answer);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(g_uiState[i], 0);
  EXPECT_EQ(g_uiState[ActionButton::Ron], 1);
  EXPECT_EQ(g_uiState[ActionButton::Tsumo], 0);
  EXPECT_EQ(g_uiState[ActionButton::Cancel], 1);
  // A stale value in an entry the seating draw does not use: it must come out 0.
  g_uiState[15] = 7;
  SetActionButtons(InputPhase::SeatingDraw);
  for (int i = 0; i < kUiTargets; ++i) EXPECT_EQ(g_uiState[i], (i >= 8 && i <= 12) ? 1 : 0) << i;
  SetActionButtons(InputPhase::Idle);
  for (int i = 0; i < kUiTargets; ++i) EXPECT_EQ(g_uiState[i], i == ActionButton::Cancel ? 1 : 0) << i;
}

TEST_F(InputTest, HitTestFindsTheFirstEnabledTargetUnderTheMouse) {
  SetActionButtons(InputPhase::OwnTurn);
  int x, y;
  TargetCentre(3, &x, &y);
  headless::SetMouse(x, y, 0);
  EXPECT_EQ(HitTestHandAndButtons(), 3);
  g_uiState[3] = 0;
  EXPECT_EQ(HitTestHandAndButtons(), -1);
  TargetCentre(ActionButton::Tsumo, &x, &y);
  headless::SetMouse(x, y, 0);
  EXPECT_EQ(HitTestHandAndButtons(), ActionButton::Tsumo);
  // The mouse stays where it was, so only the phase decides between the two buttons.
  SetActionButtons(InputPhase::Answer);
  EXPECT_EQ(HitTestHandAndButtons(), ActionButton::Ron);  // the shared place
  headless::SetMouse(200 + 24 * 2, 500, 0);  // the left edge belongs to slot 2
  SetActionButtons(InputPhase::OwnTurn);
  EXPECT_EQ(HitTestHandAndButtons(), 2);
  // x = 272 lies in slot 3, which the phase has just enabled again, so the -1 comes from y alone.
  headless::SetMouse(200 + 24 * 3, 534, 0);  // the bottom edge is outside
  EXPECT_EQ(HitTestHandAndButtons(), -1);
}

TEST_F(InputTest, WaitOutcomes) {
  struct Row {
    const char* name;
    int mode, limit, phase;
    std::vector<Step> steps;
    int wantTarget;   // the entry found marked afterwards (-1 none)
    int wantMark;
    int wantFrames;   // frames presented by the wait
  };
  // Buttons are 1 for left, 2 for right, 3 for both. The last row releases at frame 4 because a
  // button still held would not count as a new press at frame 6.
  const Row rows[] = {
      {"click in time", ChoiceMode::TimedAnswer, 300, InputPhase::Answer,
       {{10, ActionButton::Pon, 1}}, ActionButton::Pon, 2, 10},
      // The poll after the n-th frame is answer frame n - 1 of the wait.
      {"click at answer frame 299 counts", ChoiceMode::TimedAnswer, 300, InputPhase::Answer,
       {{300, ActionButton::Ron, 1}}, ActionButton::Ron, 2, 300},
      {"click at answer frame 300 is too late", ChoiceMode::TimedAnswer, 300, InputPhase::Answer,
       {{301, ActionButton::Ron, 1}}, -1, 0, 301},
      {"limit 0: one frame, unanswered", ChoiceMode::TimedAnswer, 0, InputPhase::Answer,
       {{0, ActionButton::Ron, 1}}, -1, 0, 1},
      {"right held passes", ChoiceMode::TimedAnswer, 300, InputPhase::Answer,
       {{5, -1, 2}}, ActionButton::Cancel, 2, 5},
      {"right beats a left click", ChoiceMode::TimedAnswer, 300, InputPhase::Answer,
       {{5, ActionButton::Pon, 3}}, ActionButton::Cancel, 2, 5},
      {"pick mode marks -1", ChoiceMode::PickOne, 0, InputPhase::SeatingDraw,
       {{3, 9, 1}}, 9, -1, 3},
      {"own turn has no limit", ChoiceMode::OwnTurn, 0, InputPhase::OwnTurn,
       {{400, 4, 1}}, 4, 2, 400},
      {"a disabled slot is ignored", ChoiceMode::OwnTurn, 0, InputPhase::OwnTurn,
       {{3, 13, 1}, {4, 13, 0}, {6, 0, 1}}, 0, 2, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Repeated for each row since wantFrames is an absolute count: frames presented for the row
    // before would be added to it.
    SetUp();
    g_hand[0][13] = 0;
    g_timeLimit = row.limit;
    SetActionButtons(row.phase);
    Script(row.steps);
    WaitForPlayerChoice(row.mode);
    EXPECT_EQ(headless::FrameCount(), row.wantFrames);
    for (int t = 0; t < kUiTargets; ++t) {
      // Entries hold 0 or 1 before these waits, so 2, 4 or -1 shows a choice was made.
      bool marked = g_uiState[t] == 2 || g_uiState[t] == 4 || g_uiState[t] == -1;
      if (t == row.wantTarget)
        EXPECT_EQ(g_uiState[t], row.wantMark) << "target " << t;
      else
        EXPECT_FALSE(marked) << "target " << t;
    }
    EXPECT_NE(g_scene, Scene::Quit);
  }
}

TEST_F(InputTest, AHeldLeftButtonDoesNotChooseAgain) {
  SetActionButtons(InputPhase::OwnTurn);
  Script({{2, 4, 1}});  // pressed at frame 2 and never released
  WaitForPlayerChoice(ChoiceMode::OwnTurn);
  EXPECT_EQ(g_uiState[4], 2);
  // Turns slot 4's mark back to 1. The frame count runs on from 2, and at frame 5 the button is
  // still down from the first script.
  SetActionButtons(InputPhase::OwnTurn);
  Script({{5, 6, 1}, {8, 6, 0}, {9, 6, 1}});
  WaitForPlayerChoice(ChoiceMode::OwnTurn);
  EXPECT_EQ(g_uiState[6], 2);  // only the new press at frame 9 counts
  EXPECT_EQ(headless::FrameCount(), 9);
}

TEST_F(InputTest, AddedKanCandidateIsMarkedFour) {
  SetActionButtons(InputPhase::Idle);
  // Idle enables just Cancel, so slot 7 is offered by hand; a click turns 3 into 4, where a plain
  // 1 becomes 2.
  g_uiState[7] = 3;
  Script({{2, 7, 1}});
  WaitForPlayerChoice(ChoiceMode::OwnTurn);
  EXPECT_EQ(g_uiState[7], 4);
}

TEST_F(InputTest, ClosedWindowQuitsUnmarked) {
  SetActionButtons(InputPhase::OwnTurn);
  // With no mouse step queued and no limit on an own turn, this close is what ends the wait.
  headless::QueueClose(4);
  WaitForPlayerChoice(ChoiceMode::OwnTurn);
  EXPECT_EQ(g_scene, Scene::Quit);
  for (int t = 0; t < kUiTargets; ++t) EXPECT_NE(g_uiState[t], 2);
}

}  // namespace
