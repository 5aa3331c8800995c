// evaluate_hand.cpp -- EvaluateHand: every reading of one seat's hand with a
// test tile, the best of them, and the false-win decision.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/evaluator_internal.h"
#include "rules/hand_result.h"
#include "rules/readings.h"

namespace eval {

int g_seat;
int g_seatWindTile;
int g_roundWindTile;
int g_onePinFlag;
int g_saved[14];
int g_work[14];
int g_nineGatesShape;
int g_setFlags[46];
int g_setFlagCount;
int g_waitClass;
int g_closed;
bool g_passHopelessPairs = true;

}  // namespace eval

namespace {

// The best reading so far. Paarenchan is not kept here: its flag is spared
// by the per-reading clear, so it stays set once a scored reading met it.
struct BestReading {
  int dealerShare;
  int nonDealerShare;
  int fu;
  int han;
  int yakumanFlag;
  int limit;
  int doraAdded;
  int yakuCount;
  int yaku[YakuId::Count];  // the ids of its set flags
};

BestReading g_best;

// The seven-pairs and thirteen-orphans tests read only the saved copy, so
// they are made once per call, on the first candidate that needs them.
int g_shapeTested;
int g_sevenPairs;
int g_sevenPairTiles[7];
int g_thirteenOrphans;

// The code counts of the saved copy, made on the first reading that needs them.
CodeCounts g_codeCounts;
bool g_codesCounted;

void TestWholeHandShapes() {
  if (g_shapeTested) return;
  g_shapeTested = 1;
  g_sevenPairs = eval::FormSevenPairs(eval::g_saved);
  for (int i = 0; i < 7; ++i) g_sevenPairTiles[i] = g_evalSets[i];
  g_thirteenOrphans = eval::IsThirteenOrphans(eval::g_saved);
}

// The seven-pairs test of one candidate: its pair tiles into g_evalSets.
bool SevenPairsOfSavedCopy() {
  TestWholeHandShapes();
  for (int i = 0; i < 7; ++i) g_evalSets[i] = g_sevenPairTiles[i];
  return g_sevenPairs != 0;
}

// Clears every flag the reading has set; paarenchan stays (and nagashi mangan
// is never set here).
void ClearReadingFlags() {
  for (int i = 0; i < eval::g_setFlagCount; ++i) {
    const int id = eval::g_setFlags[i];
    if (id != YakuId::Paarenchan) g_yakuFlags[id] = 0;
  }
  eval::g_setFlagCount = 0;
  g_yakumanFlag = 0;
}

void ClearResult() {
  g_dealerShare = 0;
  g_nonDealerShare = 0;
  g_chomboFlag = 0;
  std::memset(g_limitFlags, 0, sizeof g_limitFlags);
  const int nagashi = g_yakuFlags[YakuId::NagashiMangan];  // never touched here
  std::memset(g_yakuFlags, 0, sizeof g_yakuFlags);
  g_yakuFlags[YakuId::NagashiMangan] = nagashi;
  eval::g_setFlagCount = 0;
  g_yakumanFlag = 0;
  g_han = 0;
  g_fu = 0;
  g_doraCount = 0;
  for (int i = 0; i < 7; ++i) g_evalSets[i] = 0;
  g_best.dealerShare = 0;
  g_best.nonDealerShare = 0;
  g_best.fu = 0;
  g_best.han = 0;
  g_best.yakumanFlag = 0;
  g_best.limit = -1;
  g_best.doraAdded = 0;
  g_best.yakuCount = 0;
  g_shapeTested = 0;
  g_codesCounted = false;
}

void SetUpSeat(int seat, int tile) {
  eval::g_seat = seat;
  const int wind = g_seatWind[seat];
  eval::g_seatWindTile = wind >= 0 && wind < 4 ? kWindTile[wind] : 0;
  const int n = g_handNumber;
  eval::g_roundWindTile = n >= 1 && n <= 16 ? kWindTile[(n - 1) / 4] : 0;
  int onePins = 0;
  for (int i = 0; i < kHandSlots; ++i) {
    if (g_hand[seat][i] == 21) ++onePins;
  }
  eval::g_onePinFlag = onePins > 4;
  BuildSortedWorkCopy(seat, tile, eval::g_saved);
  eval::g_nineGatesShape = -1;  // worked out by the first complete reading
}

// Which pairs could give a four-set reading at all. When the concealed tiles
// are exactly a pair and the sets the empty meld slots need, every tile goes
// into a set; sets stay inside a suit and honours make only triplets, so with
// the pair out each suit and each honour holds a multiple of three tiles. A
// pair that fails this fails the greedy reading as well.

// Tiles counted by group: the three suits, then each honour on its own.
constexpr int kGroups = 10;
constexpr int kGroupedCodes = kCountedCodes;
constexpr auto kGroupOf = [] {
  std::array<signed char, kGroupedCodes> g{};
  for (auto& v : g) v = -1;
  for (int t = 11; t < 40; ++t) {
    if (t % 10 != 0) g[t] = static_cast<signed char>(t / 10 - 1);
  }
  const int honours[7] = {41, 49, 51, 59, 61, 69, 71};
  for (int h = 0; h < 7; ++h) g[honours[h]] = static_cast<signed char>(3 + h);
  return g;
}();

// The counts are kept four bits a group in one word (a group holds at most
// 14 tiles), so counting a tile is one add in a register.
struct ShapeCheck {
  bool exact;            // the counts decide; else every pair is tried
  uint64_t counts;       // group g's count in bits 4g to 4g + 3
  int off;               // groups whose count is not a multiple of three

