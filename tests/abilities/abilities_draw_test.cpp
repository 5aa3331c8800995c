// The abilities on a freshly drawn tile, from stacked live walls: what the
// seat ends up holding, what the wall holds afterwards, and whose cut-ins
// play; each row again with a cancelling seat at the table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "abilities_support.h"

namespace {

using namespace abilities_test;

// Riichi, waiting on 38 alone.
const std::vector<int> kWaits38 = {12, 13, 14, 15, 16, 17, 22, 23, 24, 33, 34, 35, 38};
// Riichi, waiting on 27 (the 8 and 9 of circles), and the same shape with a
// 39 for the pair tile: no win on 27.
const std::vector<int> kPenchan = {12, 13, 14, 15, 16, 17, 28, 29, 33, 34, 35, 38, 38};
const std::vector<int> kPenchanBroken = {12, 13, 14, 15, 16, 17, 28, 29, 33, 34, 35, 38, 39};
// kPenchan with 26 in place of 28, so the 28 and 29 shape is not in the hand.
const std::vector<int> kNo28 = {12, 13, 14, 15, 16, 17, 26, 29, 33, 34, 35, 38, 38};
// Riichi, waiting on 22 and 25.
const std::vector<int> kTwoSided = {12, 13, 14, 15, 16, 17, 23, 24, 33, 34, 35, 38, 38};

// One row of the table. The expectations describe the outcome without a cancelling seat; the test
// derives the cancelled one from drawn and announces. The hand is a pointer to one of the
// constants above, so copying a row does not copy its tiles.
struct DrawCase {
  const char* name;
  int ability;
  int ippatsu;
  int rinshan;
  const std::vector<int>* hand;
  int drawn;
  std::vector<std::pair<int, int>> wall;  // (slot, tile) live before
  int wallRemaining;
  int held;                               // the drawn tile afterwards
  std::vector<std::pair<int, int>> wallAfter;
  bool announces;
};

// Wall slots not listed are empty. The first two rows pin the search limit: with 9 tiles left the
// third live tile is reached, with 8 it is not. In the redraw rows each exchange leaves the old
// tile in the slot of the new one. OniDrawEndsWithTheFarthestMatch shows the chain: 71 goes into
// slot 3 for 12, 12 into slot 7 for 13, and 13 into slot 20 for 22, while 41 and 49 stay where
// they are.
const DrawCase kCases[] = {
    {"IppatsuTsumoFindsTheLimitThTile", 1, 1, 0, &kWaits38, 11, {{0, 11}, {1, 19}, {2, 38}}, 9, 38,
     {{0, 11}, {1, 19}, {2, 38}}, true},
    {"IppatsuTsumoStopsAtTheLimit", 1, 1, 0, &kWaits38, 11, {{0, 11}, {1, 19}, {2, 38}}, 8, 11,
     {{0, 11}, {1, 19}, {2, 38}}, false},
    {"IppatsuTsumoSkipsEmptySlots", 1, 1, 0, &kWaits38, 11, {{4, 19}, {9, 38}}, 6, 38,
     {{4, 19}, {9, 38}}, true},
    {"IppatsuTsumoNearTheEndTriesOneTile", 1, 1, 0, &kWaits38, 11, {{0, 38}, {1, 19}}, 2, 38,
     {{0, 38}, {1, 19}}, true},
    {"IppatsuTsumoNearTheEndTriesOnlyOne", 1, 1, 0, &kWaits38, 11, {{0, 19}, {1, 38}}, 2, 11,
     {{0, 19}, {1, 38}}, false},
    {"IppatsuTsumoOutsideTheIppatsuDraw", 1, 0, 0, &kWaits38, 11, {{0, 38}}, 60, 11, {{0, 38}}, false},
    {"PenchanIsMade", 7, 1, 0, &kPenchan, 11, {{0, 41}}, 60, 27, {{0, 41}}, true},
    {"PenchanWithoutAnEight", 7, 1, 0, &kNo28, 11, {{0, 41}}, 60, 11, {{0, 41}}, false},
    {"PenchanWithoutAWinOnSeven", 7, 1, 0, &kPenchanBroken, 11, {{0, 41}}, 60, 11, {{0, 41}}, false},
    {"PenchanOutsideTheIppatsuDraw", 7, 0, 0, &kPenchan, 11, {{0, 41}}, 60, 11, {{0, 41}}, false},
    {"OniDrawEndsWithTheFarthestMatch", 9, 0, 0, &kWaits38, 71,
     {{0, 41}, {3, 12}, {7, 13}, {10, 49}, {20, 22}}, 60, 22,
     {{0, 41}, {3, 71}, {7, 12}, {10, 49}, {20, 13}}, false},
    {"OniDrawWithNoMatch", 9, 0, 0, &kWaits38, 71, {{0, 41}, {5, 49}}, 60, 71, {{0, 41}, {5, 49}},
     false},
    {"OniDrawLooksNoFurtherThanTheLiveWall", 9, 0, 0, &kWaits38, 71, {{0, 41}, {125, 12}}, 60, 71,
     {{0, 41}, {125, 12}}, false},
    {"RinshanRedrawsALoneTile", 3, 0, 0, &kWaits38, 71, {{0, 41}, {2, 49}, {5, 51}}, 60, 51,
     {{0, 71}, {2, 41}, {5, 49}}, false},
    {"RinshanKeepsATileThatPairs", 3, 0, 0, &kWaits38, 12, {{0, 41}, {2, 49}}, 60, 12,
     {{0, 41}, {2, 49}}, false},
    {"RinshanReplacementTakesTheLastWinningKind", 3, 0, 1, &kTwoSided, 12, {{0, 41}}, 60, 25,
     {{0, 41}}, true},
    {"RinshanReplacementRedrawsThenWins", 3, 0, 1, &kTwoSided, 71, {{0, 41}, {1, 49}}, 60, 25,
     {{0, 71}, {1, 41}}, true},
    {"RinshanReplacementWithNoWin", 3, 0, 1, &kPenchanBroken, 12, {{0, 41}}, 60, 12, {{0, 41}},
     false},
    {"SouDyeKeepsBamboo", 8, 0, 0, &kWaits38, 35, {{0, 41}, {1, 22}}, 60, 35, {{0, 41}, {1, 22}},
     false},
    {"SouDyeKeepsAWind", 8, 0, 0, &kWaits38, 59, {{0, 41}, {1, 22}}, 60, 59, {{0, 41}, {1, 22}},
     false},
    {"SouDyeRedrawsCharactersOnce", 8, 0, 0, &kWaits38, 13, {{0, 41}, {1, 22}}, 60, 22,
     {{0, 13}, {1, 41}}, false},
    {"SouDyeRedrawsCircles", 8, 0, 0, &kWaits38, 21, {{0, 41}, {1, 35}}, 60, 35,
     {{0, 21}, {1, 41}}, false},
    {"NoDrawAbility", 2, 1, 1, &kWaits38, 71, {{0, 38}}, 60, 71, {{0, 38}}, false},
};

// The drawer must not be seat 2 when cancelAtSeat2 is set, since the cancel would overwrite the
// ability under test.
struct Variant {
  int drawer;
  bool cancelAtSeat2;
};

// GoogleTest finds these overloads by argument-dependent lookup and uses them to print a failing
// parameter.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Variant& v, std::ostream* os) {
  *os << "seat " << v.drawer << (v.cancelAtSeat2 ? ", cancel at seat 2" : "");
}

