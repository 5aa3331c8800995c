// match_test_support.h -- the small helpers the match-level test programs
// share (tests/match, tests/computers, tests/results): a seat's points with
// its pending points and what the whole table holds, hands filled from
// lists, and the hand result cleared (the start-up reset does not reach it).
#pragma once
#include <initializer_list>
#include <vector>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/hand_result.h"

namespace match_support {

// A seat's points with the points still moving into its score.
inline int Total(int seat) { return g_points[seat] + g_pendingPoints[seat]; }

// Every seat's total and the riichi pot: 100000 while no point is lost or made.
inline int PointsOnTable() {
  int total = g_riichiPot;
  for (int s = 0; s < kSeatCount; ++s) total += Total(s);
  return total;
}

// The seat's slots from 0 filled with `tiles`, every other slot empty.
inline void SetHand(int seat, const std::vector<int>& tiles) {
  for (int i = 0; i < kHandSlots; ++i) g_hand[seat][i] = i < static_cast<int>(tiles.size()) ? tiles[i] : 0;
}
inline void SetHand(int seat, std::initializer_list<int> tiles) { SetHand(seat, std::vector<int>(tiles)); }

// What every quiet table sets beyond the start-up reset: `live` tiles left in
// the live wall, dora indicator 41 (dora 49, which no test hand holds unless
// it says so) and the computers' call and riichi levels.
inline void QuietSeats(int live, int callLevel, int riichiLevel) {
  g_wallRemaining = live;
  g_doraIndicator = 41;
  for (int s = 0; s < kSeatCount; ++s) {
    g_seatCallLevel[s] = callLevel;
    g_seatRiichiLevel[s] = riichiLevel;
  }
}

// At a head of the turn loop: the hand is settled (a win decided or a kan
// robbed) and so should not have come round to another head -- the next head
// belongs to the next hand, after its reset.
inline bool SettledHandAtLoopHead() { return g_dealerOutcome != 0 || g_kanRobWindow != 0; }

// The hand result and the evaluator's flags as before any evaluation.
inline void ClearHandResult() {
  for (int& f : g_yakuFlags) f = 0;
  for (int& f : g_limitFlags) f = 0;
  g_han = g_fu = g_doraCount = g_yakumanFlag = 0;
  g_dealerShare = g_nonDealerShare = g_chomboFlag = 0;
}

}  // namespace match_support
