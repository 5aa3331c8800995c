// computer_support.h -- table set-ups shared by the computer-seat tests.
#pragma once
#include <initializer_list>

#include "frame/game_state.h"
#include "frame/random.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

namespace computer_test {

// Start-up state with a quiet table: hand 1, seat 0 the dealer (winds 0..3),
// 25000 points each, a wall of 60 live tiles, dora indicator 41 (dora 49, a
// tile none of the test hands hold) and no kan indicators.
inline void FreshTable() {
  headless::Reset();
  ResetGameStateForTest();
  ClearRandomQueue();
  SeedRandom(7);
  headless::SetFrameHook({});
  g_abilityMode = 0;
  g_timeLimit = 0;
  g_handNumber = 1;
  g_wallRemaining = 60;
  g_doraIndicator = 41;
  g_uraIndicator = 0;
  for (int n = 0; n < 4; ++n) g_kanDoraIndicator[n] = g_kanUraIndicator[n] = 0;
  for (int s = 0; s < kSeatCount; ++s) {
    g_liableSeat[s] = -1;
    g_riichiTileIndex[s] = 1000;
    g_seatCallLevel[s] = 2;
    g_seatRiichiLevel[s] = 4;
  }
  g_turn = 1;
  g_tsumoFlag = 1;
}

// Fills the seat's slots from 0 with `tiles`, the rest 0.
inline void SetHand(int seat, std::initializer_list<int> tiles) {
  for (int i = 0; i < kHandSlots; ++i) g_hand[seat][i] = 0;
  int i = 0;
  for (int t : tiles) g_hand[seat][i++] = t;
}

inline void SetRiver(int seat, std::initializer_list<int> tiles) {
  for (int i = 0; i < kRiverSlots; ++i) g_river[seat][i] = 0;
  int i = 0;
  for (int t : tiles) g_river[seat][i++] = t;
  g_riverCount[seat] = i;
}

inline int TileCount(int seat) {
  int n = 0;
  for (int i = 0; i < kHandSlots; ++i)
    if (g_hand[seat][i] != 0) ++n;
  return n;
}

inline int CopiesInHand(int seat, int tile) {
  int n = 0;
  for (int i = 0; i < kHandSlots; ++i)
    if (g_hand[seat][i] == tile) ++n;
  return n;
}

}  // namespace computer_test
