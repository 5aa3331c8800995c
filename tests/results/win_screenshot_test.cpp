// win_screenshot_test.cpp -- the win screen, its end prompt and the match
// result drawn with the assets of the build folder's "image" folder, saved as
// screenshots under the tests' output folder (results/*.png) for a look.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board.h"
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
    headless::SetCallLogging(false);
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

  // What the saved frame showed: its pixels, the texts and pictures drawn
  // over the result panel, and the font size in force.
  struct Shot {
    std::vector<std::uint32_t> pixels;
    std::vector<results_test::Text> texts;        // drawn after the result panel
    std::vector<results_test::Picture> pictures;  // the whole frame's
    int fontSize = 0;
  };
  static Shot& TheShot() {
    static Shot shot;
    return shot;
  }

  // Shows the screen until frame `shot`, saves that presented frame, clicks.
  static void Shoot(const std::string& name, int shot) {
    const std::string dir = OutputFolder();
    const std::string tmp = dir + "/." + name + "." + std::to_string(getpid()) + ".png";
    TheShot() = Shot{};
    headless::SetCallLogging(true, true);
    headless::ClearCallLog();
    headless::SetFrameHook([tmp, shot](int frame) {
      if (frame == shot) {
        EXPECT_TRUE(headless::SaveScreenshot(tmp, true));
        KeepShot();
      }
    });
    ClickAt(shot + 1);
  }

  // The frame just presented: the calls after the last ClearDrawTarget.
  static void KeepShot() {
    Shot& shot = TheShot();
    const std::uint32_t* shown = headless::PresentedFrame();
    shot.pixels.assign(shown, shown + headless::kWidth * headless::kHeight);
    const std::vector<headless::KitCall>& log = headless::CallLog();
    size_t start = 0;
    for (size_t i = 0; i < log.size(); ++i) {
      if (log[i].op == "ClearDrawTarget") start = i + 1;
      if (log[i].op == "SetDefaultFontSize") shot.fontSize = int(log[i].args[0]);
    }
    bool overPanel = false;
    for (size_t i = start; i < log.size(); ++i) {
      const headless::KitCall& c = log[i];
      if (c.op == "DrawImage") {
        if (int(c.args[2]) == g_resultPanelImage) overPanel = true;
        shot.pictures.push_back({int(c.args[0]), int(c.args[1]), int(c.args[2]), int(c.args[3]), 0});
      }
      if (overPanel && (c.op == "DrawTextAt" || c.op == "DrawFormattedText"))
        shot.texts.push_back({int(c.args[0]), int(c.args[1]), int(c.args[2]), c.detail, c.tintR, 0});
    }
  }

  struct Line {
    int x, y;
    std::string text;
    int colour;
  };
  // The shot shows exactly these texts over the result panel, and each can
  // be seen in the saved picture: every pixel that the text alone paints in
  // its full colour (drawn again on a cleared frame with the same font) has
  // that colour in the picture.
  static void ExpectLines(const std::vector<Line>& lines) {
    const Shot& shot = TheShot();
    ASSERT_FALSE(shot.pixels.empty()) << "the frame was not shown";
    ASSERT_GT(shot.fontSize, 0);
    std::vector<Line> drawn;
    for (const results_test::Text& t : shot.texts) drawn.push_back({t.x, t.y, t.text, t.colour});
    ASSERT_EQ(drawn.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& want = lines[i];
      SCOPED_TRACE(testing::Message() << "line " << i << " at " << want.x << ", " << want.y);
      EXPECT_EQ(drawn[i].x, want.x);
      EXPECT_EQ(drawn[i].y, want.y);
      EXPECT_EQ(drawn[i].text, want.text);
      EXPECT_EQ(drawn[i].colour, want.colour);
      SetDefaultFontSize(shot.fontSize);
      SetDrawTint(255, 255, 255);
      ClearDrawTarget();
      DrawTextAt(want.x, want.y, want.text.c_str(), want.colour, 0);
      const std::uint32_t* alone = headless::Framebuffer();
      int painted = 0, missing = 0;
      for (size_t p = 0; p < shot.pixels.size(); ++p) {
        if ((alone[p] & 0xFFFFFFu) != static_cast<std::uint32_t>(want.colour)) continue;
        ++painted;
        if ((shot.pixels[p] & 0xFFFFFFu) != static_cast<std::uint32_t>(want.colour)) ++missing;
      }
      ClearDrawTarget();
      EXPECT_GT(painted, 4);
      EXPECT_EQ(missing, 0) << "of " << painted << " pixels of the text";
    }
  }
  // Outside the result panel the shot shows the board as DrawBoard draws it
  // now, each channel scaled by `tint` / 255 (off by one at most).
  static void ExpectBoardAroundThePanel(int tint) {
    const Shot& shot = TheShot();
    ASSERT_FALSE(shot.pixels.empty()) << "the frame was not shown";
    SetDrawTint(255, 255, 255);
    ClearDrawTarget();
    DrawBoard();
    const std::uint32_t* board = headless::Framebuffer();
    int compared = 0, wrong = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < headless::kHeight; ++y) {
      for (int x = 0; x < headless::kWidth; ++x) {
        if (x >= 280 && x < 520 && y >= 130 && y < 400) continue;  // the panel's box
        // The board's own texts (the centre counters and the timer) blend
        // their edges with the tint in their own way.
        if ((y >= 230 && y < 256 && x >= 325 && x < 560) || (y >= 515 && y < 541 && x >= 595 && x < 760))
          continue;
        const std::uint32_t want = board[y * headless::kWidth + x];
        const std::uint32_t got = shot.pixels[y * headless::kWidth + x];
        ++compared;
        bool same = true;
        for (int shift : {16, 8, 0}) {
          const int w = static_cast<int>((want >> shift) & 0xFF) * tint / 255;
          const int g = static_cast<int>((got >> shift) & 0xFF);
          if (g < w - 1 || g > w + 1) same = false;
        }
        if (!same && wrong++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    }
    ClearDrawTarget();
    EXPECT_EQ(wrong, 0) << "of " << compared << " pixels, first at " << firstX << ", " << firstY;
  }
  // The shot drew `image` at (x, y).
  static bool ShowsPicture(int x, int y, int image) {
    for (const results_test::Picture& p : TheShot().pictures)
      if (p.x == x && p.y == y && p.image == image) return true;
    return false;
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
  const std::string name[4] = {g_seatName[0], g_seatName[1], g_seatName[2], g_seatName[3]};
  Shoot("match_result", 6);
  ShowMatchResult();
  Keep("match_result");
  // Seat 1 first, then the player, seat 2 and seat 3; the result points are
  // the thousands less 20, 40 and 50, and the first takes what makes them 0.
  // The whole table drawn dark behind the panel.
  EXPECT_TRUE(ShowsPicture(280, 130, g_resultPanelImage));
  ExpectBoardAroundThePanel(100);
  ExpectLines({
      {350, 150, "対局結果", g_colorViolet},
      {380, 200, "点棒", g_colorViolet},
      {450, 200, "Ｐ", g_colorViolet},
      {300, 250, name[1], g_colorWhite},
      {380, 250, "42500", g_colorWhite},
      {450, 250, "+53", g_colorWhite},
      {300, 290, name[0], g_colorWhite},
      {380, 290, "31200", g_colorWhite},
      {450, 290, "+11", g_colorWhite},
      {300, 330, name[2], g_colorWhite},
      {380, 330, "25400", g_colorWhite},
      {450, 330, "-15", g_colorRed},
      {300, 370, name[3], g_colorWhite},
      {380, 370, "900", g_colorWhite},
      {450, 370, "-49", g_colorRed},
  });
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
  // The top seat's banner, the dora indicator, the nagashi line, the honba
  // and the points: 4100 from the dealer and 2100 from each other seat. No
  // han, fu, limit name, ura row or dora line of the last evaluation.
  EXPECT_TRUE(ShowsPicture(320, 110, g_winBannerImage));
  EXPECT_TRUE(ShowsPicture(296, 155, TileImage(41)));
  ExpectLines({
      {290, 137, "ドラ表示牌", g_colorWhite},
      {420, 360, "1本場", g_colorWhite},
      {380, 381, "8300点", g_colorWhite},
      {300, 200, "流し満貫　　　　満貫", g_colorWhite},
  });
  EXPECT_EQ(g_points[2], 25000 + 8300);
  EXPECT_EQ(g_points[0], 25000 - 4100);
}

}  // namespace
