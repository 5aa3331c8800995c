// win_yaku_lines_test.cpp -- the lines of the win screen: evaluated closed and
// open hands, the open-hand texts, yakuman hands, the dora line, the nagashi
// mangan, and the chombo line with its reasons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/results.h"
#include "results_support.h"

namespace {

using results_test::ClickAt;
using results_test::LoggedTexts;
using results_test::SetHand;
using results_test::Text;
using results_test::TextAt;
using results_test::TextsOfFrame;

// The lines at x 300 from y 200 down, in order; a gap ends them.
std::vector<std::string> Lines(const std::vector<Text>& frame) {
  std::vector<std::string> out;
  for (int n = 0;; ++n) {
    const std::string t = TextAt(frame, 300, 200 + 20 * n);
    if (t.empty()) return out;
    out.push_back(t);
  }
}

class WinLinesTest : public ::testing::Test {
 protected:
  void SetUp() override { results_test::QuietTable(); }
  void TearDown() override { headless::SetCallLogging(false); }

  std::vector<Text> Show(int winner) {
    ClickAt(3);
    headless::SetCallLogging(true, true);
    ShowWinResult(winner);
    headless::SetCallLogging(false);
    return TextsOfFrame(LoggedTexts(), 0);
  }
};

// ---- Hands through the evaluator and the settlement --------------------------

TEST_F(WinLinesTest, AClosedRiichiTsumoListsItsYakuInOrderWithTheClosedValues) {
  // 456m 456p 456s 78p 88s, the dealer in riichi draws 6p: riichi, menzen
  // tsumo, tanyao, pinfu and the closed sanshoku: 6 han, a haneman.
  SetHand(0, {14, 15, 16, 24, 25, 26, 27, 28, 34, 35, 36, 38, 38});
  g_hand[0][13] = 26;
  g_riichi[0] = 1;
  g_uraIndicator = 41;  // ura dora 49: none in the hand
  g_tsumoFlag = 1;
  g_testTile = 26;
  EvaluateHand(0, 26);
  ASSERT_EQ(g_chomboFlag, 0);
  SettleWin(0, 0);
  const std::vector<Text> f = Show(0);

  const std::vector<std::string> want = {"リーチ　　　　　1翻", "面前ツモ　　　　1翻",
                                         "タンヤオ　　　　1翻", "平和　　　　　　1翻",
                                         "三色同順　　　　2翻"};
  EXPECT_EQ(Lines(f), want);
  EXPECT_EQ(TextAt(f, 300, 360), "6翻");
  EXPECT_EQ(TextAt(f, 360, 360), "");
  EXPECT_EQ(TextAt(f, 300, 381), "跳満");
  EXPECT_EQ(TextAt(f, 380, 381), "18000点");
  EXPECT_EQ(TextAt(f, 390, 137), "裏ドラ表示牌");
  EXPECT_EQ(g_points[0], 25000 + 18000);
  EXPECT_EQ(g_points[1] + g_points[2] + g_points[3], 75000 - 18000);
}

TEST_F(WinLinesTest, AnOpenHandGetsTheOpenTextsOfItsYaku) {
  // The dealer called 123m from seat 3; 456m 789m 55z(white) 11z(East) wins
  // on East from seat 1: honitsu, seat and round wind, ittsu, open values.
  SetHand(0, {14, 15, 16, 17, 18, 19, 41, 41, 59, 59});
  g_melds[0][0] = 3000 * 3 + 11 - 2000;  // chi of 11-12-13 from seat 3
  g_callCount[0] = 1;
  g_tsumoFlag = 0;
  g_testTile = 59;
  EvaluateHand(0, 59);
  ASSERT_EQ(g_chomboFlag, 0);
  SettleWin(0, 1);
  const std::vector<Text> f = Show(0);

  const std::vector<std::string> want = {"混一色　　　　　2翻", "自風　　　　　　1翻",
                                         "場風　　　　　　1翻", "一気通貫　　　　1翻"};
  EXPECT_EQ(Lines(f), want);
  EXPECT_EQ(TextAt(f, 300, 360), "5翻");
  EXPECT_EQ(TextAt(f, 300, 381), "満貫");
  EXPECT_EQ(TextAt(f, 380, 381), "12000点");
  EXPECT_EQ(TextAt(f, 390, 137), "") << "no ura row without riichi";
  EXPECT_EQ(g_hand[0][10], 59) << "the winning tile after the ten tiles";
}

// ---- The line rules, from the flags -----------------------------------------------

struct OpenTextCase {
  int yaku;
  const char* closed;
  const char* open;
};

TEST_F(WinLinesTest, EachTwoTextYakuUsesItsSecondTextOnlyWhenTheWinnerHasCalled) {
  const OpenTextCase cases[] = {
      {YakuId::Honitsu, "混一色　　　　　3翻", "混一色　　　　　2翻"},
      {YakuId::Chinitsu, "清一色　　　　　6翻", "清一色　　　　　5翻"},
      {YakuId::Chanta, "チャンタ　　　　2翻", "チャンタ　　　　1翻"},
      {YakuId::Junchan, "純チャン　　　　3翻", "純チャン　　　　2翻"},
      {YakuId::SanshokuDoujun, "三色同順　　　　2翻", "三色同順　　　　1翻"},
      {YakuId::Ittsu, "一気通貫　　　　2翻", "一気通貫　　　　1翻"},
      {YakuId::Toitoi, "対々和　　　　　2翻", "対々和　　　　　2翻"},
  };
  for (const OpenTextCase& c : cases) {
    for (int called : {0, 1}) {
      results_test::QuietTable();
      g_testTile = 22;
      g_yakuFlags[c.yaku] = 1;
      g_callCount[2] = called;
      // Called melds of another seat never count: only the winner's calls do.
      g_callCount[1] = 1 - called;
      // A concealed kan is no call: the hand stays closed.
      if (!called) g_melds[2][0] = 10500 + 33;
      const std::vector<std::string> lines = Lines(Show(2));
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], called ? c.open : c.closed) << "yaku " << c.yaku;
    }
  }
}

