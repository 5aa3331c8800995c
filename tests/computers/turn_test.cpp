// A computer seat's own turn: the self-draw win, the discard and the riichi
// decision by riichi level, the end-of-turn clean-up.
#include <gtest/gtest.h>

#include <vector>

#include "computer_support.h"
#include "match/computer.h"
#include "match/match_flow.h"

namespace {

using computer_test::FreshTable;
using computer_test::PlayerAnswers;
using computer_test::SetHand;
using computer_test::SetWall;
using computer_test::TileCount;

// Waits on 18 only; the probe's riichi is its only han: 40 fu, A = 640.
const std::vector<int> kCheap = {11, 12, 13, 17, 19, 24, 25, 26, 31, 32, 33, 39, 39};
// Waits on 25 and 28: riichi, tanyao, pinfu, iipeikou, 30 fu: A = 3840; with
// indicator 25 one dora (mangan, 4000), with indicator 21 two (haneman, 6000).
const std::vector<int> kIipeikou = {22, 22, 23, 23, 24, 24, 26, 27, 34, 35, 36, 38, 38};

// Waits on 31 (riichi and the two East dora: 40 fu, A = 2560) and on 34
// (sanshoku too: mangan, A = 4000) with indicator 71. The later kind decides.
const std::vector<int> kSanshokuLater = {12, 13, 14, 22, 23, 24, 27, 28, 29, 32, 33, 59, 59};

using computer_test::Total;
using match_support::PointsOnTable;

class ComputerTurn : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTable();
    g_seatCharacter[1] = 30;
    g_turn = 1;
    PlayerAnswers(false);
  }
  void TearDown() override { headless::SetFrameHook({}); }
  static void Hand(int seat, const std::vector<int>& tiles) { SetHand(seat, tiles); }
};

TEST_F(ComputerTurn, SelfDrawWinEndsTheTurnWithoutADiscard) {
  Hand(1, kIipeikou);
  SetWall({25}, {});
  RunComputerTurn(1);
  EXPECT_EQ(g_river[1][0], 0);
  EXPECT_EQ(g_riverCount[1], 0);
  EXPECT_GT(g_dealerShare, 0);
  EXPECT_EQ(g_yakuFlags[YakuId::MenzenTsumo], 1);
  EXPECT_GT(Total(1), 25000);
  for (int s : {0, 2, 3}) EXPECT_LT(Total(s), 25000) << s;
  EXPECT_EQ(PointsOnTable(), 100000);
}

struct RiichiCase {
  int level;
  const std::vector<int>* hand;
  int doraIndicator;
  int points;
  int wallBefore;  // the draw takes one
  int callCount;
  int declared;
};

// The rows' hands by name.
const char* HandName(const std::vector<int>* hand) {
  if (hand == &kCheap) return "cheap";
  if (hand == &kIipeikou) return "iipeikou";
  if (hand == &kSanshokuLater) return "sanshokuLater";
  return "other";
}

void PrintTo(const RiichiCase& c, std::ostream* os) {
  *os << "level " << c.level << ", " << HandName(c.hand) << ", indicator " << c.doraIndicator
      << ", " << c.points << " points, wall " << c.wallBefore << ", calls " << c.callCount << ": "
      << (c.declared ? "riichi" : "no riichi");
}

// "level4_iipeikou_indicator41_points25000_wall60_calls0_riichi".
std::string RiichiCaseName(const ::testing::TestParamInfo<RiichiCase>& info) {
  const RiichiCase& c = info.param;
  return "level" + std::to_string(c.level) + "_" + HandName(c.hand) + "_indicator" +
         std::to_string(c.doraIndicator) + "_points" + std::to_string(c.points) + "_wall" +
         std::to_string(c.wallBefore) + "_calls" + std::to_string(c.callCount) +
         (c.declared ? "_riichi" : "_noRiichi");
}

class RiichiDecision : public ComputerTurn, public ::testing::WithParamInterface<RiichiCase> {};

