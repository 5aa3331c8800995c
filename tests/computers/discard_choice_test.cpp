// The computer's discard choice: keep values from shape, kind, dora, winds,
// character style and the danger of the other seats.
#include <gtest/gtest.h>

#include <vector>

#include "case_names.h"
#include "computer_support.h"
#include "frame/custom_characters.h"
#include "match/computer.h"

namespace {

using computer_test::FreshTable;
using computer_test::SetHand;
using computer_test::SetRiver;

class DiscardChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTable();
    g_seatCharacter[1] = 30;  // character 3: defence weight 4, no style term
  }
  static int SlotOf(int tile) {
    for (int i = 0; i < kHandSlots; ++i)
      if (g_hand[1][i] == tile) return i;
    return -1;
  }
};

// Fourteen tiles with no set, pair or neighbour: every keep value is the
// tile's own terms plus 50 for matching itself.
TEST_F(DiscardChoice, KeepValuesOfLoneTilesAreTheKindTerms) {
  SetHand(1, {11, 14, 17, 21, 24, 27, 31, 34, 37, 41, 49, 51, 61, 69});
  EXPECT_EQ(ChooseComputerDiscard(1), 0);
  // 49 is the dora (indicator 41), 61 seat 1's wind.
  const int expected[kHandSlots] = {50, 250, 200, 50, 250, 200, 50, 250, 200,
                                    100, 150, 100, 100, 50};
  for (int i = 0; i < kHandSlots; ++i) EXPECT_EQ(g_discardKeepValue[i], expected[i]) << "slot " << i;

  // The round wind of hands 5..8 is South; dora 14 by indicator 13.
  g_handNumber = 5;
  g_doraIndicator = 13;
  ChooseComputerDiscard(1);
  EXPECT_EQ(g_discardKeepValue[12], 150);
  EXPECT_EQ(g_discardKeepValue[1], 300);
}

TEST_F(DiscardChoice, NinesAndOnesOfNeighbouringSuitsCountAsTwoApart) {
  SetHand(1, {11, 14, 19, 21, 24, 27, 33, 36, 39, 41, 49, 51, 61, 69});
  ChooseComputerDiscard(1);
  EXPECT_EQ(g_discardKeepValue[2], 250);  // 19 with 21
  EXPECT_EQ(g_discardKeepValue[3], 250);  // 21 with 19
  EXPECT_EQ(g_discardKeepValue[9], 100);  // honours are nobody's neighbours
}

struct ChoiceCase {
  const char* what;
  std::vector<int> hand;
  int character;      // g_seatCharacter[1]
  int doraIndicator;
  int kanCount;
  int kanIndicator;   // g_kanDoraIndicator[0]
  int expectedTile;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }

class DiscardChoiceCases : public DiscardChoice, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DiscardChoiceCases, ThrowsTheExpectedTile) {
  const ChoiceCase& c = GetParam();
  for (int i = 0; i < kHandSlots; ++i) g_hand[1][i] = i < static_cast<int>(c.hand.size()) ? c.hand[i] : 0;
  g_seatCharacter[1] = c.character;
  g_doraIndicator = c.doraIndicator;
  g_kanCount = c.kanCount;
  g_kanDoraIndicator[0] = c.kanIndicator;
  int slot = ChooseComputerDiscard(1);
  EXPECT_EQ(g_hand[1][slot], c.expectedTile) << c.what;
}

const std::vector<int> kSetsAndTwoHonours = {11, 12, 13, 24, 25, 26, 33, 34, 35, 37, 38, 39, 69, 71};

INSTANTIATE_TEST_SUITE_P(
    ShapeDoraAndStyle, DiscardChoiceCases,
    ::testing::Values(
        ChoiceCase{"a lone honour beside sets, a pair and a two-sided pair",
                   {11, 12, 13, 24, 25, 26, 33, 34, 35, 37, 38, 41, 41, 71}, 30, 41, 0, 0, 71},
        ChoiceCase{"equal keep values: the lower slot", kSetsAndTwoHonours, 30, 41, 0, 0, 69},
        ChoiceCase{"the dora is kept", kSetsAndTwoHonours, 30, 61, 0, 0, 71},
        ChoiceCase{"a shown kan dora is kept", kSetsAndTwoHonours, 30, 41, 1, 61, 71},
        ChoiceCase{"a kan dora not yet shown counts nothing", kSetsAndTwoHonours, 30, 41, 0, 61, 69},
        ChoiceCase{"character 1 keeps circles 9",
                   {11, 12, 13, 22, 23, 24, 29, 33, 34, 35, 37, 38, 39, 69}, 10, 41, 0, 0, 69},
        ChoiceCase{"without the style the 9 goes first",
                   {11, 12, 13, 22, 23, 24, 29, 33, 34, 35, 37, 38, 39, 69}, 30, 41, 0, 0, 29},
        ChoiceCase{"character 12 keeps bamboo",
                   {12, 21, 22, 23, 26, 27, 28, 31, 41, 41, 41, 59, 59, 59}, 120, 41, 0, 0, 12},
        ChoiceCase{"without the style the lone bamboo 1 goes",
                   {12, 21, 22, 23, 26, 27, 28, 31, 41, 41, 41, 59, 59, 59}, 30, 41, 0, 0, 31}),
    case_names::ByField<&ChoiceCase::what>());

