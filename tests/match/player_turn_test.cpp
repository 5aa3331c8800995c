// The player's own turn driven by scripted clicks: tsumo, riichi with its
// cancel and refusals, the nine-terminals offer, the riichi tenpai check and
// the own kans with the robbing of the kan tile.
#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match/match_test_support.h"
#include "match_harness.h"
#include "platform/headless.h"
#include "rules/hand_result.h"
#include "seat_support.h"

using namespace seat_test;

namespace {

using match_support::Total;

// 11-12-13, 17-18 waiting on 19, 21-22-23, 31-32-33, a pair of white.
const std::initializer_list<int> kTenpaiOn19 = {11, 12, 13, 17, 18, 21, 22, 23, 31, 32, 33, 41, 41};
// Four sets of nothing: no tile completes it.
const std::initializer_list<int> kNoten = {11, 13, 15, 17, 19, 22, 24, 26, 28, 31, 33, 35, 37};

class PlayerTurnTest : public ::testing::Test {
 protected:
  void SetUp() override { QuietTable(); }
  void TearDown() override { EXPECT_FALSE(headless::IsWindowClosed()) << "a wait never got its click"; }
};

TEST_F(PlayerTurnTest, TsumoSettlesTheDrawnTile) {
  struct Row {
    const char* name;
    bool withPon;
    bool complete;
  };
  const Row rows[] = {
      {"closed hand", false, true},
      {"after a pon the drawn tile stands at slot 10", true, true},
      {"no complete hand: the dealer's chombo", false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QuietTable();
    if (row.withPon) {
      SetHand(0, {11, 12, 13, 17, 18, 21, 22, 23, 31, 31});
      g_melds[0][0] = PonMeldCode(1, 41);
    } else if (row.complete) {
      SetHand(0, kTenpaiOn19);
    } else {
      SetHand(0, kNoten);
    }
    SetDraws({19});
    int drawnSlotSeen = -1;
    Script& script = Clicks({ActionButton::Tsumo}, [&drawnSlotSeen](int) {
      if (drawnSlotSeen < 0)
        for (int i = 13; i >= 0 && drawnSlotSeen < 0; --i)
          if (g_hand[0][i] != 0) drawnSlotSeen = i;
    });
    RunPlayerTurn();
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(drawnSlotSeen, row.withPon ? 10 : 13);
    EXPECT_EQ(script.seenAtStep[0][drawnSlotSeen], 1);
    EXPECT_EQ(g_testTile, 19);
    EXPECT_NE(g_dealerShare, 0);  // the hand is over
    EXPECT_EQ(g_river[0][0], 0);  // no discard
    if (row.complete) {
      EXPECT_EQ(g_chomboFlag, 0);
      EXPECT_GT(Total(0), 25000);
      for (int s = 1; s < 4; ++s) EXPECT_LT(Total(s), 25000);
    } else {
      EXPECT_EQ(Total(0), 25000 - 12000);
      for (int s = 1; s < 4; ++s) EXPECT_EQ(Total(s), 29000);
    }
  }
}

TEST_F(PlayerTurnTest, RiichiDeclaredCancelledAndDeclaredAgainCostsOnePenalty) {
  SetHand(0, kTenpaiOn19);
  SetDraws({59});
  Script& script = Clicks({ActionButton::Riichi, ActionButton::Cancel, ActionButton::Riichi, TileStep(59)});
  RunPlayerTurn();
  ASSERT_TRUE(ScriptDone());
  // Declared: Cancel offered, Riichi off; taken back: the other way round.
  EXPECT_EQ(script.seenAtStep[1][ActionButton::Cancel], 1);
  EXPECT_EQ(script.seenAtStep[1][ActionButton::Riichi], 0);
  EXPECT_EQ(script.seenAtStep[2][ActionButton::Cancel], 0);
  EXPECT_EQ(script.seenAtStep[2][ActionButton::Riichi], 1);
  EXPECT_EQ(script.seenAtStep[3][ActionButton::Cancel], 1);
  EXPECT_EQ(g_riichiDeclared[0], 1);
  EXPECT_EQ(g_riichi[0], 0);  // in force only once the discard has passed
  EXPECT_EQ(g_points[0], 24000);
  EXPECT_EQ(g_riichiPot, 1000);
  EXPECT_EQ(g_river[0][0], 59);
  EXPECT_EQ(g_riichiLegality, 0);
  EXPECT_EQ(g_dealerShare, 0);
}

TEST_F(PlayerTurnTest, RiichiIsOfferedOnlyWithFourTilesLeft1000PointsAndAClosedHand) {
  struct Row {
    const char* name;
    int liveBeforeDraw, points;
    bool pon;
    int want;
  };
  const Row rows[] = {
      {"4 left after the draw", 5, 25000, false, 1}, {"3 left", 4, 25000, false, 0},
      {"exactly 1000 points", 60, 1000, false, 1},   {"999 points", 60, 999, false, 0},
      {"after a pon", 60, 25000, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QuietTable(row.liveBeforeDraw);
    g_points[0] = row.points;
    if (row.pon) {
      SetHand(0, {11, 12, 13, 17, 18, 21, 22, 23, 31, 32});
      g_melds[0][0] = PonMeldCode(1, 41);
      g_callCount[0] = 1;
    } else {
      SetHand(0, kTenpaiOn19);
    }
    SetDraws({59});
    Script& script = Clicks({TileStep(59)});
    RunPlayerTurn();
    ASSERT_TRUE(ScriptDone());
    EXPECT_EQ(script.seenAtStep[0][ActionButton::Riichi], row.want);
    EXPECT_EQ(g_river[0][0], 59);
  }
}

// The riichi tenpai check leaves no hand result behind: a riichi without a
// winning tile only marks the illegal riichi.
TEST_F(PlayerTurnTest, ANotenRiichiIsMarkedButLeavesNoPenaltyBehind) {
  SetHand(0, kNoten);
  SetDraws({59});
  Clicks({ActionButton::Riichi, TileStep(59)});
  RunPlayerTurn();
  ASSERT_TRUE(ScriptDone());
  EXPECT_EQ(g_riichiLegality, 2);
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_EQ(g_probeMode, 0);
  EXPECT_EQ(g_river[0][0], 59);
  // A tenpai riichi passes the check and the hand result is cleared too.
  QuietTable();
  SetHand(0, kTenpaiOn19);
  SetDraws({59});
  Clicks({ActionButton::Riichi, TileStep(59)});
  RunPlayerTurn();
  EXPECT_EQ(g_riichiLegality, 0);
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_chomboFlag, 0);
}

// In riichi the kan check reads the waiting hand with the drawn tile apart,
// wherever the drawn tile stands (beside a meld it is no longer in slot 13);
// a kan it forbids that the player makes anyway is an illegal kan, and a
// mark of an illegal riichi or kan lasts to the end of the hand.
TEST_F(PlayerTurnTest, TheRiichiKanCheckMarksAnIllegalKanAndTheMarkLasts) {
  struct Row {
    const char* name;
    int meldTile;  // a concealed kan made before, 0 for none
    std::vector<int> hand;
    int draw;
    bool kan;           // the player makes the kan of the drawn tile, else throws it
    int legalityBefore;
    int legalityAfter;
  };
  // 11123 waits on 11, 14 and the pair's 41 (or 35); a kan of 11 loses the
  // wait on the pair's tile: the check forbids it.
  const std::vector<int> waits11_14_41 = {11, 11, 11, 12, 13, 25, 26, 27, 33, 34, 35, 41, 41};
  const std::vector<int> waits11_14_35 = {11, 11, 11, 12, 13, 24, 25, 26, 35, 35};
  // 111 beside two pairs: a kan of 11 keeps the waits on 41 and 59 (or 35 and 41).
  const std::vector<int> shanpon41_59 = {11, 11, 11, 25, 26, 27, 33, 34, 35, 41, 41, 59, 59};
  const std::vector<int> shanpon35_41 = {11, 11, 11, 24, 25, 26, 35, 35, 41, 41};
  const Row rows[] = {
      {"no meld, the kan changes the readings", 0, waits11_14_41, 11, true, 0, 2},
      {"no meld, the kan keeps them", 0, shanpon41_59, 11, true, 0, 0},
      {"beside a concealed kan, the kan changes the readings", 29, waits11_14_35, 11, true, 0, 2},
      {"beside a concealed kan, the kan keeps them", 29, shanpon35_41, 11, true, 0, 0},
      {"no meld, the tile thrown: nothing to mark", 0, waits11_14_41, 11, false, 0, 0},
      {"beside a concealed kan, the tile thrown", 29, waits11_14_35, 11, false, 0, 0},
      {"an illegal riichi marked before: a later draw keeps it", 0, waits11_14_41, 11, false, 2, 2},
      {"marked before, beside a concealed kan", 29, waits11_14_35, 11, false, 2, 2},
      {"marked before, a legal kan keeps it", 0, shanpon41_59, 11, true, 2, 2},
      {"a tile held in three runs", 0, {14, 15, 16, 23, 24, 25, 25, 25, 26, 26, 27, 36, 36}, 25, true, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QuietTable();
    SetHand(0, row.hand);
    if (row.meldTile != 0) {
      g_melds[0][0] = ConcealedKanMeldCode(row.meldTile);
      g_kanCount = 1;
    }
    g_riichi[0] = g_riichiDeclared[0] = 1;
    g_points[0] = 24000;
    g_riichiPot = 1000;
    g_riichiLegality = row.legalityBefore;
    SetDraws({row.draw});
    g_wall[135] = 71;  // the replacement tile, thrown
    if (row.kan) {
      Clicks({ActionButton::Kan, TileStep(row.draw), TileStep(71)});
    } else {
      Clicks({TileStep(row.draw)});
    }
    RunPlayerTurn();
    ASSERT_TRUE(ScriptDone());
    EXPECT_EQ(g_river[0][0], row.kan ? 71 : row.draw);
    EXPECT_EQ(g_melds[0][row.meldTile != 0 ? 1 : 0] != 0, row.kan);
    EXPECT_EQ(g_riichiLegality, row.legalityAfter);
    EXPECT_EQ(g_dealerShare, 0);
  }
}

TEST_F(PlayerTurnTest, ARiichiTsumoStillEndsTheHand) {
  SetHand(0, kTenpaiOn19);
  g_riichi[0] = g_riichiDeclared[0] = 1;
  g_points[0] = 24000;
  g_riichiPot = 1000;
  SetDraws({19});
  Script& script = Clicks({ActionButton::Tsumo});
  RunPlayerTurn();
  ASSERT_TRUE(ScriptDone());
  // In riichi only the drawn tile can be discarded.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(script.seenAtStep[0][i], 0) << i;
  EXPECT_EQ(script.seenAtStep[0][13], 1);
  EXPECT_EQ(script.seenAtStep[0][ActionButton::Riichi], 0);
  EXPECT_GT(g_dealerShare, 0);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_GT(Total(0), 24000 + 1000);
}

TEST_F(PlayerTurnTest, NineTerminalsOffer) {
  struct Row {
    const char* name;
    std::vector<int> hand;
    int draw, liveBeforeDraw;
    bool meldOnTable;
    int want;
  };
  const std::vector<int> nine = {11, 19, 21, 29, 31, 39, 41, 49, 51, 12, 13, 14, 15};
  const std::vector<int> eight = {11, 11, 19, 19, 21, 21, 29, 29, 31, 31, 39, 41, 49};
  const Row rows[] = {
      {"nine kinds", nine, 22, 70, false, 1},
      {"eight kinds, all terminals and honours", eight, 49, 70, false, 1},
      {"eight kinds and a simple", eight, 22, 70, false, 0},
      {"complete thirteen orphans", {11, 19, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71}, 11, 70, false, 0},
      {"66 left after the draw", nine, 22, 67, false, 1},
      {"65 left after the draw", nine, 22, 66, false, 0},
      {"a meld on the table", nine, 22, 70, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QuietTable(row.liveBeforeDraw);
    for (int i = 0; i < 13; ++i) g_hand[0][i] = row.hand[i];
    SortHand(0);
    if (row.meldOnTable) g_melds[2][0] = PonMeldCode(1, 61);
    g_wall[0] = row.draw;
    Clicks({TileStep(row.draw)});
    RunPlayerTurn();
    ASSERT_TRUE(ScriptDone());
    EXPECT_EQ(g_nineTerminalsOffer, row.want);
  }
  // Taken: the hand ends as an abortive draw with no payment and no discard.
  QuietTable(70);
  for (int i = 0; i < 13; ++i) g_hand[0][i] = nine[i];
  SortHand(0);
  g_wall[0] = 22;
  Clicks({ActionButton::Tsumo});
  RunPlayerTurn();
  ASSERT_TRUE(ScriptDone());
  EXPECT_EQ(g_dealerShare, 1);
  EXPECT_EQ(g_river[0][0], 0);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Total(s), 25000);
}

// ---- Own kans ------------------------------------------------------------------

TEST_F(PlayerTurnTest, AConcealedKanIsRobbedOnlyByThirteenOrphans) {
  struct Row {
    const char* name;
    std::vector<int> seat1;
    bool robbed;
  };
  const Row rows[] = {
      {"thirteen orphans waiting on 11", {19, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71, 71}, true},
      {"a plain hand waiting on 11", {12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 41, 59, 59}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QuietTable();
    SetHand(0, {11, 11, 11, 24, 25, 26, 34, 35, 36, 61, 61, 17, 18});
    for (int i = 0; i < 13; ++i) g_hand[1][i] = row.seat1[i];
    SetDraws({11});
    g_wall[135] = 29;  // the replacement tile
    Script& script = Clicks({ActionButton::Kan, 0, TileStep(29)});
    RunPlayerTurn();
    // The kan choice offers the four 11s at slot 0 and Cancel.
    ASSERT_GE(script.seenAtStep.size(), 2u);
    EXPECT_EQ(script.seenAtStep[1][0], 1);
    for (int i = 1; i < 14; ++i) EXPECT_EQ(script.seenAtStep[1][i], 0) << i;
    EXPECT_EQ(script.seenAtStep[1][ActionButton::Cancel], 1);
    EXPECT_EQ(g_melds[0][0], ConcealedKanMeldCode(11));
    if (row.robbed) {
      EXPECT_EQ(script.next, 2u);  // no discard follows
      EXPECT_NE(g_dealerShare, 0);
      EXPECT_EQ(g_hand[1][13], 11);
      EXPECT_EQ(Total(1), 25000 + 32000);  // a yakuman ron paid by the player
      EXPECT_EQ(g_river[0][0], 0);
      EXPECT_EQ(g_kanCount, 0);
    } else {
      EXPECT_TRUE(ScriptDone());
      EXPECT_EQ(g_dealerShare, 0);
      EXPECT_EQ(g_kanCount, 1);  // a concealed kan's indicator shows at once
      EXPECT_EQ(g_kanPending, 0);
      EXPECT_EQ(g_river[0][0], 29);
      EXPECT_EQ(g_wall[135], 0);
      EXPECT_EQ(Total(1), 25000);
      EXPECT_EQ(g_kanRobWindow, 0);
    }
  }
}

TEST_F(PlayerTurnTest, AnAddedKanIsRobbedByAnyRon) {
  struct Row {
    const char* name;
    bool seat2Waits, seat3Waits;
    int doubleRon;
    bool seat2Wins, seat3Wins;
  };
  const Row rows[] = {
      {"nobody waits on 15", false, false, 1, false, false},
      {"seat 2 robs", true, false, 1, true, false},
      {"seats 2 and 3 with double ron", true, true, 1, true, true},
      {"seats 2 and 3 without double ron", true, true, 0, true, false},
  };
  const std::vector<int> waitsOn15 = {13, 14, 24, 25, 26, 34, 35, 36, 41, 41, 41, 59, 59};
  const std::vector<int> junk = {11, 17, 19, 21, 29, 31, 39, 49, 51, 61, 69, 71, 71};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QuietTable();
    g_ruleDoubleRon = row.doubleRon;
    g_melds[0][0] = PonMeldCode(1, 15);
    SetHand(0, {21, 22, 23, 31, 32, 33, 61, 61, 17, 18});
    for (int i = 0; i < 13; ++i) {
      g_hand[1][i] = junk[i];
      g_hand[2][i] = row.seat2Waits ? waitsOn15[i] : junk[i];
      g_hand[3][i] = row.seat3Waits ? waitsOn15[i] : junk[i];
    }
    SetDraws({15});
    g_wall[135] = 59;
    Script& script = Clicks({ActionButton::Kan, TileStep(15), TileStep(59)});
    RunPlayerTurn();
    ASSERT_GE(script.seenAtStep.size(), 2u);
    EXPECT_EQ(script.seenAtStep[1][0], UiState::AddedKanEnabled);  // 15 sorts first
    EXPECT_EQ(g_melds[0][0], AddedKanMeldCode(PonMeldCode(1, 15)));
    EXPECT_EQ(Total(2) > 25000, row.seat2Wins);
    EXPECT_EQ(Total(3) > 25000, row.seat3Wins);
    const bool robbed = row.seat2Wins || row.seat3Wins;
    EXPECT_EQ(g_dealerShare != 0, robbed);
    // Seat 1 let the kan tile pass: it counts for its furiten.
    EXPECT_EQ(g_missedTiles[1][0], 15);
    if (!robbed) {
      EXPECT_EQ(g_missedTiles[2][0], 15);
      EXPECT_EQ(g_missedTiles[3][0], 15);
      EXPECT_EQ(g_kanCount, 1);  // shown at the discard
      EXPECT_EQ(g_kanPending, 0);
      EXPECT_EQ(g_river[0][0], 59);
    } else {
      EXPECT_EQ(g_river[0][0], 0);
      EXPECT_EQ(g_kanCount, 0);
    }
  }
}

TEST_F(PlayerTurnTest, CancellingTheKanChoiceCostsAndKeepsTheDrawnTileLast) {
  for (int how : {ActionButton::Cancel, kHoldRight}) {
    SCOPED_TRACE(how == kHoldRight ? "right button held" : "Cancel clicked");
    QuietTable();
    SetHand(0, {11, 11, 11, 11, 25, 26, 34, 35, 36, 61, 61, 17, 18});
    SetDraws({59});
    int drawnAtThirdStep = 0;
    Clicks({ActionButton::Kan, how, TileStep(59)}, [&drawnAtThirdStep](int) {
      if (drawnAtThirdStep == 0 && g_uiState[ActionButton::Kan] == 1 && g_points[0] == 24000)
        drawnAtThirdStep = g_hand[0][13];
    });
    RunPlayerTurn();
    ASSERT_TRUE(ScriptDone());
    EXPECT_EQ(drawnAtThirdStep, 59);
    EXPECT_EQ(g_points[0], 24000);
    EXPECT_EQ(g_riichiPot, 1000);
    EXPECT_EQ(g_melds[0][0], 0);
    EXPECT_EQ(g_river[0][0], 59);
  }
}

// A kan choice while a riichi is pending: the turn's targets come back with
// Riichi off and Cancel on, so the riichi can still be taken back.
TEST_F(PlayerTurnTest, AKanCancelledWhileARiichiIsPendingKeepsTheRiichiCancel) {
  SetHand(0, {11, 11, 11, 11, 25, 26, 34, 35, 36, 61, 61, 17, 18});
  SetDraws({59});
  Script& script = Clicks(
      {ActionButton::Riichi, ActionButton::Kan, ActionButton::Cancel, ActionButton::Cancel, TileStep(59)});
  RunPlayerTurn();
  ASSERT_TRUE(ScriptDone());
  const std::vector<int>& after = script.seenAtStep[3];
  for (int i = 0; i < 14; ++i) EXPECT_EQ(after[i], 1) << i;
  EXPECT_EQ(after[ActionButton::Riichi], 0);
  EXPECT_EQ(after[ActionButton::Cancel], 1);
  EXPECT_EQ(after[ActionButton::Tsumo], 1);
  EXPECT_EQ(script.seenAtStep[4][ActionButton::Riichi], 1);  // taken back
  EXPECT_EQ(g_riichiDeclared[0], 0);
  EXPECT_EQ(g_points[0], 23000);  // the kan cancel and the riichi take-back
  EXPECT_EQ(g_riichiPot, 2000);
  EXPECT_EQ(g_river[0][0], 59);
  int tiles = 0;
  for (int i = 0; i < 14; ++i)
    if (g_hand[0][i] != 0) ++tiles;
  EXPECT_EQ(tiles, 13);  // one discard, never a second one from an old mark
}

// In special-ability mahjong the one-pin judgement counts the robber's hand
// with the kan tile laid in: five 1-circles with a judge at the table (seat 3,
// ability 6) turn the robbing ron of an added kan of 21 into a chombo.
TEST_F(PlayerTurnTest, TheOnePinJudgementOfAnAddedKansRobberCountsTheKanTile) {
  g_abilityMode = 1;
  g_seatAbility[3] = SpecialAbility::AbilityCancel;
  g_melds[0][0] = PonMeldCode(1, 21);
  SetHand(0, {11, 12, 13, 31, 32, 33, 61, 61, 17, 18});
  SetHand(2, {21, 21, 21, 21, 22, 23, 24, 31, 32, 33, 41, 41, 41});
  SetHand(1, {11, 17, 19, 29, 31, 39, 49, 51, 59, 61, 69, 71, 71});
  SetHand(3, {11, 17, 19, 29, 31, 39, 49, 51, 59, 61, 69, 71, 71});
  SetDraws({21});
  Clicks({ActionButton::Kan, TileStep(21)});
  RunPlayerTurn();
  EXPECT_NE(g_dealerShare, 0);
  EXPECT_EQ(g_hand[2][13], 21);
  EXPECT_LT(Total(2), 25000);  // the robber pays the chombo
  EXPECT_GT(Total(0), 25000);
}

// The window closed during the own turn: the turn ends with no discard.
TEST(PlayerTurnCloseTest, AWindowClosedDuringTheTurnEndsItWithNoDiscard) {
  QuietTable();
  SetHand(0, kTenpaiOn19);
  SetDraws({59});
  headless::QueueClose(5);
  RunPlayerTurn();
  EXPECT_EQ(g_scene, Scene::Quit);
  EXPECT_EQ(g_river[0][0], 0);
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(TilesInHand(0), 14);
}

}  // namespace
