// The computer's claims on another seat's tile and its call decisions.
#include <gtest/gtest.h>

#include <vector>

#include "case_names.h"
#include "computer_support.h"
#include "match/computer.h"
#include "match/match_flow.h"

namespace {

using computer_test::CopiesInHand;
using computer_test::FreshTable;
using computer_test::SetHand;
using computer_test::SetRiver;
using computer_test::TileCount;

// Tenpai on 25 and 28 with tanyao.
const std::vector<int> kTanyaoWait = {12, 13, 14, 23, 24, 25, 26, 27, 28, 28, 34, 35, 36};
// Three 41s, not tenpai on anything that the rows discard.
const std::vector<int> kHonourTriplet = {11, 12, 13, 21, 22, 23, 31, 32, 41, 41, 41, 59, 69};

// One row for ClaimScan: seat 2's hand, the tile seat 1 throws and the g_claimOption[2] expected
// from it. The options are 4 ron, 3 kan, 2 chi, 1 pon and 0 nothing; where several fit, one is
// reported.
struct ScanCase {
  const char* what;
  std::vector<int> hand;
  int tile;
  int riverTile;  // a tile in seat 2's own river (0 none)
  int option;
};

// GoogleTest finds this by argument type and prints the row's words when a case fails, instead of
// the raw bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.what; }

class ClaimScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ClaimScan, ClassifiesTheTile) {
  const ScanCase& c = GetParam();
  FreshTable();
  // The rows hold 13 tiles, so the slots past them are written as 0 and count as empty.
  for (int i = 0; i < kHandSlots; ++i) g_hand[2][i] = i < static_cast<int>(c.hand.size()) ? c.hand[i] : 0;
  // One tile in seat 2's own river is enough for furiten: the hand waits on 25 and 28, so a 28
  // there also bars ron on 25, and the scan falls back to the chi shape of 23 24 or 26 27.
  if (c.riverTile != 0) SetRiver(2, {c.riverTile});
  g_turn = 1;
  g_tsumoFlag = 0;
  g_testTile = c.tile;
  ScanClaimOptions(2, c.tile);
  EXPECT_EQ(g_claimOption[2], c.option) << c.what;
}

// The test names come from `what` with no index added, so two rows must not reduce to the same
// words: "nothing" stays "nothing", and punctuation and spaces become one '_'.
INSTANTIATE_TEST_SUITE_P(
    Options, ClaimScan,
    ::testing::Values(ScanCase{"a winning tile: ron beats the chi shape", kTanyaoWait, 25, 0, 4},
                      ScanCase{"the other wait, also a pon shape", kTanyaoWait, 28, 0, 4},
                      ScanCase{"furiten: the chi shape only", kTanyaoWait, 25, 28, 2},
                      ScanCase{"furiten: pon beats chi", kTanyaoWait, 28, 25, 1},
                      ScanCase{"a chi shape whoever discards", kTanyaoWait, 11, 0, 2},
                      ScanCase{"middle chi shape", kTanyaoWait, 33, 0, 2},
                      ScanCase{"nothing", kTanyaoWait, 41, 0, 0},
                      ScanCase{"three in hand: kan beats pon", kHonourTriplet, 41, 0, 3},
                      ScanCase{"honours never chi", kHonourTriplet, 49, 0, 0},
                      ScanCase{"chi of 33 beside 31 32", kHonourTriplet, 33, 0, 2}),
    case_names::ByField<&ScanCase::what>());

// Not tenpai: two pairs (22, 41) and loose tiles, 13 15 around 14.
const std::vector<int> kLoose = {13, 15, 19, 22, 22, 29, 33, 37, 41, 41, 59, 61, 71};

// Seat 2 is the computer under test and answers a discard of seat 1. The table-driven tests call
// SetUp again for each row, because a call changes hand, melds, turn and counters; whatever a row
// sets must therefore come after SetUp.
class ComputerCall : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTable();
    g_turn = 1;  // seat 1 discarded
    g_tsumoFlag = 0;
  }
  void Hand(const std::vector<int>& tiles) { computer_test::SetHand(2, tiles); }
  // Runs the scan before the decision, so that g_claimOption[2] belongs to this tile and not to an
  // earlier one. Gives 1 when the seat calls and 0 when it passes.
  int Offer(int tile) {
    g_testTile = tile;
    ScanClaimOptions(2, tile);
    return TryComputerCall(2, tile);
  }
};

