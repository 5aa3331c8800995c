// settle_fixture.h -- a quiet table for the rule-check tests: mid-hand, no
// dora, no riichi, no calls, and hands written as lists of tile codes.
#pragma once

#include <initializer_list>

#include "frame/game_state.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

namespace settle_test {

// East round, hand 1, seat 0 the dealer, 50 live tiles left (no haitei, no
// renhou, no tenhou), every indicator off, every rule switch at its default.
inline void PrepareQuietTable() {
  headless::Reset();
  ResetGameStateForTest();
  g_handNumber = 1;
  g_wallRemaining = 50;
  g_honba = 0;
  g_tsumoFlag = 0;
  g_rinshanFlag = 0;
  g_kanRobWindow = 0;
  g_probeMode = 0;
  g_riichiLegality = 0;
  g_doraIndicator = 0;
  g_uraIndicator = 0;
  g_kanCount = 0;
  for (int i = 0; i < 4; ++i) {
    g_kanDoraIndicator[i] = 0;
    g_kanUraIndicator[i] = 0;
  }
}

// Hand slots 0-12 of the seat from the list (the rest 0); slot 13 is left empty.
inline void SetHand(int seat, std::initializer_list<int> tiles) {
  for (int i = 0; i < kHandSlots; ++i) g_hand[seat][i] = 0;
  int i = 0;
  for (int t : tiles) {
    if (i < 13) g_hand[seat][i++] = t;
  }
}

inline void SetMelds(int seat, std::initializer_list<int> melds) {
  for (int i = 0; i < kMeldSlots; ++i) g_melds[seat][i] = 0;
  int i = 0;
  for (int m : melds) {
    if (i < kMeldSlots) g_melds[seat][i++] = m;
  }
}

}  // namespace settle_test
