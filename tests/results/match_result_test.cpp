// match_result_test.cpp -- the end of a match: ranking with the start-wind
// raise and ties, the pot to the top seat, result points by rounding to the
// nearest thousand (half up, also below zero), the rows as drawn, the running
// totals per rule mode; and the game-over screen.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "match/results.h"
#include "results_support.h"

namespace {

using results_test::ClickAt;
using results_test::LoggedPictures;
using results_test::LoggedTexts;
using results_test::Picture;
using results_test::Text;
using results_test::TextAt;
using results_test::TextsOfFrame;

// One line of the result table as the first frame drew it. An empty string means no text stood at
// that column, and a colour of -1 means the colour pass found none.
struct Row {
  std::string name, score, result;
  int scoreColour, resultColour;
};

// Final sets the scores, Show runs the screen and reads the table back, and the tests then compare
// the rows with g_points and the totals. A test that calls Show in a loop runs QuietTable first,
// since the click in Show is keyed to a frame number.
class MatchResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results_test::QuietTable();
    // The two totals start at different values, so a result added to the wrong one shows up.
    g_totalPointsNormal = 100;
    g_totalPointsAbility = 200;
  }
  void TearDown() override { headless::SetCallLogging(false); }

  // Final scores (before the raise) and start winds; RunMatch's raise is
  // added here as the caller adds it.
  void Final(std::vector<int> points, std::vector<int> startWinds = {0, 1, 2, 3}) {
    for (int s = 0; s < kSeatCount; ++s) {
      g_startWind[s] = startWinds[s];
      // East (0) gains 3 and North (3) gains 0, so level scores come apart by start wind: 30000
      // with winds 0 and 2 becomes 30003 and 30001. ShowMatchResult takes the raise off again, so
      // later checks use the unraised numbers.
      g_points[s] = points[s] + 3 - g_startWind[s];
    }
  }
  std::vector<Row> Show() {
    // The click has to be queued before the call, because the screen runs its own loop until a new
    // press arrives. By frame 3 the frame read below is complete.
    ClickAt(3);
    headless::SetCallLogging(true, true);
    ShowMatchResult();
    headless::SetCallLogging(false);
    // LoggedTexts counts a frame at each ClearDrawTarget, so frame 0 holds what was drawn before
    // the first clear.
    const std::vector<Text> f = TextsOfFrame(LoggedTexts(), 0);
    frame0_ = f;
    std::vector<Row> rows;
    for (int r = 0; r < 4; ++r) {
      const int y = 250 + 40 * r;
      Row row{TextAt(f, 300, y), TextAt(f, 380, y), TextAt(f, 450, y), -1, -1};
      // TextAt returns only the string, so the loop below goes over the same positions again for
      // the colours.
      for (const Text& t : f) {
        if (t.y != y) continue;
        if (t.x == 380) row.scoreColour = t.colour;
        if (t.x == 450) row.resultColour = t.colour;
      }
      rows.push_back(row);
    }
    return rows;
  }
  static std::vector<std::string> Results(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    for (const Row& r : rows) out.push_back(r.result);
    return out;
  }
  static std::vector<std::string> Names(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    for (const Row& r : rows) out.push_back(r.name);
    return out;
  }
  std::vector<Text> frame0_;
};

TEST_F(MatchResultTest, TheFirstExampleRanksInSeatOrderAndAddsFiftyToThePlayersTotal) {
  Final({40000, 30000, 20000, 10000});
  const std::vector<Row> rows = Show();
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"PLAYER", "COM1", "COM2", "COM3"}));
  // The lower three rows are the score in thousands less 30, then +10, -10 and -20 by rank: 30
  // gives +10, 20 gives -20, 10 gives -40. The top row is what brings the sum to 0, here +50.
  EXPECT_EQ(Results(rows), (std::vector<std::string>{"+50", "+10", "-20", "-40"}));
  EXPECT_EQ(rows[0].score, "40000");
  EXPECT_EQ(rows[3].score, "10000");
  EXPECT_EQ(g_totalPointsNormal, 150);
  EXPECT_EQ(g_totalPointsAbility, 200);
  EXPECT_EQ(g_points[0], 40000) << "the raise is taken back";
  EXPECT_EQ(g_points[3], 10000);
}

TEST_F(MatchResultTest, TheSecondExampleRoundsHalfUp) {
  // Seat 2 first, then 3, 0, 1.
  Final({25500, 24400, 30600, 19500});
  const std::vector<Row> rows = Show();
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"COM2", "PLAYER", "COM1", "COM3"}));
  // 25500 rounds up to 26 and gives +6, 24400 rounds down to 24 and gives -16, 19500 rounds to 20
  // and gives -30. The top row balances these at +40; rounding its own 30600 to 31 would give +41.
  EXPECT_EQ(Results(rows), (std::vector<std::string>{"+40", "+6", "-16", "-30"}));
  EXPECT_EQ(g_totalPointsNormal, 106);
}

