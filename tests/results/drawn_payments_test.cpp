// Drawn hands: the tenpai test, the noten payments, the illegal-riichi charge,
// nagashi mangan, the aborts, and the deal, honba and dealer's run after them.
#include <gtest/gtest.h>

#include <array>

#include "frame/assets.h"
#include "match/match.h"
#include "results/drawn_table.h"

namespace drawn_test {
namespace {

using Deltas = std::array<int, kSeatCount>;

Deltas PointsNow() { return {g_points[0], g_points[1], g_points[2], g_points[3]}; }

Deltas Minus(const Deltas& a, const Deltas& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}

// ---- Exhaustive draw: tenpai sets, noten payments, the dealer ------------------

struct NotenCase {
  const char* name;
  int tenpaiMask;  // bit s: seat s tenpai (seat 0 deals)
  Deltas deltas;
  bool dealerPasses;
};

const NotenCase kNotenCases[] = {
    {"Nobody", 0b0000, {0, 0, 0, 0}, true},
    {"OneComputer", 0b0010, {-1000, 3000, -1000, -1000}, true},
    {"DealerAlone", 0b0001, {3000, -1000, -1000, -1000}, false},
    {"TwoWithDealer", 0b0101, {1500, -1500, 1500, -1500}, false},
    {"TwoWithoutDealer", 0b1010, {-1500, 1500, -1500, 1500}, true},
    {"Three", 0b0111, {1000, 1000, 1000, -3000}, false},
    {"ThreeComputers", 0b1110, {-3000, 1000, 1000, 1000}, true},
    {"All", 0b1111, {0, 0, 0, 0}, false},
};

void PrintTo(const NotenCase& c, std::ostream* os) { *os << c.name; }

class NotenPaymentTest : public ::testing::TestWithParam<NotenCase> {};

TEST_P(NotenPaymentTest, PaysByTheTenpaiCountAndPassesANotenDealersDeal) {
  const NotenCase& c = GetParam();
  SetExhaustedTable(c.tenpaiMask);
  g_honba = 2;
  g_dealerStreak = 3;
  int maskOnScreen = -1;
  ClickEveryScreen([&](int) { maskOnScreen = g_openHandsMask; });
  const Deltas before = PointsNow();

  ResolveDrawnHand(DrawKind::Exhaustive);

  EXPECT_EQ(Minus(PointsNow(), before), c.deltas);
  for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(g_pendingPoints[s], 0) << "seat " << s;
  EXPECT_EQ(PointsOnTable(), 100000);
  // The tenpai computer hands were face up on the screen, and hidden after it.
  EXPECT_EQ(maskOnScreen, c.tenpaiMask >> 1);
  EXPECT_EQ(g_openHandsMask, 0);
  // A draw raises the honba and ends the dealer's run whoever deals next.
  EXPECT_EQ(g_honba, 3);
  EXPECT_EQ(g_dealerStreak, 0);
  EXPECT_EQ(g_dealerOutcome, 0);
  if (c.dealerPasses) {
    EXPECT_EQ(g_handNumber, 2);
    const std::array<int, kSeatCount> winds = {3, 0, 1, 2};
    for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(g_seatWind[s], winds[s]) << "seat " << s;
  } else {
    EXPECT_EQ(g_handNumber, 1);
    for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(g_seatWind[s], s) << "seat " << s;
  }
  // The tenpai test leaves no false win behind: the next hand starts without
  // the penalty click-wait, and the turn loop's end flag is clear.
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_yakuFlags[YakuId::NagashiMangan], 0);

