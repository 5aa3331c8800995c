// abilities_draw.cpp -- the special abilities that act on the tile a seat has
// just drawn: the ippatsu self-draw (1), the rinshan redraw and self-draw (3),
// the ippatsu penchan (7), the bamboo dye (8) and the oni draw (9); a seat
// holding the cancel (6) undoes those that announce themselves.
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/abilities_internal.h"

namespace {

// The live wall the abilities look at and exchange with.
constexpr int kLiveWallSlots = 122;

// Whether the hand's slots 0-12 (the drawn tile's slot 13 left out) hold the tile.
bool HandHolds(const int* hand, int tile) { return SlotsHold(hand, 13, tile); }

// The drawn tile goes through every non-empty live slot in order: it lands in
// the first, each live tile moves on to the next, and the seat keeps what was
// the last live tile.
void Redraw(int* hand) {
  for (int slot = 0; slot < kLiveWallSlots; ++slot) {
    if (g_wall[slot] == 0) continue;
    int t = g_wall[slot];
    g_wall[slot] = hand[13];
    hand[13] = t;
  }
}

// Ability 1: the first live tile that wins becomes the drawn tile (a copy;
// the wall keeps it). At most a third of the live tiles are tried, and at
// least one.
bool IppatsuTsumo(int seat) {
  if (g_ippatsu[seat] != 1) return false;
  const int limit = g_wallRemaining / 3;
  int failures = 0;
  for (int slot = 0; slot < kLiveWallSlots; ++slot) {
    int t = g_wall[slot];
    if (t == 0) continue;
    g_testTile = t;
    if (abilities::IsValidWin(seat, t)) {
      g_hand[seat][13] = t;
      return true;
    }
    g_dealerShare = 0;
    g_chomboFlag = 0;
    if (++failures >= limit) break;
  }
  return false;
}

// Ability 7: with an 8 and a 9 of circles in hand, a winning 7 of circles is made.
bool IppatsuPenchan(int seat) {
  if (g_ippatsu[seat] != 1) return false;
  const int* hand = g_hand[seat];
  if (!HandHolds(hand, 28) || !HandHolds(hand, 29)) return false;
  g_testTile = 27;
  if (abilities::IsValidWin(seat, 27)) {
    g_hand[seat][13] = 27;
    return true;
  }
  g_dealerShare = 0;
  g_chomboFlag = 0;
  return false;
}

// Ability 9: every live tile that matches the hand is exchanged with the drawn
// tile in turn, so the seat ends up holding the farthest match.
void OniDraw(int seat) {
  int* hand = g_hand[seat];
  for (int slot = 0; slot < kLiveWallSlots; ++slot) {
    int t = g_wall[slot];
    if (t == 0 || !HandHolds(hand, t)) continue;
    g_wall[slot] = hand[13];
    hand[13] = t;
  }
}

// Ability 3: a tile that pairs with nothing is redrawn; on a replacement draw
// the last winning kind of the 34 becomes the drawn tile (made).
bool RinshanTsumo(int seat) {
  int* hand = g_hand[seat];
  if (!HandHolds(hand, hand[13])) Redraw(hand);
  if (g_rinshanFlag != 1) return false;
  bool found = false;
  for (int kind : kTileKinds) {
    g_testTile = kind;
    if (abilities::IsValidWin(seat, kind)) {
      hand[13] = kind;
      found = true;
    }
  }
  return found;
}

// Ability 8: a characters or circles tile is redrawn once.
void SouDye(int seat) {
  int* hand = g_hand[seat];
  if (hand[13] != 0 && hand[13] <= 30) Redraw(hand);
}

}  // namespace

bool abilities::AnySeatHolds(int ability) {
  for (int s = 0; s < kSeatCount; ++s)
    if (g_seatAbility[s] == ability) return true;
  return false;
}

void ApplyDrawnTileAbilities(int seat) {
  if (g_abilityMode != 1) return;
  if (seat < 0 || seat >= kSeatCount) return;
  const int before = g_hand[seat][13];
  bool announce = false;

  switch (g_seatAbility[seat]) {
    case SpecialAbility::RiichiIppatsuTsumo: announce = IppatsuTsumo(seat); break;
    case SpecialAbility::RiichiIppatsuPenchan: announce = IppatsuPenchan(seat); break;
    case SpecialAbility::OniDraw: OniDraw(seat); break;
    case SpecialAbility::RinshanTsumo: announce = RinshanTsumo(seat); break;
    case SpecialAbility::SouDye: SouDye(seat); break;
    default: break;
  }

  // The evaluations must neither end the hand nor mark a chombo.
  g_dealerShare = 0;
  g_chomboFlag = 0;

  if (!announce) return;
  PlayAbilityCutIn(seat);
  if (!abilities::AnySeatHolds(SpecialAbility::AbilityCancel)) return;
  g_hand[seat][13] = before;
  for (int s = 0; s < kSeatCount; ++s)
    if (g_seatAbility[s] == SpecialAbility::AbilityCancel) PlayAbilityCutIn(s);
}
