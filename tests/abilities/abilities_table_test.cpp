// The abilities away from the drawn tile: the ura-dora pick, the one-pin
// judgement of a win, the one-pin deal and the deal-in marks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "abilities_support.h"

namespace {

using namespace abilities_test;

// ---- Ura-dora pick -------------------------------------------------------------

struct UraCase {
  // The tile that the random pick lands on, given as suit and rank digits for 11 to 39.
  int tile;
  // The indicator expected after the pick, which is the tile one step before the picked one in
  // dora order.
  int indicator;
};
// GoogleTest finds this overload by argument lookup and prints the case readably when a row fails,
// instead of dumping its bytes.
void PrintTo(const UraCase& c, std::ostream* os) { *os << c.tile << " -> " << c.indicator; }

class UraDoraPick : public AbilityTable, public ::testing::WithParamInterface<UraCase> {};

// Slot 9 holds the tile under test and the queued raw value makes GetRandomBelow(13) return 9, so
// the pick must land there. For tile 15 the indicator goes from 41 to 14.
TEST_P(UraDoraPick, TheIndicatorMakesThePickedTileUraDora) {
  const UraCase& c = GetParam();
  g_seatAbility[1] = SpecialAbility::UraDoraUp;
  g_uraIndicator = 41;
  SetHand(1, {11, 12, 13, 14, 15, 16, 17, 18, 19, c.tile, 31, 32, 33}, 34);
  // RawFor(9, 13) is (9 * 32768 + 12) / 13 = 22686, the smallest raw value that scales to 9 of 13.
  // The range is 13, not 14, so the drawn tile in slot 13 is never picked.
  QueueRandomValues({RawFor(9, 13)});
  ResetRandomDrawCount();
  ApplyUraDoraAbility(1);
  EXPECT_EQ(g_uraIndicator, c.indicator);
  // Checks the table against the game's own dora order: stepping forward from the new indicator
  // must lead back to the picked tile.
  EXPECT_EQ(NextTile(g_uraIndicator), c.tile);
  EXPECT_EQ(RandomDrawCount(), 1);
  EXPECT_EQ(CutInSeats(), (std::vector<int>{1}));
}

// The rows cover both ends and the middle of each suit, plus all seven honours. Suits wrap from 1
// back to 9 (11 gives 19). The honours form two separate rings, 41-49-51 and 59-61-69-71, so 41
// gives 51 and 59 gives 71.
INSTANTIATE_TEST_SUITE_P(Table, UraDoraPick,
                         ::testing::Values(UraCase{11, 19}, UraCase{15, 14}, UraCase{19, 18},
                                           UraCase{21, 29}, UraCase{25, 24}, UraCase{29, 28},
                                           UraCase{31, 39}, UraCase{35, 34}, UraCase{39, 38},
                                           UraCase{41, 51}, UraCase{49, 41}, UraCase{51, 49},
                                           UraCase{59, 71}, UraCase{61, 59}, UraCase{69, 61},
                                           UraCase{71, 69}),
                         [](const ::testing::TestParamInfo<UraCase>& info) {
                           // GoogleTest needs unique parameter names made of letters, digits and
                           // underscores, so the two numbers are joined by words, as in
                           // tile41_indicator51.
                           return "tile" + std::to_string(info.param.tile) + "_indicator" +
                                  std::to_string(info.param.indicator);
                         });

// One table setting for a holder at seat 3. The expected random count is kept apart from the
// expected change because a cancelled pick still uses up its random number.
struct UraSituation {
  const char* name;
  int mode;
  int ability;
  int callCount;
  int cancelSeat;  // -1 none
  bool changes;
  int randoms;
  // Seats in the order their cut-in voices play: the holder first, then the seat that cancels.
  std::vector<int> cutIns;
};
void PrintTo(const UraSituation& c, std::ostream* os) { *os << c.name; }

class UraDoraSituations : public AbilityTable, public ::testing::WithParamInterface<UraSituation> {};

// Starts from indicator 41 and expects 21 if the pick goes through, or 41 again if it was blocked
// or cancelled.
TEST_P(UraDoraSituations, ChangesOnlyForAClosedHolderAndACancelRestores) {
  const UraSituation& c = GetParam();
  g_abilityMode = c.mode;
  g_seatAbility[3] = c.ability;
  if (c.cancelSeat >= 0) g_seatAbility[c.cancelSeat] = SpecialAbility::AbilityCancel;
  g_callCount[3] = c.callCount;
  g_uraIndicator = 41;
  // With the same tile in slots 0-12 any pick gives indicator 21. The drawn 23 differs, so a pick
  // from slot 13 would give 22 and fail.
  SetHand(3, {22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22}, 23);
  QueueRandomValues({RawFor(0, 13)});
  ResetRandomDrawCount();
  ApplyUraDoraAbility(3);
  EXPECT_EQ(g_uraIndicator, c.changes ? 21 : 41);
  EXPECT_EQ(RandomDrawCount(), c.randoms);
  EXPECT_EQ(CutInSeats(), c.cutIns);
}

// An open hand, another ability or mode 0 stops the pick before any random number or cut-in. A
// cancel acts later: one number is drawn, both cut-ins play and the indicator ends at 41. The last
// row shows that an open holder gives the cancel nothing to answer.
INSTANTIATE_TEST_SUITE_P(
    Table, UraDoraSituations,
    ::testing::Values(UraSituation{"ClosedHolder", 1, 2, 0, -1, true, 1, {3}},
                      UraSituation{"OpenHolder", 1, 2, 1, -1, false, 0, {}},
                      UraSituation{"OtherAbility", 1, 1, 0, -1, false, 0, {}},
                      UraSituation{"NormalMahjong", 0, 2, 0, -1, false, 0, {}},
                      UraSituation{"CancelAtSeat2", 1, 2, 0, 2, false, 1, {3, 2}},
                      UraSituation{"CancelAtSeat0", 1, 2, 0, 0, false, 1, {3, 0}},
                      UraSituation{"OpenHolderWithACancel", 1, 2, 1, 2, false, 0, {}}),
    [](const ::testing::TestParamInfo<UraSituation>& info) { return std::string(info.param.name); });

using UraDoraEmptySlot = AbilityTable;

// After a concealed kan the hand is short: a pick past its end takes the
// nearest tile below it, with one random number drawn all the same.
TEST_F(UraDoraEmptySlot, TakesTheNearestTileBelow) {
  // The ten tiles fill slots 0-9. Picks of 12 and 10 fall on empty slots and walk down to slot 9,
  // the 37; picks of 9, 8 and 0 hit a tile and stay there.
  struct Row {
    int slot;
    int tile;
  } rows[] = {{12, 37}, {10, 37}, {9, 37}, {8, 36}, {0, 12}};
  for (const Row& r : rows) {
    g_seatAbility[2] = SpecialAbility::UraDoraUp;
    // Reset for each row, since the previous pick moved it. The tile after 41 is 49, which no row
    // expects, so an unchanged indicator fails.
    g_uraIndicator = 41;
    SetHand(2, {12, 13, 14, 22, 23, 24, 33, 34, 36, 37}, 0);
    QueueRandomValues({RawFor(r.slot, 13)});
    ResetRandomDrawCount();
    ApplyUraDoraAbility(2);
    EXPECT_EQ(NextTile(g_uraIndicator), r.tile) << "slot " << r.slot;
    EXPECT_EQ(RandomDrawCount(), 1) << "slot " << r.slot;
  }
}

// Evaluates the same winning hand before and after the pick, so the only difference in the dora
// count comes from the new indicator.
TEST_F(UraDoraEmptySlot, TheNewIndicatorCountsInTheNextEvaluation) {
  // Riichi, waiting on 38; the ura indicator 41 gives nothing, the pick of a
  // 15 counts the 15 as one ura dora.
  g_seatAbility[1] = SpecialAbility::UraDoraUp;
  g_ruleUraDora = 1;
  g_uraIndicator = 41;
  SetHand(1, {12, 13, 14, 15, 16, 17, 22, 23, 24, 33, 34, 35, 38}, 38);
  g_riichi[1] = 1;
  g_tsumoFlag = 1;
  g_testTile = 38;
  ASSERT_EQ(EvaluateHand(1, 38), 1);
  // Comparing with this count keeps the test independent of any other dora the hand may have.
  const int before = g_doraCount;
  // Slot 3 of this hand holds the 15, hence the expected indicator 14.
  QueueRandomValues({RawFor(3, 13)});
  ApplyUraDoraAbility(1);
  ASSERT_EQ(g_uraIndicator, 14);
  g_testTile = 38;
  ASSERT_EQ(EvaluateHand(1, 38), 1);
  EXPECT_EQ(g_doraCount, before + 1);
}

// ---- One-pin judgement -------------------------------------------------------------

struct OnePinCase {
  const char* name;
  int pins;        // 21s among slots 0-12
  int drawnPin;    // 1: slot 13 holds a 21 too
  // Indexed by seat. In this table 6 and 9 act as judges; the other values do not.
  int abilities[4];
  bool chombo;
  std::vector<int> cutIns;
};
void PrintTo(const OnePinCase& c, std::ostream* os) { *os << c.name; }

// Each row runs on a fresh fixture, so abilities and logged cut-ins do not carry over to the next
// row.
class OnePinHand : public AbilityTable, public ::testing::WithParamInterface<OnePinCase> {};

// Five 21s cannot come from a wall with four of each kind, so such a win is open to judgement.
// With no judge seated it stands and the winner's cut-in plays. With a judge it becomes a chombo:
// the flag goes to 1 and shares of 8000 and 2000 turn into -4000 and -2000.
TEST_P(OnePinHand, FiveOnePinsAreJudgedByTheTable) {
  const OnePinCase& c = GetParam();
  for (int s = 0; s < kSeatCount; ++s) g_seatAbility[s] = c.abilities[s];
  // The filler is 31 and the other drawn tile 33, so the hand holds exactly the 21s the row asks
  // for. It need not be a winning shape, as only the count and the abilities matter here.
  std::vector<int> hand(13, 31);
  for (int i = 0; i < c.pins; ++i) hand[i] = 21;
  SetHand(2, hand, c.drawnPin ? 21 : 33);
  g_chomboFlag = 0;
  g_dealerShare = 8000;
  g_nonDealerShare = 2000;
  CheckOnePinHand(2);
  EXPECT_EQ(g_chomboFlag, c.chombo ? 1 : 0);
  EXPECT_EQ(g_dealerShare, c.chombo ? -4000 : 8000);
  EXPECT_EQ(g_nonDealerShare, c.chombo ? -2000 : 2000);
  EXPECT_EQ(CutInSeats(), c.cutIns);
}

// Four 21s are legal even with judges present, and the drawn tile counts towards the fifth. Both
// judges play their cut-ins in seat order, 1 then 3. A winner holding 9 judges itself: the cut-in
// list is {2}, as for an accepted win, and only the chombo tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Table, OnePinHand,
    ::testing::Values(
        OnePinCase{"FourPinsNoJudge", 4, 0, {0, 0, 0, 0}, false, {}},
        OnePinCase{"FourPinsWithJudges", 4, 0, {0, 6, 0, 9}, false, {}},
        OnePinCase{"FivePinsNoJudge", 5, 0, {0, 0, 0, 0}, false, {2}},
        OnePinCase{"FourPinsAndTheDrawnOne", 4, 1, {0, 0, 0, 0}, false, {2}},
        OnePinCase{"FivePinsACancelAtSeat1", 5, 0, {0, 6, 0, 0}, true, {1}},
        OnePinCase{"FivePinsAnOniDrawAtSeat0", 5, 0, {9, 0, 0, 0}, true, {0}},
        OnePinCase{"FivePinsBothJudges", 5, 0, {0, 6, 0, 9}, true, {1, 3}},
        OnePinCase{"FivePinsTheWinnerHoldsNine", 5, 0, {0, 0, 9, 0}, true, {2}},
        OnePinCase{"TwelvePinsOtherAbilities", 12, 1, {1, 2, 4, 5}, false, {2}}),
    [](const ::testing::TestParamInfo<OnePinCase>& info) { return std::string(info.param.name); });

