// The abilities inside the seats' own turns, from stacked walls and scripted
// clicks: the made tile won on by self-draw, the cancel that leaves it to be
// discarded, the oni draw taken into the player's river, the deal-in marks
// shown while the player chooses, a computer keeping a dangerous tile, the
// rinshan self-draw on a replacement tile and the ura dora of a self-draw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abilities_support.h"
#include "match/computer.h"
#include "match/match_flow.h"

namespace {

using namespace abilities_test;
using computer_test::SetWall;

const std::vector<int> kWaits38 = {12, 13, 14, 15, 16, 17, 22, 23, 24, 33, 34, 35, 38};
const std::vector<int> kTwoSided = {12, 13, 14, 15, 16, 17, 23, 24, 33, 34, 35, 38, 38};
const std::vector<int> kQuiet = {11, 14, 17, 21, 24, 27, 31, 34, 37, 41, 49, 59, 71};

using match_support::PointsOnTable;
using match_support::Total;

int LastOccupiedSlot() {
  for (int i = kHandSlots - 1; i >= 0; --i)
    if (g_hand[0][i] != 0) return i;
  return -1;
}

// The player's mouse: every other frame a press on the target `pick` names
// (-1: the empty table); `see` is told each frame first.
void PlayerClicks(std::function<int()> pick, std::function<void()> see = {}) {
  headless::SetFrameHook([pick, see](int frame) {
    if (see) see();
    int target = pick();
    int x = 700, y = 100;
    if (target >= 0) {
      int x1, y1, x2, y2;
      TargetRect(target, &x1, &y1, &x2, &y2);
      x = (x1 + x2) / 2;
      y = (y1 + y2) / 2;
    }
    headless::SetMouse(x, y, frame % 2 == 0 ? 1 : 0);
  });
}

class AbilityTurns : public AbilityTable {
 protected:
  void SetUp() override {
    AbilityTable::SetUp();
    for (int s = 0; s < kSeatCount; ++s) SetHand(s, kQuiet, 0);
    g_wallRemaining = 60;
  }
  // Seat 1, character 40 with the ippatsu-tsumo ability, in riichi on 38 with
  // its ippatsu still open; 38 lies third in the wall.
  static void SeatOneInIppatsuOn38() {
    g_seatCharacter[1] = 40;
    g_seatAbility[1] = SpecialAbility::RiichiIppatsuTsumo;
    SetHand(1, kWaits38, 0);
    g_riichi[1] = g_riichiDeclared[1] = 1;
    g_ippatsu[1] = 1;
    SetWall({11, 19, 38}, {});
  }
};

TEST_F(AbilityTurns, ComputerWinsByItsIppatsuTileAndTheTileStaysInTheWall) {
  SeatOneInIppatsuOn38();
  computer_test::PlayerAnswers(false);
  RunComputerTurn(1);
  EXPECT_EQ(g_hand[1][13], 38);
  EXPECT_EQ(g_wall[2], 38);
  EXPECT_EQ(g_river[1][0], 0);
  EXPECT_GT(g_dealerShare, 0);
  EXPECT_EQ(g_yakuFlags[YakuId::Riichi], 1);
  EXPECT_GT(Total(1), 25000);
  EXPECT_EQ(PointsOnTable(), 100000);
  EXPECT_EQ(CutInSeats(), (std::vector<int>{1}));
}

TEST_F(AbilityTurns, ACancelledIppatsuTileIsNotWonOnAndTheDrawnTileGoes) {
  SeatOneInIppatsuOn38();
  g_seatAbility[3] = SpecialAbility::AbilityCancel;
  computer_test::PlayerAnswers(false);
  RunComputerTurn(1);
  EXPECT_EQ(g_river[1][0], 11);
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(Total(1), 25000);
  EXPECT_EQ(CutInSeats(), (std::vector<int>{1, 3}));
  EXPECT_EQ(CutInSounds(), (std::vector<int>{1, 6}));
}

TEST_F(AbilityTurns, ComputerKeepsATileAnotherSeatWouldRonOn) {
  // Seven pairs waiting on North; seat 2 holds a lone North it would throw.
  const std::vector<int> sevenPairs = {11, 11, 13, 13, 15, 15, 22, 22, 24, 24, 33, 33, 71};
  g_seatCharacter[2] = 30;
  SetHand(2, {12, 13, 14, 22, 23, 24, 32, 33, 34, 36, 37, 41, 41}, 71);
  const int lone = ChooseComputerDiscard(2);
  ASSERT_EQ(g_hand[2][lone], 71);
  SetHand(1, sevenPairs, 0);
  EXPECT_EQ(g_hand[2][ChooseComputerDiscard(2)], 71) << "without the ability";
  g_seatAbility[2] = SpecialAbility::IronDefence;
  const int kept = ChooseComputerDiscard(2);
  EXPECT_NE(g_hand[2][kept], 71);
  EXPECT_GE(g_discardKeepValue[lone], 10000);
}

TEST_F(AbilityTurns, ReplacementDrawRedrawsThenMakesTheLastWinningKind) {
  g_seatAbility[3] = SpecialAbility::RinshanTsumo;
  SetHand(3, kTwoSided, 0);
  g_riichi[3] = 1;
  SetWall({41, 49}, {71});
  g_rinshanFlag = 1;
  DrawReplacementTile(3);
  EXPECT_EQ(g_hand[3][13], 25);
  EXPECT_EQ(g_wall[0], 71);
  EXPECT_EQ(g_wall[1], 41);
  EXPECT_EQ(g_wall[kWallSize - 1], 0);
  EXPECT_EQ(g_wallRemaining, 59);
  EXPECT_EQ(CutInSeats(), (std::vector<int>{3}));
}

TEST_F(AbilityTurns, ReplacementDrawOfAnotherAbilityIsLeftAlone) {
  g_seatAbility[3] = SpecialAbility::SouDye;
  SetHand(3, kTwoSided, 0);
  SetWall({41}, {13});
  g_rinshanFlag = 1;
  DrawReplacementTile(3);
  EXPECT_EQ(g_hand[3][13], 13);
  EXPECT_EQ(g_wall[0], 41);
}

TEST_F(AbilityTurns, PlayerDiscardsTheFarthestMatchOfTheOniDraw) {
  g_turn = 0;
  g_seatAbility[0] = SpecialAbility::OniDraw;
  SetHand(0, kWaits38, 0);
  SetWall({71, 0, 0, 12, 41, 0, 0, 0, 0, 22}, {});
  PlayerClicks(LastOccupiedSlot);
  RunPlayerTurn();
  EXPECT_EQ(g_river[0][0], 22);
  EXPECT_EQ(g_wall[3], 71);
  EXPECT_EQ(g_wall[9], 12);
  EXPECT_EQ(g_wall[4], 41);
  EXPECT_EQ(g_wallRemaining, 59);
  EXPECT_TRUE(CutInSeats().empty());
}

TEST_F(AbilityTurns, PlayerSeesTheDealInMarksWhileChoosing) {
  g_turn = 0;
  g_seatAbility[0] = SpecialAbility::IronDefence;
  SetHand(1, kWaits38, 0);
  g_riichi[1] = 1;
  SetHand(0, {11, 12, 13, 22, 23, 24, 31, 32, 33, 38, 41, 41, 49}, 0);
  SetWall({38}, {});
  std::vector<int> seen;
  PlayerClicks(
      [] {
        // The lone 49 once the marks have been looked at.
        for (int i = 0; i < kHandSlots; ++i)
          if (g_hand[0][i] == 49) return i;
        return -1;
      },
      [&seen] {
        if (!seen.empty()) return;
        for (int i = 0; i < kHandSlots; ++i)
          if (g_dealInMark[i] == 1) seen.push_back(g_hand[0][i]);
      });
  RunPlayerTurn();
  EXPECT_EQ(seen, (std::vector<int>{38, 38}));
  EXPECT_EQ(g_river[0][0], 49);
  EXPECT_EQ(g_dealerShare, 0);
}

class PlayerTsumoUra : public AbilityTurns, public ::testing::WithParamInterface<int> {};

TEST_P(PlayerTsumoUra, TheUraPickCountsInTheWinUnlessCancelled) {
  const int cancelSeat = GetParam();
  g_turn = 0;
  g_ruleUraDora = 1;
  g_uraIndicator = 41;
  g_seatAbility[0] = SpecialAbility::UraDoraUp;
  if (cancelSeat >= 0) g_seatAbility[cancelSeat] = SpecialAbility::AbilityCancel;
  SetHand(0, kWaits38, 0);
  g_riichi[0] = g_riichiDeclared[0] = 1;
  SetWall({38}, {});
  QueueRandomValues({RawFor(3, 13)});  // slot 3 holds the 15
  PlayerClicks([] { return g_uiState[ActionButton::Tsumo] == UiState::Enabled ? ActionButton::Tsumo : -1; });
  RunPlayerTurn();
  EXPECT_GT(g_dealerShare, 0);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_EQ(QueuedRandomValuesLeft(), 0);
  if (cancelSeat < 0) {
    EXPECT_EQ(g_uraIndicator, 14);
    EXPECT_EQ(g_doraCount, 1);
    EXPECT_EQ(CutInSeats(), (std::vector<int>{0}));
  } else {
    EXPECT_EQ(g_uraIndicator, 41);
    EXPECT_EQ(g_doraCount, 0);
    EXPECT_EQ(CutInSeats(), (std::vector<int>{0, cancelSeat}));
  }
  EXPECT_GT(Total(0), 25000);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerTsumoUra, ::testing::Values(-1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param < 0 ? std::string("NoCancel")
                                                 : "CancelAtSeat" + std::to_string(info.param);
                         });

class FiveOnePinsWin : public AbilityTurns, public ::testing::WithParamInterface<int> {};

// Seat 0's ability decides: an oni draw there makes the win a chombo with its
// cut-in, no judge lets the winner's own cut-in play and the win stand.
TEST_P(FiveOnePinsWin, AComputerSelfDrawIsJudgedByTheTable) {
  const bool judged = GetParam() == SpecialAbility::OniDraw;
  g_seatCharacter[2] = 40;
  g_seatAbility[0] = GetParam();
  // 21 21 21 | 21 21 | 23 24 25 | 33 34 35 | 38 38 38 after the draw of a
  // fifth 1 of circles (a made one).
  SetHand(2, {21, 21, 21, 21, 23, 24, 25, 33, 34, 35, 38, 38, 38}, 0);
  g_riichi[2] = g_riichiDeclared[2] = 1;
  SetWall({21}, {});
  computer_test::PlayerAnswers(false);
  RunComputerTurn(2);
  EXPECT_EQ(g_chomboFlag, judged ? 1 : 0);
  if (judged) {
    EXPECT_LT(Total(2), 25000);
  } else {
    EXPECT_GT(Total(2), 25000);
  }
  EXPECT_EQ(PointsOnTable(), 100000);
  EXPECT_EQ(CutInSeats(), (std::vector<int>{judged ? 0 : 2}));
}

INSTANTIATE_TEST_SUITE_P(Table, FiveOnePinsWin,
                         ::testing::Values(SpecialAbility::None, SpecialAbility::OniDraw),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == SpecialAbility::OniDraw ? std::string("SeatZeroOniDraw")
                                                                        : std::string("SeatZeroNoAbility");
                         });

}  // namespace
