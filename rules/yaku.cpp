// yaku.cpp -- the yaku flags of one reading, in the order of their tests: a
// later test may clear an earlier flag (junchan clears chanta, chinitsu
// clears honitsu, ryanpeikou clears iipeikou, double riichi clears riichi).
#include "frame/game_state.h"
#include "rules/evaluator_internal.h"
#include "rules/hand_result.h"

namespace eval {
namespace {

int* const y = g_yakuFlags;

bool NoCallOnTable() {
  for (int s = 0; s < 4; ++s) {
    if (g_melds[s][0] != 0) return false;
  }
  return true;
}

void SetYakuman(int id) {
  y[id] = 1;
  g_yakumanFlag = 1;
}

int SetTile(int i) { return g_evalSets[i] % 100; }
bool IsRun(int i) { return g_evalSets[i] < 200; }
bool IsTriplet(int i) { return g_evalSets[i] >= 200; }
bool IsKan(int i) { return g_evalSets[i] >= 400; }

bool HasRunAt(int low) {
  for (int i = 0; i < 4; ++i) {
    if (IsRun(i) && SetTile(i) == low) return true;
  }
  return false;
}

bool HasTripletOf(int tile) {
  for (int i = 0; i < 4; ++i) {
    if (IsTriplet(i) && SetTile(i) == tile) return true;
  }
  return false;
}

bool HasSetOf(int tile) {
  for (int i = 0; i < 4; ++i) {
    if (SetTile(i) == tile) return true;
  }
  return false;
}

// One suit s (1-3) holds the pair and every set, honours allowed; 0 when none.
// An all-honour hand holds for suit 1.
int HonitsuSuit(const int* tiles, int n) {
  for (int s = 1; s <= 3; ++s) {
    bool all = true;
    for (int i = 0; i < n; ++i) {
      if (tiles[i] / 10 != s && tiles[i] < 40) all = false;
    }
    if (all) return s;
  }
  return 0;
}

bool AllOneSuitNoHonour(const int* tiles, int n) {
  for (int i = 0; i < n; ++i) {
    if (tiles[i] > 40 || tiles[i] / 10 != tiles[0] / 10) return false;
  }
  return true;
}

void TestSituationYaku(int seat) {
  if (g_riichi[seat] == 1) y[YakuId::Riichi] = 1;
  if (g_ippatsu[seat] == 1) y[YakuId::Ippatsu] = 1;
  if (g_doubleRiichi[seat] == 1) {
    y[YakuId::DoubleRiichi] = 1;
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
  if (g_wallRemaining <= 0 && g_rinshanFlag == 0) y[YakuId::Haitei] = 1;
  if (g_rinshanFlag == 1) y[YakuId::Rinshan] = 1;
  if (g_kanRobWindow == 1) y[YakuId::Chankan] = 1;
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
  if (pair > 40 || !EndsInOneOrNine(pair)) return false;
  const int t = g_testTile;
  // The ending condition holds for all three alternatives: a 7-8-9 won on
  // its 7 is a closed wait and must not turn into pinfu.
  return (t == x || t == r || t == r + 2) && EndsInOneOrNine(t);
}

void ApplyRereading() {
  const bool a = RereadingHolds(0, 3);
  const bool b = RereadingHolds(1, 0);
  if (!a && !b) return;
  y[YakuId::Junchan] = 1;
  y[YakuId::Pinfu] = 1;
  y[YakuId::Iipeikou] = 1;
  y[YakuId::Sanankou] = 0;
  y[YakuId::Sanrenkou] = 0;
  g_fu = y[YakuId::MenzenTsumo] ? 20 : 30;
}

}  // namespace

void SortSetList() {
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (g_evalSets[i] % 100 > g_evalSets[j] % 100) {
        const int t = g_evalSets[i];
        g_evalSets[i] = g_evalSets[j];
        g_evalSets[j] = t;
      }
    }
  }
}

