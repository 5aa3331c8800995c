// drawn_table.h -- table set-ups for the drawn-hand tests: hands that are or
// are not tenpai, rivers that do or do not qualify for nagashi, and a player
// who clicks every screen away.
#pragma once
#include <initializer_list>

#include "computers/computer_support.h"
#include "match/match_test_support.h"
#include "frame/mouse.h"
#include "match/results.h"

namespace drawn_test {

// A closed wait on 59 alone: tenpai by menzen tsumo (and haitei at the end).
inline void GiveTenpaiHand(int seat) {
  computer_test::SetHand(seat, {11, 12, 13, 14, 15, 16, 22, 23, 24, 35, 36, 37, 59});
}
// No shape at all.
inline void GiveNotenHand(int seat) {
  computer_test::SetHand(seat, {11, 14, 17, 22, 25, 28, 33, 36, 39, 41, 49, 51, 61});
}
// A river of simples, which never qualifies for nagashi; its first tile differs
// by seat, so no two seats copy each other's first discards.
inline void GivePlainRiver(int seat) {
  computer_test::SetRiver(seat, {22 + seat, 34, 16, 41, 27});
}
// A river of terminals and honours only.
inline void GiveNagashiRiver(int seat) { computer_test::SetRiver(seat, {11, 19, 41, 59, 29, 71}); }

// An exhaustive draw with seat 0 dealing: every hand and river given, the live
// wall used up; bit s of `tenpaiMask` makes seat s tenpai.
inline void SetExhaustedTable(int tenpaiMask) {
  computer_test::FreshTable();
  // The hand result is the evaluator's, not reset with the game state: start
  // from the state a new hand gives it.
  for (int y = 0; y < YakuId::Count; ++y) g_yakuFlags[y] = 0;
  for (int k = 0; k < LimitKind::Count; ++k) g_limitFlags[k] = 0;
  g_han = g_fu = g_doraCount = g_yakumanFlag = 0;
  g_dealerShare = g_nonDealerShare = g_chomboFlag = 0;
  g_wallRemaining = 0;
  g_turn = kTurnHandOver;
  for (int s = 0; s < kSeatCount; ++s) {
    if ((tenpaiMask >> s) & 1) {
      GiveTenpaiHand(s);
    } else {
      GiveNotenHand(s);
    }
    GivePlainRiver(s);
  }
}

// Seat `seat` in riichi with its stick in the pot.
inline void PutInRiichi(int seat) {
  g_riichi[seat] = 1;
  g_riichiDeclared[seat] = 1;
  g_points[seat] -= 1000;
  g_riichiPot += 1000;
}

// The player presses the left button every other frame, wherever the pointer
// is (on the empty table); `each` is told every presented frame first.
template <typename F>
void ClickEveryScreen(F each) {
  headless::SetFrameHook([each](int frame) {
    each(frame);
    headless::SetMouse(700, 100, frame % 2 == 0 ? 1 : 0);
  });
  headless::SetAutoCloseFrame(headless::FrameCount() + 2000);
}
inline void ClickEveryScreen() {
  ClickEveryScreen([](int) {});
}

using match_support::PointsOnTable;

}  // namespace drawn_test