TEST_F(WinLinesTest, LinesFollowTheFlagOrderAndTheDoraLineComesLast) {
  g_testTile = 22;
  for (int y : {YakuId::Haitei, YakuId::Riichi, YakuId::Chun, YakuId::Ippatsu, YakuId::Renhou})
    g_yakuFlags[y] = 1;
  g_doraCount = 3;
  const std::vector<std::string> want = {"リーチ　　　　　1翻", "一発　　　　　　1翻",
                                         "中　　　　　　　1翻", "ハイテイ　　　　1翻",
                                         "人和　　　　　　倍満", "ドラ　　　　　　3翻"};
  EXPECT_EQ(Lines(Show(1)), want);
}

TEST_F(WinLinesTest, AYakumanShowsOnlyItsYakumanLines) {
  g_testTile = 22;
  g_yakuFlags[YakuId::Riichi] = 1;
  g_yakuFlags[YakuId::MenzenTsumo] = 1;
  g_yakuFlags[YakuId::Suuankou] = 1;
  g_yakuFlags[YakuId::Tsuuiisou] = 1;
  g_yakumanFlag = 1;
  g_doraCount = 2;
  g_han = 26;
  g_limitFlags[LimitKind::Yakuman] = 1;
  g_limitFlags[LimitKind::DoubleYakuman] = 1;
  const std::vector<Text> f = Show(3);
  const std::vector<std::string> want = {"四暗刻　　　　　役満", "字一色　　　　　役満"};
  EXPECT_EQ(Lines(f), want);
  EXPECT_EQ(TextAt(f, 300, 381), "Ｗ役満");
}