// Shape would throw the lone 19; seat 2 is in riichi and has discarded 38.
struct DangerCase {
  int character;
  int expectedTile;
};
void PrintTo(const DangerCase& c, std::ostream* os) {
  *os << "seat character " << c.character << ", throws " << c.expectedTile;
}

class DangerChoice : public DiscardChoice, public ::testing::WithParamInterface<DangerCase> {};

TEST_P(DangerChoice, DefensiveCharactersThrowTheSafeTile) {
  SetHand(1, {11, 12, 13, 19, 22, 23, 24, 31, 32, 33, 36, 38, 49, 49});
  g_seatCharacter[1] = GetParam().character;
  g_riichi[2] = 1;
  SetRiver(2, {38});
  int slot = ChooseComputerDiscard(1);
  EXPECT_EQ(g_hand[1][slot], GetParam().expectedTile);
}

INSTANTIATE_TEST_SUITE_P(AgainstRiichi, DangerChoice,
                         ::testing::Values(DangerCase{100, 38},  // weight 8
                                           DangerCase{30, 38},   // weight 4
                                           DangerCase{40, 19},   // weight 0: ignores danger
                                           DangerCase{0, 19}),  // no character: weight 0
                         [](const ::testing::TestParamInfo<DangerCase>& info) {
                           return "seatCharacter" + std::to_string(info.param.character) +
                                  "_throws" + std::to_string(info.param.expectedTile);
                         });

TEST_F(DiscardChoice, SafetyTermsAgainstARiichiSeat) {
  // A lone 19 in slot 3 is -100 against every seat; the 19 of seat 2's river
  // replaces that with exactly -300, suji and early discards add to it.
  SetHand(1, {11, 12, 13, 19, 24, 25, 26, 33, 34, 35, 37, 38, 41, 41});
  ChooseComputerDiscard(1);
  const int base = g_discardKeepValue[3];
  g_riichi[2] = 1;  // T = 2, w = 4: V += S x 2

  struct Row {
    const char* what;
    std::vector<int> river;
    int missed;
    int delta;
    int character = 30;  // g_seatCharacter[1]; the same shape terms for each
  } rows[] = {
      {"terminal", {}, 0, -200},
      {"genbutsu", {19}, 0, -600},
      {"genbutsu by the missed list", {}, 19, -600},
      {"genbutsu beats the suji", {16, 19}, 0, -600},
      {"suji of 6", {16}, 0, -400},
      {"outside an early 7 of seven discards", {17, 41, 41, 41, 41, 41, 41}, 0, -2200},
      {"an early 7 of six discards tells nothing yet", {17, 41, 41, 41, 41, 41}, 0, -200},
      // Character 11 (w = 3) takes the terminal as -150: -150 x 2 x 3 / 4.
      {"character 11's terminal", {}, 0, -225, 110},
      {"character 11's genbutsu is plain", {19}, 0, -450, 110},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    g_seatCharacter[1] = r.character;
    for (int i = 0; i < kRiverSlots; ++i) g_river[2][i] = 0;
    for (size_t i = 0; i < r.river.size(); ++i) g_river[2][i] = r.river[i];
    g_riverCount[2] = static_cast<int>(r.river.size());
    g_missedTiles[2][0] = r.missed;
    ChooseComputerDiscard(1);
    EXPECT_EQ(g_discardKeepValue[3] - base, r.delta);
  }
}

TEST_F(DiscardChoice, ThreatOfTheOtherSeats) {
  // The lone 19 is -100 against every seat, w = 4: V changes by -100 x sum(T).
  SetHand(1, {11, 12, 13, 19, 24, 25, 26, 33, 34, 35, 37, 38, 41, 41});
  ChooseComputerDiscard(1);
  const int base = g_discardKeepValue[3];
  struct Row {
    const char* what;
    int riichi0, riichi2, riichi3, wall, sumT;
  } rows[] = {
      {"nobody in riichi", 0, 0, 0, 60, 0},
      {"late wall: every other seat 1", 0, 0, 0, 14, 3},
      {"15 tiles left is not late", 0, 0, 0, 15, 0},
      {"a non-dealer in riichi", 0, 1, 0, 60, 2},
      {"the dealer in riichi", 1, 0, 0, 60, 3},
      {"three riichi, sum 7: no bonus", 1, 1, 1, 60, 7},
      {"dealer and seat 2 in riichi late: 8 > 7, +4 each", 1, 1, 0, 14, 20},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    g_riichi[0] = r.riichi0;
    g_riichi[2] = r.riichi2;
    g_riichi[3] = r.riichi3;
    g_wallRemaining = r.wall;
    ChooseComputerDiscard(1);
    EXPECT_EQ(g_discardKeepValue[3] - base, -100 * r.sumT);
  }
}

