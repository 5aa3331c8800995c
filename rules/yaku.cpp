// yaku.cpp -- the yaku flags of one reading, in the order of their tests: a
// later test may clear an earlier flag (junchan clears chanta, chinitsu
// clears honitsu, ryanpeikou clears iipeikou, double riichi clears riichi).
#include <utility>

#include "frame/game_state.h"
#include "rules/evaluator_internal.h"
#include "rules/hand_result.h"

namespace eval {
namespace {

int* const y = g_yakuFlags;

// Sets a flag and notes it, so that the reading's flags can be cleared (and
// kept as the best) without walking all 46.
void SetFlag(int id) {
  if (y[id]) return;
  y[id] = 1;
  g_setFlags[g_setFlagCount++] = id;
}

bool NoCallOnTable() {
  for (int s = 0; s < 4; ++s) {
    if (g_melds[s][0] != 0) return false;
  }
  return true;
}

void SetYakuman(int id) {
  SetFlag(id);
  g_yakumanFlag = 1;
}

int SetTile(int i) { return g_evalSets[i] % 100; }

// Sets of the reading as bit masks over tile codes (bit t - 11, codes 11-71),
// built once per reading so that the many "is there a set of t" questions
// of the four-set tests are single bit tests.
using TileMask = unsigned long long;
TileMask g_runMask;      // lowest tiles of the runs
TileMask g_tripletMask;  // tiles of the triplets and kans
TileMask g_setMask;      // tiles of every set

TileMask Bit(int tile) { return tile >= 11 && tile <= 71 ? 1ull << (tile - 11) : 0; }

void BuildSetMasks(const int tiles[4], const bool run[4]) {
  g_runMask = g_tripletMask = 0;
  for (int i = 0; i < 4; ++i) {
    const TileMask bit = Bit(tiles[i]);
    g_runMask |= run[i] ? bit : 0;
    g_tripletMask |= run[i] ? 0 : bit;
  }
  g_setMask = g_runMask | g_tripletMask;
}

bool HasSetOf(int tile) { return (g_setMask & Bit(tile)) != 0; }

// Honitsu: one suit (honours allowed) holds every tile, which an all-honour
// hand also meets. Chinitsu: one suit and no honour.
struct SuitUse {
  int suits;    // bit s for each number suit s (1-3) present
  bool honour;  // an honour tile is present
};

SuitUse SuitsOf(const int* tiles, int n) {
  SuitUse u{0, false};
  for (int i = 0; i < n; ++i) {
    const int t = tiles[i];
    const bool number = t < 40;
    u.suits |= number && t >= 0 ? 1 << (t / 10) : 0;  // a code below 0 is in no suit
    u.honour |= !number;
  }
  return u;
}

bool IsHonitsu(SuitUse u) { return (u.suits & (u.suits - 1)) == 0; }
bool IsChinitsu(SuitUse u) { return !u.honour && u.suits != 0 && (u.suits & (u.suits - 1)) == 0; }

void TestSituationYaku(int seat) {
  if (g_riichi[seat] == 1) SetFlag(YakuId::Riichi);
  if (g_ippatsu[seat] == 1) SetFlag(YakuId::Ippatsu);
  if (g_doubleRiichi[seat] == 1) {
    SetFlag(YakuId::DoubleRiichi);
    y[YakuId::Riichi] = 0;
  }
}

void TestTenhouChiihou() {
  if (g_ruleChanceYaku == 1 && g_tsumoFlag == 1 && NoCallOnTable()) {
    if (g_wallRemaining == 69) SetYakuman(YakuId::Tenhou);
    if (g_wallRemaining >= 66 && g_wallRemaining <= 68) SetYakuman(YakuId::Chiihou);
  }
}

void TestEndOfReadingYaku(int seat) {
  if (g_wallRemaining <= 0 && g_rinshanFlag == 0) SetFlag(YakuId::Haitei);
  if (g_rinshanFlag == 1) SetFlag(YakuId::Rinshan);
  if (g_kanRobWindow == 1) SetFlag(YakuId::Chankan);
  if (g_dealerStreak > 7 && g_seatWind[seat] == 0) SetYakuman(YakuId::Paarenchan);
}

bool TestRenhou(int seat) {
  return g_wallRemaining > 69 - g_seatWind[seat] && NoCallOnTable();
}

// Three concealed triplets x, x+1, x+2 (x ending in 1 or 7) beside a concealed
// terminal run, with a terminal pair, won on a tile that the three identical
// runs would wait on two-sided: the hand reads as 3 x the run.
bool RereadingHolds(int firstTriplet, int run) {
  const int x = SetTile(firstTriplet);
  if (x % 10 != 1 && x % 10 != 7) return false;
  for (int k = 0; k < 3; ++k) {
    if (g_evalSets[firstTriplet + k] != 300 + x + k) return false;
  }
  if (g_evalSets[run] / 100 != 1) return false;
  const int r = SetTile(run);
  if (r % 10 != 1 && r % 10 != 7) return false;
  const int pair = g_evalPair;
  if (pair > 40 || !IsTerminalOrHonour(pair)) return false;
  const int t = g_testTile;
  // The ending condition holds for all three alternatives: a 7-8-9 won on
  // its 7 is a closed wait and must not turn into pinfu.
  return (t == x || t == r || t == r + 2) && IsTerminalOrHonour(t);
}

void ApplyRereading() {
  const bool a = RereadingHolds(0, 3);
  const bool b = RereadingHolds(1, 0);
  if (!a && !b) return;
  SetFlag(YakuId::Junchan);
  SetFlag(YakuId::Pinfu);
  SetFlag(YakuId::Iipeikou);
  y[YakuId::Sanankou] = 0;
  y[YakuId::Sanrenkou] = 0;
  g_fu = y[YakuId::MenzenTsumo] ? 20 : 30;
}

}  // namespace

void SortSetList() {
  int tile[4];
  for (int i = 0; i < 4; ++i) tile[i] = SetTile(i);
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (tile[i] > tile[j]) {
        std::swap(tile[i], tile[j]);
        std::swap(g_evalSets[i], g_evalSets[j]);
      }
    }
  }
}