// A closed hand is offered the dragon 41. Level 4 calls at 25000 without dora; levels 3, 2 and 1
// call strictly above 30000, 40000 and 50000 points. Two dora also suffice at levels 3 and 2 but
// not at 1, and level 0 refuses even 99000 points with two dora.
TEST_F(ComputerCall, PonGateByCallLevelPointsAndDora) {
  struct Row {
    int level, points, doraIndicator, called;
  } rows[] = {
      {4, 25000, 41, 1}, {3, 25000, 41, 0}, {3, 30000, 41, 0}, {3, 30001, 41, 1}, {3, 25000, 21, 1},
      {2, 40000, 41, 0}, {2, 40001, 41, 1}, {2, 25000, 21, 1}, {1, 50000, 21, 0}, {1, 50001, 41, 1},
      {0, 99000, 21, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "level " << r.level << " points " << r.points << " indicator "
                                    << r.doraIndicator);
    SetUp();
    Hand(kLoose);
    g_seatCallLevel[2] = r.level;
    g_points[2] = r.points;
    g_doraIndicator = r.doraIndicator;  // 21: the two 22s are dora
    EXPECT_EQ(Offer(41), r.called);
    if (r.called) {
      EXPECT_EQ(g_melds[2][0], PonMeldCode(1, 41));
      // The literal pins the encoding itself, which a comparison with PonMeldCode alone would not:
      // 1000 for discarder 1, 200 for a pon, and the tile 41.
      EXPECT_EQ(g_melds[2][0], 1241);
      EXPECT_EQ(CopiesInHand(2, 41), 0);
      // Two 41s leave the 13 tiles; the claimed one goes straight into the meld, and the seat has
      // yet to discard.
      EXPECT_EQ(TileCount(2), 11);
      // The tile just claimed is barred from the discard that follows; ChooseComputerDiscard gives
      // it a very high keep value.
      EXPECT_EQ(g_kuikaeTile[0], 41);
      // After a call g_turn holds the caller plus 3, here 2 + 3; a call by seat 1 gives 4.
      EXPECT_EQ(g_turn, 5);
      EXPECT_EQ(g_computerAfterCall, 1);
      EXPECT_EQ(g_callCount[2], 1);
      EXPECT_EQ(g_liableSeat[2], -1);
    } else {
      EXPECT_EQ(g_melds[2][0], 0);
      EXPECT_EQ(g_turn, 1);
      EXPECT_EQ(TileCount(2), 13);
    }
    // The probe's figures never look like a finished hand.
    EXPECT_EQ(g_dealerShare, 0);
    EXPECT_EQ(g_probeMode, 0);
    // The decision must leave the offered tile in g_testTile, whatever it tried out on the way.
    EXPECT_EQ(g_testTile, 41);
  }
}

