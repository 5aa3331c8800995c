// The arbitration of a discard with the player's answer by scripted clicks:
// the calls of every discarder in their order, the player's pon, chi and open
// kan with their penalties, the rons with double and triple ron, furiten, the
// time limit, and the swap-call bans on the next turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

// Isolated tiles: no set, no wait, nothing to call on 25.
const std::vector<int> kJunk = {11, 14, 17, 31, 34, 37, 39, 49, 51, 61, 69, 71, 59};
// 23-24 waiting on 22 and 25, with three whites for a yaku.
const std::vector<int> kWaitsOn25 = {12, 13, 14, 23, 24, 31, 32, 33, 41, 41, 41, 59, 59};

// `tiles` then junk up to `count` tiles.
void HandOf(int seat, const std::vector<int>& tiles, int count = 13) {
  for (int i = 0; i < kHandSlots; ++i) g_hand[seat][i] = 0;
  int n = 0;
  for (int t : tiles) g_hand[seat][n++] = t;
  for (size_t j = 0; n < count && j < kJunk.size(); ++j) g_hand[seat][n++] = kJunk[j];
  SortHand(seat);
}

// A computer seat with an open first meld (a pon of North) and `tiles` in a
// ten-tile hand: it may pon, chi and open-kan numbers.
void OpenClaimant(int seat, const std::vector<int>& tiles) {
  HandOf(seat, tiles, 10);
  g_melds[seat][0] = PonMeldCode(seat == 1 ? 2 : 1, 71);
}

// Seat d has just discarded t; the player answers with time limit 300.
void Discarded(int d, int t) {
  QuietTable();
  for (int s = 0; s < 4; ++s) HandOf(s, {});
  g_turn = d;
  g_tsumoFlag = 0;
  g_timeLimit = 300;
  g_river[d][0] = t;
  g_riverCount[d] = 0;
}