void TestFourSetYaku(int seat) {
  const int pair = g_evalPair;
  const bool closed = g_closed != 0;
  // Each set's tile, kind (SetCode / 100) and whether it is a run, read once;
  // the per-set tests below combine them without a branch each.
  int tiles[5];
  int kinds[4];
  bool run[4];
  for (int i = 0; i < 4; ++i) {
    tiles[i] = SetTile(i);
    kinds[i] = g_evalSets[i] / 100;
    run[i] = kinds[i] < 2;  // concealed or called
  }
  tiles[4] = pair;
  BuildSetMasks(tiles, run);

  if (g_tsumoFlag == 1 && closed) SetFlag(YakuId::MenzenTsumo);
  TestSituationYaku(seat);

  bool tanyao = pair % 10 >= 2 && pair % 10 <= 8;
  for (int i = 0; i < 4; ++i) {
    const int r = tiles[i] % 10;
    tanyao &= (r >= 2) & (r <= 8) & !(run[i] & (r > 6));
  }
  if (tanyao) SetFlag(YakuId::Tanyao);

  if (closed && g_onePinFlag == 0) {
    for (int i = 0; i < 3; ++i) {
      for (int j = i + 1; j < 4; ++j) {
        if (g_evalSets[i] == g_evalSets[j]) SetFlag(YakuId::Iipeikou);
      }
    }
  }

  if (HasSetOf(41)) SetFlag(YakuId::Haku);
  if (HasSetOf(49)) SetFlag(YakuId::Hatsu);
  if (HasSetOf(51)) SetFlag(YakuId::Chun);
  if (HasSetOf(g_seatWindTile)) SetFlag(YakuId::SeatWind);
  if (HasSetOf(g_roundWindTile)) SetFlag(YakuId::RoundWind);

  bool allConcealedRuns = true;
  for (int i = 0; i < 4; ++i) allConcealedRuns &= kinds[i] == 1;
  if (allConcealedRuns &&
      (g_waitClass == kWaitTwoSided || g_waitClass == kWaitClosedThenTwoSided) &&
      !IsDragon(pair) && pair != g_seatWindTile && pair != g_roundWindTile) {
    SetFlag(YakuId::Pinfu);
    g_fu = y[YakuId::MenzenTsumo] ? 20 : 30;
  }

  const bool toitoi = !run[0] && !run[1] && !run[2] && !run[3];
  if (toitoi) SetFlag(YakuId::Toitoi);

  // Sanshoku: runs at x, x + 10 and x + 20 for a characters run x (codes
  // 11-17, bits 0-6). Ittsu: runs at x, x + 3 and x + 6 for x the 1 of a suit.
  const TileMask threeSuits = g_runMask & (g_runMask >> 10) & (g_runMask >> 20);
  if ((threeSuits & 0x7f) != 0) SetFlag(YakuId::SanshokuDoujun);
  const TileMask straight = g_runMask & (g_runMask >> 3) & (g_runMask >> 6);
  if ((straight & (Bit(11) | Bit(21) | Bit(31))) != 0) SetFlag(YakuId::Ittsu);
  if (g_onePinFlag == 0) {
    int sameRank[10] = {};  // number-suit triplets by rank (0 takes the rest)
    for (int i = 0; i < 4; ++i) {
      const bool numberTriplet = (!run[i]) & (tiles[i] < 40);
      sameRank[numberTriplet ? tiles[i] % 10 : 0] += numberTriplet;
    }
    bool doukou = false;
    for (int r = 1; r <= 9; ++r) doukou |= sameRank[r] >= 3;
    if (doukou) SetFlag(YakuId::SanshokuDoukou);
  }

  bool chanta = IsTerminalOrHonour(pair);
  bool junchan = chanta && pair < 40;
  for (int i = 0; i < 4; ++i) {
    const int t = tiles[i];
    chanta &= IsTerminalOrHonour(t) | (run[i] & (t % 10 == 7));
    junchan &= t <= 40;
  }
  junchan = junchan && chanta;
  if (chanta) SetFlag(YakuId::Chanta);
  if (junchan) {
    SetFlag(YakuId::Junchan);
    y[YakuId::Chanta] = 0;
  }

  const int dragons = y[YakuId::Haku] + y[YakuId::Hatsu] + y[YakuId::Chun];
  if (dragons == 2 && IsDragon(pair) && !HasSetOf(pair)) SetFlag(YakuId::Shousangen);

  if (y[YakuId::Chanta] && toitoi) {
    SetFlag(YakuId::Honroutou);
    y[YakuId::Chanta] = 0;
  }

  int concealedTriplets = 0;
  for (int i = 0; i < 4; ++i) concealedTriplets += (kinds[i] == 3) | (kinds[i] == 5);
  if (g_waitClass == kWaitRonTriplet) --concealedTriplets;
  if (concealedTriplets == 3) SetFlag(YakuId::Sanankou);

  // Three triplets of consecutive codes (codes 10, 20, 30, 40 and the gaps
  // between honours never hold a tile, so the chain stays in one suit).
  if (g_ruleRenkou == 1 && (g_tripletMask & (g_tripletMask >> 1) & (g_tripletMask >> 2)) != 0) {
    SetFlag(YakuId::Sanrenkou);
  }

  ApplyRereading();

  int kans = 0;
  for (int i = 0; i < 4; ++i) kans += kinds[i] >= 4;
  if (kans == 3) SetFlag(YakuId::Sankantsu);

  const SuitUse suits = SuitsOf(tiles, 5);
  if (IsHonitsu(suits)) SetFlag(YakuId::Honitsu);
  if (IsChinitsu(suits)) {
    SetFlag(YakuId::Chinitsu);
    y[YakuId::Honitsu] = 0;
  }

  if (allConcealedRuns && g_evalSets[0] == g_evalSets[1] && g_evalSets[2] == g_evalSets[3]) {
    SetFlag(YakuId::Ryanpeikou);
    y[YakuId::Iipeikou] = 0;
  }

  // Yakuman.
  bool allConcealedTriplets = true;
  for (int i = 0; i < 4; ++i) allConcealedTriplets &= (kinds[i] == 3) | (kinds[i] == 5);
  if (allConcealedTriplets && g_waitClass != kWaitRonTriplet) SetYakuman(YakuId::Suuankou);
  if (dragons == 3) SetYakuman(YakuId::Daisangen);
  bool allHonours = true;
  for (int i = 0; i < 5; ++i) allHonours &= tiles[i] >= 40;
  if (allHonours) SetYakuman(YakuId::Tsuuiisou);
  const bool daisuushii = tiles[0] == 59 && tiles[1] == 61 && tiles[2] == 69 && tiles[3] == 71;
  if (daisuushii) SetYakuman(YakuId::Daisuushii);
  int winds = IsWind(pair) ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    if (IsWind(tiles[i])) ++winds;
  }
  if (winds == 4 && !daisuushii) SetYakuman(YakuId::Shousuushii);
  bool green = pair == 32 || pair == 33 || pair == 34 || pair == 36 || pair == 38 || pair == 49;
  for (int i = 0; i < 4; ++i) {
    const int t = tiles[i];
    const bool greenTriplet =
        (!run[i]) & ((t == 33) | (t == 34) | (t == 36) | (t == 38) | (t == 49));
    green &= (t == 32) | greenTriplet;
  }
  if (green) SetYakuman(YakuId::Ryuuiisou);
  if (y[YakuId::Junchan] && toitoi) SetYakuman(YakuId::Chinroutou);
  if (kans == 4) SetYakuman(YakuId::Suukantsu);
  if (g_ruleRenkou == 1 && toitoi && tiles[1] == tiles[0] + 1 && tiles[2] == tiles[0] + 2 &&
      tiles[3] == tiles[0] + 3) {
    SetYakuman(YakuId::Suurenkou);
  }
  TestTenhouChiihou();

  if (TestRenhou(seat)) SetFlag(YakuId::Renhou);
  TestEndOfReadingYaku(seat);

  // Nine gates looks at the saved 14-tile copy (a complete reading has
  // already emptied the work copy); the shape is worked out once per call.
  if (g_nineGatesShape < 0) g_nineGatesShape = IsNineGatesShape(g_saved);
  if (g_nineGatesShape) SetYakuman(YakuId::Chuuren);
}

