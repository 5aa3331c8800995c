// win_screenshot_test.cpp -- the win screen, its end prompt and the match
// result drawn with the assets of the build folder's "image" folder, saved as
// screenshots under the tests' output folder (results/*.png) for a look.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "match/results.h"
#include "results_support.h"

namespace {

using results_test::ClickAt;
using results_test::SetHand;

// The build folder, two levels above the tests' output folder.
std::string BuildFolder() {
  std::string p = RAIMEI_TEST_OUTPUT;
  for (int i = 0; i < 2; ++i) p = p.substr(0, p.find_last_of('/'));
  return p;
}

std::string OutputFolder() {
  mkdir(RAIMEI_TEST_OUTPUT, 0755);
  const std::string dir = std::string(RAIMEI_TEST_OUTPUT) + "/results";
  mkdir(dir.c_str(), 0755);
  return dir;
}

class ResultScreenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string build = BuildFolder();
    struct stat st;
    if (stat((build + "/image/agarihaikei.png").c_str(), &st) != 0)
      GTEST_SKIP() << "no image folder with the result panel in " << build;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldCwd_ = cwd;
    ASSERT_EQ(chdir(build.c_str()), 0);
    results_test::QuietTable();
    LoadCommonAssets();
    LoadMatchAssets();
    MakeColorTable();
    SetDefaultFontSize(14);
    Table();
  }
  void TearDown() override {
    headless::SetFrameHook({});
    if (!oldCwd_.empty()) {
      EXPECT_EQ(chdir(oldCwd_.c_str()), 0);
    }
  }

  // A hand late in its play: rivers, seat 2 in riichi, one honba.
  static void Table() {
    const int rivers[4][9] = {{71, 11, 19, 51, 33, 12, 29, 0, 0},
                              {61, 41, 21, 39, 17, 18, 22, 31, 0},
                              {59, 69, 11, 28, 37, 13, 32, 0, 0},
                              {49, 71, 19, 24, 35, 36, 14, 27, 23}};
    for (int s = 0; s < kSeatCount; ++s) {
      int n = 0;
      for (int t : rivers[s])
        if (t != 0) g_river[s][n++] = t;
      g_riverCount[s] = n;
    }
    g_riichi[2] = 1;
    g_riichiTileIndex[2] = 3;
    g_honba = 1;
    g_handNumber = 6;
    g_wallRemaining = 31;
    for (int s = 1; s < kSeatCount; ++s)
      SetHand(s, {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 49, 49});
  }

  // Shows the screen until frame `shot`, saves that presented frame, clicks.
  static void Shoot(const std::string& name, int shot) {
    const std::string dir = OutputFolder();
    const std::string tmp = dir + "/." + name + "." + std::to_string(getpid()) + ".png";
    headless::SetFrameHook([tmp, shot](int frame) {
      if (frame == shot) {
        EXPECT_TRUE(headless::SaveScreenshot(tmp, true));
      }
    });
    ClickAt(shot + 1);
  }
  static void Keep(const std::string& name) {
    const std::string dir = OutputFolder();
    const std::string tmp = dir + "/." + name + "." + std::to_string(getpid()) + ".png";
    ASSERT_EQ(std::rename(tmp.c_str(), (dir + "/" + name + ".png").c_str()), 0)
        << "no screenshot written";
  }
  std::string oldCwd_;
};

TEST_F(ResultScreenshots, WinScreenOfARiichiTsumo) {
  // The dealer's riichi tsumo of the closed-hand example with an ura row.
  SetHand(0, {14, 15, 16, 24, 25, 26, 27, 28, 34, 35, 36, 38, 38});
  g_hand[0][13] = 26;
  g_riichi[0] = 1;
  g_riichiTileIndex[0] = 2;
  g_points[0] -= 1000;
  g_points[2] -= 1000;
  g_riichiPot = 2000;
  g_doraIndicator = 37;
  g_uraIndicator = 13;
  g_tsumoFlag = 1;
  g_testTile = 26;
  EvaluateHand(0, 26);
  ASSERT_EQ(g_chomboFlag, 0);
  SettleWin(0, 0);
  Shoot("win_screen", 12);
  ShowWinResult(0);
  Keep("win_screen");
  // Two dora (indicator 8s) make it a baiman: 8100 from each and the pot.
  EXPECT_EQ(g_points[0], 24000 + 3 * 8100 + 2000);
}

TEST_F(ResultScreenshots, WinScreenOfAComputerRonAndTheEndPromptAfterThePlayersWin) {
  // Seat 1's open ron on the player's discard.
  SetHand(1, {14, 15, 16, 17, 18, 19, 41, 41, 59, 59});
  g_melds[1][0] = 3000 * 1 + 11 - 2000;  // chi of 11-12-13 from the player
  g_callCount[1] = 1;
  SetHand(0, {12, 13, 14, 22, 23, 24, 32, 33, 34, 36, 37, 38, 51});
  g_tsumoFlag = 0;
  g_testTile = 59;
  EvaluateHand(1, 59);
  SettleWin(1, 0);
  Shoot("win_screen_computer", 12);
  ShowWinResult(1);
  Keep("win_screen_computer");

  // Hand 8: the player, dealer and first, wins again and is asked.
  results_test::QuietTable();
  MakeColorTable();
  LoadCommonAssets();
  LoadMatchAssets();
  Table();
  g_handNumber = 8;
  g_points[0] = 38000;
  g_points[1] = 22000;
  g_points[2] = 20000;
  g_points[3] = 20000;
  g_pendingPoints[0] = 3000;
  g_pendingPoints[1] = -3000;
  g_testTile = 22;
  SetHand(0, {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 21, 22, 23});
  g_han = 2;
  g_fu = 30;
  g_dealerShare = 2900;
  g_dealerOutcome = 1;
  g_yakuFlags[YakuId::Pinfu] = 1;
  g_yakuFlags[YakuId::Ittsu] = 1;
  ClickAt(3);
  Shoot("end_prompt", 14);
  ShowWinResult(0);
  Keep("end_prompt");
  EXPECT_EQ(g_dealerOutcome, 2);
}

TEST_F(ResultScreenshots, MatchResultTable) {
  const int points[4] = {31200, 42500, 25400, 900};
  for (int s = 0; s < kSeatCount; ++s) g_points[s] = points[s] + 3 - g_startWind[s];
  Shoot("match_result", 6);
  ShowMatchResult();
  Keep("match_result");
}

// The player's tsumo on a hand that does not win: a chombo, shown on the win
// screen with the same highlight as a win.
TEST_F(ResultScreenshots, ChomboScreen) {
  SetHand(0, {11, 13, 15, 22, 24, 26, 31, 33, 35, 41, 49, 51, 59});
  g_hand[0][13] = 61;
  g_tsumoFlag = 1;
  g_testTile = 61;
  EvaluateHand(0, 61);
  ASSERT_EQ(g_chomboFlag, 1);
  SettleWin(0, 0);
  Shoot("win_screen_chombo", 12);
  ShowWinResult(0);
  Keep("win_screen_chombo");
}

// The top seat's nagashi mangan at the exhaustive draw.
TEST_F(ResultScreenshots, NagashiManganScreen) {
  g_yakuFlags[YakuId::NagashiMangan] = 1;
  g_chomboFlag = 0;
  g_tsumoFlag = 1;
  g_dealerShare = 4000;
  g_nonDealerShare = 2000;
  SettleWin(2, 0);
  Shoot("win_screen_nagashi", 12);
  ShowWinResult(2);
  Keep("win_screen_nagashi");
}

}  // namespace