using OnePinNormal = AbilityTable;

// Thirteen 21s and a cancel at seat 1 would be a chombo in special-ability mahjong; with mode 0
// the shares, the flag and the sound log must stay untouched.
TEST_F(OnePinNormal, NormalMahjongLeavesTheWinAlone) {
  g_abilityMode = 0;
  g_seatAbility[1] = SpecialAbility::AbilityCancel;
  SetHand(2, {21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 31}, 21);
  g_dealerShare = 8000;
  CheckOnePinHand(2);
  EXPECT_EQ(g_dealerShare, 8000);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_TRUE(CutInSeats().empty());
}

// ---- One-pin deal ------------------------------------------------------------

using OnePinDeal = AbilityTable;

// Holds no 21, so any 21 found later was put there by the deal. Slot 0 (11) shows whether the deal
// happened and slot 12 (34) that it stops after twelve tiles.
const std::vector<int> kDealt = {11, 12, 13, 14, 15, 16, 17, 18, 19, 31, 32, 33, 34};

// Each holder draws one number below 10 and only a 0 gives the deal. The queue is consumed in seat
// order, so swapping which value comes first moves the deal from seat 1 to seat 3.
TEST_F(OnePinDeal, HoldersDrawInSeatOrderAndAZeroMakesTwelveOnePins) {
  g_seatAbility[1] = SpecialAbility::OnePinDeal;
  g_seatAbility[3] = SpecialAbility::OnePinDeal;
  for (int s = 0; s < kSeatCount; ++s) SetHand(s, kDealt, 0);
  // Two known tiles in an otherwise empty wall, so that taking the 21s from the wall, or returning
  // the replaced tiles to it, would show in the comparison below.
  SetLiveWall({{0, 41}, {1, 49}});
  const std::vector<int> wall = WallVector();
  // Seat 1 draws 0 (the one-pin deal), seat 3 draws 1.
  QueueRandomValues({RawFor(0, 10), RawFor(1, 10)});
  ResetRandomDrawCount();
  ApplyOnePinDeal();
  EXPECT_EQ(RandomDrawCount(), 2);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(g_hand[1][i], 21) << i;
  EXPECT_EQ(g_hand[1][12], 34);
  for (int s : {0, 2, 3})
    for (int i = 0; i < 13; ++i) EXPECT_EQ(g_hand[s][i], kDealt[i]) << s << " " << i;
  EXPECT_EQ(WallVector(), wall);
  // The deal plays no cut-in voice, so the table gets no hint of who received it.
  EXPECT_TRUE(CutInSeats().empty());
  // The other way round: seat 3 takes the deal.
  for (int s = 0; s < kSeatCount; ++s) SetHand(s, kDealt, 0);
  // Seat 1 now draws 9 and misses, seat 3 draws 0 and takes the deal.
  QueueRandomValues({RawFor(9, 10), RawFor(0, 10)});
  ApplyOnePinDeal();
  EXPECT_EQ(g_hand[1][0], 11);
  EXPECT_EQ(g_hand[3][0], 21);
  EXPECT_EQ(g_hand[3][11], 21);
}

