// match_result_whole_match_test.cpp -- whole seeded matches with a scripted
// player: the match result that ends each shows the final scores, results
// that add up to 0, and the player's row goes to the running total of the
// rule mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/match.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "results_support.h"
#include "tools/passive_player.h"

namespace {

using results_test::LoggedTexts;
using results_test::Text;

// Looks for the table's title anywhere in the log; the frame hook below uses it to decide when to
// stop clearing.
bool LogShowsTheMatchResult() {
  for (const headless::KitCall& c : headless::CallLog())
    if (c.op == "DrawTextAt" && c.detail == "対局結果") return true;
  return false;
}

TEST(WholeMatch, TheResultTableShowsTheFinalScoresAndFeedsTheTotalOfTheMode) {
  for (int mode : {0, 1}) {
    for (unsigned seed : {3u, 8u}) {
      results_test::QuietTable();
      SeedRandom(seed);
      g_abilityMode = mode;
      g_saveSlot = 2;
      g_storyProgress[2] = 100;
      g_timeLimit = 30;
      g_totalPointsNormal = 1000;
      g_totalPointsAbility = 2000;
      for (int s = 0; s < kSeatCount; ++s) g_seatCharacter[s] = 10 * (s + 1) + 10;  // 2-5
      LoadMatchAssets();
      // Keep only the frames of the match result in the log.
      headless::SetCallLogging(true, true);
      // The title is looked for before clearing, so the first frame that shows the table survives
      // along with those after it. Clearing until then also keeps each search short.
      headless::SetFrameHook([](int frame) {
        PlayPassiveSeat(frame);
        if (!LogShowsTheMatchResult()) headless::ClearCallLog();
      });
      // Replaces the 5000 frames set by QuietTable, too few for a whole match, and still ends a
      // match that hangs.
      headless::SetAutoCloseFrame(200000);
      EXPECT_EQ(RunMatch(), 0) << "a free match";
      headless::SetFrameHook({});
      headless::SetCallLogging(false);
      // The hook and logging are already off here, because a failed ASSERT leaves the test at
      // once.
      ASSERT_FALSE(headless::IsWindowClosed()) << "the match did not end, seed " << seed;

      const std::vector<Text> texts = LoggedTexts();
      int sum = 0, mine = 0;
      std::vector<int> shownScores;
      for (int r = 0; r < 4; ++r) {
        const int y = 250 + 40 * r;
        // TextAt returns the first match, so the rows come from the earliest kept frame. A missing
        // number would make std::stoi throw on the empty string.
        std::string name = results_test::TextAt(texts, 300, y);
        const int score = std::stoi(results_test::TextAt(texts, 380, y));
        const int result = std::stoi(results_test::TextAt(texts, 450, y));
        sum += result;
        shownScores.push_back(score);
        for (int s = 0; s < kSeatCount; ++s) {
          // Rows are in rank order, so the seat is found by its name; seat 0's result is kept for
          // the totals check.
          if (name == g_seatName[s]) {
            EXPECT_EQ(score, g_points[s]) << "seat " << s;
            if (s == 0) mine = result;
          }
        }
      }
      EXPECT_EQ(sum, 0);
      for (int r = 1; r < 4; ++r) EXPECT_GE(shownScores[r - 1], shownScores[r]);
      // Four times 25000: no points may be lost or left in the pot.
      EXPECT_EQ(match_support::PointsOnTable(), 100000) << "the pot went to the top seat";
      EXPECT_EQ(g_riichiPot, 0);
      // The total of the other mode must keep its starting value.
      if (mode == 0) {
        EXPECT_EQ(g_totalPointsNormal, 1000 + mine);
        EXPECT_EQ(g_totalPointsAbility, 2000);
      } else {
        EXPECT_EQ(g_totalPointsNormal, 1000);
        EXPECT_EQ(g_totalPointsAbility, 2000 + mine);
      }
    }
  }
}

}  // namespace