  // The next hand reset applies nothing more: the draw has done it all.
  ResetHand();
  EXPECT_EQ(g_honba, 3);
  EXPECT_EQ(g_handNumber, c.dealerPasses ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Draw, NotenPaymentTest, ::testing::ValuesIn(kNotenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A dealer other than seat 0: its noten passes the deal to the next seat.
TEST(DrawnHandTest, NotenDealerInSeatTwoPassesTheDealToSeatThree) {
  SetExhaustedTable(0b1000);
  for (int s = 0; s < kSeatCount; ++s) g_seatWind[s] = (s + 2) % 4;  // seat 2 deals
  g_handNumber = 3;
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::Exhaustive);

  EXPECT_EQ(g_points[3], 28000);
  EXPECT_EQ(g_points[2], 24000);
  EXPECT_EQ(g_handNumber, 4);
  EXPECT_EQ(g_seatWind[3], Wind::East);
  EXPECT_EQ(g_seatWind[2], Wind::North);
}

// What counts as tenpai is what the evaluator accepts as a self-drawn win at
// the end of the wall: haitei is a yaku under the chance-yaku rule, and from
// the fifth honba the two-han rule asks for two han besides dora.
struct TenpaiRuleCase {
  const char* name;
  bool openHand;
  int chanceYaku;
  int honba;
  int riichiLegality;
  bool tenpai;
};

const TenpaiRuleCase kTenpaiRuleCases[] = {
    {"OpenYakulessWithHaitei", true, 1, 0, 0, true},
    {"OpenYakulessWithoutChanceYaku", true, 0, 0, 0, false},
    {"ClosedFourthHonbaTsumoOnly", false, 0, 4, 0, true},
    {"ClosedFifthHonbaTsumoOnly", false, 0, 5, 0, false},
    {"ClosedFifthHonbaTsumoAndHaitei", false, 1, 5, 0, true},
};

void PrintTo(const TenpaiRuleCase& c, std::ostream* os) { *os << c.name; }

class TenpaiRuleTest : public ::testing::TestWithParam<TenpaiRuleCase> {};

TEST_P(TenpaiRuleTest, SeatOneIsTenpaiOnlyWithAValidSelfDraw) {
  const TenpaiRuleCase& c = GetParam();
  SetExhaustedTable(0);
  g_ruleChanceYaku = c.chanceYaku;
  g_honba = c.honba;
  if (c.openHand) {
    // Seat 1 called the player's 21 for 21-22-23: a wait on 59 with no yaku.
    computer_test::SetHand(1, {12, 13, 14, 34, 35, 36, 37, 38, 39, 59});
    g_melds[1][0] = ChiMeldCode(1, 21, 0);
    g_callCount[1] = 1;
  } else {
    GiveTenpaiHand(1);
  }
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::Exhaustive);

  EXPECT_EQ(g_points[1] - 25000, c.tenpai ? 3000 : 0);
  EXPECT_EQ(g_handNumber, 2);  // the dealer is noten either way
}

INSTANTIATE_TEST_SUITE_P(Rules, TenpaiRuleTest, ::testing::ValuesIn(kTenpaiRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The illegal riichi -----------------------------------------------------------

struct IllegalRiichiCase {
  const char* name;
  int dealer;            // the seat with wind 0
  int tenpaiMask;
  int riichiMask;        // seats in riichi, sticks in the pot
  int playerLegality;    // g_riichiLegality
  Deltas deltas;         // charges and sticks back, against the points after the deposits
};

const IllegalRiichiCase kIllegalRiichiCases[] = {
    // A non-dealer computer in riichi but noten: 8000, 4000 of it to the dealer,
    // and its stick back; seat 1's tenpai earns no noten payment.
    {"NonDealerComputer", 0, 0b0010, 0b0100, 0, {4000, 2000, -8000 + 1000, 2000}},
    // A dealer computer: 4000 from it to each seat.
    {"DealerComputer", 1, 0b0000, 0b0010, 0, {4000, -12000 + 1000, 4000, 4000}},
    // Every riichi stick goes back, the tenpai riichi seat's too.
    {"SticksBackToEveryRiichiSeat", 0, 0b1000, 0b1100, 0,
     {4000, 2000, -8000 + 1000, 2000 + 1000}},
    // The player after a riichi it could not keep pays even with a complete wait.
    {"PlayerDealerWithCompleteWait", 0, 0b0001, 0b0001, 2, {-12000 + 1000, 4000, 4000, 4000}},
    {"PlayerNonDealer", 3, 0b0000, 0b0001, 2, {-8000 + 1000, 2000, 2000, 4000}},
    // Two noten riichi computers: both are charged.
    {"TwoComputers", 0, 0b0000, 0b0110, 0,
     {4000 + 4000, -8000 + 1000 + 2000, 2000 - 8000 + 1000, 2000 + 2000}},
};

void PrintTo(const IllegalRiichiCase& c, std::ostream* os) { *os << c.name; }

class IllegalRiichiTest : public ::testing::TestWithParam<IllegalRiichiCase> {};

TEST_P(IllegalRiichiTest, ChargesAReversedManganAndKeepsTheDeal) {
  const IllegalRiichiCase& c = GetParam();
  SetExhaustedTable(c.tenpaiMask);
  for (int s = 0; s < kSeatCount; ++s) g_seatWind[s] = (s - c.dealer + 4) % 4;
  for (int s = 0; s < kSeatCount; ++s)
    if ((c.riichiMask >> s) & 1) PutInRiichi(s);
  g_riichiLegality = c.playerLegality;
  g_honba = 1;
  g_dealerStreak = 2;
  g_handNumber = 5;
  bool illegalLineShown = false;
  headless::SetCallLogging(true, true);
  ClickEveryScreen([&](int) {
    for (const headless::KitCall& call : headless::CallLog())
      if (call.op == "DrawTextAt" && call.detail == "違法リーチ") illegalLineShown = true;
    headless::ClearCallLog();
  });
  const Deltas before = PointsNow();

  ResolveDrawnHand(DrawKind::Exhaustive);

  EXPECT_EQ(Minus(PointsNow(), before), c.deltas);
  EXPECT_EQ(PointsOnTable(), 100000);
  EXPECT_EQ(g_riichiPot, 0);
  EXPECT_TRUE(illegalLineShown);
  // No honba, no dealer pass, the dealer's run kept.
  EXPECT_EQ(g_honba, 1);
  EXPECT_EQ(g_dealerStreak, 2);
  EXPECT_EQ(g_handNumber, 5);
  EXPECT_EQ(g_seatWind[c.dealer], Wind::East);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_EQ(g_dealerShare, 0);
}

INSTANTIATE_TEST_SUITE_P(Charges, IllegalRiichiTest, ::testing::ValuesIn(kIllegalRiichiCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A tenpai computer in riichi is no illegal riichi: the noten payments follow.
TEST(DrawnHandTest, TenpaiRiichiSeatIsPaidAsTenpai) {
  SetExhaustedTable(0b0100);
  PutInRiichi(2);
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::Exhaustive);

  EXPECT_EQ(g_points[2], 24000 + 3000);
  EXPECT_EQ(g_riichiPot, 1000);  // the stick stays for the next winner
  EXPECT_EQ(g_honba, 1);
}

// ---- The four-riichi abort ----------------------------------------------------------

TEST(DrawnHandTest, FourRiichiAbortTestsTenpaiWithLiveTilesLeft) {
  SetExhaustedTable(0b1111);
  g_wallRemaining = 40;
  for (int s = 0; s < kSeatCount; ++s) {
    PutInRiichi(s);
    GiveNagashiRiver(s);  // live tiles remain: no nagashi
  }
  bool fourRiichiShown = false;
  int tenpaiImages = 0;
  g_tenpaiImage = 9001;
  g_notenImage = 9002;
  headless::SetCallLogging(true, true);
  ClickEveryScreen([&](int) {
    for (const headless::KitCall& call : headless::CallLog()) {
      if (call.op == "DrawTextAt" && call.detail == "四家リーチ") fourRiichiShown = true;
      if ((call.op == "DrawImage" && call.args[2] == 9001) ||
          (call.op == "DrawImageRotated" && call.args[4] == 9001))
        ++tenpaiImages;
    }
    headless::ClearCallLog();
  });

  ResolveDrawnHand(DrawKind::Exhaustive);

  for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(g_points[s], 24000) << "seat " << s;
  EXPECT_EQ(g_riichiPot, 4000);
  EXPECT_TRUE(fourRiichiShown);
  EXPECT_GE(tenpaiImages, 4);
  EXPECT_EQ(g_yakuFlags[YakuId::NagashiMangan], 0);
  EXPECT_EQ(g_honba, 1);
  EXPECT_EQ(g_handNumber, 1);
}

TEST(DrawnHandTest, FourRiichiAbortChargesANotenComputer) {
  SetExhaustedTable(0b0111);
  g_wallRemaining = 40;
  for (int s = 0; s < kSeatCount; ++s) PutInRiichi(s);
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::Exhaustive);

  // Seat 3 pays 8000 and every seat takes its stick back.
  EXPECT_EQ(g_points[0], 24000 + 4000 + 1000);
  EXPECT_EQ(g_points[1], 24000 + 2000 + 1000);
  EXPECT_EQ(g_points[2], 24000 + 2000 + 1000);
  EXPECT_EQ(g_points[3], 24000 - 8000 + 1000);
  EXPECT_EQ(g_riichiPot, 0);
  EXPECT_EQ(g_honba, 0);
}

// ---- Aborts ---------------------------------------------------------------------------

struct AbortCase {
  int kind;
  const char* line;
};

const AbortCase kAbortCases[] = {
    {DrawKind::NineTerminals, "九種九牌"},
    {DrawKind::FourWinds, "四風連打"},
    {DrawKind::FourKans, "四カン流れ"},
    {DrawKind::TripleRon, "三家和"},
};

// The kind's name, as its DrawKind constant.
const char* KindName(int kind) {
  switch (kind) {
    case DrawKind::NineTerminals: return "NineTerminals";
    case DrawKind::FourWinds: return "FourWinds";
    case DrawKind::FourKans: return "FourKans";
    case DrawKind::TripleRon: return "TripleRon";
    default: return "OtherKind";
  }
}

void PrintTo(const AbortCase& c, std::ostream* os) { *os << KindName(c.kind); }

class AbortTest : public ::testing::TestWithParam<AbortCase> {};

TEST_P(AbortTest, PaysNothingAndTheSameDealerDealsWithOneMoreHonba) {
  const AbortCase& c = GetParam();
  // Live tiles left, every river a nagashi river, seat 2 noten in riichi and
  // seat 1 tenpai: an abort looks at none of it.
  SetExhaustedTable(0b0010);
  g_wallRemaining = 30;
  for (int s = 0; s < kSeatCount; ++s) GiveNagashiRiver(s);
  PutInRiichi(2);
  g_honba = 1;
  g_dealerStreak = 4;
  g_testTile = 33;
  const int callerMask = c.kind == DrawKind::TripleRon ? 5 : 0;
  g_openHandsMask = callerMask;
  g_tenpaiImage = 9001;
  g_notenImage = 9002;
  bool lineShown = false;
  int tenpaiOrNotenImages = 0;
  int maskOnScreen = -1;
  headless::SetCallLogging(true, true);
  ClickEveryScreen([&](int) {
    maskOnScreen = g_openHandsMask;
    for (const headless::KitCall& call : headless::CallLog()) {
      if (call.op == "DrawTextAt" && call.detail == c.line && call.args[0] == 300 &&
          call.args[1] == 290)
        lineShown = true;
      if (call.op == "DrawImage" && (call.args[2] == 9001 || call.args[2] == 9002))
        ++tenpaiOrNotenImages;
      if (call.op == "DrawImageRotated" && (call.args[4] == 9001 || call.args[4] == 9002))
        ++tenpaiOrNotenImages;
    }
    headless::ClearCallLog();
  });
  const Deltas before = PointsNow();

  ResolveDrawnHand(c.kind);

  EXPECT_EQ(Minus(PointsNow(), before), (Deltas{0, 0, 0, 0}));
  EXPECT_EQ(g_riichiPot, 1000);
  EXPECT_TRUE(lineShown);
  EXPECT_EQ(tenpaiOrNotenImages, 0);
  // The triple ron keeps the hands its caller turned face up; the others hide all.
  EXPECT_EQ(maskOnScreen, callerMask);
  EXPECT_EQ(g_openHandsMask, 0);
  EXPECT_EQ(g_honba, 2);
  EXPECT_EQ(g_dealerStreak, 0);
  EXPECT_EQ(g_handNumber, 1);
  EXPECT_EQ(g_seatWind[0], Wind::East);
  EXPECT_EQ(g_testTile, 33);  // no tenpai test ran
  EXPECT_EQ(g_yakuFlags[YakuId::NagashiMangan], 0);
  EXPECT_EQ(g_turn, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AbortTest, ::testing::ValuesIn(kAbortCases),
                         [](const auto& info) { return std::string(KindName(info.param.kind)); });

// Pending points (a mane-man payment, a half of a shared ron) are committed.
TEST(DrawnHandTest, CommitsWhatIsStillPending) {
  SetExhaustedTable(0);
  g_pendingPoints[1] = 8050;
  g_pendingPoints[2] = -8050;
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::FourWinds);

  EXPECT_EQ(g_points[1], 33050);
  EXPECT_EQ(g_points[2], 16950);
  EXPECT_EQ(g_pendingPoints[1], 0);
  EXPECT_EQ(g_pendingPoints[2], 0);
}

// ---- Nagashi mangan ---------------------------------------------------------------------

TEST(NagashiManganTest, NonDealerIsPaidAsASelfDrawnManganWithoutTheDrawScreen) {
  SetExhaustedTable(0b0001);  // the dealer is tenpai, which no longer matters
  GiveNagashiRiver(1);
  PutInRiichi(3);
  g_honba = 1;
  g_dealerStreak = 2;
  headless::SetCallLogging(true, true);
  bool drawScreen = false;
  ClickEveryScreen([&](int) {
    for (const headless::KitCall& call : headless::CallLog())
      if (call.op == "DrawTextWithFont") drawScreen = true;
    headless::ClearCallLog();
  });
  const Deltas before = PointsNow();

  ResolveDrawnHand(DrawKind::Exhaustive);

  // 4000 + 100 from the dealer, 2000 + 100 from each other seat, and the pot.
  EXPECT_EQ(Minus(PointsNow(), before), (Deltas{-4100, 8300 + 1000, -2100, -2100}));
  EXPECT_EQ(PointsOnTable(), 100000);
  EXPECT_EQ(g_riichiPot, 0);
  EXPECT_FALSE(drawScreen);
  // The win's outcome passes the deal at the next reset; the draw adds no honba.
  EXPECT_EQ(g_honba, 1);
  EXPECT_EQ(g_handNumber, 1);
  EXPECT_EQ(g_dealerOutcome, 2);
  EXPECT_EQ(g_chomboFlag, 0);
  ResetHand();
  EXPECT_EQ(g_handNumber, 2);
  EXPECT_EQ(g_honba, 0);
  EXPECT_EQ(g_dealerStreak, 0);
  EXPECT_EQ(g_seatWind[1], Wind::East);
}

// The win screen shows only the nagashi line and its payment: nothing of the
// tenpai test's last evaluation (han, fu, dora, its yaku or limits) is left.
TEST(NagashiManganTest, LeavesOnlyTheNagashiFiguresForTheWinScreen) {
  // Seats 0 to 2 wait on 59; seat 3, tested last, wins on 71 with a yakuman
  // and three dora, so the test's last evaluation leaves big figures behind.
  SetExhaustedTable(0b0111);
  computer_test::SetHand(3, {41, 41, 41, 49, 49, 49, 51, 51, 51, 12, 12, 12, 71});
  g_doraIndicator = 11;  // dora 12
  GiveNagashiRiver(2);
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::Exhaustive);

  EXPECT_EQ(g_yakuFlags[YakuId::NagashiMangan], 1);
  for (int y = 0; y < YakuId::Count; ++y)
    if (y != YakuId::NagashiMangan) {
      EXPECT_EQ(g_yakuFlags[y], 0) << YakuIdName(y);
    }
  for (int k = 0; k < LimitKind::Count; ++k) EXPECT_EQ(g_limitFlags[k], 0) << LimitKindName(k);
  EXPECT_EQ(g_han, 0);
  EXPECT_EQ(g_fu, 0);
  EXPECT_EQ(g_doraCount, 0);
  EXPECT_EQ(g_yakumanFlag, 0);
  EXPECT_EQ(g_testTile, 0);
  EXPECT_EQ(g_tsumoFlag, 1);
  EXPECT_EQ(g_dealerShare, 4000);  // as the settlement leaves it for the figure
  EXPECT_EQ(g_nonDealerShare, 2000);
  EXPECT_EQ(g_points[2], 33000);
}

TEST(NagashiManganTest, TwoSeatsArePaidInSeatOrder) {
  SetExhaustedTable(0);
  GiveNagashiRiver(0);  // the dealer: 4000 from each
  GiveNagashiRiver(2);  // a non-dealer: 4000 from the dealer, 2000 from the others
  PutInRiichi(1);
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::Exhaustive);

  // The first paid takes the pot.
  EXPECT_EQ(g_points[0], 25000 + 12000 - 4000 + 1000);
  EXPECT_EQ(g_points[1], 24000 - 4000 - 2000);
  EXPECT_EQ(g_points[2], 25000 - 4000 + 8000);
  EXPECT_EQ(g_points[3], 25000 - 4000 - 2000);
  EXPECT_EQ(PointsOnTable(), 100000);
  // The last settled, a non-dealer, decides the outcome.
  EXPECT_EQ(g_dealerOutcome, 2);
}

// Which called discards take nagashi away: a meld naming the seat as its
// discarder, an added kan made on such a pon included; a concealed kan names
// nobody, and a seat's own calls do not matter.
struct NagashiMeldCase {
  const char* name;
  int caller;
  int meld;
  bool seatOnePaid;
};

const NagashiMeldCase kNagashiMeldCases[] = {
    {"NoMeld", 2, 0, true},
    {"PonOfItsDiscard", 2, PonMeldCode(1, 19), false},
    {"AddedKanOnThatPon", 2, AddedKanMeldCode(PonMeldCode(1, 19)), false},
    {"OpenKanOfItsDiscard", 3, OpenKanMeldCode(1, 41), false},
    {"ChiOfItsDiscard", 2, ChiMeldCode(1, 17, 2), false},
    {"ItsOwnPon", 1, PonMeldCode(3, 59), true},
    {"ItsOwnConcealedKan", 1, ConcealedKanMeldCode(71), true},
    {"PonOfThePlayersDiscard", 3, PonMeldCode(3, 11), true},
};

void PrintTo(const NagashiMeldCase& c, std::ostream* os) { *os << c.name; }

class NagashiMeldTest : public ::testing::TestWithParam<NagashiMeldCase> {};

TEST_P(NagashiMeldTest, CalledDiscardsDisqualify) {
  const NagashiMeldCase& c = GetParam();
  SetExhaustedTable(0);
  GiveNagashiRiver(1);
  if (c.meld != 0) g_melds[c.caller][0] = c.meld;
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::Exhaustive);

  EXPECT_EQ(g_yakuFlags[YakuId::NagashiMangan], c.seatOnePaid ? 1 : 0);
  EXPECT_EQ(g_points[1], c.seatOnePaid ? 33000 : 25000);
  EXPECT_EQ(g_honba, c.seatOnePaid ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Melds, NagashiMeldTest, ::testing::ValuesIn(kNagashiMeldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The player's discard called by a computer takes the player's nagashi away.
TEST(NagashiManganTest, PlayerLosesItWhenAComputerCallsItsDiscard) {
  SetExhaustedTable(0);
  GiveNagashiRiver(0);
  g_melds[3][0] = PonMeldCode(3, 11);
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::Exhaustive);

  EXPECT_EQ(g_yakuFlags[YakuId::NagashiMangan], 0);
  EXPECT_EQ(g_points[0], 25000);
}

}  // namespace
}  // namespace drawn_test
