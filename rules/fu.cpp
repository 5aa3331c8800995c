// fu.cpp -- fu of a four-set reading and the class of its wait.
//
// The sets are taken in build order (melds first, then the hand's sets by
// lowest tile). The first run holding the winning tile fixes the wait; a
// single wait and a closed wait both add their 2 fu.
#include "frame/game_state.h"
#include "rules/evaluator_internal.h"
#include "rules/hand_result.h"

namespace eval {

int CountFourSetFu(int seat) {
  (void)seat;
  const int t = g_testTile;
  int fu = 20;
  int wait = kWaitNone;
  if (t == g_evalPair) fu += 2;

  for (int s = 0; s < 4; ++s) {
    const int set = g_evalSets[s];
    if (set / 100 != 1) continue;  // only concealed runs wait
    const int low = set % 100;
    if (set == 99 + t && wait == kWaitNone) {
      fu += 2;  // kanchan
      wait = kWaitClosed;
    } else if (set == 100 + t && t % 10 == 7 && wait == kWaitNone) {
      fu += 2;  // 7-8-9 on the 7
      wait = kWaitClosed;
    } else if (set == 98 + t && low % 10 == 1 && wait == kWaitNone) {
      fu += 2;  // 1-2-3 on the 3
      wait = kWaitClosed;
    } else if (set == 98 + t && low % 10 != 1 && wait == kWaitNone) {
      wait = kWaitTwoSided;
    } else if (set == 100 + t && t % 10 != 7 && wait == kWaitNone) {
      wait = kWaitTwoSided;
    } else if (set == 98 + t && low % 10 != 1 && wait == kWaitClosed) {
      wait = kWaitClosedThenTwoSided;
    } else if (set == 100 + t && t % 10 != 7 && wait == kWaitClosed) {
      wait = kWaitClosedThenTwoSided;
    }
  }

  const int pair = g_evalPair;
  if (IsDragon(pair)) fu += 2;
  if (pair == g_seatWindTile) fu += 2;
  if (pair == g_roundWindTile) fu += 2;

  bool allConcealed = true;
  for (int s = 0; s < 4; ++s) {
    const int set = g_evalSets[s];
    const int kind = set / 100;
    const int tile = set % 100;
    const int outer = IsTerminalOrHonour(tile) ? 2 : 1;  // terminals and honours double
    if (kind % 2 == 0) allConcealed = false;
    switch (kind) {
      case 2: fu += 2 * outer; break;
      case 3:
        if (tile == t && g_tsumoFlag == 0 && wait == kWaitNone) {
          fu += 2 * outer;  // completed by the discard: counted as called
          wait = kWaitRonTriplet;
        } else {
          fu += 4 * outer;
        }
        break;
      case 4: fu += 8 * outer; break;
      case 5: fu += 16 * outer; break;
      default: break;
    }
  }

  if (g_tsumoFlag == 1 && fu != 20) fu += 2;
  if (g_tsumoFlag == 0 && allConcealed) fu += 10;
  if (g_evalSets[0] / 100 % 2 == 0 && fu == 20) fu = 30;
  g_waitClass = wait;
  return fu;
}

}  // namespace eval
