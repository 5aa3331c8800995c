// A computer seat's own kans: concealed and added, the kan loop of the turn,
// the robbing of the kan by the player and by the other computers.
#include <gtest/gtest.h>

#include <vector>

#include "computer_support.h"
#include "match/computer.h"

namespace {

using computer_test::CopiesInHand;
using computer_test::FreshTable;
using computer_test::PlayerAnswers;
using computer_test::SetWall;
using computer_test::TileCount;

using computer_test::Total;
using match_support::PointsOnTable;

bool InMissed(int seat, int tile) {
  for (int m = 0; m < kMissedSlots; ++m)
    if (g_missedTiles[seat][m] == tile) return true;
  return false;
}

class ComputerKan : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTable();
    g_timeLimit = 300;
    PlayerAnswers(false);
  }
  void TearDown() override { headless::SetFrameHook({}); }
  static void Hand(int seat, const std::vector<int>& tiles) { computer_test::SetHand(seat, tiles); }
  static void ExpectZeroSum() { EXPECT_EQ(PointsOnTable(), 100000); }
  // Seat 1, in riichi on its turn, has drawn its fourth 9 of characters: a
  // concealed terminal kan, with 29 as the replacement tile.
  static void SeatOneDrewItsFourthNine() {
    Hand(1, {19, 19, 19, 22, 23, 24, 26, 27, 33, 34, 35, 38, 38});
    g_hand[1][13] = 19;
    g_riichi[1] = 1;
    g_turn = 1;
    SetWall({}, {29});
  }
  // Seat 2, character 60, holds a pon of 27 from seat 1 and has drawn the
  // fourth 27 on its turn: an added kan.
  static void SeatTwoDrewTheFourth27() {
    Hand(2, {12, 13, 14, 22, 23, 24, 34, 35, 38, 71});
    g_melds[2][0] = PonMeldCode(1, 27);
    g_callCount[2] = 1;
    g_hand[2][13] = 27;
    g_seatCharacter[2] = 60;
    g_turn = 2;
  }
};

// Seat 1 in riichi, waiting on 25 and 28, with three White.
const std::vector<int> kRiichiWithWhites = {22, 23, 24, 26, 27, 33, 34, 35, 38, 38, 41, 41, 41};

TEST_F(ComputerKan, RiichiSeatKansTheDrawnTileAndThrowsTheReplacement) {
  Hand(1, kRiichiWithWhites);
  g_riichi[1] = 1;
  g_ippatsu[1] = 1;
  g_ippatsu[2] = 1;
  SetWall({41}, {19});
  g_turn = 1;
  RunComputerTurn(1);
  EXPECT_EQ(g_melds[1][0], ConcealedKanMeldCode(41));
  EXPECT_EQ(g_melds[1][0], 10541);
  EXPECT_EQ(g_kanCount, 1);  // a concealed kan shows its indicator at once
  EXPECT_EQ(g_kanPending, 0);
  EXPECT_EQ(g_river[1][0], 19);
  EXPECT_EQ(TileCount(1), 10);
  EXPECT_EQ(CopiesInHand(1, 41), 0);
  EXPECT_EQ(g_ippatsu[2], 0);
  EXPECT_EQ(g_kanRobWindow, 0);
  EXPECT_EQ(g_rinshanFlag, 0);
}

TEST_F(ComputerKan, RinshanWinOnTheReplacementTile) {
  Hand(1, kRiichiWithWhites);
  g_riichi[1] = 1;
  SetWall({41}, {25});
  g_turn = 1;
  RunComputerTurn(1);
  EXPECT_EQ(g_river[1][0], 0);
  EXPECT_GT(g_dealerShare, 0);
  EXPECT_EQ(g_yakuFlags[YakuId::Rinshan], 1);
  EXPECT_GT(Total(1), 25000);
  ExpectZeroSum();
}