// Whether the hand counts as open is read from meld slot 0 alone. With a concealed kan there, an
// open pon in slot 1 changes nothing: the 22 and the chi of 14 are both refused even at level 4.
TEST_F(ComputerCall, OnlyADragonPonOpensTheHand) {
  struct Row {
    const char* what;
    int meld0, meld1;
    int tile;
    int called;
  } rows[] = {
      {"closed hand, a non-dragon pair", 0, 0, 22, 0},
      {"open first meld: any pon", PonMeldCode(3, 71), 0, 22, 1},
      {"a concealed kan keeps the hand closed", ConcealedKanMeldCode(69), 0, 22, 0},
      {"the open meld is not in slot 0", ConcealedKanMeldCode(69), PonMeldCode(3, 71), 22, 0},
      {"closed hand: no chi", 0, 0, 14, 0},
      {"open first meld: chi", PonMeldCode(3, 71), 0, 14, 1},
      {"a concealed kan in slot 0: no chi", ConcealedKanMeldCode(69), 0, 14, 0},
      {"the open meld in slot 1: no chi", ConcealedKanMeldCode(69), PonMeldCode(3, 71), 14, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    int melds = (r.meld0 != 0) + (r.meld1 != 0);
    // Each meld stands for three tiles, a kan included, so one meld leaves 10 tiles and two leave
    // 7. The cut takes tiles from the end, and the 13, 15 and both 22s that the rows need are
    // among the first five.
    Hand(std::vector<int>(kLoose.begin(), kLoose.begin() + 13 - 3 * melds));
    g_seatCallLevel[2] = 4;
    g_melds[2][0] = r.meld0;
    g_melds[2][1] = r.meld1;
    EXPECT_EQ(Offer(r.tile), r.called);
  }
}

// The last digits of a chi code are the lowest tile of the run. The leading digit joins discarder
// and place: from seat 1 a middle 14 gives 2 and a highest 14 gives 3, from seat 3 a lowest 14
// gives 7. The swap tiles are the claimed one and, for a two-sided shape, the other end: 12 13
// taking 14 also bars 11, while 13 15 bars only 14.
TEST_F(ComputerCall, ChiCodesAndSwapTiles) {
  struct Row {
    const char* what;
    std::vector<int> hand;
    int discarder;
    int tile;
    int code;
    int kuikae0, kuikae1;
    std::vector<int> taken;
  } rows[] = {
      {"middle tile", kLoose, 1, 14, 2013, 14, 0, {13, 15}},
      {"t-2, t-1 come first", {12, 13, 15, 16, 19, 22, 22, 29, 33, 37, 41, 59, 61}, 1, 14, 3012, 14, 11, {12, 13}},
      {"t-1, t+1 before t+1, t+2", {13, 15, 16, 19, 22, 22, 29, 33, 37, 41, 59, 61, 71}, 1, 14, 2013, 14, 0, {13, 15}},
      {"lowest tile", {15, 16, 19, 22, 22, 29, 33, 37, 41, 49, 59, 61, 71}, 3, 14, 7014, 14, 17, {15, 16}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    // Only the first ten tiles are dealt, to make room for the pon in slot 0, without which the
    // seat would refuse to chi.
    Hand(std::vector<int>(r.hand.begin(), r.hand.begin() + 10));
    g_turn = r.discarder;
    g_melds[2][0] = PonMeldCode(3, 51);
    int before = TileCount(2);
    EXPECT_EQ(Offer(r.tile), 1);
    EXPECT_EQ(g_melds[2][1], r.code);
    EXPECT_EQ(g_kuikaeTile[0], r.kuikae0);
    EXPECT_EQ(g_kuikaeTile[1], r.kuikae1);
    EXPECT_EQ(TileCount(2), before - 2);
    // The tiles expected to leave are held once each, so a count of 0 shows that this pair was
    // used and not another that also fits.
    for (int t : r.taken) EXPECT_EQ(CopiesInHand(2, t), 0) << t;
    EXPECT_EQ(g_turn, 5);
    EXPECT_EQ(g_callCount[2], 1);
  }
}

TEST_F(ComputerCall, ChiOfThePlayersDiscardNamesTheCaller) {
  // Seat 1 chis the player's 24 with 23 and 25: the caller's own number stands
  // for the player.
  for (int i = 0; i < kHandSlots; ++i) g_hand[1][i] = 0;
  // Level 2 with no dora in hand is enough for this chi, because the pon in slot 0 has already
  // opened the hand.
  SetHand(1, {11, 15, 19, 23, 25, 29, 33, 37, 41, 59});
  g_melds[1][0] = PonMeldCode(3, 51);
  g_seatCallLevel[1] = 2;
  g_turn = 0;
  g_testTile = 24;
  ScanClaimOptions(1, 24);
  ASSERT_EQ(g_claimOption[1], 2);
  EXPECT_EQ(TryComputerCall(1, 24), 1);
  // The 24 is the middle of 23 24 25, so the code reads as a chi from seat 1, which is the caller
  // itself.
  EXPECT_EQ(g_melds[1][1], 2023);
  EXPECT_EQ(g_turn, 4);
}

// A tenpai seat passes on a pon that the same level would take from a loose hand. The open kan is
// still taken from level 3 on, and here it uses three tiles that are already a set, so the wait on
// 17 stays.
TEST_F(ComputerCall, TenpaiSeatOnlyOpenKans) {
  // Closed, waiting on 18, a pair of 41: no pon of the dragon.
  Hand({17, 19, 22, 23, 24, 33, 34, 35, 36, 37, 38, 41, 41});
  g_seatCallLevel[2] = 4;
  EXPECT_EQ(Offer(41), 0);
  EXPECT_EQ(g_melds[2][0], 0);

  // Open, waiting on 17, with three East in hand: the open kan at call level 3.
  for (int level : {2, 3}) {
    SCOPED_TRACE(level);
    SetUp();
    Hand({17, 22, 23, 24, 33, 34, 35, 59, 59, 59});
    g_melds[2][0] = PonMeldCode(3, 41);
    g_seatCallLevel[2] = level;
    for (int i = 0; i < kWallSize; ++i) g_wall[i] = 0;
    // Replacement tiles come from the last slot of the wall and live draws from slot 0; different
    // tiles at the two ends show which one the kan took.
    g_wall[135] = 29;
    g_wall[0] = 11;
    int wallBefore = g_wallRemaining;
    int called = Offer(59);
    if (level == 2) {
      EXPECT_EQ(called, 0);
      continue;
    }
    EXPECT_EQ(called, 1);
    EXPECT_EQ(g_melds[2][1], OpenKanMeldCode(1, 59));
    EXPECT_EQ(g_melds[2][1], 1459);
    EXPECT_EQ(CopiesInHand(2, 59), 0);
    EXPECT_EQ(g_hand[2][13], 29);  // the replacement tile
    EXPECT_EQ(g_wall[135], 0);
    EXPECT_EQ(g_wallRemaining, wallBefore - 1);
    EXPECT_EQ(g_kanPending, 1);
    EXPECT_EQ(g_rinshanFlag, 1);
    EXPECT_EQ(g_computerAfterCall, 1);
    EXPECT_EQ(g_turn, 5);
  }
}

TEST_F(ComputerCall, SeatInRiichiNeverCalls) {
  Hand(kLoose);
  g_seatCallLevel[2] = 4;
  g_riichi[2] = 1;
  g_testTile = 41;
  ScanClaimOptions(2, 41);
  // Riichi does not stop the scan, which still reports the pon; the refusal comes from
  // TryComputerCall. Code that reads g_claimOption directly must check riichi itself.
  EXPECT_EQ(g_claimOption[2], 1);
  EXPECT_EQ(TryComputerCall(2, 41), 0);
  EXPECT_EQ(g_melds[2][0], 0);
}

// g_liableSeat holds the discarder plus 4, so seat 3 gives 7 and the player gives 4, with -1 for
// nobody. It is set only by the call that completes the set: the third dragon counts, while the
// second dragon and the third wind leave -1.
TEST_F(ComputerCall, ResponsibilityForTheThirdDragonOrFourthWind) {
  struct Row {
    const char* what;
    std::vector<int> melds;
    std::vector<int> hand;
    int discarder, tile, liable;
  } rows[] = {
      {"second dragon", {PonMeldCode(3, 41)}, {11, 15, 19, 25, 29, 33, 37, 51, 51, 69}, 3, 51, -1},
      {"third dragon from seat 3", {PonMeldCode(3, 41), PonMeldCode(1, 49)}, {11, 15, 19, 25, 29, 51, 51}, 3, 51, 7},
      {"third dragon from the player", {PonMeldCode(3, 41), PonMeldCode(1, 49)}, {11, 15, 19, 25, 29, 51, 51}, 0, 51, 4},
      {"fourth wind", {PonMeldCode(3, 59), PonMeldCode(3, 61), PonMeldCode(1, 69)}, {11, 19, 71, 71}, 1, 71, 5},
      {"third wind", {PonMeldCode(3, 59), PonMeldCode(3, 61)}, {11, 15, 19, 25, 29, 71, 71}, 1, 71, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    std::vector<int> hand;
    for (int t : r.hand)
      if (t != 0) hand.push_back(t);
    Hand(hand);
    for (size_t m = 0; m < r.melds.size(); ++m) g_melds[2][m] = r.melds[m];
    g_seatCallLevel[2] = 4;
    g_turn = r.discarder;
    EXPECT_EQ(Offer(r.tile), 1);
    EXPECT_EQ(g_liableSeat[2], r.liable);
  }
}

TEST_F(ComputerCall, LevelOneNeedsThreeDoraBelowFiftyThousand) {
  // The dora are counted in slots 0..12 only, by the first indicator.
  struct Row {
    const char* what;
    std::vector<int> hand;
    int slot13;
    int called;
  } rows[] = {
      {"two dora", {13, 15, 19, 22, 22, 29, 33, 37, 41, 41, 59, 61, 71}, 0, 0},
      {"three dora", {13, 15, 19, 22, 22, 22, 33, 37, 41, 41, 59, 61, 71}, 0, 1},
      {"a third dora in slot 13 does not count", {13, 15, 19, 22, 22, 29, 33, 37, 41, 41, 59, 61, 71}, 22, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    Hand(r.hand);
    // Written straight into the slot after the deal, so that the third 22 lies in slot 13 and
    // nowhere else. At 25000 points only the dora count can open the gate.
    g_hand[2][13] = r.slot13;
    g_seatCallLevel[2] = 1;
    g_points[2] = 25000;
    g_doraIndicator = 21;
    EXPECT_EQ(Offer(41), r.called);
  }
}

TEST_F(ComputerCall, ClosedHandWithThreeDragonsNeitherPonsNorKans) {
  // Three White in hand make the discarded White a kan option, which the pon
  // rule does not take and the open-kan rule refuses without an open meld.
  Hand(kHonourTriplet);
  g_seatCallLevel[2] = 4;
  g_testTile = 41;
  ScanClaimOptions(2, 41);
  // The scan reports the kan and not the pon, although two of the three 41s would make one, so the
  // pon rule that accepts a dragon is not reached.
  ASSERT_EQ(g_claimOption[2], 3);
  EXPECT_EQ(TryComputerCall(2, 41), 0);
  EXPECT_EQ(g_melds[2][0], 0);
  EXPECT_EQ(TileCount(2), 13);
}

// The same two conditions hold outside tenpai: call level 3 or more, and an open meld in slot 0.
// When the kan is refused the seat does not fall back to a pon or a chi with its 33s.
TEST_F(ComputerCall, OpenKanNeedsCallLevelThreeAndAnOpenFirstMeld) {
  struct Row {
    const char* what;
    int level;
    int meld0;
    int called;
  } rows[] = {
      {"level 4, open", 4, PonMeldCode(3, 41), 1},
      {"level 3, open", 3, PonMeldCode(3, 41), 1},
      {"level 2, open", 2, PonMeldCode(3, 41), 0},
      {"level 4, a concealed kan in slot 0", 4, ConcealedKanMeldCode(49), 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    // Not tenpai: loose tiles and three 33s.
    Hand({11, 15, 19, 25, 29, 33, 33, 33, 59, 61});
    g_melds[2][0] = r.meld0;
    g_seatCallLevel[2] = r.level;
    SetHand(0, {});
    for (int i = 0; i < kWallSize; ++i) g_wall[i] = 0;
    // The only tile in the wall, so a 71 in hand slot 13 can only be the replacement draw.
    g_wall[135] = 71;
    EXPECT_EQ(Offer(33), r.called);
    if (r.called) {
      EXPECT_EQ(g_melds[2][1], OpenKanMeldCode(1, 33));
      EXPECT_EQ(g_hand[2][13], 71);
    } else {
      EXPECT_EQ(g_melds[2][1], 0);
    }
  }
}

}  // namespace
