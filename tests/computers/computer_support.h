// computer_support.h -- table set-ups shared by the computer-seat tests.
#pragma once
#include <functional>
#include <initializer_list>

#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match_test_support.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

namespace computer_test {

using match_support::SetHand;
using match_support::Total;

// Start-up state with a quiet table: hand 1, seat 0 the dealer (winds 0..3),
// 25000 points each, no hand result, a wall of 60 live tiles, dora indicator
// 41 (dora 49, a tile none of the test hands hold) and no kan indicators.
inline void FreshTable() {
  headless::Reset();
  ResetGameStateForTest();
  match_support::ClearHandResult();
  ClearRandomQueue();
  SeedRandom(7);
  headless::SetFrameHook({});
  g_timeLimit = 0;
  match_support::QuietSeats(60, 2, 4);
  g_turn = 1;
  g_tsumoFlag = 1;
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

#include "match/match_flow.h"

namespace computer_test {

// The player's side of a computer's turn: every question passed by the held
// right button (or answered with Ron when `ron` is set), every other wait
// clicked away on the empty table, presses released every other frame.
// `watch`, when given, sees every presented frame first.
inline void PlayerAnswers(bool ron, std::function<void()> watch = {}) {
  headless::SetFrameHook([ron, watch](int frame) {
    if (watch) watch();
    int x = 700, y = 100, buttons = ron ? 0 : 2;
    if (ron && g_uiState[ActionButton::Ron] == UiState::Enabled) {
      int x1, y1, x2, y2;
      TargetRect(ActionButton::Ron, &x1, &y1, &x2, &y2);
      x = (x1 + x2) / 2;
      y = (y1 + y2) / 2;
    }
    if (frame % 2 == 0) buttons |= 1;
    headless::SetMouse(x, y, buttons);
  });
  headless::SetAutoCloseFrame(headless::FrameCount() + 20000);
}

// An empty wall but for the tiles given: the next live draws from slot 0 up
// and the replacement tiles from slot 135 down.
inline void SetWall(std::initializer_list<int> draws, std::initializer_list<int> replacements) {
  for (int i = 0; i < kWallSize; ++i) g_wall[i] = 0;
  int i = 0;
  for (int t : draws) g_wall[i++] = t;
  i = kWallSize - 1;
  for (int t : replacements) g_wall[i--] = t;
}

}  // namespace computer_test
