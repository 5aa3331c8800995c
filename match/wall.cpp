// wall.cpp -- the shuffled wall with its indicators, the two kinds of draw,
// the deal and the hand sort.
#include "frame/game_state.h"
#include "frame/random.h"
#include "match/abilities.h"
#include "match/match_flow.h"
#include "platform/kit.h"

void BuildWall() {
  RollDice(2);
  for (int i = 0; i < kWallSize; ++i) g_wall[i] = -1;
  // Each tile, in kind order, goes into a uniformly chosen free slot; the
  // slot holds the tile's ordinal (0..135) until all are placed.
  for (int ordinal = 0; ordinal < kWallSize; ++ordinal) {
    int r = GetRandomBelow(kWallSize - ordinal);
    for (int slot = 0; slot < kWallSize; ++slot) {
      if (g_wall[slot] != -1) continue;
      if (r == 0) {
        g_wall[slot] = ordinal;
        break;
      }
      --r;
    }
  }
  for (int slot = 0; slot < kWallSize; ++slot)
    if (g_wall[slot] >= 0) g_wall[slot] = kTileKinds[g_wall[slot] / 4];

  g_doraIndicator = g_wall[131];
  g_uraIndicator = g_ruleUraDora == 1 ? g_wall[130] : 0;
  for (int k = 0; k < 4; ++k) {
    g_kanDoraIndicator[k] = g_ruleKanDora == 1 ? g_wall[129 - 2 * k] : 0;
    g_kanUraIndicator[k] = g_ruleKanUraDora == 1 ? g_wall[128 - 2 * k] : 0;
  }
}

void DrawFromWall(int seat) {
  for (int slot = 0; slot < kWallSize; ++slot) {
    if (g_wall[slot] != 0) {
      g_hand[seat][13] = g_wall[slot];
      g_wall[slot] = 0;
      break;
    }
  }
  --g_wallRemaining;
}

void DrawReplacementTile(int seat) {
  for (int slot = kWallSize - 1; slot >= 1; --slot) {
    if (g_wall[slot] != 0) {
      g_hand[seat][13] = g_wall[slot];
      g_wall[slot] = 0;
      break;
    }
  }
  if (g_seatAbility[seat] == SpecialAbility::RinshanTsumo) ApplyDrawnTileAbilities(seat);
  --g_wallRemaining;
}

void DealHands() {
  g_wallRemaining = 122;
  while (g_wallRemaining > 74 && ProcessMessage() == 0) {
    int t = g_turn;
    for (int k = 0; k < 4; ++k) {
      DrawFromWall(t);
      SortHand(t);
    }
    g_turn = t + 5;
    g_turn %= 4;
  }
  for (int k = 0; k < 4; ++k) {
    int t = (g_turn + k) % 4;
    DrawFromWall(t);
    SortHand(t);
  }
}

void SortHand(int seat) { SortSlotsEmptiesLast(g_hand[seat], kHandSlots); }
