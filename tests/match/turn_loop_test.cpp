// The turn loop around the player's pass: the riichi deposit and double
// riichi, the aborts of four riichi and four kans, and the riichi music.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"
#include "rules/hand_result.h"
#include "seat_support.h"

using namespace seat_test;

namespace {

const std::vector<int> kJunk = {11, 14, 17, 31, 34, 37, 39, 49, 51, 61, 69, 71, 59};
const std::initializer_list<int> kTenpaiOn19 = {11, 12, 13, 17, 18, 21, 22, 23, 31, 32, 33, 41, 41};

void Junk(int seat, std::vector<int> first = {}) {
  for (int i = 0; i < kHandSlots; ++i) g_hand[seat][i] = 0;
  int n = 0;
  for (int t : first) g_hand[seat][n++] = t;
  for (size_t j = 0; n < 13 && j < kJunk.size(); ++j)
    if (std::find(first.begin(), first.end(), kJunk[j]) == first.end()) g_hand[seat][n++] = kJunk[j];
  SortHand(seat);
}

// What the second head of the loop saw (the first is the player's turn).
struct Head {
  int riichi = 0, doubleRiichi = 0, pot = 0, points = 0, ippatsu = 0, tileIndex = 0;
};
struct LoopRun {
  int heads = 0;
  Head second;
};

std::function<void()> g_onHead;
void OnHead() { g_onHead(); }

// The hand from the player's turn (g_turn 0) until the second loop head,
// where the window is closed.
LoopRun RunFromThePlayersTurn(int p = 3, int* musicFlag = nullptr) {
  auto run = std::make_shared<LoopRun>();
  g_onHead = [run]() {
    if (++run->heads == 2) {
      run->second = {g_riichi[0], g_doubleRiichi[0], g_riichiPot, g_points[0], g_ippatsu[0], g_riichiTileIndex[0]};
      headless::CloseWindow();
    }
  };
  g_turnLoopObserver = &OnHead;
  int flag = 0;
  RunTurnLoop(p, musicFlag != nullptr ? musicFlag : &flag);
  g_turnLoopObserver = nullptr;
  return *run;
}

class TurnLoopTest : public ::testing::Test {
 protected:
  void Table(int live) {
    QuietTable(live);
    for (int s = 1; s < 4; ++s) Junk(s);
    SetHand(0, kTenpaiOn19);
  }
};

TEST_F(TurnLoopTest, TheRiichiDepositFollowsThePassedDiscard) {
  struct Row {
    const char* name;
    int liveBeforeDraw;
    int playerWind;
    bool meldOnTable;
    int wantDouble;
  };
  const Row rows[] = {
      {"the dealer's first discard", 70, 0, false, 1},
      {"a later discard", 60, 0, false, 0},
      {"a meld on the table", 70, 0, true, 0},
      {"the South seat's first discard", 69, 1, false, 1},
      {"the South seat one draw later", 68, 1, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Table(row.liveBeforeDraw);
    for (int s = 0; s < 4; ++s) g_seatWind[s] = (row.playerWind + s) % 4;
    if (row.meldOnTable) {
      Junk(2);
      g_melds[2][0] = PonMeldCode(1, 71);
      for (int i = 10; i < 14; ++i) g_hand[2][i] = 0;
    }
    SetDraws({59});
    Clicks({ActionButton::Riichi, TileStep(59)});
    LoopRun run = RunFromThePlayersTurn();
    ASSERT_EQ(run.heads, 2);
    EXPECT_EQ(run.second.riichi, 1);
    EXPECT_EQ(run.second.doubleRiichi, row.wantDouble);
    EXPECT_EQ(run.second.pot, 1000);
    EXPECT_EQ(run.second.points, 24000);
    EXPECT_EQ(run.second.ippatsu, 1);
    EXPECT_EQ(run.second.tileIndex, 0);
  }
}

TEST_F(TurnLoopTest, ARonnedRiichiDiscardPaysNoDepositACalledOneDoes) {
  // Seat 1 waits on the 59: the hand ends before the deposit.
  Table(60);
  Junk(1);
  const int waitsOn59[13] = {21, 22, 23, 31, 32, 33, 41, 41, 41, 12, 13, 14, 59};
  for (int i = 0; i < 13; ++i) g_hand[1][i] = waitsOn59[i];
  SetDraws({59});
  Clicks({ActionButton::Riichi, TileStep(59)});
  LoopRun run = RunFromThePlayersTurn();
  EXPECT_EQ(run.heads, 1);
  EXPECT_EQ(g_riichi[0], 0);
  EXPECT_EQ(g_riichiPot, 0);
  EXPECT_GT(g_points[1], 25000);

  // Seat 1 pons the 51: the riichi is in force all the same.
  Table(60);
  Junk(1, {51, 51});
  SetDraws({51});
  Clicks({ActionButton::Riichi, TileStep(51)});
  run = RunFromThePlayersTurn();
  ASSERT_EQ(run.heads, 2);
  EXPECT_EQ(g_melds[1][0], PonMeldCode(1, 51));
  EXPECT_EQ(run.second.riichi, 1);
  EXPECT_EQ(run.second.pot, 1000);
  EXPECT_EQ(run.second.points, 24000);
}

TEST_F(TurnLoopTest, FourRiichiAbortAfterThePass) {
  for (int othersInRiichi : {3, 2}) {
    SCOPED_TRACE(othersInRiichi);
    Table(60);
    for (int s = 1; s <= othersInRiichi; ++s) g_riichi[s] = g_riichiDeclared[s] = 1;
    SetDraws({59});
    Clicks({ActionButton::Riichi, TileStep(59)});
    LoopRun run = RunFromThePlayersTurn();
    EXPECT_EQ(g_riichi[0], 1);
    if (othersInRiichi == 3) {
      EXPECT_EQ(run.heads, 1);  // the hand ended after the player's pass
      EXPECT_NE(g_turn, kTurnHandOver);
    } else {
      EXPECT_EQ(run.heads, 2);
    }
  }
}

// The draw screen's line naming the abort, as the hand's run drew it.
bool FourKansLineDrawn() {
  for (const headless::KitCall& call : headless::CallLog())
    if (call.op == "DrawTextAt" && call.detail == "四カン流れ" && call.args[0] == 300 &&
        call.args[1] == 290)
      return true;
  return false;
}

TEST_F(TurnLoopTest, FourKansAbortUnlessOneSeatMadeThemAll) {
  struct Row {
    const char* name;
    std::function<void()> setUp;  // after Table(60); leaves the script and g_turn
    int wantKans;
    int kanSeat, kanSlot, kanMeld;  // the kan just made
    bool aborts;
  };
  const Row rows[] = {
      {"seat 1 holds three open kans; the player's concealed kan is the fourth",
       [] {
         Junk(1);
         for (int i = 4; i < 14; ++i) g_hand[1][i] = 0;
         g_melds[1][0] = OpenKanMeldCode(2, 21);
         g_melds[1][1] = OpenKanMeldCode(2, 22);
         g_melds[1][2] = OpenKanMeldCode(2, 23);
         g_kanCount = 3;
         SetHand(0, {11, 11, 11, 24, 25, 26, 34, 35, 36, 61, 61, 17, 18});
         SetDraws({11});
         g_wall[135] = 59;
         Clicks({ActionButton::Kan, 0, TileStep(59)});
       },
       4, 0, 0, ConcealedKanMeldCode(11), true},
      {"the player's fourth kan, added to its pon: four kans in one seat go on",
       [] {
         g_melds[0][0] = ConcealedKanMeldCode(12);
         g_melds[0][1] = ConcealedKanMeldCode(13);
         g_melds[0][2] = ConcealedKanMeldCode(14);
         g_melds[0][3] = PonMeldCode(1, 15);
         g_kanCount = 3;
         SetHand(0, {59});
         SetDraws({15});
         g_wall[135] = 61;
         Clicks({ActionButton::Kan, TileStep(15), TileStep(61)});
       },
       4, 0, 3, AddedKanMeldCode(PonMeldCode(1, 15)), false},
      {"the player holds four kans; seat 1 in riichi makes a fifth",
       [] {
         g_melds[0][0] = ConcealedKanMeldCode(11);
         g_melds[0][1] = ConcealedKanMeldCode(17);
         g_melds[0][2] = ConcealedKanMeldCode(27);
         g_melds[0][3] = ConcealedKanMeldCode(31);
         g_kanCount = 4;
         SetHand(0, {59});
         // Waiting on the 38 alone: a kan of the drawn 25 keeps the wait.
         SetHand(1, {12, 13, 14, 22, 23, 24, 25, 25, 25, 33, 34, 35, 38});
         g_riichi[1] = g_riichiDeclared[1] = 1;
         SetDraws({25});
         g_wall[135] = 19;
         g_turn = 1;
         Clicks({});
       },
       5, 1, 0, ConcealedKanMeldCode(25), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Table(60);
    row.setUp();
    headless::SetCallLogging(true, true);
    LoopRun run = RunFromThePlayersTurn();
    const bool lineDrawn = FourKansLineDrawn();
    headless::SetCallLogging(false);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(g_kanCount, row.wantKans);
    EXPECT_EQ(g_melds[row.kanSeat][row.kanSlot], row.kanMeld);
    if (row.aborts) {
      // The pass that made the kan ends the hand with the abort: no next head,
      // the four-kans draw screen, one more honba, the same hand.
      EXPECT_EQ(run.heads, 1);
      EXPECT_NE(g_turn, kTurnHandOver);
      EXPECT_TRUE(lineDrawn);
      EXPECT_EQ(g_honba, 1);
    } else {
      EXPECT_EQ(run.heads, 2);
      EXPECT_FALSE(lineDrawn);
      EXPECT_EQ(g_honba, 0);
    }
    EXPECT_EQ(g_handNumber, 1);
  }
}

TEST_F(TurnLoopTest, TheFirstRiichiOfAHandChangesTheMusicOnce) {
  struct Row {
    const char* name;
    int p, battleMusic;
    int riichiSeat;   // in riichi before the player's pass
    int character3;   // the character at seat 3
    int flag;         // the hand's riichi-music flag before the pass
    const char* want; // nullptr: no change
  };
  const Row rows[] = {
      {"the player in riichi", 3, 0, 0, 30, 0, "image\\preach.ogg"},
      {"a computer in riichi", 3, 0, 2, 30, 0, "image\\battle2.ogg"},
      {"the hidden chapter keeps its music", 14, 0, 2, 30, 0, nullptr},
      {"free play with music 2 keeps it", 100, 2, 2, 30, 0, nullptr},
      {"free play with music 0", 100, 0, 2, 30, 0, "image\\battle2.ogg"},
      {"character 4 in riichi, even in the hidden chapter", 14, 0, 3, 40, 0, "image\\akb.ogg"},
      {"already changed this hand", 3, 0, 2, 30, 1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Table(60);
    g_battleMusic = row.battleMusic;
    g_seatCharacter[3] = row.character3;
    g_riichi[row.riichiSeat] = g_riichiDeclared[row.riichiSeat] = 1;
    SetDraws({59});
    Clicks({TileStep(59)});
    headless::SetCallLogging(true);
    int flag = row.flag;
    RunFromThePlayersTurn(row.p, &flag);
    std::vector<std::string> loaded;
    for (const auto& call : headless::CallLog())
      if (call.op == "LoadSoundFile" && call.detail.find(".ogg") != std::string::npos) loaded.push_back(call.detail);
    if (row.want == nullptr) {
      EXPECT_TRUE(loaded.empty()) << loaded[0];
      EXPECT_EQ(flag, row.flag);
    } else {
      ASSERT_EQ(loaded.size(), 1u);
      EXPECT_NE(loaded[0].find(row.want), std::string::npos) << loaded[0];
      EXPECT_EQ(flag, 1);
    }
  }
}

// Seat 1 (in riichi, so it discards what it draws) discards the last live
// tile but one; the player's open kan takes the replacement and leaves 0 live
// tiles, and the player still discards before the hand ends.
TEST_F(TurnLoopTest, AKanAtTheLastLiveTileStillDiscards) {
  Table(2);
  SetHand(0, {25, 25, 25, 11, 12, 13, 31, 32, 33, 41, 41, 17, 18});
  g_riichi[1] = g_riichiDeclared[1] = 1;
  g_turn = 1;
  g_timeLimit = 300;
  SetDraws({25});
  g_wall[135] = 59;
  Clicks({ActionButton::Kan, TileStep(59)});
  int heads = 0;
  g_onHead = [&heads]() { ++heads; };
  g_turnLoopObserver = &OnHead;
  int flag = 1;
  RunTurnLoop(3, &flag);
  g_turnLoopObserver = nullptr;
  EXPECT_TRUE(ScriptDone());
  EXPECT_EQ(g_melds[0][0], OpenKanMeldCode(1, 25));
  EXPECT_EQ(g_river[0][0], 59);  // the player's pass ran with no head before it
  EXPECT_EQ(heads, 2);           // seat 1's turn and the end at 0 live tiles
  EXPECT_EQ(g_wallRemaining, 0);
}

}  // namespace