TEST(ArbitrationTest, TheDiscardersOrderOfCalls) {
  enum Claim { None, Pon, Chi, Kan, Ron };
  struct Row {
    const char* name;
    int d;
    Claim seat[4];       // what each seat's hand holds for 25 (the player's is its click)
    int playerClick;     // the player's answer (-1 none: d is 0)
    int wantCaller;      // -1 nobody
    int wantMeld;        // the caller's new meld code
    int wantTurn;
  };
  const int P = ActionButton::Pon, C = ActionButton::Chi, R = kHoldRight;
  const Row rows[] = {
      {"d0: a pon beats seat 1's chi", 0, {None, Chi, Pon, None}, -1, 2, PonMeldCode(2, 25), 5},
      {"d0: pons go before open kans", 0, {None, Kan, None, Pon}, -1, 3, PonMeldCode(3, 25), 6},
      {"d0: only seat 1 may chi", 0, {None, None, Chi, None}, -1, -1, 0, 0},
      {"d0: a computer's open kan goes before seat 1's chi", 0, {None, Chi, Kan, None}, -1, 2,
       OpenKanMeldCode(2, 25), 5},
      {"d0: a ron beats every call", 0, {None, Ron, Pon, None}, -1, 1, 0, 0},
      {"d1: the player's pon beats seat 2's chi", 1, {Pon, None, Chi, None}, P, 0, PonMeldCode(1, 25), 7},
      {"d1: an open kan goes before the player's pon", 1, {Pon, None, None, Kan}, P, 3, OpenKanMeldCode(1, 25), 6},
      {"d1: a passed tile goes to seat 2's chi", 1, {None, None, Chi, None}, R, 2, ChiMeldCode(1, 23, 2), 5},
      {"d2: seat 1's pon beats seat 3's chi", 2, {None, Pon, None, Chi}, R, 1, PonMeldCode(2, 25), 4},
      {"d2: the player's pon beats seat 1's", 2, {Pon, Pon, None, None}, P, 0, PonMeldCode(2, 25), 7},
      {"d3: seat 1's pon beats the player's chi", 3, {Chi, Pon, None, None}, C, 1, PonMeldCode(3, 25), 4},
      {"d3: the player's chi; seat 2 may not chi", 3, {Chi, None, Chi, None}, C, 0, ChiMeldCode(3, 23, 2), 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Discarded(row.d, 25);
    for (int s = 1; s < 4; ++s) {
      if (s == row.d) continue;
      switch (row.seat[s]) {
        case Pon: OpenClaimant(s, {25, 25}); break;
        case Chi: OpenClaimant(s, {23, 24}); break;
        case Kan: OpenClaimant(s, {25, 25, 25}); break;
        case Ron: HandOf(s, kWaitsOn25); break;
        case None: break;
      }
    }
    g_wall[135] = 59;  // the replacement tile of an open kan
    if (row.seat[0] == Pon) HandOf(0, {25, 25});
    if (row.seat[0] == Chi) HandOf(0, {23, 24});
    std::vector<int> steps;
    if (row.playerClick != -1) steps.push_back(row.playerClick);
    if (row.playerClick == C && row.wantCaller == 0) steps.push_back(TileStep(23));
    Clicks(steps);
    const int before[4] = {g_melds[0][0], g_melds[1][1], g_melds[2][1], g_melds[3][1]};
    ResolveDiscard(row.d);
    EXPECT_TRUE(ScriptDone());
    if (row.seat[row.wantCaller < 0 ? 0 : row.wantCaller] == Ron) {
      EXPECT_NE(g_dealerShare, 0);
      EXPECT_GT(Total(row.wantCaller), 25000);
      for (int s = 0; s < 4; ++s) EXPECT_EQ(g_melds[s][1], 0);
      continue;
    }
    if (row.d == 0) {
      EXPECT_EQ(headless::FrameCount(), 0);  // nobody asks the player
    }
    for (int s = 0; s < 4; ++s) {
      const int slot = s == 0 ? 0 : 1;  // the computers' first slot holds their open meld
      const int now = g_melds[s][slot];
      if (s == row.wantCaller)
        EXPECT_EQ(now, row.wantMeld) << "seat " << s;
      else
        EXPECT_EQ(now, before[s]) << "seat " << s;
    }
    if (row.wantCaller >= 0) {
      EXPECT_EQ(g_turn, row.wantTurn);
      EXPECT_EQ(g_river[row.d][0], 0);  // the called slot is left empty
      EXPECT_EQ(g_riverCount[row.d], 0);  // and takes the discarder's next discard
      EXPECT_EQ(g_claimedFromRiver[row.d][0], 25);
      if (row.seat[row.wantCaller] == Kan) {
        // The open kan draws its replacement tile at once, its indicator
        // waits for the discard, and the discarder answers for the
        // replacement tile.
        EXPECT_EQ(g_hand[row.wantCaller][13], 59);
        EXPECT_EQ(g_wall[135], 0);
        EXPECT_EQ(g_kanPending, 1);
        EXPECT_EQ(g_kanCount, 0);
        EXPECT_EQ(g_liableSeat[row.wantCaller], row.d);
        EXPECT_EQ(g_computerAfterCall, 1);
      } else {
        EXPECT_EQ(g_wall[135], 59);
      }
    } else {
      EXPECT_EQ(g_river[row.d][0], 25);
      EXPECT_EQ(g_riverCount[row.d], 1);
      EXPECT_EQ(g_claimedFromRiver[row.d][0], 0);
    }
    EXPECT_EQ(g_points[0], 25000);  // no penalty in any of these
    // Every seat the ron order passed has the tile in its missed list, even a caller.
    for (int s = 0; s < 4; ++s)
      if (s != row.d && (s != 0 || row.d != 0)) {
        EXPECT_EQ(g_missedTiles[s][0], 25) << "seat " << s;
      }
  }
}

TEST(ArbitrationTest, ThePlayersWrongCalls) {
  struct Row {
    const char* name;
    std::vector<int> hand;
    int click;
    int wantPoints, wantPot;
    int wantPlayerMeld;
    int wantSeat2Meld;  // seat 2 holds a pair of 25 and an open meld
  };
  const Row rows[] = {
      {"pon without a pair: 1000, then seat 2 pons", {23, 26}, ActionButton::Pon, 24000, 1000, 0, PonMeldCode(1, 25)},
      {"kan with only a pair: free, the pon is not made", {25, 25}, ActionButton::Kan, 25000, 0, 0, PonMeldCode(1, 25)},
      {"pon with three keeps the third", {25, 25, 25}, ActionButton::Pon, 25000, 0, PonMeldCode(1, 25), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Discarded(1, 25);
    HandOf(0, row.hand);
    OpenClaimant(2, {25, 25});
    Clicks({row.click});
    ResolveDiscard(1);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(g_points[0], row.wantPoints);
    EXPECT_EQ(g_riichiPot, row.wantPot);
    EXPECT_EQ(g_melds[0][0], row.wantPlayerMeld);
    EXPECT_EQ(g_melds[2][1], row.wantSeat2Meld);
    if (row.wantPlayerMeld != 0) {
      EXPECT_EQ(CopiesInHand(0, 25), 1);
      EXPECT_EQ(g_kuikaeTile[0], 25);
      EXPECT_EQ(g_playerAfterCall, 2);
      EXPECT_EQ(g_callCount[0], 1);
    }
  }
}

// A chi of seat 3's 25 from 23 24 26 27: the three lower partner tiles are
// raised and the click picks the run.
TEST(ArbitrationTest, ChiPartnerChoice) {
  struct Row {
    int click;  // the tile clicked
    int wantMeld;
    int wantBan0, wantBan1;
    std::vector<int> wantLeft;  // 23 24 26 27 left after the chi
  };
  const Row rows[] = {
      {23, ChiMeldCode(3, 23, 2), 25, 22, {26, 27}},
      {24, ChiMeldCode(3, 24, 1), 25, 0, {23, 27}},
      {26, ChiMeldCode(3, 25, 0), 25, 28, {23, 24}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.click);
    Discarded(3, 25);
    HandOf(0, {23, 24, 26, 27});
    Script& script = Clicks({ActionButton::Chi, TileStep(row.click)});
    ResolveDiscard(3);
    ASSERT_TRUE(ScriptDone());
    // The pick: the partner tiles 23, 24 and 26 raised, everything else off but Cancel.
    const std::vector<int>& pick = script.seenAtStep[1];
    for (int i = 0; i < 14; ++i) {
      // The hand before the chi, sorted: 11 14 17 23 24 26 27 31 34 37 39 49 51.
      const bool partner = i == 3 || i == 4 || i == 5;
      EXPECT_EQ(pick[i] != 0, partner) << "slot " << i;
    }
    EXPECT_EQ(pick[ActionButton::Cancel], 1);
    EXPECT_EQ(g_melds[0][0], row.wantMeld);
    EXPECT_EQ(g_kuikaeTile[0], row.wantBan0);
    EXPECT_EQ(g_kuikaeTile[1], row.wantBan1);
    EXPECT_EQ(g_turn, 7);
    for (int t : {23, 24, 26, 27})
      EXPECT_EQ(CopiesInHand(0, t), std::count(row.wantLeft.begin(), row.wantLeft.end(), t)) << t;
    EXPECT_EQ(g_points[0], 25000);
  }
  // Cancelled, by the button or by the held right button, or impossible: 1000 each.
  for (int how : {ActionButton::Cancel, kHoldRight}) {
    for (bool possible : {true, false}) {
      SCOPED_TRACE(testing::Message() << (how == kHoldRight ? "right held" : "Cancel") << (possible ? "" : ", no chi"));
      Discarded(3, 25);
      HandOf(0, possible ? std::vector<int>{23, 24} : std::vector<int>{});
      Clicks({ActionButton::Chi, how});
      ResolveDiscard(3);
      EXPECT_TRUE(ScriptDone());
      EXPECT_EQ(g_points[0], 24000);
      EXPECT_EQ(g_riichiPot, 1000);
      EXPECT_EQ(g_melds[0][0], 0);
      EXPECT_EQ(g_riverCount[3], 1);
    }
  }
}

// The tiles barred after a chi, and the next turn that honours them.
TEST(ArbitrationTest, SwapCallBansOnTheNextTurn) {
  struct Row {
    int t;
    std::vector<int> partners, others;
    std::vector<int> barred;
  };
  const Row rows[] = {
      {13, {11, 12}, {13, 16}, {13}},         // 3 by 1-2: only 3 (t - 3 is no tile)
      {14, {15, 16}, {14, 17}, {14, 17}},     // 4 by 5-6: 4 and 7
      {15, {14, 16}, {15, 12, 18}, {15}},     // 5 by 4-6: only 5
      {16, {14, 15}, {16, 13}, {16, 13}},     // 6 by 4-5: 6 and 3
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.t);
    Discarded(3, row.t);
    std::vector<int> hand = row.partners;
    hand.insert(hand.end(), row.others.begin(), row.others.end());
    HandOf(0, hand);
    Clicks({ActionButton::Chi, TileStep(row.partners[0])});
    ResolveDiscard(3);
    ASSERT_EQ(g_turn, 7);
    // The player's turn right after the call: no draw, Tsumo, Riichi and Kan off.
    g_turn = 0;
    g_tsumoFlag = 1;
    Script& script = Clicks({TileStep(49)});
    RunPlayerTurn();
    ASSERT_TRUE(ScriptDone());
    const std::vector<int>& seen = script.seenAtStep[0];
    EXPECT_EQ(seen[ActionButton::Tsumo], 0);
    EXPECT_EQ(seen[ActionButton::Riichi], 0);
    EXPECT_EQ(seen[ActionButton::Kan], 0);
    EXPECT_EQ(g_river[0][0], 49);
    // The hand at the wait is the hand now plus the discarded 49, sorted.
    std::vector<int> atWait(g_hand[0], g_hand[0] + 14);
    atWait.erase(std::remove(atWait.begin(), atWait.end(), 0), atWait.end());
    atWait.push_back(49);
    std::sort(atWait.begin(), atWait.end());
    for (size_t i = 0; i < atWait.size(); ++i) {
      const bool banned = std::find(row.barred.begin(), row.barred.end(), atWait[i]) != row.barred.end();
      EXPECT_EQ(seen[i] == 0, banned) << "slot " << i << " tile " << atWait[i];
    }
    EXPECT_EQ(g_kuikaeTile[0], 0);  // cleared by the discard
  }
}

// A third call that leaves only barred tiles: the hand stays discardable.
TEST(ArbitrationTest, AChiThatLeavesOnlyBarredTilesKeepsTheHandClickable) {
  Discarded(3, 14);
  SetHand(0, {14, 14, 14, 15, 16, 17, 17});
  g_melds[0][0] = PonMeldCode(1, 41);
  g_melds[0][1] = PonMeldCode(2, 49);
  Clicks({ActionButton::Chi, TileStep(15)});
  ResolveDiscard(3);
  ASSERT_EQ(g_melds[0][2], ChiMeldCode(3, 14, 0));
  g_turn = 0;
  g_tsumoFlag = 1;
  Script& script = Clicks({TileStep(17)});
  RunPlayerTurn();
  ASSERT_TRUE(ScriptDone());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(script.seenAtStep[0][i], 1) << i;
  EXPECT_EQ(g_waitsWithNoTarget, 0);
  EXPECT_EQ(g_river[0][0], 17);
}

// Twelve 21s (as the one-pin deal can give): one call makes one meld.
TEST(ArbitrationTest, ManyEqualTilesMakeOneMeldPerCall) {
  for (int click : {ActionButton::Pon, ActionButton::Kan}) {
    SCOPED_TRACE(click == ActionButton::Pon ? "pon" : "open kan");
    Discarded(1, 21);
    SetHand(0, {21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 22});
    g_wall[135] = 59;
    Clicks({click});
    ResolveDiscard(1);
    EXPECT_TRUE(ScriptDone());
    EXPECT_NE(g_melds[0][0], 0);
    EXPECT_EQ(g_melds[0][1], 0);
    EXPECT_EQ(CopiesInHand(0, 21), click == ActionButton::Pon ? 10 : 9);
  }
}

TEST(ArbitrationTest, AnOpenKanDrawsItsReplacementAndShowsItsDoraAtTheDiscardOrTsumo) {
  // Kan of seat 1's 15, then a win on the replacement tile 19 with the kan
  // dora (indicator 14: the four 15s) counted.
  Discarded(1, 15);
  g_kanDoraIndicator[0] = 14;
  SetHand(0, {15, 15, 15, 21, 22, 23, 31, 32, 33, 41, 41, 17, 18});
  g_wall[135] = 19;
  Clicks({ActionButton::Kan});
  ResolveDiscard(1);
  ASSERT_TRUE(ScriptDone());
  EXPECT_EQ(g_melds[0][0], OpenKanMeldCode(1, 15));
  EXPECT_EQ(g_hand[0][13], 19);
  EXPECT_EQ(g_wall[135], 0);
  EXPECT_EQ(g_wallRemaining, 59);
  EXPECT_EQ(g_kanPending, 1);
  EXPECT_EQ(g_kanCount, 0);
  EXPECT_EQ(g_liableSeat[0], 1);
  EXPECT_EQ(g_playerAfterCall, 1);
  EXPECT_EQ(g_rinshanFlag, 1);
  EXPECT_EQ(g_turn, 7);
  g_turn = 0;
  g_tsumoFlag = 1;
  Script& script = Clicks({ActionButton::Tsumo});
  RunPlayerTurn();
  ASSERT_TRUE(ScriptDone());
  EXPECT_EQ(script.seenAtStep[0][ActionButton::Tsumo], 1);  // a win on the replacement tile
  EXPECT_EQ(g_kanCount, 1);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_GE(g_doraCount, 4);
  EXPECT_EQ(g_yakuFlags[YakuId::Rinshan], 1);

  // Discarded instead: the indicator shows at the discard, and the open-kan
  // responsibility ends with it.
  Discarded(1, 15);
  SetHand(0, {15, 15, 15, 21, 22, 23, 31, 32, 33, 41, 41, 17, 18});
  g_wall[135] = 59;
  Clicks({ActionButton::Kan});
  ResolveDiscard(1);
  g_turn = 0;
  g_tsumoFlag = 1;
  Clicks({TileStep(59)});
  RunPlayerTurn();
  ASSERT_TRUE(ScriptDone());
  EXPECT_EQ(g_kanCount, 1);
  EXPECT_EQ(g_kanPending, 0);
  EXPECT_EQ(g_liableSeat[0], -1);
  EXPECT_EQ(g_river[0][0], 59);
}

TEST(ArbitrationTest, RonsDoubleAndTriple) {
  struct Row {
    const char* name;
    int d;
    bool waits[4];     // which seats wait on 25 (the player's wait is valid)
    bool playerRon;    // the player clicks Ron
    int doubleRon;
    bool wins[4];      // whose score rises
    int mask;          // open hands of a triple ron (-1: not one)
  };
  const Row rows[] = {
      {"d0, two rons, double ron off", 0, {false, true, true, false}, false, 0, {false, true, false, false}, -1},
      {"d0, two rons, double ron on", 0, {false, true, true, false}, false, 1, {false, true, true, false}, -1},
      {"d0, three rons: an abortive draw", 0, {false, true, true, true}, false, 1, {}, 7},
      {"d1, seats 2 and 3 and the player: triple", 1, {true, false, true, true}, true, 1, {}, 6},
      {"d1, seats 2 and 3, the player passes", 1, {true, false, true, true}, false, 1, {false, false, true, true}, -1},
      {"d2, seat 3 before the player, off", 2, {true, false, false, true}, true, 0, {false, false, false, true}, -1},
      {"d2, seat 3 and the player, on", 2, {true, false, false, true}, true, 1, {true, false, false, true}, -1},
      {"d3, the player's ron first, off", 3, {true, true, false, false}, true, 0, {true, false, false, false}, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Discarded(row.d, 25);
    g_ruleDoubleRon = row.doubleRon;
    for (int s = 0; s < 4; ++s)
      if (s != row.d && row.waits[s]) HandOf(s, kWaitsOn25);
    int maskShown = 0;
    Clicks(row.d == 0 ? std::vector<int>{} : std::vector<int>{row.playerRon ? ActionButton::Ron : kHoldRight},
           [&maskShown](int) { maskShown |= g_openHandsMask; });
    ResolveDiscard(row.d);
    EXPECT_TRUE(ScriptDone());
    EXPECT_NE(g_dealerShare, 0);
    if (row.mask >= 0) {
      EXPECT_EQ(maskShown, row.mask);  // the ronning hands face up on the draw screen
      for (int s = 0; s < 4; ++s) EXPECT_EQ(Total(s), 25000) << "seat " << s;
      continue;
    }
    for (int s = 0; s < 4; ++s) {
      if (s == row.d) continue;
      EXPECT_EQ(Total(s) > 25000, row.wins[s]) << "seat " << s;
    }
    EXPECT_LT(Total(row.d), 25000);
  }
}

TEST(ArbitrationTest, InvalidAndFuritenRonsOfThePlayer) {
  struct Row {
    const char* name;
    bool furiten;      // the player's wait is in its own river
    bool seat1Waits;   // seat 1 can ron seat 2's discard too
    int doubleRon;
    int wantPlayer, wantSeat1;
  };
  const Row rows[] = {
      {"furiten: a chombo paid by the player", true, false, 1, 25000 - 12000, 29000},
      {"no win while seat 1 rons, off: shown, paid by nobody", false, true, 0, 25000, 25000},
      {"no win while seat 1 rons, on: seat 1 is paid", false, true, 1, 25000, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Discarded(2, 25);
    g_ruleDoubleRon = row.doubleRon;
    if (row.furiten) {
      HandOf(0, kWaitsOn25);
      g_river[0][0] = 22;
      g_riverCount[0] = 1;
    }
    if (row.seat1Waits) HandOf(1, kWaitsOn25);
    Clicks({ActionButton::Ron});
    ResolveDiscard(2);
    EXPECT_TRUE(ScriptDone());
    EXPECT_NE(g_dealerShare, 0);
    EXPECT_EQ(g_furitenRon, row.furiten ? 1 : 0);
    EXPECT_EQ(Total(0), row.wantPlayer);
    if (row.wantSeat1 >= 0)
      EXPECT_EQ(Total(1), row.wantSeat1);
    else
      EXPECT_GT(Total(1), 25000);
  }
}

// The answer to a computer's discard under the limit of 300 frames: a Ron
// pressed in answer frame 299 counts, one in frame 300 is too late.
TEST(ArbitrationTest, TheAnswerAtTheTimeLimit) {
  for (int pressFrame : {300, 301}) {
    SCOPED_TRACE(pressFrame);
    Discarded(1, 25);
    HandOf(0, kWaitsOn25);
    headless::SetFrameHook([pressFrame](int frame) {
      int x = 700, y = 100, buttons = 0;
      if (frame == pressFrame) {
        match_test::TargetCentre(ActionButton::Ron, &x, &y);
        buttons = 1;
      } else if (frame > pressFrame + 2 && frame % 4 == 0) {
        buttons = 1;  // a result screen
      }
      headless::SetMouse(x, y, buttons);
    });
    ResolveDiscard(1);
    if (pressFrame == 300) {
      EXPECT_NE(g_dealerShare, 0);
      EXPECT_GT(Total(0), 25000);
    } else {
      EXPECT_EQ(g_dealerShare, 0);
      EXPECT_EQ(g_riverCount[1], 1);
      EXPECT_EQ(g_missedTiles[0][0], 25);
    }
  }
}

// At the last live tile only a ron can take the discard.
TEST(ArbitrationTest, TheLastTileCanOnlyBeRonned) {
  Discarded(1, 25);
  g_wallRemaining = 0;
  HandOf(0, {25, 25});
  OpenClaimant(2, {25, 25});
  Script& script = Clicks({kHoldRight});
  ResolveDiscard(1);
  ASSERT_TRUE(ScriptDone());
  const std::vector<int>& asked = script.seenAtStep[0];
  EXPECT_EQ(asked[ActionButton::Ron], 1);
  EXPECT_EQ(asked[ActionButton::Pon], 0);
  EXPECT_EQ(asked[ActionButton::Chi], 0);
  EXPECT_EQ(asked[ActionButton::Kan], 0);
  EXPECT_EQ(g_melds[2][1], 0);
  EXPECT_EQ(g_riverCount[1], 1);
}

// The window closed during the chi pick: no call and no penalty.
TEST(ArbitrationTest, AWindowClosedDuringTheChiPickCallsNothing) {
  Discarded(3, 25);
  HandOf(0, {23, 24});
  Clicks({ActionButton::Chi}, [](int) {
    if (g_uiState[ActionButton::Chi] == 0 && g_uiState[ActionButton::Cancel] == 1 && g_uiState[3] != 0)
      headless::CloseWindow();  // the pick is up: 23 raised, Chi off
  });
  ResolveDiscard(3);
  EXPECT_TRUE(ScriptDone());
  EXPECT_TRUE(headless::IsWindowClosed());
  EXPECT_EQ(g_scene, Scene::Quit);
  EXPECT_EQ(g_points[0], 25000);
  EXPECT_EQ(g_riichiPot, 0);
  EXPECT_EQ(g_melds[0][0], 0);
  EXPECT_EQ(g_turn, 3);
  EXPECT_EQ(g_riverCount[3], 1);
}

}  // namespace