int IsNineGatesShape(const int copy[14]) {
  const int suit = copy[0] / 10;
  if (copy[13] / 10 != suit) return 0;  // the slot would fail below
  int rankCount[10] = {};
  for (int i = 0; i < 14; ++i) {
    const int t = copy[i];
    if (t < 11 || t > 39 || t / 10 != suit || t % 10 == 0) return 0;
    ++rankCount[t % 10];
  }
  if (rankCount[1] < 3 || rankCount[9] < 3) return 0;
  for (int r = 2; r <= 8; ++r) {
    if (rankCount[r] < 1) return 0;
  }
  return 1;
}

void TestSevenPairsYaku(int seat) {
  const int* pairs = g_evalSets;
  SetFlag(YakuId::Chiitoitsu);
  TestSituationYaku(seat);

  bool tanyao = true;
  bool terminals = true;
  bool honours = true;
  for (int i = 0; i < 7; ++i) {
    const int r = pairs[i] % 10;
    if (r < 2 || r > 8) tanyao = false;
    if (r != 1 && r != 9) terminals = false;
    if (pairs[i] < 40) honours = false;
  }
  if (tanyao) SetFlag(YakuId::Tanyao);
  if (g_tsumoFlag == 1) SetFlag(YakuId::MenzenTsumo);
  if (terminals) SetFlag(YakuId::Honroutou);
  const SuitUse suits = SuitsOf(pairs, 7);
  if (IsHonitsu(suits)) SetFlag(YakuId::Honitsu);
  if (IsChinitsu(suits)) {
    SetFlag(YakuId::Chinitsu);
    y[YakuId::Honitsu] = 0;
  }
  if (honours) SetYakuman(YakuId::Tsuuiisou);
  TestEndOfReadingYaku(seat);
  TestTenhouChiihou();
  if (TestRenhou(seat)) SetFlag(YakuId::Renhou);
}

void TestThirteenOrphansYaku() {
  SetYakuman(YakuId::Kokushi);
  TestTenhouChiihou();
}

void ApplyChanceYakuSwitch() {
  if (g_ruleChanceYaku != 0) return;
  y[YakuId::Ippatsu] = 0;
  y[YakuId::Rinshan] = 0;
  y[YakuId::Chankan] = 0;
  y[YakuId::Haitei] = 0;
  y[YakuId::Renhou] = 0;
}

}  // namespace eval