TEST_F(MatchResultTest, NegativeScoresRoundTowardPlusInfinityAtTheHalf) {
  // With rank four the result is the rounded thousands less 50: -1500 rounds to -1 and shows -51,
  // while -1501 rounds to -2 and shows -52. Adding 500 and dividing with C++ integer division
  // would fail on -1600, because -1100 / 1000 truncates to -1.
  struct Case {
    int fourth;
    const char* shown;
    const char* result;
  } cases[] = {{-1600, "-1600", "-52"}, {-1500, "-1500", "-51"}, {-1501, "-1501", "-52"},
               {-500, "-500", "-50"},   {-499, "-499", "-50"},   {499, "499", "-50"},
               {500, "500", "-49"}};
  for (const Case& c : cases) {
    results_test::QuietTable();
    // The third seat takes up the difference, so the four scores keep adding up to 100000 and the
    // tested seat stays last.
    Final({50000, 30000, 20000 - c.fourth, c.fourth});
    const std::vector<Row> rows = Show();
    EXPECT_EQ(rows[3].score, c.shown);
    EXPECT_EQ(rows[3].result, c.result) << c.fourth;
    EXPECT_EQ(rows[3].scoreColour, c.fourth < 0 ? g_colorRed : g_colorWhite);
    EXPECT_EQ(rows[3].resultColour, g_colorRed);
    EXPECT_EQ(g_points[3], c.fourth) << "the board shows the same score";
    int sum = 0;
    // std::stoi accepts the leading plus sign that the table prints.
    for (const Row& r : rows) sum += std::stoi(r.result);
    EXPECT_EQ(sum, 0);
  }
}

TEST_F(MatchResultTest, AResultOfZeroIsShownAsPlusZeroInWhite) {
  // 20400 rounds to 20, and 20 - 30 + 10 is exactly 0 for the second rank.
  Final({42000, 20400, 19600, 18000});
  const std::vector<Row> rows = Show();
  EXPECT_EQ(Results(rows), (std::vector<std::string>{"+52", "+0", "-20", "-32"}));
  EXPECT_EQ(rows[1].resultColour, g_colorWhite);
  EXPECT_EQ(rows[0].resultColour, g_colorWhite);
}

TEST_F(MatchResultTest, LevelScoresGoToTheEarlierStartWindAndThePotToTheTop) {
  // Seats 1 (East) and 3 (West) at 30000: seat 1 is first and takes the pot.
  g_riichiPot = 2000;
  // The raised scores are 20002, 30003, 18000 and 30001, which puts seat 1 ahead of seat 3 before
  // the pot is paid.
  Final({20000, 30000, 18000, 30000}, {1, 0, 3, 2});
  const std::vector<Row> rows = Show();
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"COM1", "COM3", "PLAYER", "COM2"}));
  EXPECT_EQ(rows[0].score, "32000");
  EXPECT_EQ(rows[1].score, "30000");
  EXPECT_EQ(g_points[1], 32000);
  EXPECT_EQ(g_points[3], 30000);
  EXPECT_EQ(g_riichiPot, 0);
  EXPECT_EQ(Results(rows), (std::vector<std::string>{"+42", "+10", "-20", "-32"}));
}

TEST_F(MatchResultTest, ScoresLevelAfterTheRaiseRankTheLowerSeatFirstAndFillEveryRow) {
  // Not reachable from a match (the raise separates every score); all four
  // start winds East gives four equal raised scores.
  g_riichiPot = 1000;
  // The raise is 3 for each seat here, so it separates nobody, and seat 3 is brought level by hand
  // afterwards. A ranking that gave tied seats the same place would leave rows empty.
  Final({25000, 25000, 25000, 24000}, {0, 0, 0, 0});
  g_points[3] += 1000;  // level with the others after the raise
  const std::vector<Row> rows = Show();
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"PLAYER", "COM1", "COM2", "COM3"}));
  EXPECT_EQ(rows[0].score, "26000") << "the first seat of the tie takes the pot";
  // The pot brings the table to 101000 points, yet the top row is still the balance of the others:
  // 5 - 15 - 25 gives +35, not the +36 that 26000 would give by itself.
  EXPECT_EQ(Results(rows), (std::vector<std::string>{"+35", "+5", "-15", "-25"}));
}