// The random count matters as much as the hands: an extra draw here would shift every later random
// value of a match.
TEST_F(OnePinDeal, SeatsWithoutTheAbilityDrawNothing) {
  for (int mode : {0, 1}) {
    g_abilityMode = mode;
    for (int s = 0; s < kSeatCount; ++s) g_seatAbility[s] = mode == 1 ? SpecialAbility::OniDraw : 4;
    for (int s = 0; s < kSeatCount; ++s) SetHand(s, kDealt, 0);
    ResetRandomDrawCount();
    ApplyOnePinDeal();
    EXPECT_EQ(RandomDrawCount(), 0) << mode;
    EXPECT_EQ(g_hand[0][0], 11) << mode;
  }
}

// Uses the seeded generator instead of queued values. A chance of 1 in 10 over 3000 hands gives
// about 300 deals; the fixed seed makes the result repeatable.
TEST_F(OnePinDeal, AboutOneHandInTen) {
  g_seatAbility[0] = SpecialAbility::OnePinDeal;
  SeedRandom(2024);
  int dealt = 0;
  for (int n = 0; n < 3000; ++n) {
    // The hand is restored on each pass, otherwise the 21s of an earlier deal would be counted
    // again.
    SetHand(0, kDealt, 0);
    ApplyOnePinDeal();
    dealt += g_hand[0][0] == 21;
  }
  // The standard deviation is about 16, so the limits lie almost five of them from 300.
  EXPECT_GT(dealt, 220);
  EXPECT_LT(dealt, 380);
}