TEST_F(DiscardChoice, SeatInItsOwnRiichiIsNoThreatToItself) {
  SetHand(1, {11, 12, 13, 19, 24, 25, 26, 33, 34, 35, 37, 38, 41, 41});
  ChooseComputerDiscard(1);
  const int base = g_discardKeepValue[3];
  g_riichi[1] = 1;
  ChooseComputerDiscard(1);
  EXPECT_EQ(g_discardKeepValue[3], base);
}

TEST_F(DiscardChoice, KuikaeTileAndEmptySlotsAreKept) {
  SetHand(1, {11, 12, 13, 24, 25, 26, 33, 34, 35, 37, 38, 41, 41, 71});
  g_kuikaeTile[0] = 71;
  int slot = ChooseComputerDiscard(1);
  EXPECT_NE(slot, 13);
  EXPECT_GE(g_discardKeepValue[13], 100000);
  EXPECT_EQ(g_hand[1][slot], 38);

  // With one meld the hand has 11 tiles; three slots are empty.
  g_kuikaeTile[0] = 0;
  SetHand(1, {11, 12, 13, 22, 23, 24, 33, 34, 35, 41, 41});
  slot = ChooseComputerDiscard(1);
  EXPECT_LT(slot, 11);
  for (int i = 11; i < kHandSlots; ++i) EXPECT_GE(g_discardKeepValue[i], 1000000);
}

TEST_F(DiscardChoice, SameTableSameChoice) {
  SetHand(1, {11, 12, 14, 19, 22, 25, 26, 33, 37, 38, 41, 49, 61, 71});
  g_riichi[3] = 1;
  SetRiver(3, {12, 26, 71, 39, 15, 24, 18});
  g_wallRemaining = 10;
  int first = ChooseComputerDiscard(1);
  std::vector<int> values(g_discardKeepValue, g_discardKeepValue + kHandSlots);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(ChooseComputerDiscard(1), first);
    EXPECT_EQ(std::vector<int>(g_discardKeepValue, g_discardKeepValue + kHandSlots), values);
  }
}

TEST_F(DiscardChoice, TripletTestCountsLaterTriplesOfTakenTiles) {
  // 11 12 13 is taken first (slots 0, 1, 3), then 12 13 14 (slots 2, 4, 5);
  // slots 3, 4 and 5 are then three 0 entries in a row and count as a set
  // once more. Each 0 entry matches the six 0 entries: +300.
  SetHand(1, {11, 12, 12, 13, 13, 14, 31, 35, 39, 41, 51, 61, 69, 71});
  EXPECT_EQ(ChooseComputerDiscard(1), 6);
  const int expected[kHandSlots] = {1300, 1300, 1300, 2300, 2300, 2300, 50,
                                    250,  50,   100,  100,  100,  50,   50};
  for (int i = 0; i < kHandSlots; ++i) EXPECT_EQ(g_discardKeepValue[i], expected[i]) << "slot " << i;
}

TEST_F(DiscardChoice, UserCharactersFearByTheirDefence) {
  // The lone 19 goes by shape; seat 2 in riichi has thrown 38.
  struct Row {
    int character;  // user characters 1-4 are 130-160
    int defence;
    int expectedTile;
  } rows[] = {{130, 0, 38}, {130, 9, 19}, {150, 0, 38}, {150, 9, 19}, {160, 0, 38}, {160, 9, 19}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.character) + ", defence " + std::to_string(r.defence));
    SetHand(1, {11, 12, 13, 19, 22, 23, 24, 31, 32, 33, 36, 38, 49, 49});
    g_seatCharacter[1] = r.character;
    for (CustomCharacter& custom : g_customCharacters) custom.defence = 9;  // the others fear nothing
    g_customCharacters[r.character / 10 - 13].defence = r.defence;
    g_riichi[2] = 1;
    SetRiver(2, {38});
    int slot = ChooseComputerDiscard(1);
    EXPECT_EQ(g_hand[1][slot], r.expectedTile);
  }
}

TEST_F(DiscardChoice, TakenTilesCountAsSafeAgainstEverySeat) {
  // Set and pair tiles are 0 in the working copy, and a 0 matches the empty
  // river slots: -300 against the riichi seat, T = 2, w = 4.
  SetHand(1, {11, 12, 13, 19, 24, 25, 26, 33, 34, 35, 37, 38, 41, 41});
  ChooseComputerDiscard(1);
  int base[kHandSlots];
  for (int i = 0; i < kHandSlots; ++i) base[i] = g_discardKeepValue[i];
  g_riichi[2] = 1;
  SetRiver(2, {61, 69});
  ChooseComputerDiscard(1);
  for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 12, 13}) EXPECT_EQ(g_discardKeepValue[i] - base[i], -600) << "slot " << i;
}

}  // namespace