void TestFourSetYaku(int seat) {
  const int pair = g_evalPair;
  const bool closed = g_closed != 0;
  int tiles[5];
  for (int i = 0; i < 4; ++i) tiles[i] = SetTile(i);
  tiles[4] = pair;

  if (g_tsumoFlag == 1 && closed) y[YakuId::MenzenTsumo] = 1;
  TestSituationYaku(seat);

  bool tanyao = pair % 10 >= 2 && pair % 10 <= 8;
  for (int i = 0; i < 4; ++i) {
    const int r = SetTile(i) % 10;
    if (r < 2 || r > 8 || (IsRun(i) && r > 6)) tanyao = false;
  }
  if (tanyao) y[YakuId::Tanyao] = 1;

  if (closed && g_onePinFlag == 0) {
    for (int i = 0; i < 3; ++i) {
      for (int j = i + 1; j < 4; ++j) {
        if (g_evalSets[i] == g_evalSets[j]) y[YakuId::Iipeikou] = 1;
      }
    }
  }

  if (HasSetOf(41)) y[YakuId::Haku] = 1;
  if (HasSetOf(49)) y[YakuId::Hatsu] = 1;
  if (HasSetOf(51)) y[YakuId::Chun] = 1;
  if (HasSetOf(g_seatWindTile)) y[YakuId::SeatWind] = 1;
  if (HasSetOf(g_roundWindTile)) y[YakuId::RoundWind] = 1;

  bool allConcealedRuns = true;
  for (int i = 0; i < 4; ++i) {
    if (g_evalSets[i] / 100 != 1) allConcealedRuns = false;
  }
  if (allConcealedRuns &&
      (g_waitClass == kWaitTwoSided || g_waitClass == kWaitClosedThenTwoSided) &&
      !IsDragon(pair) && pair != g_seatWindTile && pair != g_roundWindTile) {
    y[YakuId::Pinfu] = 1;
    g_fu = y[YakuId::MenzenTsumo] ? 20 : 30;
  }

  const bool toitoi = IsTriplet(0) && IsTriplet(1) && IsTriplet(2) && IsTriplet(3);
  if (toitoi) y[YakuId::Toitoi] = 1;

  for (int r = 1; r <= 7; ++r) {
    if (HasRunAt(10 + r) && HasRunAt(20 + r) && HasRunAt(30 + r)) y[YakuId::SanshokuDoujun] = 1;
  }
  for (int s = 1; s <= 3; ++s) {
    if (HasRunAt(10 * s + 1) && HasRunAt(10 * s + 4) && HasRunAt(10 * s + 7)) y[YakuId::Ittsu] = 1;
  }
  if (g_onePinFlag == 0) {
    for (int r = 1; r <= 9; ++r) {
      int same = 0;
      for (int i = 0; i < 4; ++i) {
        if (IsTriplet(i) && SetTile(i) < 40 && SetTile(i) % 10 == r) ++same;
      }
      if (same >= 3) y[YakuId::SanshokuDoukou] = 1;
    }
  }

  bool chanta = EndsInOneOrNine(pair);
  bool junchan = chanta && pair < 40;
  for (int i = 0; i < 4; ++i) {
    const int t = SetTile(i);
    if (!EndsInOneOrNine(t) && !(IsRun(i) && t % 10 == 7)) chanta = false;
    if (t > 40) junchan = false;
  }
  junchan = junchan && chanta;
  if (chanta) y[YakuId::Chanta] = 1;
  if (junchan) {
    y[YakuId::Junchan] = 1;
    y[YakuId::Chanta] = 0;
  }

  const int dragons = y[YakuId::Haku] + y[YakuId::Hatsu] + y[YakuId::Chun];
  if (dragons == 2 && IsDragon(pair) && !HasSetOf(pair)) y[YakuId::Shousangen] = 1;

  if (y[YakuId::Chanta] && toitoi) {
    y[YakuId::Honroutou] = 1;
    y[YakuId::Chanta] = 0;
  }

  int concealedTriplets = 0;
  for (int i = 0; i < 4; ++i) {
    const int kind = g_evalSets[i] / 100;
    if (kind == 3 || kind == 5) ++concealedTriplets;
  }
  if (g_waitClass == kWaitRonTriplet) --concealedTriplets;
  if (concealedTriplets == 3) y[YakuId::Sanankou] = 1;

  if (g_ruleRenkou == 1) {
    for (int i = 0; i < 4; ++i) {
      const int t = SetTile(i);
      if (IsTriplet(i) && HasTripletOf(t + 1) && HasTripletOf(t + 2)) y[YakuId::Sanrenkou] = 1;
    }
  }

  ApplyRereading();

  const int kans = IsKan(0) + IsKan(1) + IsKan(2) + IsKan(3);
  if (kans == 3) y[YakuId::Sankantsu] = 1;

  if (HonitsuSuit(tiles, 5) != 0) y[YakuId::Honitsu] = 1;
  if (AllOneSuitNoHonour(tiles, 5)) {
    y[YakuId::Chinitsu] = 1;
    y[YakuId::Honitsu] = 0;
  }

  if (allConcealedRuns && g_evalSets[0] == g_evalSets[1] && g_evalSets[2] == g_evalSets[3]) {
    y[YakuId::Ryanpeikou] = 1;
    y[YakuId::Iipeikou] = 0;
  }

  // Yakuman.
  bool allConcealedTriplets = true;
  for (int i = 0; i < 4; ++i) {
    const int kind = g_evalSets[i] / 100;
    if (kind != 3 && kind != 5) allConcealedTriplets = false;
  }
  if (allConcealedTriplets && g_waitClass != kWaitRonTriplet) SetYakuman(YakuId::Suuankou);
  if (dragons == 3) SetYakuman(YakuId::Daisangen);
  bool allHonours = true;
  for (int i = 0; i < 5; ++i) {
    if (tiles[i] < 40) allHonours = false;
  }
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
        IsTriplet(i) && (t == 33 || t == 34 || t == 36 || t == 38 || t == 49);
    if (t != 32 && !greenTriplet) green = false;
  }
  if (green) SetYakuman(YakuId::Ryuuiisou);
  if (y[YakuId::Junchan] && toitoi) SetYakuman(YakuId::Chinroutou);
  if (kans == 4) SetYakuman(YakuId::Suukantsu);
  if (g_ruleRenkou == 1 && toitoi && tiles[1] == tiles[0] + 1 && tiles[2] == tiles[0] + 2 &&
      tiles[3] == tiles[0] + 3) {
    SetYakuman(YakuId::Suurenkou);
  }
  TestTenhouChiihou();

  if (TestRenhou(seat)) y[YakuId::Renhou] = 1;
  TestEndOfReadingYaku(seat);

  // Nine gates on the saved 14-tile copy: a complete reading has already
  // emptied the work copy.
  const int* all = g_saved;
  const int suit = all[0] / 10;
  bool gates = all[0] >= 11 && all[0] <= 39;
  int rankCount[10] = {};
  for (int i = 0; i < 14 && gates; ++i) {
    const int t = all[i];
    if (t < 11 || t > 39 || t / 10 != suit || t % 10 == 0) {
      gates = false;
    } else {
      ++rankCount[t % 10];
    }
  }
  if (gates && rankCount[1] >= 3 && rankCount[9] >= 3) {
    for (int r = 2; r <= 8; ++r) {
      if (rankCount[r] < 1) gates = false;
    }
    if (gates) SetYakuman(YakuId::Chuuren);
  }
}

void TestSevenPairsYaku(int seat) {
  const int* pairs = g_evalSets;
  y[YakuId::Chiitoitsu] = 1;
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
  if (tanyao) y[YakuId::Tanyao] = 1;
  if (g_tsumoFlag == 1) y[YakuId::MenzenTsumo] = 1;
  if (terminals) y[YakuId::Honroutou] = 1;
  if (HonitsuSuit(pairs, 7) != 0) y[YakuId::Honitsu] = 1;
  if (AllOneSuitNoHonour(pairs, 7)) {
    y[YakuId::Chinitsu] = 1;
    y[YakuId::Honitsu] = 0;
  }
  if (honours) SetYakuman(YakuId::Tsuuiisou);
  TestEndOfReadingYaku(seat);
  TestTenhouChiihou();
  if (TestRenhou(seat)) y[YakuId::Renhou] = 1;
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