TEST_F(ComputerKan, RiichiSeatMakesNoKanThatChangesItsWaits) {
  // 22 22 22 23 waits on 21, 23 and 24; a kan of the fourth 22 would change that.
  Hand(1, {12, 13, 14, 22, 22, 22, 23, 33, 34, 35, 36, 37, 38});
  g_riichi[1] = 1;
  SetWall({22}, {19});
  g_turn = 1;
  RunComputerTurn(1);
  EXPECT_EQ(g_melds[1][0], 0);
  EXPECT_EQ(g_river[1][0], 22);
  EXPECT_EQ(g_computerKanBan, 0);
}

// Three held copies standing in three runs: a kan of the fourth would leave
// the riichi hand with no wait, so the seat throws the tile and stays tenpai.
TEST_F(ComputerKan, RiichiSeatKeepsATileHeldInThreeRuns) {
  struct Row {
    const char* what;
    std::vector<int> hand;
    int draw;
    std::vector<int> waits;
  } rows[] = {
      {"456m 34555667p 66s draws 5p", {14, 15, 16, 23, 24, 25, 25, 25, 26, 26, 27, 36, 36}, 25, {24, 27}},
      {"88p 56667788s 111z draws 6s", {28, 28, 35, 36, 36, 36, 37, 37, 38, 38, 59, 59, 59}, 36, {34, 37}},
      {"33p 789p 23444566s draws 4s", {23, 23, 27, 28, 29, 32, 33, 34, 34, 34, 35, 36, 36}, 34, {35}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    Hand(1, r.hand);
    g_riichi[1] = g_riichiDeclared[1] = 1;
    SetWall({r.draw}, {19});
    g_turn = 1;
    RunComputerTurn(1);
    EXPECT_EQ(g_melds[1][0], 0);
    EXPECT_EQ(g_river[1][0], r.draw);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(g_hand[1][i], r.hand[i]) << i;
    EXPECT_EQ(g_wall[kWallSize - 1], 19);
    // Still waiting on the same tiles, as a ron in riichi.
    g_tsumoFlag = 0;
    std::vector<int> waits;
    for (int t : kTileKinds)
      if (EvaluateHand(1, t) == 1) waits.push_back(t);
    EXPECT_EQ(waits, r.waits);
  }
}

TEST_F(ComputerKan, OnlyCharacterSixtyKansOutsideRiichi) {
  for (int character : {60, 30}) {
    SCOPED_TRACE(character);
    SetUp();
    // A pon of 27 from seat 1 and the fourth 27 drawn.
    Hand(2, {12, 13, 14, 22, 23, 24, 34, 35, 38, 71});
    g_melds[2][0] = PonMeldCode(1, 27);
    g_callCount[2] = 1;
    g_seatCharacter[2] = character;
    SetWall({27}, {19});
    g_turn = 2;
    RunComputerTurn(2);
    if (character == 60) {
      EXPECT_EQ(g_melds[2][0], AddedKanMeldCode(PonMeldCode(1, 27)));
      EXPECT_EQ(g_melds[2][0], 11427);
      EXPECT_EQ(g_kanCount, 1);  // the pending indicator is shown at the discard
      EXPECT_EQ(g_kanPending, 0);
      EXPECT_EQ(CopiesInHand(2, 27), 0);
      EXPECT_EQ(TileCount(2), 10);
      for (int s : {0, 1, 3}) EXPECT_TRUE(InMissed(s, 27)) << s;
    } else {
      EXPECT_EQ(g_melds[2][0], PonMeldCode(1, 27));
      EXPECT_EQ(g_kanCount, 0);
    }
    EXPECT_NE(g_river[2][0], 0);
  }
}

TEST_F(ComputerKan, RinshanWinAfterAnAddedKanCountsTheNewKanDora) {
  Hand(2, {12, 13, 14, 22, 23, 24, 34, 35, 38, 38});
  g_melds[2][0] = PonMeldCode(1, 27);
  g_callCount[2] = 1;
  g_seatCharacter[2] = 60;
  g_kanDoraIndicator[0] = 37;  // the new kan dora is 38, a pair in hand
  SetWall({27}, {36});
  g_turn = 2;
  RunComputerTurn(2);
  EXPECT_EQ(g_river[2][0], 0);
  EXPECT_GT(g_dealerShare, 0);
  EXPECT_EQ(g_kanCount, 1);
  EXPECT_EQ(g_kanPending, 0);
  EXPECT_EQ(g_yakuFlags[YakuId::Rinshan], 1);
  // The two 38s are the kan dora of the kan just made; nothing else is dora.
  EXPECT_EQ(g_doraCount, 2);
}

TEST_F(ComputerKan, AddedKanRobbedByAComputerIsPaidByTheKanMaker) {
  struct Row {
    const char* what;
    int doubleRon;
    bool seat1Waits, seat3Waits;
    std::vector<int> winners;
    std::vector<int> missedBy;  // seats with 27 in their missed list afterwards
  } rows[] = {
      {"seat 3 robs first; double ron off", 0, true, true, {3}, {}},
      {"double ron on: seat 1 robs too", 1, true, true, {3, 1}, {3, 0}},
      {"seat 1 alone: seats 3 and 0 are passed", 0, true, false, {1}, {3, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    g_ruleDoubleRon = r.doubleRon;
    SeatTwoDrewTheFourth27();
    const std::vector<int> waitOn27 = {12, 13, 14, 22, 23, 24, 25, 26, 34, 35, 36, 38, 38};
    const std::vector<int> noWait = {11, 15, 19, 21, 25, 29, 31, 35, 39, 41, 49, 51, 59};
    Hand(1, r.seat1Waits ? waitOn27 : noWait);
    Hand(3, r.seat3Waits ? waitOn27 : noWait);
    SetWall({}, {19});
    EXPECT_EQ(TryComputerOwnKan(2), 1);
    for (int s = 0; s < kSeatCount; ++s) {
      bool winner = false;
      for (int w : r.winners) winner |= w == s;
      if (winner) {
        EXPECT_GT(Total(s), 25000) << s;
      } else if (s != 2) {
        EXPECT_EQ(Total(s), 25000) << s;
      }
      bool missed = false;
      for (int m : r.missedBy) missed |= m == s;
      EXPECT_EQ(InMissed(s, 27), missed) << s;
    }
    EXPECT_LT(Total(2), 25000);
    EXPECT_EQ(g_hand[2][13], 0);
    EXPECT_EQ(g_yakuFlags[YakuId::Chankan], 1);
    ExpectZeroSum();
  }
}

// A robbed kan ends the hand with the robber's win: a later seat that is
// asked about the kan tile and cannot rob it must not undo that win, so the
// turn loop sees the hand over and nobody plays on.
TEST_F(ComputerKan, ARobbedKanEndsTheHandWithTheRobbersWinAlone) {
  struct Seats {
    int maker, robber, later;
  } seatRows[] = {{3, 1, 2}, {2, 1, 3}, {1, 2, 3}, {1, 3, 2}, {2, 3, 1}, {3, 2, 1}};
  // Thirteen orphans waiting on 19 robs either kind of kan; the other seats
  // wait on nothing.
  const std::vector<int> kokushiOn19 = {11, 11, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71};
  const std::vector<int> noWait = {12, 15, 18, 22, 25, 28, 32, 36, 39, 49, 51, 61, 69};
  const std::vector<int> playerNoWait = {13, 16, 17, 23, 26, 27, 33, 37, 38, 41, 59, 61, 71};
  for (bool concealed : {true, false}) {
    for (int doubleRon : {0, 1}) {
      for (const Seats& seats : seatRows) {
        for (bool throughLoop : {false, true}) {
          SCOPED_TRACE(testing::Message()
                       << (concealed ? "concealed" : "added") << " kan, double ron " << doubleRon
                       << ", maker " << seats.maker << ", robber " << seats.robber << ", later "
                       << seats.later << (throughLoop ? ", through the turn loop" : ""));
          SetUp();
          g_ruleDoubleRon = doubleRon;
          Hand(0, playerNoWait);
          Hand(seats.robber, kokushiOn19);
          Hand(seats.later, noWait);
          if (concealed) {
            Hand(seats.maker, {19, 19, 19, 22, 23, 24, 26, 27, 33, 34, 35, 38, 38});
            g_riichi[seats.maker] = 1;
          } else {
            Hand(seats.maker, {12, 13, 14, 22, 23, 24, 34, 35, 38, 71});
            g_melds[seats.maker][0] = PonMeldCode(1, 19);
            g_callCount[seats.maker] = 1;
            g_seatCharacter[seats.maker] = 60;
          }
          // The maker can pay the yakuman and stay above 0, so that only the
          // settled win can end the hand.
          g_points[seats.maker] = 45000;
          g_points[0] = 5000;
          g_turn = seats.maker;
          int badHeads = 0, heads = 0;
          if (throughLoop) {
            SetWall({19}, {29});
            static int* s_bad;
            static int* s_heads;
            s_bad = &badHeads;
            s_heads = &heads;
            g_turnLoopObserver = [] {
              ++*s_heads;
              if (match_support::SettledHandAtLoopHead()) ++*s_bad;
            };
            int music = 0;
            RunTurnLoop(100, &music);
            g_turnLoopObserver = nullptr;
            EXPECT_EQ(heads, 1);
            EXPECT_EQ(badHeads, 0);
            for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(g_river[s][0], 0) << s;
          } else {
            g_hand[seats.maker][13] = 19;
            SetWall({}, {29});
            EXPECT_EQ(TryComputerOwnKan(seats.maker), 1);
          }
          // The robber's yakuman ron, paid by the kan maker, is what the hand ended with.
          EXPECT_GT(g_dealerShare, 0);
          EXPECT_EQ(g_chomboFlag, 0);
          EXPECT_EQ(g_kanRobWindow, 1);
          EXPECT_EQ(Total(seats.robber), 25000 + 32000);
          EXPECT_EQ(Total(seats.maker), 45000 - 32000);
          EXPECT_EQ(Total(seats.later), 25000);
          EXPECT_EQ(Total(0), 5000);
          EXPECT_EQ(g_hand[seats.robber][13], 19);
          EXPECT_EQ(g_wall[kWallSize - 1], 29);  // no replacement tile was drawn
          ExpectZeroSum();
        }
      }
    }
  }
}

// One robbing routine for every kan: the player's and a computer's, concealed
// and added, with and without the double-ron rule. Thirteen orphans waiting
// on 19 robs either kind; the concealed kan asks the computers in seat order,
// the added kan every seat in turn order from the maker.
TEST_F(ComputerKan, TheKanTileIsOfferedInOrderToEveryRobber) {
  struct Row {
    const char* what;
    int maker;
    bool concealed;
    int doubleRon;
    std::vector<int> robbers;   // seats holding thirteen orphans on 19
    std::vector<int> winners;   // empty with three robbers: the abortive draw
    std::vector<int> missedBy;  // seats with 19 in their missed list afterwards
  } rows[] = {
      {"player's concealed kan", 0, true, 0, {1, 3}, {1}, {}},
      {"player's concealed kan, double ron", 0, true, 1, {1, 3}, {1, 3}, {}},
      {"player's added kan", 0, false, 0, {1, 3}, {1}, {}},
      {"player's added kan, double ron", 0, false, 1, {1, 3}, {1, 3}, {1, 2}},
      {"seat 2's concealed kan", 2, true, 0, {1, 3}, {1}, {}},
      {"seat 2's concealed kan, double ron", 2, true, 1, {1, 3}, {1, 3}, {}},
      {"seat 2's added kan", 2, false, 0, {1, 3}, {3}, {}},
      {"seat 2's added kan, double ron", 2, false, 1, {1, 3}, {3, 1}, {3, 0}},
      {"player's concealed kan, three robbers", 0, true, 1, {1, 2, 3}, {}, {}},
      {"player's added kan, three robbers", 0, false, 1, {1, 2, 3}, {}, {}},
  };
  const std::vector<int> kokushiOn19 = {11, 11, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71};
  const std::vector<int> noWait = {12, 15, 18, 22, 25, 28, 32, 36, 39, 49, 51, 61, 69};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    g_ruleDoubleRon = r.doubleRon;
    auto among = [](const std::vector<int>& seats, int s) {
      for (int x : seats)
        if (x == s) return true;
      return false;
    };
    for (int s = 0; s < kSeatCount; ++s) {
      if (s != r.maker) Hand(s, among(r.robbers, s) ? kokushiOn19 : noWait);
    }
    Hand(r.maker, {12, 13, 14, 22, 23, 24, 34, 35, 38, 71});
    g_kanRobWindow = 1;
    g_testTile = 19;
    g_tsumoFlag = 0;
    EXPECT_TRUE(OfferKanTile(r.maker, 19, r.concealed));
    if (r.winners.empty()) {
      EXPECT_EQ(g_dealerShare, 1);  // the abortive draw: nobody pays
      for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(Total(s), 25000) << s;
      continue;
    }
    EXPECT_GT(g_dealerShare, 0);
    EXPECT_EQ(g_chomboFlag, 0);
    for (int s = 0; s < kSeatCount; ++s) {
      if (among(r.winners, s)) {
        EXPECT_EQ(Total(s), 25000 + 32000) << s;
        EXPECT_EQ(g_hand[s][13], 19) << s;
      } else if (s != r.maker) {
        EXPECT_EQ(Total(s), 25000) << s;
        EXPECT_EQ(g_hand[s][13], 0) << s;
      }
      bool missed = false;
      for (int m = 0; m < kMissedSlots; ++m) missed |= g_missedTiles[s][m] == 19;
      EXPECT_EQ(missed, among(r.missedBy, s)) << s;
    }
    EXPECT_EQ(Total(r.maker), 25000 - 32000 * static_cast<int>(r.winners.size()));
    ExpectZeroSum();
  }
}

// The player's false ron on an added kan that a computer robs is dropped: it
// leaves neither a chombo nor its figures behind the robber's win.
TEST_F(ComputerKan, ADroppedFalseRonLeavesTheRobbersWinAsSettled) {
  for (int doubleRon : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "double ron " << doubleRon);
    SetUp();
    PlayerAnswers(true);
    g_ruleDoubleRon = doubleRon;
    Hand(0, {13, 16, 17, 23, 26, 27, 33, 37, 38, 41, 59, 61, 71});
    // Seat 1 adds to its pon of 19; seat 2, next in turn, robs; the player,
    // last, pressed Ron on a hand that waits on nothing.
    Hand(1, {12, 13, 14, 22, 23, 24, 34, 35, 38, 71});
    g_melds[1][0] = PonMeldCode(2, 19);
    g_callCount[1] = 1;
    g_seatCharacter[1] = 60;
    g_hand[1][13] = 19;
    Hand(2, {11, 11, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71});
    Hand(3, {12, 15, 18, 22, 25, 28, 32, 36, 39, 49, 51, 61, 69});
    g_turn = 1;
    SetWall({}, {29});
    EXPECT_EQ(TryComputerOwnKan(1), 1);
    EXPECT_GT(g_dealerShare, 0);
    EXPECT_EQ(g_chomboFlag, 0);
    EXPECT_EQ(g_furitenRon, 0);
    EXPECT_EQ(Total(2), 25000 + 32000);
    EXPECT_EQ(Total(1), 25000 - 32000);
    EXPECT_EQ(Total(0), 25000);
    EXPECT_EQ(Total(3), 25000);
    ExpectZeroSum();
  }
}

// The player's ron on seat 2's added kan of 27, with no computer claiming
// it: a valid win robs the kan; the same ron in furiten (a 27 in the
// player's own river) is a chombo, paid by the player as the dealer's
// reversed mangan.
TEST_F(ComputerKan, PlayerRobsAnAddedKan) {
  struct Row {
    const char* what;
    bool furiten;
  } rows[] = {
      {"a valid ron robs the kan", false},
      {"a ron in furiten is a chombo", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    PlayerAnswers(true);
    Hand(0, {12, 13, 14, 22, 23, 24, 25, 26, 34, 35, 36, 38, 38});
    if (r.furiten) computer_test::SetRiver(0, {27});
    SeatTwoDrewTheFourth27();
    SetWall({}, {19});
    EXPECT_EQ(TryComputerOwnKan(2), 1);
    if (r.furiten) {
      EXPECT_EQ(g_chomboFlag, 1);
      EXPECT_EQ(g_furitenRon, 1);
      EXPECT_EQ(g_dealerShare, -4000);
      EXPECT_EQ(g_nonDealerShare, -2000);
      EXPECT_EQ(Total(0), 25000 - 12000);
      for (int s = 1; s < kSeatCount; ++s) EXPECT_EQ(Total(s), 25000 + 4000) << s;
    } else {
      EXPECT_EQ(g_chomboFlag, 0);
      EXPECT_EQ(g_furitenRon, 0);
      EXPECT_GT(Total(0), 25000);
      EXPECT_LT(Total(2), 25000);
      EXPECT_EQ(Total(1), 25000);
      EXPECT_EQ(Total(3), 25000);
    }
    EXPECT_EQ(g_wall[kWallSize - 1], 19);  // no replacement tile was drawn
    ExpectZeroSum();
  }
}

TEST_F(ComputerKan, ConcealedTerminalKanIsRobbedOnlyByThirteenOrphans) {
  const std::vector<int> kokushiOn19 = {11, 11, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71};
  const std::vector<int> plainOn19 = {12, 13, 14, 17, 18, 22, 23, 24, 33, 34, 35, 38, 38};
  struct Row {
    const char* what;
    const std::vector<int>* seat3;
    int result;
  } rows[] = {
      {"thirteen orphans robs", &kokushiOn19, 1},
      {"a plain wait on 19 does not", &plainOn19, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    SeatOneDrewItsFourthNine();
    Hand(3, *r.seat3);
    EXPECT_EQ(TryComputerOwnKan(1), r.result);
    EXPECT_EQ(g_melds[1][0], 10519);
    if (r.result == 1) {
      EXPECT_GT(Total(3), 25000);
      EXPECT_LT(Total(1), 25000);
      EXPECT_EQ(Total(0), 25000);
      EXPECT_EQ(Total(2), 25000);
    } else {
      EXPECT_EQ(g_kanCount, 1);
      EXPECT_EQ(g_hand[1][13], 29);
      EXPECT_EQ(Total(3), 25000);
    }
    ExpectZeroSum();
  }
}

TEST_F(ComputerKan, PlayersRonOnAConcealedKanWithoutThirteenOrphansIsAChombo) {
  PlayerAnswers(true);
  Hand(0, {12, 13, 14, 17, 18, 22, 23, 24, 33, 34, 35, 38, 38});
  SeatOneDrewItsFourthNine();
  EXPECT_EQ(TryComputerOwnKan(1), 1);
  EXPECT_EQ(g_furitenRon, 1);
  EXPECT_EQ(Total(0), 25000 - 12000);  // the player is the dealer
  ExpectZeroSum();
}

TEST_F(ComputerKan, PlayerRobsAConcealedTerminalKanWithThirteenOrphans) {
  PlayerAnswers(true);
  Hand(0, {11, 11, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71});
  SeatOneDrewItsFourthNine();
  EXPECT_EQ(TryComputerOwnKan(1), 1);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_EQ(g_furitenRon, 0);
  EXPECT_EQ(g_yakuFlags[YakuId::Kokushi], 1);
  // The dealer's yakuman, paid by the kan maker alone.
  EXPECT_EQ(Total(0), 25000 + 48000);
  EXPECT_EQ(Total(1), 25000 - 48000);
  EXPECT_EQ(Total(2), 25000);
  EXPECT_EQ(Total(3), 25000);
  ExpectZeroSum();
}

TEST_F(ComputerKan, ASimpleConcealedKanIsNotOfferedToThePlayer) {
  PlayerAnswers(true);
  Hand(0, {12, 13, 14, 22, 23, 26, 27, 28, 33, 34, 35, 38, 38});  // waits on 21 and 24
  Hand(1, {24, 24, 24, 12, 13, 14, 26, 27, 33, 34, 35, 38, 38});
  g_hand[1][13] = 24;
  g_riichi[1] = 1;
  g_turn = 1;
  SetWall({}, {29});
  int frames = headless::FrameCount();
  EXPECT_EQ(TryComputerOwnKan(1), 0);
  EXPECT_EQ(headless::FrameCount(), frames);
  EXPECT_EQ(Total(0), 25000);
}

TEST_F(ComputerKan, NoKanOntoAKanWhenAnAbilityMadeAFifthTile) {
  struct Row {
    const char* what;
    int meld;
  } rows[] = {
      {"concealed kan", ConcealedKanMeldCode(41)},
      {"open kan", OpenKanMeldCode(1, 41)},
      {"added kan", AddedKanMeldCode(PonMeldCode(1, 41))},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    Hand(2, {12, 13, 14, 22, 23, 24, 34, 35, 38, 71});
    g_hand[2][13] = 41;
    g_melds[2][0] = r.meld;
    g_seatCharacter[2] = 60;
    g_turn = 2;
    SetWall({}, {19});
    EXPECT_EQ(TryComputerOwnKan(2), 2);
    EXPECT_EQ(g_melds[2][0], r.meld);
    EXPECT_EQ(g_kanPending, 0);
    EXPECT_EQ(TileCount(2), 11);
  }
}

TEST_F(ComputerKan, KanRemovesExactlyItsTilesBesideAFifthCopy) {
  // Four 21s in slots 0..3 and a made fifth in slot 13.
  Hand(2, {21, 21, 21, 21, 22, 23, 24, 34, 35, 36, 38, 38, 71});
  g_hand[2][13] = 21;
  g_seatCharacter[2] = 60;
  g_turn = 2;
  SetWall({}, {19});
  EXPECT_EQ(TryComputerOwnKan(2), 0);
  EXPECT_EQ(g_melds[2][0], ConcealedKanMeldCode(21));
  EXPECT_EQ(CopiesInHand(2, 21), 1);
  EXPECT_EQ(TileCount(2), 11);  // 14 - 4 + the replacement

  // A pon of 27 with two more 27s in hand: the added kan takes one.
  SetUp();
  Hand(2, {12, 13, 14, 22, 23, 24, 27, 34, 35, 38});
  g_hand[2][13] = 27;
  g_melds[2][0] = PonMeldCode(1, 27);
  g_seatCharacter[2] = 60;
  g_turn = 2;
  SetWall({}, {19});
  EXPECT_EQ(TryComputerOwnKan(2), 0);
  EXPECT_EQ(g_melds[2][0], 11427);
  EXPECT_EQ(CopiesInHand(2, 27), 1);
  EXPECT_EQ(TileCount(2), 11);
}

TEST_F(ComputerKan, ThreeClaimantsOnAnAddedKanAbortTheHand) {
  // The draw screen shows the two other computers' hands.
  int shownMask = -1;
  PlayerAnswers(true, [&shownMask]() {
    if (g_turn == 0 && g_openHandsMask != 0) shownMask = g_openHandsMask;
  });
  const std::vector<int> waitOn27 = {12, 13, 14, 22, 23, 24, 25, 26, 34, 35, 36, 38, 38};
  Hand(0, waitOn27);
  Hand(1, waitOn27);
  Hand(3, waitOn27);
  SeatTwoDrewTheFourth27();
  SetWall({}, {19});
  EXPECT_EQ(TryComputerOwnKan(2), 1);
  EXPECT_EQ(g_dealerShare, 1);
  // A draw screen that shows no frame leaves the mask as the kan set it.
  EXPECT_EQ(shownMask >= 0 ? shownMask : g_openHandsMask, 1 | 4);
  for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(Total(s), 25000) << s;
}

TEST_F(ComputerKan, TwoKansInOneTurn) {
  // Character 60 holds four 11s and three 59s; the replacement tile is the
  // fourth 59, the second replacement is thrown or kept by the discard choice.
  Hand(2, {11, 11, 11, 11, 22, 23, 24, 33, 34, 35, 59, 59, 59});
  g_seatCharacter[2] = 60;
  g_ippatsu[3] = 1;
  SetWall({38}, {59, 19});
  g_turn = 2;
  RunComputerTurn(2);
  EXPECT_EQ(g_melds[2][0], ConcealedKanMeldCode(11));
  EXPECT_EQ(g_melds[2][1], ConcealedKanMeldCode(59));
  EXPECT_EQ(g_kanCount, 2);
  EXPECT_EQ(g_wall[135], 0);
  EXPECT_EQ(g_wall[134], 0);
  EXPECT_NE(g_river[2][0], 0);
  EXPECT_EQ(TileCount(2), 7);  // 14 - 8 + 2 replacements - 1 discard
  EXPECT_EQ(g_ippatsu[3], 0);
  EXPECT_EQ(g_rinshanFlag, 0);
}

TEST_F(ComputerKan, NoKanOnceTheLiveWallIsEmpty) {
  Hand(1, kRiichiWithWhites);
  g_riichi[1] = 1;
  SetWall({41}, {19});
  g_wallRemaining = 1;  // the draw takes the last live tile
  g_turn = 1;
  RunComputerTurn(1);
  EXPECT_EQ(g_melds[1][0], 0);
  EXPECT_EQ(g_river[1][0], 41);
  EXPECT_EQ(g_wall[135], 19);
}

TEST_F(ComputerKan, RiichiSeatKansOnlyItsDrawnTile) {
  // Four White already in hand; the drawn tile is something else.
  Hand(1, {22, 23, 24, 26, 27, 33, 34, 35, 38, 41, 41, 41, 41});
  g_riichi[1] = 1;
  g_hand[1][13] = 12;
  EXPECT_EQ(TryComputerOwnKan(1), 2);
  EXPECT_EQ(g_melds[1][0], 0);
  EXPECT_EQ(TileCount(1), 14);
}

TEST_F(ComputerKan, AnAddedKanGoesBeforeAConcealedOne) {
  Hand(2, {11, 11, 11, 11, 22, 23, 24, 38, 38, 71});
  g_melds[2][0] = PonMeldCode(1, 27);
  g_hand[2][13] = 27;
  g_seatCharacter[2] = 60;
  g_turn = 2;
  SetWall({}, {19});
  EXPECT_EQ(TryComputerOwnKan(2), 0);
  EXPECT_EQ(g_melds[2][0], AddedKanMeldCode(PonMeldCode(1, 27)));
  EXPECT_EQ(g_melds[2][1], 0);
  EXPECT_EQ(CopiesInHand(2, 11), 4);
  EXPECT_EQ(g_kanPending, 1);
  EXPECT_EQ(g_kanCount, 0);
}

TEST_F(ComputerKan, FuritenPlayerBesideTwoComputersOnAnAddedKan) {
  // Three would claim, but the player's ron is furiten: no triple ron; the
  // computers rob from the seat after the kan maker, and the player's false
  // ron is dropped.
  PlayerAnswers(true);
  g_ruleDoubleRon = 0;
  const std::vector<int> waitOn27 = {12, 13, 14, 22, 23, 24, 25, 26, 34, 35, 36, 38, 38};
  Hand(0, waitOn27);
  computer_test::SetRiver(0, {27});
  Hand(1, waitOn27);
  Hand(3, waitOn27);
  SeatTwoDrewTheFourth27();
  SetWall({}, {19});
  EXPECT_EQ(TryComputerOwnKan(2), 1);
  EXPECT_GT(g_dealerShare, 1);
  EXPECT_GT(Total(3), 25000);
  EXPECT_LT(Total(2), 25000);
  EXPECT_EQ(Total(0), 25000);
  EXPECT_EQ(Total(1), 25000);
  ExpectZeroSum();
}

}  // namespace