class DrawnTileAbilities : public AbilityTable,
                           public ::testing::WithParamInterface<std::tuple<DrawCase, Variant>> {};

TEST_P(DrawnTileAbilities, HoldsWallAndCutIns) {
  const auto& [c, v] = GetParam();
  const int seat = v.drawer;
  g_seatAbility[seat] = c.ability;
  if (v.cancelAtSeat2) g_seatAbility[2] = SpecialAbility::AbilityCancel;
  // Every seat first gets a filler hand of four triplets and a single tile; the drawer's is then
  // replaced by the row's hand plus the drawn tile in slot 13.
  for (int s = 0; s < kSeatCount; ++s) SetHand(s, {41, 41, 41, 49, 49, 49, 51, 51, 51, 59, 59, 59, 61});
  SetHand(seat, *c.hand, c.drawn);
  g_riichi[seat] = 1;
  g_ippatsu[seat] = c.ippatsu;
  g_rinshanFlag = c.rinshan;
  g_wallRemaining = c.wallRemaining;
  // Starting from an empty wall and placing tiles one by one allows gaps between slots, and lets
  // the comparison with wallAfter cover the entire wall, where unlisted slots are 0.
  SetLiveWall({});
  for (auto [slot, tile] : c.wall) g_wall[slot] = tile;
  std::vector<int> wallAfter(kWallSize, 0);
  for (auto [slot, tile] : c.wallAfter) wallAfter[slot] = tile;

  ApplyDrawnTileAbilities(seat);

  // Only an announced ability can be cancelled; the silent ones keep their result even with a
  // cancelling seat present.
  const bool cancelled = c.announces && v.cancelAtSeat2;
  EXPECT_EQ(g_hand[seat][13], cancelled ? c.drawn : c.held);
  // The wall expectation is the same in both cases: a cancel gives back the drawn tile but does
  // not undo exchanges. RinshanReplacementRedrawsThenWins, when cancelled, ends with 71 both in
  // the hand and in slot 0.
  EXPECT_EQ(WallVector(), wallAfter);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(g_hand[seat][i], (*c.hand)[i]) << "slot " << i;
  std::vector<int> seats, sounds;
  if (c.announces) {
    seats.push_back(seat);
    sounds.push_back(1);
    // The cancelling seat's cut-in follows the drawer's and has its own sound, 6 instead of 1.
    if (v.cancelAtSeat2) {
      seats.push_back(2);
      sounds.push_back(6);
    }
  }
  EXPECT_EQ(CutInSeats(), seats);
  EXPECT_EQ(CutInSounds(), sounds);
  // Each cut-in takes 120 frames, so a cancelled ability takes 240 and a silent one none.
  EXPECT_EQ(headless::FrameCount(), 120 * static_cast<int>(seats.size()));
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_chomboFlag, 0);
}

