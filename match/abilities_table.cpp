// abilities_table.cpp -- the special abilities that act away from the drawn
// tile: the deal-in marks (5), the one-pin deal (4), the ura-dora pick (2)
// and the judgement of a win that holds five or more 1 of circles.
#include "frame/game_state.h"
#include "frame/random.h"
#include "match/abilities.h"
#include "match/abilities_internal.h"
#include "match/match.h"

namespace {

constexpr int kOnePin = 21;

// The indicator whose successor is `t`, so that `t` is the ura dora.
int IndicatorFor(int t) {
  switch (t) {
    case 41: return 51;
    case 49: return 41;
    case 51: return 49;
    case 59: return 71;
    case 61: return 59;
    case 69: return 61;
    case 71: return 69;
    default: return t % 10 == 1 ? t + 8 : t - 1;
  }
}

}  // namespace

void MarkDealInTiles(int seat) {
  if (g_abilityMode != 1) return;
  if (seat < 0 || seat >= kSeatCount) return;
  if (g_seatAbility[seat] != SpecialAbility::IronDefence || g_dealerShare != 0) return;

  int tetuori[72] = {};
  for (int i = 0; i < kHandSlots; ++i) g_dealInMark[i] = 0;

  // A tile is dangerous when it would be another seat's ron; a hand that
  // could win only by its own self-draw yaku is no danger, nor one that would
  // borrow the asker's kan replacement draw for a rinshan.
  const int savedTsumo = g_tsumoFlag;
  const int savedRinshan = g_rinshanFlag;
  g_tsumoFlag = 0;
  g_rinshanFlag = 0;
  for (int kind : kTileKinds) {
    g_testTile = kind;
    for (int s = 0; s < kSeatCount && tetuori[kind] == 0; ++s) {
      if (s == seat) continue;
      if (abilities::IsValidWin(s, kind)) tetuori[kind] = 1;
    }
  }
  g_tsumoFlag = savedTsumo;
  g_rinshanFlag = savedRinshan;
  g_dealerShare = 0;
  g_chomboFlag = 0;

  for (int slot = 0; slot < kHandSlots; ++slot) {
    int t = g_hand[seat][slot];
    if (t <= 0 || t >= 72 || tetuori[t] == 0) continue;
    if (seat == 0)
      g_dealInMark[slot] = 1;
    else
      g_discardKeepValue[slot] += 10000;
  }
}

void ApplyOnePinDeal() {
  if (g_abilityMode != 1) return;
  for (int s = 0; s < kSeatCount; ++s) {
    if (g_seatAbility[s] != SpecialAbility::OnePinDeal) continue;
    if (GetRandomBelow(10) != 0) continue;
    for (int i = 0; i < 12; ++i) g_hand[s][i] = kOnePin;
  }
}

void ApplyUraDoraAbility(int seat) {
  if (g_abilityMode != 1) return;
  if (seat < 0 || seat >= kSeatCount) return;
  if (g_callCount[seat] != 0) return;
  const int kept = g_uraIndicator;
  if (g_seatAbility[seat] != SpecialAbility::UraDoraUp) return;

  // After a concealed kan the chosen slot may be empty: the nearest tile
  // below it is taken (above it, should there be none below).
  const int* hand = g_hand[seat];
  const int chosen = GetRandomBelow(13);
  int t = 0;
  for (int i = chosen; i >= 0 && t == 0; --i) t = hand[i];
  for (int i = chosen + 1; i < 13 && t == 0; ++i) t = hand[i];
  if (!IsTileCode(t)) return;

  g_uraIndicator = IndicatorFor(t);
  PlayAbilityCutIn(seat);
  for (int s = 0; s < kSeatCount; ++s) {
    if (g_seatAbility[s] != SpecialAbility::AbilityCancel) continue;
    g_uraIndicator = kept;
    PlayAbilityCutIn(s);
  }
}

void CheckOnePinHand(int seat) {
  if (g_abilityMode != 1) return;
  if (seat < 0 || seat >= kSeatCount) return;
  int pins = 0;
  for (int i = 0; i < kHandSlots; ++i)
    if (g_hand[seat][i] == kOnePin) ++pins;
  if (pins < 5) return;

  auto judges = [](int s) {
    return g_seatAbility[s] == SpecialAbility::AbilityCancel ||
           g_seatAbility[s] == SpecialAbility::OniDraw;
  };
  bool judged = false;
  for (int s = 0; s < kSeatCount; ++s) judged = judged || judges(s);
  if (!judged) {
    PlayAbilityCutIn(seat);
    return;
  }
  g_chomboFlag = 1;
  g_dealerShare = -4000;
  g_nonDealerShare = -2000;
  for (int s = 0; s < kSeatCount; ++s)
    if (judges(s)) PlayAbilityCutIn(s);
}
