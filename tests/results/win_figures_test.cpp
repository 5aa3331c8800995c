// win_figures_test.cpp -- the win screen's panel: the points figure after the
// settlement (ron, self-draws, a liable seat, both chombos), the commit on the
// click, han, fu, honba and limit names, the winning tile laid into the hand,
// the indicators, and the board state the screen leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/results.h"
#include "results_support.h"

namespace {

using results_test::ClickAt;
using results_test::LoggedPictures;
using results_test::LoggedTexts;
using results_test::Picture;
using results_test::SetDealer;
using results_test::SetHand;
using results_test::Text;
using results_test::TextAt;
using results_test::TextsOfFrame;

// Runs ShowWinResult on a headless table and checks what it draws and what it leaves in the game's
// global state. Each test starts from QuietTable, fills the globals that an evaluation or
// settlement would have set, and calls the screen, in most tests through Show. The screen runs its
// own frame loop, so the click or window close that ends it must be queued before the call. Show
// keeps the logged texts and pictures for checks on the drawing; the globals are read directly
// afterwards.
class WinScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { results_test::QuietTable(); }
  void TearDown() override { headless::SetCallLogging(false); }

  // The screen of `winner`, clicked away after a few frames; returns the
  // texts of its first frame.
  std::vector<Text> Show(int winner, int clickFrame = 3) {
    // The click goes in first because ShowWinResult returns only once something ends it. Logging
    // covers just that call, so the log holds nothing drawn by the set-up.
    ClickAt(clickFrame);
    headless::SetCallLogging(true, true);
    ShowWinResult(winner);
    headless::SetCallLogging(false);
    texts_ = LoggedTexts();
    pictures_ = LoggedPictures();
    return TextsOfFrame(texts_, 0);
  }
  int FramesShown() const { return headless::FrameCount(); }
  // Texts and pictures of all frames from the latest Show, replaced by the next one. Show returns
  // frame 0 only, so a check over the whole run has to read these.
  std::vector<Text> texts_;
  std::vector<Picture> pictures_;
};

// ---- The points figure -------------------------------------------------------

struct FigureCase {
  // Also becomes the test's name suffix through the generator below, so it must be unique and made
  // of letters and digits.
  const char* name;
  int winner, dealer, payer;
  int tsumo, chombo;
  // a goes to g_dealerShare and b to g_nonDealerShare, unrounded; both are negative for a chombo.
  int a, b;  // the evaluation's figures before the settlement
  int honba;
  int liable;  // g_liableSeat of the winner (-1 none)
  int figure;
};

// gtest finds this by argument lookup and prints the case's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

// WinScreenTest already derives from Test, so only the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class WinFigureTest : public WinScreenTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(WinFigureTest, ShowsWhatTheWinnerReceivesAndCommitsEveryPayment) {
  const FigureCase& c = GetParam();
  SetDealer(c.dealer);
  g_honba = c.honba;
  g_liableSeat[c.winner] = c.liable;
  g_tsumoFlag = c.tsumo;
  g_chomboFlag = c.chombo;
  g_dealerShare = c.a;
  g_nonDealerShare = c.b;
  g_han = c.chombo ? 0 : 3;
  g_fu = 30;
  g_testTile = 22;
  SetHand(c.winner, {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 21, 22, 23});
  SettleWin(c.winner, c.payer);
  // Has to be read before the screen runs, since the screen moves the pending points into g_points
  // and leaves zeros.
  const int received = g_pendingPoints[c.winner];
  int before[kSeatCount];
  // Compared after the screen with g_points alone, so this total has to count the pending payment
  // as well.
  for (int s = 0; s < kSeatCount; ++s) before[s] = match_support::Total(s);

  const std::vector<Text> frame0 = Show(c.winner);

  EXPECT_EQ(TextAt(frame0, 380, 381), std::to_string(c.figure) + "点");
  EXPECT_EQ(received, c.figure) << "the figure is the winner's whole gain or charge";
  for (int s = 0; s < kSeatCount; ++s) {
    EXPECT_EQ(g_pendingPoints[s], 0) << "seat " << s;
    EXPECT_EQ(g_points[s], before[s]) << "seat " << s;
  }
}

