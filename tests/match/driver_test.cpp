// The match driver's end rules, the penalty click-wait and the music, with
// every hand ended at its first turn by the observer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

using namespace match_test;

namespace {

// Most tests here take one path: SetUp resets the globals, RunEndingEveryHand plays a whole match
// and notes each hand as it starts, and the assertions read those notes, the match's return value
// and the globals it left behind. Score changes are made inside the observer, so the driver meets
// them at the end of that hand.
struct HandSeen {
  int hand, honba;
};

// Runs a match whose hands all end at their first loop head with the dealer
// outcome given by `outcome(hand number, times seen)`; `adjust` may change
// the state there first.
struct DriverRun {
  std::vector<HandSeen> hands;
  int result = -1;
};

DriverRun RunEndingEveryHand(std::function<int(int, int)> outcome,
                             std::function<void(int, int)> adjust = {}, int dealerShift = 0) {
  // Shared ownership, because the observer keeps its own copy of the pointer and may outlive this
  // function.
  auto run = std::make_shared<DriverRun>();
  QueueRandomValues(SeatingRandoms(dealerShift));
  InstallPolicy([](int) { return TsumogiriAction(); });
  g_turnLoopObserver = nullptr;
  ObserveInvariants([run, outcome, adjust]() {
    if (g_wallRemaining != 70) return;  // only the first head of a hand
    int times = 0;
    // Counted before the push below, so a hand's first visit gives times 0 and its repeat gives 1.
    for (const HandSeen& h : run->hands)
      if (h.hand == g_handNumber) ++times;
    run->hands.push_back({g_handNumber, g_honba});
    if (adjust) adjust(g_handNumber, times);
    g_dealerShare = 1;  // ends the hand at this head
    g_dealerOutcome = outcome(g_handNumber, times);
  });
  // A bound on the run: a match that never reached its end would have its window closed at this
  // frame.
  headless::SetAutoCloseFrame(200000);
  run->result = RunMatch();
  return *run;
}

// Outcome 2 moves on to the next hand number; outcome 1 plays the same number again with one more
// honba.
int Pass(int, int) { return 2; }

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshMatchState(7);
    g_saveSlot = 0;
    g_storyProgress[0] = 3;
  }
};

TEST_F(DriverTest, SixteenHandsWhenNobodyReaches30000) {
  DriverRun run = RunEndingEveryHand(Pass);
  ASSERT_EQ(run.hands.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(run.hands[i].hand, i + 1);
  EXPECT_EQ(g_handNumber, 17);
  EXPECT_EQ(run.result, 0);  // four equal scores: the player started East
  EXPECT_EQ(g_storyProgress[0], 3);
  // The streamed failures[0] is evaluated only when the expectation fails, so an empty list is
  // never indexed.
  EXPECT_TRUE(Observed().failures.empty()) << Observed().failures[0];
}

TEST_F(DriverTest, TheWestRoundIsNotPlayedWith30000) {
  DriverRun run = RunEndingEveryHand(Pass, [](int h, int) {
    if (h == 8) {
      // 25000 + 5000 is exactly 30000, so this also pins that the limit itself is enough.
      g_points[1] += 5000;
      g_points[2] -= 5000;
    }
  });
  ASSERT_EQ(run.hands.size(), 8u);
  EXPECT_EQ(g_handNumber, 9);
  EXPECT_EQ(run.result, 1);  // seat 1 is first
}

// Hand 9 is entered with all at 25000, so the West round starts. The player's 31000 comes only in
// its repeat, and hands 10 to 12 are still played; the next test, before hand 13, ends the match.
TEST_F(DriverTest, ARepeatedHandNineIsNotTestedAgainButHand13Is) {
  DriverRun run = RunEndingEveryHand(
      [](int h, int times) { return h == 9 && times == 0 ? 1 : 2; },
      [](int h, int times) {
        if (h == 9 && times == 1) {  // the repeat of hand 9
          g_points[0] += 6000;
          g_points[3] -= 6000;
        }
      });
  std::vector<int> numbers;
  for (const HandSeen& h : run.hands) numbers.push_back(h.hand);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12}));
  // Index 9 is the tenth hand played, the repeat of hand 9.
  EXPECT_EQ(run.hands[9].honba, 1);
  EXPECT_EQ(run.result, 0);
}

TEST_F(DriverTest, ANegativeScoreEndsTheMatchBeforeTheNextWall) {
  DriverRun run = RunEndingEveryHand(Pass, [](int h, int) {
    if (h == 3) {
      // 25000 - 25100 leaves seat 2 at -100, just below zero.
      g_points[2] -= 25100;
      g_points[0] += 25100;
    }
  });
  EXPECT_EQ(run.hands.size(), 3u);
  EXPECT_EQ(run.result, 0);
}