// ---- Deal-in marks ------------------------------------------------------------

// Waits on 38 with riichi: a ron on 38 is a win.
const std::vector<int> kRiichiOn38 = {12, 13, 14, 15, 16, 17, 22, 23, 24, 33, 34, 35, 38};
// Closed, waiting on 39 alone, with no yaku but the self-draw.
const std::vector<int> kNoYakuOn39 = {11, 12, 13, 15, 16, 17, 22, 23, 24, 33, 34, 35, 39};
// Tanyao on 25 and 28 (pinfu too): a ron is a win without riichi.
const std::vector<int> kTanyao = {22, 22, 23, 23, 24, 24, 26, 27, 34, 35, 36, 38, 38};
// A hand that waits on nothing.
const std::vector<int> kNothing = {11, 14, 17, 21, 24, 27, 31, 34, 37, 41, 49, 59, 71};
// The asker's tiles: 38 in slots 3 and 13, 39 in slot 4, 25 in slot 5, 28 in slot 6.
const std::vector<int> kAsker = {11, 12, 13, 38, 39, 25, 28, 41, 41, 49, 49, 51, 51};

struct MarkCase {
  const char* name;
  int asker;
  // Pointers to the shared hands above, by seat. The asker's entry may be null because the test
  // skips it when it sets the hands.
  const std::vector<int>* others[4];  // the other seats' hands (the asker's entry unused)
  int riichiSeat;                     // -1 none
  std::vector<int> marked;            // the asker's slots
  int rinshan = 0;                    // the asker has just drawn a replacement tile
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class DealInMarks : public AbilityTable, public ::testing::WithParamInterface<MarkCase> {};

// The result goes to a different place by seat: seat 0 gets visible marks in g_dealInMark, the
// other seats get their discard keep values raised so that they hold on to the tile.
TEST_P(DealInMarks, MarksTheTilesAnotherSeatWouldRonOn) {
  const MarkCase& c = GetParam();
  g_seatAbility[c.asker] = SpecialAbility::IronDefence;
  for (int s = 0; s < kSeatCount; ++s)
    if (s != c.asker) SetHand(s, *c.others[s], 0);
  SetHand(c.asker, kAsker, 38);
  if (c.riichiSeat >= 0) g_riichi[c.riichiSeat] = 1;
  for (int i = 0; i < kHandSlots; ++i) {
    g_dealInMark[i] = 1;  // the previous marks, cleared whoever asks
    // A different small value per slot lets the test see both the raise and the old value: a
    // dangerous slot 5 may go from 5 to 10005, and the remainder by 10000 must still be 5.
    g_discardKeepValue[i] = i;
  }
  // Set as after the asker's own draw. If the trial rons saw this flag, the hand waiting on 39
  // would gain the self-draw yaku and slot 4 would be marked wrongly.
  g_tsumoFlag = 1;
  g_rinshanFlag = c.rinshan;
  MarkDealInTiles(c.asker);
  std::vector<int> marks, keeps;
  for (int i = 0; i < kHandSlots; ++i) {
    if (g_dealInMark[i] == 1) marks.push_back(i);
    if (g_discardKeepValue[i] >= 10000) keeps.push_back(i);
    EXPECT_EQ(g_discardKeepValue[i] % 10000, i);
  }
  if (c.asker == 0) {
    EXPECT_EQ(marks, c.marked);
    EXPECT_TRUE(keeps.empty());
  } else {
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(keeps, c.marked);
  }
  // The trial evaluations must leave the asker's turn as it was, with both flags back at their
  // values.
  EXPECT_EQ(g_tsumoFlag, 1);
  EXPECT_EQ(g_rinshanFlag, c.rinshan);
  // A share left over from a trial win would make the hand look finished, which stops later
  // marking.
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_TRUE(CutInSeats().empty());
}

// Marks are the union over the other seats: in EveryOtherSeatCounts seat 1 wins on 25 and 28
// (slots 5 and 6), seat 3 on 38 (slots 3 and 13), and seat 2 adds nothing for 39 without a yaku.
// The rows after a kan check that the asker's replacement draw does not lend the others a yaku
// either.
INSTANTIATE_TEST_SUITE_P(
    Table, DealInMarks,
    ::testing::Values(
        MarkCase{"PlayerSeesARiichiWait", 0, {nullptr, &kRiichiOn38, &kNothing, &kNothing}, 1, {3, 13}},
        MarkCase{"PlayerSeesTanyaoWaits", 0, {nullptr, &kNothing, &kNothing, &kTanyao}, -1, {5, 6}},
        MarkCase{"ANoYakuWaitIsNoDanger", 0, {nullptr, &kNothing, &kNoYakuOn39, &kNothing}, -1, {}},
        MarkCase{"ANoYakuWaitAfterTheAskersKan", 0, {nullptr, &kNothing, &kNoYakuOn39, &kNothing}, -1,
                 {}, 1},
        MarkCase{"ComputerAfterItsKan", 1, {&kNoYakuOn39, nullptr, &kTanyao, &kNothing}, -1, {5, 6},
                 1},
        MarkCase{"EveryOtherSeatCounts", 0, {nullptr, &kTanyao, &kNoYakuOn39, &kRiichiOn38}, 3,
                 {3, 5, 6, 13}},
        MarkCase{"TheAskersOwnWaitDoesNot", 1, {&kNothing, nullptr, &kNothing, &kNothing}, 1, {}},
        MarkCase{"ComputerKeepsDangerousTiles", 2, {&kRiichiOn38, &kTanyao, nullptr, &kNothing}, 0,
                 {3, 5, 6, 13}},
        MarkCase{"ComputerSeesThePlayersWait", 3, {&kTanyao, &kNothing, &kNothing, nullptr}, -1,
                 {5, 6}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

using DealInMarksIdle = AbilityTable;

// Each row breaks a single condition: a share already set, another ability, or mode 0. Then even
// the old marks stay, unlike in an active call, which clears them first.
TEST_F(DealInMarksIdle, NothingChangesAfterTheHandOrWithoutTheAbility) {
  struct Row {
    const char* name;
    int mode, ability, dealerShare;
  } rows[] = {{"hand over", 1, 5, 8000}, {"other ability", 1, 6, 0}, {"normal mahjong", 0, 5, 0}};
  for (const Row& r : rows) {
    g_abilityMode = r.mode;
    g_seatAbility[0] = r.ability;
    SetHand(1, kRiichiOn38, 0);
    g_riichi[1] = 1;
    SetHand(0, kAsker, 38);
    // Only slot 0 starts marked. Clearing would lose that mark, and a real check would mark slot
    // 3, whose 38 is the riichi wait of seat 1.
    for (int i = 0; i < kHandSlots; ++i) g_dealInMark[i] = i == 0;
    g_dealerShare = r.dealerShare;
    g_chomboFlag = 0;
    // A marker value that no hand here contains; if it survives, no trial tile was left behind in
    // g_testTile.
    g_testTile = 55;
    MarkDealInTiles(0);
    EXPECT_EQ(g_dealInMark[0], 1) << r.name;
    EXPECT_EQ(g_dealInMark[3], 0) << r.name;
    EXPECT_EQ(g_dealerShare, r.dealerShare) << r.name;
    EXPECT_EQ(g_testTile, 55) << r.name;
  }
}

}  // namespace