TEST_F(WinLinesTest, EveryYakuHasItsOwnLine) {
  // The first and last line of each block, and the one line a flag gives.
  const struct {
    int yaku;
    const char* line;
  } cases[] = {
      {YakuId::DoubleRiichi, "ダブルリーチ　　2翻"}, {YakuId::Iipeikou, "イーペーコー　　1翻"},
      {YakuId::Chiitoitsu, "七対子　　　　　2翻"},  {YakuId::Hatsu, "撥　　　　　　　1翻"},
      {YakuId::Ryanpeikou, "リャンペーコー　3翻"}, {YakuId::Sanrenkou, "三連刻　　　　　2翻"},
      {YakuId::Chankan, "槍槓　　　　　　1翻"},      {YakuId::Kokushi, "国士無双　　　　役満"},
      {YakuId::Paarenchan, "八連荘　　　　　役満"}, {YakuId::Chuuren, "九蓮宝刀　　　　役満"},
  };
  for (const auto& c : cases) {
    results_test::QuietTable();
    g_testTile = 22;
    g_yakuFlags[c.yaku] = 1;
    g_yakumanFlag = c.yaku >= YakuId::Suuankou ? 1 : 0;
    const std::vector<std::string> lines = Lines(Show(1));
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0], c.line);
  }
}

TEST_F(WinLinesTest, ANagashiManganShowsOnlyItsLineAndFigures) {
  // What the tenpai test left behind: a riichi wait of 3 han 40 fu, dora.
  g_yakuFlags[YakuId::Riichi] = 1;
  g_yakuFlags[YakuId::Tanyao] = 1;
  g_limitFlags[LimitKind::Haneman] = 1;
  g_han = 3;
  g_fu = 40;
  g_doraCount = 2;
  // The drawn-hand resolution's figures of the nagashi mangan of seat 1.
  g_yakuFlags[YakuId::NagashiMangan] = 1;
  g_dealerShare = 4000;
  g_nonDealerShare = 2000;
  g_tsumoFlag = 1;
  g_yakumanFlag = 0;
  g_chomboFlag = 0;
  g_testTile = 0;
  g_honba = 1;
  g_wallRemaining = 0;
  SetHand(1, {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 21, 22, 23});
  SettleWin(1, 0);
  const std::vector<Text> f = Show(1);
  const std::vector<std::string> want = {"流し満貫　　　　満貫"};
  EXPECT_EQ(Lines(f), want);
  EXPECT_EQ(TextAt(f, 380, 381), "8300点");
  EXPECT_EQ(TextAt(f, 420, 360), "1本場");
  EXPECT_EQ(TextAt(f, 300, 360), "") << "no han of the last evaluation";
  EXPECT_EQ(TextAt(f, 360, 360), "") << "no fu of the last evaluation";
  EXPECT_EQ(TextAt(f, 300, 381), "") << "no limit of the last evaluation";
  EXPECT_EQ(TextAt(f, 390, 137), "");
  EXPECT_EQ(g_hand[1][13], 0) << "no winning tile: the hand keeps its 13";
  EXPECT_EQ(g_hand[1][12], 23);
}

// ---- Chombo -------------------------------------------------------------------------

struct ChomboCase {
  const char* name;
  int han, honba, legality, furiten;
  const char* reason;  // nullptr: no reason line
};

TEST_F(WinLinesTest, AChomboShowsItsLineAndTheFirstReasonThatApplies) {
  const ChomboCase cases[] = {
      {"no yaku", 0, 0, 2, 1, "（役が足りない）"},
      {"one han from the fifth honba", 1, 5, 0, 0, "（役が足りない）"},
      {"one han at the fourth honba, illegal riichi", 1, 4, 2, 1, "（不聴立直or違法カン）"},
      {"furiten ron", 3, 0, 1, 1, "（フリテンロン）"},
      {"two han from the fifth honba", 2, 6, 0, 0, nullptr},
  };
  for (const ChomboCase& c : cases) {
    results_test::QuietTable();
    g_testTile = 22;
    g_chomboFlag = 1;
    g_dealerShare = -4000;
    g_nonDealerShare = -2000;
    g_tsumoFlag = 1;
    g_han = c.han;
    g_honba = c.honba;
    g_riichiLegality = c.legality;
    g_furitenRon = c.furiten;
    g_yakuFlags[YakuId::Tanyao] = 1;  // left by the evaluation: never shown
    g_doraCount = 1;
    const std::vector<std::string> lines = Lines(Show(0));
    std::vector<std::string> want = {"チョンボ　　　　0翻"};
    if (c.reason != nullptr) want.push_back(c.reason);
    EXPECT_EQ(lines, want) << c.name;
  }
}

}  // namespace