TEST_F(DriverTest, TiesGoToTheEarlierStartWind) {
  struct Row {
    int dealerShift;  // 0: the player starts East; 1: seat 1 starts East, the player North
    int want;
  };
  for (Row row : {Row{0, 0}, Row{1, 1}}) {
    SCOPED_TRACE(row.dealerShift);
    // The fixture runs SetUp once per test, so the second row needs this call to start from a
    // fresh state.
    SetUp();
    DriverRun run = RunEndingEveryHand(
        Pass,
        [](int h, int) {
          if (h == 8) {
            g_points[0] = g_points[1] = 30000;
            g_points[2] = g_points[3] = 20000;
          }
        },
        row.dealerShift);
    EXPECT_EQ(run.result, row.want);
  }
}

TEST_F(DriverTest, AFreeMatchReturnsZeroAndGoesToTheMenu) {
  g_saveSlot = 2;
  g_scene = Scene::FreePlay;
  DriverRun run = RunEndingEveryHand(Pass, [](int h, int) {
    if (h == 2) {
      // The player falls to 5000, not below zero, so seat 1's lead at the end would give 1 in a
      // story match.
      g_points[0] -= 20000;
      g_points[1] += 20000;
    }
  });
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(g_scene, Scene::Options);
}

TEST_F(DriverTest, Progress12WithCharacter20BelowZeroOpensTheHiddenChapter) {
  g_storyProgress[0] = 12;
  DriverRun run = RunEndingEveryHand(Pass, [](int h, int) {
    if (h == 2) {
      g_points[1] = -1000;  // character 20 sits at seat 1
      // 51000 and -1000 keep the two seats' sum at 50000.
      g_points[0] = 51000;
    }
  });
  EXPECT_EQ(g_seatCharacter[1], 20);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(g_storyProgress[0], 13);
}

TEST_F(DriverTest, APenaltyHandWaitsForAClick) {
  // Nobody clicks: after the penalty of hand 1 the match waits until the window closes.
  int waitingFrames = 0;
  // The helper is not used here, because its policy would go on clicking and end the wait.
  QueueRandomValues(SeatingRandoms(0));
  ObserveInvariants([]() {
    if (g_wallRemaining != 70) return;
    g_dealerShare = 1;
    g_dealerOutcome = 2;
    g_chomboFlag = 1;
  });
  headless::SetFrameHook([&waitingFrames](int frame) {
    MouseAction a;
    if (g_uiState[8] == 1 && g_uiState[ActionButton::Cancel] == 0) a = TsumogiriAction();  // the lot
    // Buttons are released on odd frames so that each press is a separate click.
    if (frame % 2 == 1) a.buttons = 0;
    headless::SetMouse(a.x, a.y, a.buttons);
    if (g_chomboFlag == 1) ++waitingFrames;
    // Without this the wait would never end and RunMatch would not return.
    if (frame == 3000) headless::CloseWindow();
  });
  RunMatch();
  EXPECT_GT(waitingFrames, 2500);
  EXPECT_EQ(g_handNumber, 2);
}

TEST_F(DriverTest, MusicOfTheHiddenChapter) {
  g_storyProgress[0] = 14;
  g_bgmVolume = 100;
  headless::SetCallLogging(true);
  RunEndingEveryHand(Pass);
  std::vector<std::string> music;
  std::vector<int> volumes;
  const auto& log = headless::CallLog();
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].op == "LoadSoundFile" && log[i].detail.find(".ogg") != std::string::npos) music.push_back(log[i].detail);
    // Volumes set before the first .ogg load belong to other sounds and are skipped.
    if (log[i].op == "SetSoundVolume" && !music.empty()) volumes.push_back(static_cast<int>(log[i].args[0]));
  }
  ASSERT_EQ(music.size(), 2u);
  EXPECT_NE(music[0].find("battle3.ogg"), std::string::npos);
  EXPECT_NE(music[1].find("last.ogg"), std::string::npos);
  ASSERT_GE(volumes.size(), 2u);
  EXPECT_EQ(volumes.back(), 51);
}

TEST_F(DriverTest, FreeMatchMusicEveryHand) {
  g_saveSlot = 2;
  g_battleMusic = 3;
  headless::SetCallLogging(true);
  RunEndingEveryHand(Pass);
  int loads = 0;
  for (const auto& call : headless::CallLog())
    if (call.op == "LoadSoundFile" && call.detail.find("chara1") != std::string::npos &&
        call.detail.find("music.mp3") != std::string::npos)
      ++loads;
  // Equal scores give all sixteen hands, with one load for each.
  EXPECT_EQ(loads, 16);
}

}  // namespace