TEST_P(RiichiDecision, DeclaresByLevelValueAndPoints) {
  const RiichiCase& c = GetParam();
  Hand(1, *c.hand);
  SetWall({71}, {});  // a lone North, thrown at once
  g_seatRiichiLevel[1] = c.level;
  g_doraIndicator = c.doraIndicator;
  g_points[1] = c.points;
  g_points[0] = 100000 - 75000 - c.points + 25000;
  g_wallRemaining = c.wallBefore;
  g_callCount[1] = c.callCount;
  RunComputerTurn(1);
  EXPECT_EQ(g_river[1][0], 71);
  EXPECT_EQ(g_riichiDeclared[1], c.declared);
  EXPECT_EQ(TileCount(1), 13);
  EXPECT_EQ(g_hand[1][13], 0);
  // The probe's figures are cleared; the turn's flags are back.
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_probeMode, 0);
  EXPECT_EQ(g_tsumoFlag, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ByLevel, RiichiDecision,
    ::testing::Values(
        // Level 4: always, given the common conditions.
        RiichiCase{4, &kCheap, 41, 25000, 60, 0, 1}, RiichiCase{4, &kIipeikou, 21, 25000, 60, 0, 1},
        RiichiCase{4, &kIipeikou, 41, 1000, 60, 0, 1}, RiichiCase{4, &kIipeikou, 41, 900, 60, 0, 0},
        RiichiCase{4, &kIipeikou, 41, 25000, 5, 0, 1}, RiichiCase{4, &kIipeikou, 41, 25000, 4, 0, 0},
        RiichiCase{4, &kIipeikou, 41, 25000, 60, 1, 0},
        // Level 3: below 6000 and below 50000 points.
        RiichiCase{3, &kIipeikou, 21, 25000, 60, 0, 0}, RiichiCase{3, &kIipeikou, 25, 25000, 60, 0, 1},
        RiichiCase{3, &kIipeikou, 41, 49900, 60, 0, 1}, RiichiCase{3, &kIipeikou, 41, 50000, 60, 0, 0},
        // Level 2: below 4000 and below 40000 points.
        RiichiCase{2, &kIipeikou, 25, 25000, 60, 0, 0}, RiichiCase{2, &kIipeikou, 41, 25000, 60, 0, 1},
        RiichiCase{2, &kCheap, 41, 25000, 60, 0, 1}, RiichiCase{2, &kIipeikou, 41, 39900, 60, 0, 1},
        RiichiCase{2, &kIipeikou, 41, 40000, 60, 0, 0},
        // Level 1: 1000 up to 4000 and below 35000 points.
        RiichiCase{1, &kCheap, 41, 25000, 60, 0, 0}, RiichiCase{1, &kIipeikou, 41, 25000, 60, 0, 1},
        RiichiCase{1, &kIipeikou, 25, 25000, 60, 0, 0}, RiichiCase{1, &kIipeikou, 41, 34900, 60, 0, 1},
        RiichiCase{1, &kIipeikou, 41, 35000, 60, 0, 0},
        // The best value is the most paying wait, not the first found.
        RiichiCase{2, &kSanshokuLater, 71, 25000, 60, 0, 0}, RiichiCase{3, &kSanshokuLater, 71, 25000, 60, 0, 1},
        // Any other level: never.
        RiichiCase{0, &kIipeikou, 41, 25000, 60, 0, 0}),
    RiichiCaseName);

TEST_F(ComputerTurn, SeatInRiichiThrowsTheDrawnTile) {
  Hand(1, kIipeikou);
  g_riichi[1] = 1;
  g_riichiDeclared[1] = 1;
  g_missedTiles[1][0] = 12;
  SetWall({11}, {});
  RunComputerTurn(1);
  EXPECT_EQ(g_river[1][0], 11);
  EXPECT_EQ(g_missedTiles[1][0], 12);  // furiten in riichi lasts
}

TEST_F(ComputerTurn, EndOfTurnClearsTheTurnState) {
  Hand(1, kCheap);
  SetWall({71}, {});
  g_missedTiles[1][0] = 12;
  g_kuikaeTile[0] = 27;
  g_kuikaeTile[1] = 24;
  g_kanPending = 1;
  g_playerCalledThisTurn = 1;
  g_ippatsu[1] = 1;
  RunComputerTurn(1);
  EXPECT_EQ(g_missedTiles[1][0], 0);
  EXPECT_EQ(g_kuikaeTile[0], 0);
  EXPECT_EQ(g_kuikaeTile[1], 0);
  EXPECT_EQ(g_kanCount, 1);
  EXPECT_EQ(g_kanPending, 0);
  EXPECT_EQ(g_playerCalledThisTurn, 0);
  EXPECT_EQ(g_ippatsu[1], 0);
  EXPECT_EQ(g_computerAfterCall, 0);
}