TEST_F(MatchResultTest, RunningTotalsPerRuleMode) {
  struct Case {
    int mode, ability;
    // The expected totals after a +50 result, starting from 100 and 200.
    int normal, special;
  } cases[] = {
      {0, SpecialAbility::OniDraw, 150, 200},  // ability 9 counts in normal mahjong
      {1, SpecialAbility::SouDye, 100, 250},
      {1, SpecialAbility::OniDraw, 100, 200},  // the table is shown, no total changes
  };
  for (const Case& c : cases) {
    results_test::QuietTable();
    // Set after QuietTable, so that its reset cannot wipe them.
    g_totalPointsNormal = 100;
    g_totalPointsAbility = 200;
    g_abilityMode = c.mode;
    g_seatAbility[0] = c.ability;
    Final({40000, 30000, 20000, 10000});
    const std::vector<Row> rows = Show();
    EXPECT_EQ(rows[0].result, "+50");
    EXPECT_EQ(g_totalPointsNormal, c.normal) << "mode " << c.mode << " ability " << c.ability;
    EXPECT_EQ(g_totalPointsAbility, c.special) << "mode " << c.mode << " ability " << c.ability;
  }
}

// The totals come from "save.bin" unchecked: a match result takes them to
// the int's limits and no further, in either rule mode.
TEST_F(MatchResultTest, RunningTotalsHoldAtTheIntLimits) {
  // A total near a limit is held there: INT_MAX - 20 plus 50 ends at INT_MAX. The rows that move
  // away from a limit, such as INT_MIN to INT_MIN + 50, check that the full result still counts.
  // Signed overflow is undefined in C++, so the limit must be applied without first overflowing an
  // int.
  struct Case {
    int mode;
    int total;
    std::vector<int> points;
    int after;
  } cases[] = {
      {0, INT_MAX, {40000, 30000, 20000, 10000}, INT_MAX},           // +50
      {0, INT_MAX - 20, {40000, 30000, 20000, 10000}, INT_MAX},      // +50
      {0, INT_MAX, {10000, 40000, 30000, 20000}, INT_MAX - 40},      // -40
      {0, INT_MIN, {10000, 40000, 30000, 20000}, INT_MIN},           // -40
      {0, INT_MIN + 20, {10000, 40000, 30000, 20000}, INT_MIN},      // -40
      {0, INT_MIN, {40000, 30000, 20000, 10000}, INT_MIN + 50},      // +50
      {1, INT_MAX, {40000, 30000, 20000, 10000}, INT_MAX},
      {1, INT_MIN, {10000, 40000, 30000, 20000}, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " total " + std::to_string(c.total));
    results_test::QuietTable();
    g_abilityMode = c.mode;
    // The ability matters in mode 1, where OniDraw would leave both totals unchanged.
    g_seatAbility[0] = SpecialAbility::None;
    // References let one body check both modes: the total the mode feeds must move, and the other
    // must keep its 7.
    int& total = c.mode == 0 ? g_totalPointsNormal : g_totalPointsAbility;
    int& other = c.mode == 0 ? g_totalPointsAbility : g_totalPointsNormal;
    total = c.total;
    other = 7;
    Final(c.points);
    Show();
    EXPECT_EQ(total, c.after);
    EXPECT_EQ(other, 7);
  }
}

TEST_F(MatchResultTest, TheTableLiesOverTheDarkenedBoard) {
  // A recognisable handle, so the panel can be picked out of the logged pictures.
  g_resultPanelImage = 900;
  Final({40000, 30000, 20000, 10000});
  Show();
  EXPECT_EQ(TextAt(frame0_, 350, 150), "対局結果");
  EXPECT_EQ(TextAt(frame0_, 380, 200), "点棒");
  EXPECT_EQ(TextAt(frame0_, 450, 200), "Ｐ");
  for (const Text& t : frame0_) {
    // Limits the check to the table's own columns and rows; text at y 235 falls inside this area
    // but is left out.
    const bool panelText = t.x >= 300 && t.x <= 450 && t.y >= 150 && t.y <= 370 && t.y != 235;
    if (!panelText) continue;
    EXPECT_EQ(t.tint, 255) << t.text;
    if (t.y == 150 || t.y == 200) {
      EXPECT_EQ(t.colour, g_colorViolet);
    }
  }
  bool panel = false, darkBoardTile = false;
  for (const Picture& p : LoggedPictures()) {
    if (p.frame != 0) continue;
    if (p.image == 900 && p.x == 280 && p.y == 130 && p.transparent == 1) panel = true;
  }
  // This pass reads the whole log, not just frame 0, and needs a single picture drawn at red tint
  // 100.
  for (const headless::KitCall& c : headless::CallLog())
    if (c.op == "DrawImage" && c.tintR == 100) darkBoardTile = true;
  EXPECT_TRUE(panel);
  EXPECT_TRUE(darkBoardTile) << "the board is drawn at tint 100";
}