// GoogleTest needs unique names made of letters, digits and underscores. The suffixes tell the
// variants apart, as in PenchanIsMade_Seat3_Cancelled.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<DrawCase, Variant>>& info) {
  const DrawCase& c = std::get<0>(info.param);
  const Variant& v = std::get<1>(info.param);
  return std::string(c.name) + "_Seat" + std::to_string(v.drawer) + (v.cancelAtSeat2 ? "_Cancelled" : "");
}

// Combine runs each of the 23 rows with each of the five variants, 115 tests in all.
INSTANTIATE_TEST_SUITE_P(Table, DrawnTileAbilities,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Variant{0, false}, Variant{1, false},
                                                              Variant{3, false}, Variant{0, true},
                                                              Variant{3, true})),
                         CaseName);

using DrawnTileCancel = AbilityTable;

// The made tile 27 is taken back to the drawn 11, and both cancelling seats still play their
// cut-ins, seat 0 before seat 2.
TEST_F(DrawnTileCancel, TwoCancellingSeatsPlayLowerSeatFirst) {
  g_seatAbility[3] = SpecialAbility::RiichiIppatsuPenchan;
  g_seatAbility[0] = SpecialAbility::AbilityCancel;
  g_seatAbility[2] = SpecialAbility::AbilityCancel;
  SetHand(3, kPenchan, 11);
  g_riichi[3] = 1;
  g_ippatsu[3] = 1;
  ApplyDrawnTileAbilities(3);
  EXPECT_EQ(g_hand[3][13], 11);
  EXPECT_EQ(CutInSeats(), (std::vector<int>{3, 0, 2}));
  EXPECT_EQ(CutInSounds(), (std::vector<int>{1, 6, 6}));
}

