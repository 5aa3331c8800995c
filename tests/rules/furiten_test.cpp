// furiten_test.cpp -- a seat may not ron when a tile of its river, of the
// discards it let pass or of its discards that others called would win: the
// three lists, the no-yaku tile, the robbing-a-kan window, empty lists, and
// the result fields the test leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "eval_fixture.h"
#include "rules/hand_result.h"

namespace {

// 11-12-13 14-15-16 33-34-35 26-27 and the pair of East (the round wind, no
// yaku) in a South seat: waiting on 25 and 28. Hand 1, 50 live tiles, no dora.
void PrepareTwoSidedWait(int seat) {
  evaltest::Situation s;
  s.seat = seat;
  s.hand = "123456m67p345s11z";
  evaltest::Apply(s);
}

enum List { kRiver, kMissed, kClaimed };

void PutInList(int seat, List list, int index, int tile) {
  switch (list) {
    case kRiver: g_river[seat][index] = tile; break;
    case kMissed: g_missedTiles[seat][index] = tile; break;
    case kClaimed: g_claimedFromRiver[seat][index] = tile; break;
  }
}

struct FuritenCase {
  const char* name;
  int seat;
  int riichi;
  List list;
  int index;
  int tile;         // the tile placed in that list
  int tsumo, kanRob, chance;
  int testTile;     // the tile under claim, as the caller leaves it
  int want;
};

const FuritenCase kFuritenCases[] = {
    // In riichi every tile of the wait wins, whatever is under claim.
    {"riichi_river", 1, 1, kRiver, 3, 28, 0, 0, 1, 25, 1},
    {"riichi_river_other_claim", 1, 1, kRiver, 49, 28, 0, 0, 1, 11, 1},
    {"riichi_missed", 1, 1, kMissed, 99, 28, 0, 0, 1, 25, 1},
    {"riichi_claimed", 1, 1, kClaimed, 11, 28, 0, 0, 1, 25, 1},
    {"riichi_player_river", 0, 1, kRiver, 0, 25, 0, 0, 1, 28, 1},
    {"riichi_player_missed", 0, 1, kMissed, 7, 28, 0, 0, 1, 25, 1},
    {"riichi_player_claimed", 0, 1, kClaimed, 0, 25, 0, 0, 1, 28, 1},
    // A tile outside the wait never counts.
    {"riichi_not_waiting", 1, 1, kRiver, 3, 29, 0, 0, 1, 25, 0},
    {"riichi_player_not_waiting", 0, 1, kMissed, 3, 17, 0, 0, 1, 25, 0},
    // Without riichi the completion has no yaku on a discard: not furiten.
    {"no_yaku_on_discard", 1, 0, kRiver, 3, 28, 0, 0, 1, 25, 0},
    {"no_yaku_player", 0, 0, kClaimed, 3, 28, 0, 0, 1, 25, 0},
    // Robbing a kan makes chankan a yaku, so the same tile counts...
    {"chankan_window", 1, 0, kRiver, 3, 28, 0, 1, 1, 25, 1},
    {"chankan_window_player", 0, 0, kMissed, 3, 28, 0, 1, 1, 25, 1},
    // ...but not with the chance yaku switched off.
    {"chankan_window_chance_off", 1, 0, kRiver, 3, 28, 0, 1, 0, 25, 0},
    // The caller's self-draw flag is used as it stands: menzen tsumo.
    {"tsumo_situation", 1, 0, kMissed, 3, 25, 1, 0, 1, 25, 1},
};

void PrintTo(const FuritenCase& c, std::ostream* os) { *os << c.name; }

class FuritenTest : public ::testing::TestWithParam<FuritenCase> {};

TEST_P(FuritenTest, Decides) {
  const FuritenCase& c = GetParam();
  PrepareTwoSidedWait(c.seat);
  g_riichi[c.seat] = c.riichi;
  PutInList(c.seat, c.list, c.index, c.tile);
  g_tsumoFlag = c.tsumo;
  g_kanRobWindow = c.kanRob;
  g_ruleChanceYaku = c.chance;
  g_testTile = c.testTile;
  g_dealerShare = 777;
  g_chomboFlag = 1;

  EXPECT_EQ(IsFuriten(c.seat), c.want);
  // The turn loop ends on a non-zero g_dealerShare: the test never ends it.
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_chomboFlag, 0);
  // Nothing the evaluator reads is changed.
  EXPECT_EQ(g_testTile, c.testTile);
  EXPECT_EQ(g_tsumoFlag, c.tsumo);
  EXPECT_EQ(g_kanRobWindow, c.kanRob);
}

INSTANTIATE_TEST_SUITE_P(Table, FuritenTest, ::testing::ValuesIn(kFuritenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FuritenState, EmptyListsAreNotFuriten) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    SCOPED_TRACE(seat);
    PrepareTwoSidedWait(seat);
    g_riichi[seat] = 1;
    g_testTile = 25;
    g_dealerShare = 8000;
    EXPECT_EQ(IsFuriten(seat), 0);
    EXPECT_EQ(g_dealerShare, 0);
    EXPECT_EQ(g_chomboFlag, 0);
  }
}

TEST(FuritenState, PlayerFalseWinsLeaveOnlyTheFiguresOfTheLastEvaluation) {
  // Seat 0's last evaluation (of a claimed-away 0 entry) is a false win; the
  // test clears its A and chombo flag but leaves its B.
  PrepareTwoSidedWait(0);
  g_riichi[0] = 1;
  g_river[0][0] = 19;
  g_testTile = 25;
  EXPECT_EQ(IsFuriten(0), 0);
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_EQ(g_nonDealerShare, -2000);
}

TEST(FuritenState, OtherSeatsListsDoNotCount) {
  PrepareTwoSidedWait(2);
  g_riichi[2] = 1;
  g_river[1][0] = 28;
  g_missedTiles[3][0] = 25;
  g_claimedFromRiver[0][0] = 28;
  g_testTile = 25;
  EXPECT_EQ(IsFuriten(2), 0);
}

// The tiles are judged with the caller's g_testTile, as the game rules it: a
// pinfu-only hand with 11 in its river is furiten while 11 itself is under
// claim, but not while 14 is (with the wait tile 14 the 11 reading has no
// two-sided wait, so no pinfu and no yaku).
TEST(FuritenState, JudgedWithTheTileUnderClaim) {
  evaltest::Situation s;
  s.hand = "23m22456p345678s";
  evaltest::Apply(s);
  g_river[1][5] = 11;
  g_testTile = 11;
  EXPECT_EQ(IsFuriten(1), 1);
  g_testTile = 14;
  EXPECT_EQ(IsFuriten(1), 0);
}

}  // namespace
