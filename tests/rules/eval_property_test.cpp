// eval_property_test.cpp -- properties of the evaluator over many random
// hands: it reads and writes only its own arrays (run under the sanitizer
// build), a valid win's figures follow from its han and fu, every call
// rebuilds the whole result, it changes none of its inputs, and it allocates
// nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <random>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "hand_generator.h"
#include "tests/rules/evaluation_outcome.h"
#include "rules/hand_result.h"
#include "rules/readings.h"

// Every allocation of the test program is counted, so that a test can tell
// whether a stretch of code allocated.
namespace {
long long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Result = EvaluationOutcome;

void ExpectSame(const Result& x, const Result& y) {
  EXPECT_EQ(x.ret, y.ret);
  for (int id = 0; id < YakuId::Count; ++id) EXPECT_EQ(x.yaku[id], y.yaku[id]) << YakuIdName(id);
  for (int k = 0; k < LimitKind::Count; ++k) EXPECT_EQ(x.limits[k], y.limits[k]) << LimitKindName(k);
  EXPECT_EQ(x.han, y.han);
  EXPECT_EQ(x.fu, y.fu);
  EXPECT_EQ(x.dora, y.dora);
  EXPECT_EQ(x.yakuman, y.yakuman);
  EXPECT_EQ(x.dealer, y.dealer);
  EXPECT_EQ(x.nonDealer, y.nonDealer);
  EXPECT_EQ(x.chombo, y.chombo);
  EXPECT_EQ(x.probe, y.probe);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(x.sets[i], y.sets[i]);
  EXPECT_EQ(x.pair, y.pair);
}

// Garbage in every result field, as an earlier call for another hand might
// leave it.
void Pollute(std::mt19937& rng) {
  for (int& f : g_yakuFlags) f = static_cast<int>(rng() % 2);
  for (int& f : g_limitFlags) f = static_cast<int>(rng() % 2);
  g_han = 77;
  g_fu = 33;
  g_doraCount = 9;
  g_yakumanFlag = 1;
  g_dealerShare = 12345;
  g_nonDealerShare = 999;
  g_chomboFlag = static_cast<int>(rng() % 2);
  for (int& s : g_evalSets) s = 311;
  g_evalPair = 55;
}

// The limit ladder from han and fu: the dealer figure a valid reading must have.
int ExpectedDealerShare(int han, int fu, int* limit) {
  *limit = -1;
  if (han > 24) { *limit = LimitKind::DoubleYakuman; return 32000; }
  if (han > 12) { *limit = LimitKind::Yakuman; return 16000; }
  if (han > 10) { *limit = LimitKind::Sanbaiman; return 12000; }
  if (han > 7) { *limit = LimitKind::Baiman; return 8000; }
  if (han > 5) { *limit = LimitKind::Haneman; return 6000; }
  const int a = fu << (han + 3);
  if (a > 4000) { *limit = LimitKind::Mangan; return 4000; }
  return a;
}

// A random situation around a generated hand: rule switches, kans and their
// indicators, riichi extras, probes, the illegal-riichi state.
void RandomSituation(std::mt19937& rng, const handgen::Hand& h) {
  auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  g_ruleKuitan = below(2);
  g_ruleRenkou = below(2);
  g_ruleChanceYaku = below(2);
  g_ruleTwoHanMinimum = below(2);
  g_kanCount = below(5);
  for (int k = 0; k < 4; ++k) {
    g_kanDoraIndicator[k] = below(3) ? kTileKinds[below(kTileKindCount)] : 0;
    g_kanUraIndicator[k] = below(3) ? kTileKinds[below(kTileKindCount)] : 0;
  }
  if (h.riichi) {
    g_doubleRiichi[h.seat] = below(5) == 0;
    g_ippatsu[h.seat] = below(4) == 0;
  }
  g_rinshanFlag = h.tsumo && below(8) == 0;
  g_kanRobWindow = !h.tsumo && below(10) == 0;
  g_dealerStreak = below(12);
  g_probeMode = below(6) == 0 ? 1 + below(2) : 0;
  g_riichiLegality = below(10) == 0 ? 2 : 0;
  g_yakuFlags[YakuId::NagashiMangan] = below(2);
}

TEST(EvaluatorProperty, RandomCompleteHands) {
  handgen::Generator gen(4242u);
  std::mt19937 rng(777u);
  int valid = 0;
  int limits = 0;
  constexpr int kHands = 20000;
  for (int n = 0; n < kHands; ++n) {
    handgen::Hand h;
    gen.Next(&h);
    ResetGameStateForTest();
    Pollute(rng);
    handgen::Apply(h);
    RandomSituation(rng, h);
    SCOPED_TRACE(testing::Message() << "hand " << n << " seat " << h.seat << " tile " << h.tile);

    int hand[kSeatCount][kHandSlots];
    int melds[kSeatCount][kMeldSlots];
    std::memcpy(hand, g_hand, sizeof hand);
    std::memcpy(melds, g_melds, sizeof melds);
    const int nagashi = g_yakuFlags[YakuId::NagashiMangan];
    const int probeBefore = g_probeMode;
    const int testTile = g_testTile;

    const int ret = EvaluateHand(h.seat, h.tile);
    const Result first = CaptureEvaluation(ret);

    // Inputs untouched; the work sets empty; nagashi mangan not touched.
    EXPECT_EQ(std::memcmp(hand, g_hand, sizeof hand), 0);
    EXPECT_EQ(std::memcmp(melds, g_melds, sizeof melds), 0);
    EXPECT_EQ(g_testTile, testTile);
    for (int s : g_evalSets) EXPECT_EQ(s, 0);
    EXPECT_EQ(g_yakuFlags[YakuId::NagashiMangan], nagashi);
    int limitFlags = 0;
    for (int f : g_limitFlags) limitFlags += f;
    EXPECT_LE(limitFlags, 1);
    if (probeBefore != 1) {
      EXPECT_EQ(g_probeMode, probeBefore);
    }

    const bool win = h.seat == 0 ? g_chomboFlag == 0 : ret == 1;
    if (h.seat == 0) {
      EXPECT_EQ(ret, 1);
    }
    if (win) {
      ++valid;
      EXPECT_GT(g_han, 0);
      int wantLimit;
      const int wantA = ExpectedDealerShare(g_han, g_fu, &wantLimit);
      EXPECT_EQ(g_dealerShare, wantA) << g_han << " han " << g_fu << " fu";
      EXPECT_EQ(g_nonDealerShare * 2, g_dealerShare);
      for (int k = 0; k < LimitKind::Count; ++k) EXPECT_EQ(g_limitFlags[k], k == wantLimit ? 1 : 0);
      if (wantLimit >= 0) ++limits;
      if (g_yakuFlags[YakuId::Kokushi]) {
        EXPECT_EQ(g_fu, 0);
      } else if (g_yakuFlags[YakuId::Chiitoitsu]) {
        EXPECT_EQ(g_fu, 25);
      } else {
        EXPECT_GE(g_fu, 20);
        EXPECT_EQ(g_fu % 10, 0);
      }
      if (g_yakumanFlag) {
        EXPECT_EQ(g_han % 13, 0);
        EXPECT_GE(g_han, 13);
      }
    } else if (h.seat == 0) {
      EXPECT_EQ(g_dealerShare, -4000);
      EXPECT_EQ(g_nonDealerShare, -2000);
      EXPECT_EQ(g_chomboFlag, 1);
    } else {
      EXPECT_EQ(ret, 0);
      EXPECT_EQ(g_dealerShare, 0);
      EXPECT_EQ(g_nonDealerShare, 0);
      EXPECT_EQ(g_chomboFlag, 0);
    }

    // The same call again, from the first call's leftovers: the same result.
    g_probeMode = probeBefore;
    const Result second = CaptureEvaluation(EvaluateHand(h.seat, h.tile));
    ExpectSame(first, second);
    if (HasFailure()) return;
  }
  // The corpus reaches valid wins and limits, not only false wins.
  EXPECT_GT(valid, kHands / 10);
  EXPECT_GT(limits, kHands / 100);
}

// Hands that are no hands: any 13 codes of 0-99 (tile kinds or not), random
// meld codes, any test tile. The evaluator must stay inside its arrays and
// still give a consistent answer.
TEST(EvaluatorProperty, ArbitraryTilesStayInBounds) {
  std::mt19937 rng(99u);
  auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  static constexpr int kKinds[4] = {0, 2, 4, 5};
  for (int n = 0; n < 20000; ++n) {
    ResetGameStateForTest();
    const int seat = below(4);
    for (int i = 0; i < kHandSlots; ++i) {
      g_hand[seat][i] = below(3) == 0 ? kTileKinds[below(kTileKindCount)] : below(100);
    }
    const int melds = below(5);
    for (int m = 0; m < melds; ++m) {
      g_melds[seat][m] = 1000 * below(20) + 100 * kKinds[below(4)] + below(100);
    }
    g_callCount[seat] = melds;
    g_seatWind[seat] = below(6) - 1;
    g_handNumber = below(20) - 1;
    g_doraIndicator = below(100);
    g_uraIndicator = below(100);
    g_riichi[seat] = below(2);
    g_kanCount = below(5);
    for (int k = 0; k < 4; ++k) g_kanDoraIndicator[k] = below(100);
    g_tsumoFlag = below(2);
    g_probeMode = below(3);
    const int tile = below(100);
    g_testTile = below(4) == 0 ? below(100) : tile;
    const int ret = EvaluateHand(seat, tile);
    int limitFlags = 0;
    for (int f : g_limitFlags) limitFlags += f;
    ASSERT_LE(limitFlags, 1) << n;
    if (seat != 0 && ret == 0) {
      ASSERT_EQ(g_dealerShare, 0) << n;
      ASSERT_EQ(g_chomboFlag, 0) << n;
    }
    if (g_chomboFlag == 0 && (seat == 0 || ret == 1)) {
      ASSERT_GT(g_dealerShare, 0) << n;
      ASSERT_EQ(g_nonDealerShare * 2, g_dealerShare) << n;
    }
  }
}

// One call works on fixed arrays: no allocation, also over a probe series.
TEST(EvaluatorProperty, NoAllocationPerCall) {
  handgen::Generator gen(5u);
  handgen::Hand hands[200];
  for (handgen::Hand& h : hands) gen.Next(&h);
  ResetGameStateForTest();
  const long long before = g_allocations;
  for (const handgen::Hand& h : hands) {
    handgen::Apply(h);
    EvaluateHand(h.seat, h.tile);
    g_probeMode = 1;
    for (int k : kTileKinds) {
      g_testTile = k;
      EvaluateHand(h.seat, k);
    }
    g_probeMode = 0;
    handgen::Clear(h);
  }
  EXPECT_EQ(g_allocations, before);
}

// The riichi-kan check lists the same greedy readings as the evaluator: in a
// probe that has met four sets (one extra han, so any complete reading wins)
// a tile wins exactly when the readings table has a reading for it, unless
// the hand is seven pairs or thirteen orphans instead.
TEST(EvaluatorProperty, ReadingsTableAgreesWithTheEvaluator) {
  handgen::Generator gen(2718u);
  int listed = 0;
  for (int n = 0; n < 1500; ++n) {
    handgen::Hand h;
    gen.Next(&h);
    ResetGameStateForTest();
    handgen::Apply(h);
    g_honba = 0;  // no two-han rule
    SCOPED_TRACE(testing::Message() << "hand " << n);
    IsRiichiKanIllegal(h.tile, h.seat);
    for (int t : kTileKinds) {
      bool hasReading = false;
      for (int p = 0; p < 14; ++p) hasReading = hasReading || g_readings[t][p][0] != 0;
      g_probeMode = 2;
      g_testTile = t;
      const int ret = EvaluateHand(h.seat, t);
      const bool win = h.seat == 0 ? g_chomboFlag == 0 : ret == 1;
      const bool otherShape = g_yakuFlags[YakuId::Chiitoitsu] || g_yakuFlags[YakuId::Kokushi];
      if (hasReading) {
        ++listed;
        EXPECT_TRUE(win) << "tile " << t;
      } else {
        EXPECT_EQ(win, otherShape) << "tile " << t;
      }
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(listed, 1500);
}

}  // namespace