// Shares are rounded up to hundreds before honba is added. Non-dealer ron: 1920 + 960 + 960 =
// 3840, so 3900, plus 300 for one honba is 4200. Dealer ron: 3 x 1920 = 5760, so 5800. Non-dealer
// tsumo: 2000 + 100 from the dealer and 1000 + 100 from each of two others, 4300. The liable
// seat's case keeps the full 4000 + 2 x 2000 = 8000. The non-dealer chombo stays at -8000 in spite
// of two honba.
INSTANTIATE_TEST_SUITE_P(
    Settlements, WinFigureTest,
    ::testing::Values(
        // 3 han 30 fu: basic points 960.
        FigureCase{"NonDealerRonWithHonba", 2, 0, 1, 0, 0, 1920, 960, 1, -1, 4200},
        FigureCase{"DealerRon", 0, 0, 3, 0, 0, 1920, 960, 0, -1, 5800},
        FigureCase{"NonDealerTsumoOneHonba", 1, 0, 0, 1, 0, 1920, 960, 1, -1, 4300},
        FigureCase{"DealerTsumoMangan", 3, 3, 0, 1, 0, 4000, 2000, 0, -1, 12000},
        FigureCase{"TsumoChargedToTheLiableSeat", 1, 0, 0, 1, 0, 4000, 2000, 0, 2, 8000},
        FigureCase{"NonDealerChombo", 2, 0, 0, 0, 1, -4000, -2000, 2, -1, -8000},
        FigureCase{"DealerChombo", 0, 0, 0, 1, 1, -4000, -2000, 0, -1, -12000}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

TEST_F(WinScreenTest, TheClickThatLedToTheWinDoesNotEndTheScreenOnlyANewPressDoes) {
  // The left button is still held from the click on the tsumo button.
  headless::SetMouse(470, 570, 1);
  // Makes the held button the known state before the screen opens; the release follows at frame 5
  // and the new press at frame 8.
  PollMouse();
  headless::QueueMouse(5, 700, 100, 0);
  g_pendingPoints[0] = 3000;
  g_pendingPoints[1] = -3000;
  g_testTile = 22;
  Show(0, 8);
  // Frames 0 to 8. A smaller count would mean that the held button or its release had ended the
  // screen.
  EXPECT_EQ(FramesShown(), 9);
  EXPECT_EQ(g_points[0], 28000);
  EXPECT_EQ(g_points[1], 22000);
}

TEST_F(WinScreenTest, AClosedWindowEndsTheScreenAndStillCommitsTheHalfPoints) {
  // No click is queued, so the close is the only thing that can end the loop.
  headless::QueueClose(2);
  g_pendingPoints[0] = 3950;  // a shared responsibility ron leaves a 50
  g_pendingPoints[2] = -1950;
  g_pendingPoints[3] = -2000;
  g_testTile = 22;
  ShowWinResult(0);
  EXPECT_EQ(g_points[0] + g_points[2] + g_points[3], 75000);
  // 25000 + 3950: the 50 is committed as it is, not rounded to a hundred.
  EXPECT_EQ(g_points[0], 28950);
  EXPECT_EQ(g_pendingPoints[0], 0);
  EXPECT_EQ(g_pendingPoints[2], 0);
}

// ---- Han, fu, honba and the limit name ------------------------------------------

TEST_F(WinScreenTest, HanFuAndHonbaFigures) {
  g_testTile = 22;
  g_han = 4;
  g_fu = 40;
  g_honba = 2;
  std::vector<Text> f = Show(0);
  EXPECT_EQ(TextAt(f, 300, 360), "4翻");
  EXPECT_EQ(TextAt(f, 360, 360), "40符");
  EXPECT_EQ(TextAt(f, 420, 360), "2本場");

  // A second screen in one test needs a fresh table, or state left by the first would leak into
  // its figures.
  results_test::QuietTable();
  g_testTile = 22;
  g_han = 5;
  g_fu = 40;
  g_honba = 0;
  f = Show(0);
  EXPECT_EQ(TextAt(f, 300, 360), "5翻");
  EXPECT_EQ(TextAt(f, 360, 360), "") << "no fu from 5 han on";
  EXPECT_EQ(TextAt(f, 420, 360), "") << "no honba figure at 0";
}

struct LimitCase {
  std::vector<int> limits;
  // Selects the wording: with 40 the mangan name is in kana, with 50 in kanji. The baiman row
  // shows that 40 leaves that name in kanji.
  int character;
  const char* name;
  int r, g, b;
};

TEST_F(WinScreenTest, TheHighestLimitIsNamedInItsColour) {
  const LimitCase cases[] = {
      {{}, 50, "", 0, 0, 0},
      {{LimitKind::Mangan}, 50, "満貫", 255, 70, 60},
      {{LimitKind::Mangan}, 40, "まんかん", 255, 70, 60},
      {{LimitKind::Mangan, LimitKind::Haneman}, 50, "跳満", 255, 160, 50},
      {{LimitKind::Baiman}, 40, "倍満", 255, 255, 50},
      {{LimitKind::Mangan, LimitKind::Sanbaiman}, 50, "三倍満", 160, 255, 50},
      {{LimitKind::Yakuman, LimitKind::Baiman}, 50, "役満", 40, 180, 30},
      {{LimitKind::Yakuman, LimitKind::DoubleYakuman}, 50, "Ｗ役満", 135, 130, 255},
  };
  for (const LimitCase& c : cases) {
    results_test::QuietTable();
    // The limits become independent flags, so their order in the list has no effect; with several
    // set, the screen must pick the highest.
    for (int l : c.limits) g_limitFlags[l] = 1;
    g_seatCharacter[2] = c.character;
    g_testTile = 22;
    const std::vector<Text> f = Show(2);
    const std::string name = TextAt(f, 300, 381);
    EXPECT_EQ(name, c.name) << "character " << c.character;
    if (name.empty()) continue;
    // TextAt gives only the string, so the colour is looked up again by position.
    for (const Text& t : f)
      if (t.x == 300 && t.y == 381) {
        EXPECT_EQ(t.colour, MakeColor(c.r, c.g, c.b)) << c.name;
      }
  }
}

// ---- The winner's hand and the board ----------------------------------------------

TEST_F(WinScreenTest, TheWinningTileStandsRightAfterTheLastTileOfTheHand) {
  struct Case {
    std::vector<int> hand;  // slots from 0, the rest empty
    int winningTile;
    int drawnInSlot13;      // a self-draw: the tile already in slot 13
    std::vector<int> expected;
  };
  const Case cases[] = {
      // A ron on four tiles and three melds: the tile goes to slot 4.
      {{21, 22, 23, 24}, 24, 0, {21, 22, 23, 24, 24}},
      // A self-draw with three melds: the drawn tile slides from 13 to 4.
      {{21, 22, 23, 24}, 24, 1, {21, 22, 23, 24, 24}},
      // A self-draw without melds stays as it is.
      {{11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 21, 22, 23}, 24, 1,
       {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 21, 22, 23, 24}},
  };
  for (const Case& c : cases) {
    results_test::QuietTable();
    // Empties the whole hand first, because the place of the winning tile depends on where the
    // hand ends.
    for (int i = 0; i < kHandSlots; ++i) g_hand[1][i] = 0;
    for (std::size_t i = 0; i < c.hand.size(); ++i) g_hand[1][i] = c.hand[i];
    if (c.drawnInSlot13) g_hand[1][13] = c.winningTile;
    g_testTile = c.winningTile;
    Show(1);
    for (int i = 0; i < kHandSlots; ++i) {
      // Slots past the expected tiles must be 0. In the second case this proves that the tile was
      // moved: slot 4 holds 24 and slot 13 is empty, not a second copy.
      const int want = i < static_cast<int>(c.expected.size()) ? c.expected[i] : 0;
      EXPECT_EQ(g_hand[1][i], want) << "slot " << i << " hand of " << c.hand.size();
    }
  }
}

TEST_F(WinScreenTest, OnlyAComputerWinnersHandIsOpenedAndEveryTargetIsOff) {
  // Computer seat w owns bit w - 1, so seat 3 gives 4, and the player has no bit. Starting from 7,
  // with all three open, shows that the mask is replaced and not just added to.
  const int masks[4] = {0, 1, 2, 4};
  for (int w = 0; w < kSeatCount; ++w) {
    results_test::QuietTable();
    g_openHandsMask = 7;
    for (int i = 0; i < kUiTargets; ++i) g_uiState[i] = 1;
    g_testTile = 22;
    std::vector<int> cancelDuring;
    // Samples the button on each frame, since the check after the screen could not tell whether it
    // was lit meanwhile.
    headless::SetFrameHook([&](int) { cancelDuring.push_back(g_uiState[ActionButton::Cancel]); });
    Show(w);
    // The hook refers to the local vector, so it must be gone before this pass of the loop ends.
    headless::SetFrameHook({});
    EXPECT_EQ(g_openHandsMask, masks[w]) << "winner " << w;
    EXPECT_EQ(g_turn, 0);
    for (int i = 0; i < kUiTargets; ++i) EXPECT_EQ(g_uiState[i], 0) << "target " << i;
    for (int v : cancelDuring) EXPECT_EQ(v, 0);
    // The banner lies on the winner's side.
    const int bx[4] = {370, 450, 320, 250}, by[4] = {360, 280, 110, 280};
    bool banner = false;
    for (const Picture& p : pictures_)
      if (p.frame == 0 && p.x == bx[w] && p.y == by[w] && p.transparent == 1) banner = true;
    EXPECT_TRUE(banner) << "winner " << w;
  }
}

TEST_F(WinScreenTest, TheBoardDrawsNoAnswerTimerAndThePanelLiesOverIt) {
  // A made-up handle that lets the panel be found among the logged pictures.
  g_resultPanelImage = 900;
  g_testTile = 22;
  Show(1);
  int panelAt = -1;
  for (std::size_t i = 0; i < pictures_.size(); ++i)
    if (pictures_[i].frame == 0 && pictures_[i].image == 900) panelAt = static_cast<int>(i);
  ASSERT_GE(panelAt, 0);
  EXPECT_EQ(pictures_[panelAt].x, 280);
  EXPECT_EQ(pictures_[panelAt].y, 130);
  EXPECT_EQ(pictures_[panelAt].transparent, 1);
  // Searches the texts of all frames, not only the first.
  for (const Text& t : texts_) EXPECT_FALSE(t.x == 600 && t.y == 520) << "answer timer drawn";
}

// ---- Indicators ---------------------------------------------------------------------

std::vector<std::pair<int, int>> IndicatorsDrawn(const std::vector<Picture>& pictures) {
  std::vector<std::pair<int, int>> out;  // (x, tile)
  // A tile's image number here is 1000 plus the tile, so 1015 reads back as 15. Pairs keep the
  // drawing order, which the callers' comparisons therefore check too.
  for (const Picture& p : pictures)
    if (p.frame == 0 && p.y == 155 && p.image >= 1000) {
      out.push_back({p.x, p.image - 1000});
      EXPECT_EQ(p.transparent, 0) << "indicators are drawn opaque";
    }
  return out;
}

TEST_F(WinScreenTest, WithRiichiAndTwoKansTwoKanDoraAndTwoKanUraIndicatorsAreShown) {
  g_testTile = 22;
  g_yakuFlags[YakuId::Riichi] = 1;
  g_kanCount = 2;
  g_doraIndicator = 15;
  g_kanDoraIndicator[0] = 16;
  g_kanDoraIndicator[1] = 17;
  g_kanDoraIndicator[2] = 18;  // not shown: only two kans
  g_uraIndicator = 25;
  g_kanUraIndicator[0] = 26;
  g_kanUraIndicator[1] = 27;
  g_kanUraIndicator[2] = 28;
  const std::vector<Text> f = Show(0);
  // Tiles stand 24 apart, and the ura row starts 100 to the right of the dora row: 296, 320, 344
  // and 396, 420, 444.
  const std::vector<std::pair<int, int>> want = {{296, 15}, {320, 16}, {344, 17},
                                                 {396, 25}, {420, 26}, {444, 27}};
  EXPECT_EQ(IndicatorsDrawn(pictures_), want);
  EXPECT_EQ(TextAt(f, 290, 137), "ドラ表示牌");
  EXPECT_EQ(TextAt(f, 390, 137), "裏ドラ表示牌");
}

TEST_F(WinScreenTest, WithoutRiichiTheUraRowIsAbsentEvenWithKans) {
  g_testTile = 22;
  g_kanCount = 1;
  g_doraIndicator = 15;
  g_kanDoraIndicator[0] = 16;
  // The ura indicators are set on purpose, so that only the lack of riichi can keep the row away.
  g_uraIndicator = 25;
  g_kanUraIndicator[0] = 26;
  const std::vector<Text> f = Show(0);
  const std::vector<std::pair<int, int>> want = {{296, 15}, {320, 16}};
  EXPECT_EQ(IndicatorsDrawn(pictures_), want);
  EXPECT_EQ(TextAt(f, 390, 137), "");

  // A double riichi shows the row as well; an indicator switched off (0) draws nothing.
  results_test::QuietTable();
  g_testTile = 22;
  g_yakuFlags[YakuId::DoubleRiichi] = 1;
  g_doraIndicator = 15;
  // The heading depends on the riichi flag alone: it is still drawn though its row has no tile.
  g_uraIndicator = 0;
  const std::vector<Text> g = Show(0);
  EXPECT_EQ(TextAt(g, 390, 137), "裏ドラ表示牌");
  const std::vector<std::pair<int, int>> only = {{296, 15}};
  EXPECT_EQ(IndicatorsDrawn(pictures_), only);
}

}  // namespace