TEST_F(ComputerTurn, ProbeOfAWinningNorthLeavesNoFigures) {
  // A tanki on 71: the last kind of the probe wins; level 0 never declares.
  Hand(1, {11, 12, 13, 22, 23, 24, 33, 34, 35, 36, 37, 38, 71});
  SetWall({19}, {});
  g_seatRiichiLevel[1] = 0;
  RunComputerTurn(1);
  EXPECT_EQ(g_river[1][0], 19);
  EXPECT_EQ(g_riichiDeclared[1], 0);
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_chomboFlag, 0);
}

TEST_F(ComputerTurn, AfterAPonNothingIsDrawnAndTheWaitIsShort) {
  // Ten tiles and a pon: the turn starts with slot 13 empty.
  Hand(1, {11, 12, 13, 22, 23, 24, 33, 34, 38, 71});
  g_melds[1][0] = 1241;
  g_callCount[1] = 1;
  g_computerAfterCall = 1;
  g_kuikaeTile[0] = 41;
  g_ippatsu[2] = 1;
  SetWall({19}, {});
  long long clock = headless::ClockMs();
  RunComputerTurn(1);
  EXPECT_EQ(g_wall[0], 19);  // not drawn
  EXPECT_GE(headless::ClockMs() - clock, 300);
  EXPECT_EQ(g_ippatsu[2], 0);
  EXPECT_EQ(TileCount(1), 9);
  EXPECT_EQ(g_riverCount[1], 0);
  EXPECT_NE(g_river[1][0], 0);
  EXPECT_EQ(g_riichiDeclared[1], 0);
}

TEST_F(ComputerTurn, OpenKanResponsibilityEndsWithTheDiscard) {
  // After seat 1's open kan of seat 2's discard the replacement tile is in
  // slot 13; a later self-draw of seat 1 must not be charged to seat 2.
  for (int liable : {2, 6}) {
    SCOPED_TRACE(liable);
    SetUp();
    Hand(1, {11, 12, 13, 22, 23, 24, 33, 34, 38, 71});
    g_hand[1][13] = 19;
    g_melds[1][0] = 4459;  // open kan of East from seat 2
    g_callCount[1] = 1;
    g_computerAfterCall = 1;
    g_liableSeat[1] = liable;
    SetWall({19}, {});
    RunComputerTurn(1);
    EXPECT_NE(g_river[1][0], 0);
    EXPECT_EQ(g_liableSeat[1], liable < 4 ? -1 : liable);
  }
}

TEST_F(ComputerTurn, SelfDrawAfterTheOpenKanTurnIsPaidByEveryone) {
  // Seat 1 has made an open kan of East on seat 2's discard; its replacement
  // tile is thrown. Its self-draw two turns later is paid by all three seats,
  // not by seat 2 alone.
  g_ruleDaiminkanPao = 1;
  Hand(1, {12, 13, 14, 22, 23, 24, 33, 34, 35, 38});
  g_hand[1][13] = 71;
  g_melds[1][0] = OpenKanMeldCode(2, 59);
  g_callCount[1] = 1;
  g_computerAfterCall = 1;
  g_liableSeat[1] = 2;
  SetWall({38}, {});
  RunComputerTurn(1);
  ASSERT_EQ(g_river[1][0], 71);
  g_riverCount[1] = 1;
  RunComputerTurn(1);
  EXPECT_GT(g_dealerShare, 0);
  EXPECT_GT(Total(1), 25000);
  for (int s : {0, 2, 3}) EXPECT_LT(Total(s), 25000) << s;
  EXPECT_LT(25000 - Total(2), Total(1) - 25000);
  EXPECT_EQ(PointsOnTable(), 100000);
}

}  // namespace