  int Count(int g) const { return static_cast<int>(counts >> (4 * g)) & 15; }
};

ShapeCheck g_shapeCheck;

// What one slot adds to ShapeCheck::counts: one in its group's four bits;
// codes of no group count in bits 56-59, codes outside 0-99 in bits 60-63
// (14 slots never overflow a field).
constexpr uint64_t kUngroupedCode = uint64_t{1} << 56;
constexpr uint64_t kCodeOutOfTable = uint64_t{1} << 60;
constexpr auto kShapeAdd = [] {
  std::array<uint64_t, kGroupedCodes> a{};
  for (int t = 1; t < kGroupedCodes; ++t) {
    a[t] = kGroupOf[t] >= 0 ? uint64_t{1} << (4 * kGroupOf[t]) : kUngroupedCode;
  }
  return a;
}();

// How many of the two counts in one byte of ShapeCheck::counts are not a
// multiple of three.
constexpr auto kOffInByte = [] {
  std::array<unsigned char, 256> a{};
  for (int b = 0; b < 256; ++b) a[b] = static_cast<unsigned char>((b % 16 % 3 != 0) + (b / 16 % 3 != 0));
  return a;
}();

// Whether every slot holds 0-99, so that the readings can be made on a
// count of each code.
bool g_plainCodes;

void CountShape(int seat) {
  ShapeCheck c{};
  int tiles = 0;
  for (int i = 0; i < 14; ++i) {
    const int t = eval::g_saved[i];
    const bool inTable = static_cast<unsigned>(t) < kGroupedCodes;
    c.counts += kShapeAdd[inTable ? t : 0] + (inTable ? 0 : kCodeOutOfTable);
    tiles += t != 0;
  }
  g_plainCodes = (c.counts & ~(kCodeOutOfTable - 1)) == 0;
  if ((c.counts & ~(kUngroupedCode - 1)) != 0) {
    g_shapeCheck = ShapeCheck{};  // not exact
    return;
  }
  int openSlots = 0;
  for (int m = 0; m < 4; ++m) openSlots += g_melds[seat][m] == 0;
  c.exact = tiles == 2 + 3 * openSlots;
  for (int b = 0; b < kGroups / 2; ++b) c.off += kOffInByte[(c.counts >> (8 * b)) & 255];
  g_shapeCheck = c;
}

// With the pair out, every group must hold a multiple of three.
bool PairCanComplete(int pair) {
  const ShapeCheck& c = g_shapeCheck;
  if (!c.exact || !eval::g_passHopelessPairs) return true;
  const int n = c.Count(kGroupOf[pair]);
  return ((n - 2) % 3 == 0) & (c.off - (n % 3 != 0) == 0);
}

// The four-set reading of the pair in slots p and p + 1, as
// FormFourSetReading gives it; a pair that cannot complete only notes its
// tile (the sets a failed reading leaves are never read: the whole-hand
// shapes fill g_evalSets next).
int FourSetReading(int seat, int p) {
  const int pair = eval::g_saved[p];
  if (!PairCanComplete(pair)) {
    g_evalPair = pair;
    return -1;
  }
  if (g_plainCodes) {
    if (!g_codesCounted) CountCodes(eval::g_saved, &g_codeCounts);
    g_codesCounted = true;
    return FormFourSetReadingFromCounts(seat, eval::g_saved, g_codeCounts, p);
  }
  return FormFourSetReading(seat, eval::g_saved, p, eval::g_work);
}

// The pair candidates as slot bits: the first slot of every run of two or
// more equal tiles. The next slot of a triplet would give the same pair and
// the same reading again, which can never beat the first (a full tie keeps
// the earlier).
unsigned PairCandidateSlots() {
  const int* saved = eval::g_saved;
  unsigned pairs = 0;
  for (int p = 0; p < 13; ++p) {
    pairs |= static_cast<unsigned>(saved[p] != 0 && saved[p] == saved[p + 1]) << p;
  }
  return pairs & ~(pairs << 1);
}

// The candidates worth trying. When the counts decide, only a hand with
// exactly one group off a multiple of three has a pair that can complete;
// in any other every candidate fails at once and only the whole-hand shapes
// could score, so without them there is nothing to try.
unsigned CandidatesToTry() {
  const unsigned slots = PairCandidateSlots();
  const ShapeCheck& c = g_shapeCheck;
  if (slots == 0 || !c.exact || !eval::g_passHopelessPairs || c.off == 1) return slots;
  TestWholeHandShapes();
  for (int i = 0; i < 7; ++i) g_evalSets[i] = 0;  // the seven-pairs test's work area
  return g_sevenPairs || g_thirteenOrphans ? slots : 0;
}

// Scores pair candidate p; returns whether it made a complete reading.
bool ScoreCandidate(int seat, int p, eval::ReadingValue* value) {
  const int four = FourSetReading(seat, p);
  bool complete = false;
  bool sevenPairs = false;
  if (four == 1) {
    complete = true;
    g_fu = eval::CountFourSetFu(seat);
    eval::g_closed = 1;
    for (int s = 0; s < 4; ++s) {
      if (g_evalSets[s] / 100 % 2 == 0) eval::g_closed = 0;
    }
    eval::SortSetList();
    if (g_probeMode == 1) g_probeMode = 2;
    eval::TestFourSetYaku(seat);
    g_fu = eval::RoundFuUp(g_fu);
  } else if (SevenPairsOfSavedCopy()) {
    complete = true;
    sevenPairs = true;
    g_fu = 25;
    eval::g_closed = 1;
    eval::TestSevenPairsYaku(seat);
  }
  // Without a four-set reading the seven-pairs test above has tested the
  // whole sorted hand for thirteen orphans too.
  if (four != 1 && g_thirteenOrphans) {
    complete = true;
    g_fu = 0;
    eval::TestThirteenOrphansYaku();
  }
  if (!complete) return false;
  eval::ApplyChanceYakuSwitch();
  *value = eval::ScoreReading(seat, sevenPairs, g_fu);
  return true;
}

void KeepIfBest(const eval::ReadingValue& v) {
  if (v.han <= 0) return;
  const bool better = v.dealerShare > g_best.dealerShare ||
                      (v.dealerShare == g_best.dealerShare && v.han > g_best.han);
  if (!better) return;
  g_best.dealerShare = v.dealerShare;
  g_best.nonDealerShare = v.nonDealerShare;
  g_best.fu = g_fu;
  g_best.han = v.han;
  g_best.yakumanFlag = g_yakumanFlag;
  g_best.limit = v.limit;
  g_best.doraAdded = v.doraAdded;
  g_best.yakuCount = 0;
  for (int i = 0; i < eval::g_setFlagCount; ++i) {
    const int id = eval::g_setFlags[i];
    if (g_yakuFlags[id] && id != YakuId::Paarenchan) g_best.yaku[g_best.yakuCount++] = id;
  }
}

// Every reading has cleared its own flags, so only the best one's are set.
void RestoreBest() {
  g_dealerShare = g_best.dealerShare;
  g_nonDealerShare = g_best.nonDealerShare;
  g_fu = g_best.fu;
  g_han = g_best.han;
  g_yakumanFlag = g_best.yakumanFlag;
  for (int i = 0; i < g_best.yakuCount; ++i) g_yakuFlags[g_best.yaku[i]] = 1;
  if (g_best.limit >= 0) g_limitFlags[g_best.limit] = 1;
}

}  // namespace

int EvaluateHand(int seat, int tile) {
  ClearResult();
  SetUpSeat(seat, tile);
  CountShape(seat);
  g_doraCount = eval::CountDora(seat, eval::g_saved);

  for (unsigned slots = CandidatesToTry(); slots != 0; slots &= slots - 1) {
    const int p = std::countr_zero(slots);
    g_han = 0;
    eval::ReadingValue value{};
    if (ScoreCandidate(seat, p, &value)) {
      KeepIfBest(value);
      ClearReadingFlags();
    }
    for (int i = 0; i < 7; ++i) g_evalSets[i] = 0;
  }
  // As a walk over every slot leaves it: the pair of slots 12 and 13, if any.
  const int* saved = eval::g_saved;
  g_evalPair = saved[12] != 0 && saved[12] == saved[13] ? saved[12] : 0;

  RestoreBest();
  if (!eval::IsFalseWin(seat, g_dealerShare, g_han, g_best.doraAdded)) return 1;
  g_dealerShare = -4000;
  g_nonDealerShare = -2000;
  g_chomboFlag = 1;
  if (seat == Seat::Player) return 1;
  g_dealerShare = 0;
  g_nonDealerShare = 0;
  g_chomboFlag = 0;
  return 0;
}