// The drawn 13 goes into the wall for 41, which is not kept either, and the second redraw brings
// 35. No cut-in plays, so the cancel at seat 1 has nothing to answer.
TEST_F(DrawnTileCancel, ACancelDoesNotUndoTheSilentAbilities) {
  g_seatAbility[1] = SpecialAbility::AbilityCancel;
  g_seatAbility[2] = SpecialAbility::SouDye;
  SetHand(2, kWaits38, 13);
  SetLiveWall({{0, 41}, {1, 35}});
  ApplyDrawnTileAbilities(2);
  EXPECT_EQ(g_hand[2][13], 35);
  EXPECT_TRUE(CutInSeats().empty());
}

TEST_F(DrawnTileCancel, TheMadeTileIsACopyAndTheFirstDrawnIsGone) {
  g_seatAbility[1] = SpecialAbility::RiichiIppatsuTsumo;
  SetHand(1, kWaits38, 11);
  g_riichi[1] = 1;
  g_ippatsu[1] = 1;
  SetLiveWall({{0, 38}, {1, 19}});
  ApplyDrawnTileAbilities(1);
  // The wall must still hold its one 38 although the hand has gained another, while 11 is in
  // neither place.
  int copies38 = 0, copies11 = 0;
  for (int i = 0; i < kWallSize; ++i) {
    copies38 += g_wall[i] == 38;
    copies11 += g_wall[i] == 11;
  }
  EXPECT_EQ(g_hand[1][13], 38);
  EXPECT_EQ(copies38, 1);  // the same tile can still be drawn later
  EXPECT_EQ(copies11, 0);
}

using NormalMahjong = AbilityTable;

// Riichi, ippatsu, the rinshan flag and a 27 at the front of the wall are all set up so that the
// abilities would have something to act on; mode 0 alone has to stop them.
TEST_F(NormalMahjong, DrawnTileAbilitiesChangeNothing) {
  g_abilityMode = 0;
  for (int ability : {1, 3, 7, 8, 9}) {
    g_seatAbility[1] = ability;
    g_seatAbility[2] = SpecialAbility::AbilityCancel;
    SetHand(1, kPenchan, 13);
    g_riichi[1] = 1;
    g_ippatsu[1] = 1;
    g_rinshanFlag = 1;
    SetLiveWall({{0, 27}, {1, 41}});
    // Arbitrary non-zero marks: if the tile evaluation ran, or its results were cleared, these
    // values would not survive.
    g_dealerShare = 1234;
    g_chomboFlag = 1;
    g_testTile = 55;
    ApplyDrawnTileAbilities(1);
    EXPECT_EQ(g_hand[1][13], 13) << ability;
    EXPECT_EQ(g_wall[0], 27) << ability;
    EXPECT_EQ(g_wall[1], 41) << ability;
    EXPECT_EQ(g_dealerShare, 1234) << ability;
    EXPECT_EQ(g_chomboFlag, 1) << ability;
    EXPECT_EQ(g_testTile, 55) << ability;
  }
  EXPECT_TRUE(CutInSeats().empty());
  EXPECT_EQ(headless::FrameCount(), 0);
}

// The mode is left as the fixture set it. The loop covers all values from 0 to 9, including those
// without an effect on a drawn tile, because the clearing must not depend on the ability.
TEST_F(NormalMahjong, AbilityModeClearsTheEvaluatorsLeftoversForEveryAbility) {
  for (int ability = 0; ability <= 9; ++ability) {
    g_seatAbility[1] = ability;
    SetHand(1, kWaits38, 38);
    SetLiveWall({{0, 41}});
    g_dealerShare = 1234;
    g_chomboFlag = 1;
    ApplyDrawnTileAbilities(1);
    EXPECT_EQ(g_dealerShare, 0) << ability;
    EXPECT_EQ(g_chomboFlag, 0) << ability;
  }
}

}  // namespace