TEST_F(MatchResultTest, AClosedWindowStillCountsTheTotalAndOnlyANewPressEndsTheTable) {
  headless::SetMouse(700, 100, 1);  // held from the last win screen
  // Polling once records the button as already down, so the screen does not take it for a new
  // press.
  PollMouse();
  headless::QueueClose(6);
  Final({40000, 30000, 20000, 10000});
  ShowMatchResult();
  // Had the held button counted, the screen would have ended before the close at frame 6.
  EXPECT_EQ(headless::FrameCount(), 6);
  EXPECT_EQ(g_totalPointsNormal, 150);
}

// ---- Game over ----------------------------------------------------------------------

TEST(GameOver, ThePictureShakesForExactly150FramesAndOnlyANewPressEndsIt) {
  results_test::QuietTable();
  g_bgmHandle = 0;
  headless::SetMouse(700, 100, 1);  // held from the match result
  PollMouse();
  // The button is let go at frame 160 and pressed again at 170. Neither the hold nor the release
  // may end the screen, so frames 0 to 170 make 171.
  headless::QueueMouse(160, 700, 100, 0);
  results_test::ClickAt(170);
  headless::SetCallLogging(true, true);
  ShowGameOver();
  headless::SetCallLogging(false);
  EXPECT_EQ(headless::FrameCount(), 171);

  std::vector<Picture> shaking, caption;
  // The caption is known by its fixed place at (0, 350); the shaking picture stays near (80, 170)
  // and cannot be mistaken for it.
  for (const Picture& p : LoggedPictures()) (p.x == 0 && p.y == 350 ? caption : shaking).push_back(p);
  ASSERT_EQ(shaking.size(), 171u);
  ASSERT_EQ(caption.size(), 171u);
  for (int f = 0; f < 171; ++f) {
    // From frame 150 on the counter stays at 150, which both 2 and 3 divide, so the picture comes
    // to rest at its base position.
    const int k = f < 150 ? f : 150;
    EXPECT_EQ(shaking[f].x, 80 + 5 * (k % 2)) << "frame " << f;
    EXPECT_EQ(shaking[f].y, 170 + 3 * (k % 3)) << "frame " << f;
    EXPECT_EQ(shaking[f].transparent, 0);
    EXPECT_EQ(caption[f].transparent, 0);
  }
  // Fixed numbers for the last moving frame: 149 % 2 is 1 and 149 % 3 is 2, giving 80 + 5 and 170
  // + 6.
  EXPECT_EQ(shaking[149].x, 85);
  EXPECT_EQ(shaking[149].y, 176);
  EXPECT_EQ(shaking[150].x, 80);
  EXPECT_EQ(shaking[150].y, 170);
}

TEST(GameOver, PlaysItsMusicOnceInTheBackgroundAndFreesItsPictures) {
  results_test::QuietTable();
  g_bgmVolume = 90;
  g_bgmHandle = 777;  // the match music
  // Kept aside because ShowGameOver replaces g_bgmHandle.
  const int oldBgm = g_bgmHandle;
  results_test::ClickAt(2);
  headless::SetCallLogging(true);
  ShowGameOver();
  headless::SetCallLogging(false);

  std::vector<std::string> ops;
  bool deletedOld = false, loadedMusic = false, playedOnce = false, volume = false;
  int imagesLoaded = 0, imagesDeleted = 0;
  // The flags record that a call was made, not the order of the calls.
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "DeleteSound" && c.args[0] == oldBgm) deletedOld = true;
    if (c.op == "LoadSoundFile" && c.detail == "image\\gameover.ogg" && c.args[2] == 3)
      loadedMusic = true;
    if (c.op == "SetSoundVolume" && c.args[0] == 90) volume = true;
    if (c.op == "PlaySoundHandle" && c.args[1] == 1 && c.args[2] == 1) playedOnce = true;
    if (c.op == "LoadImageFile") {
      EXPECT_TRUE(c.detail == "image\\gameover1.png" || c.detail == "image\\gameover2.png")
          << c.detail;
      ++imagesLoaded;
    }
    if (c.op == "DeleteImage") ++imagesDeleted;
  }
  EXPECT_TRUE(deletedOld);
  EXPECT_TRUE(loadedMusic);
  EXPECT_TRUE(volume);
  EXPECT_TRUE(playedOnce);
  EXPECT_EQ(imagesLoaded, 2);
  // Only the number of deletions is compared with the number of loads, not the handles.
  EXPECT_EQ(imagesDeleted, 2);
  // The global must not go on naming the sound that was just deleted.
  EXPECT_NE(g_bgmHandle, oldBgm);
}

}  // namespace
