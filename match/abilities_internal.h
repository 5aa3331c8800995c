// abilities_internal.h -- what the ability routines share among themselves.
#pragma once
#include "rules/hand_result.h"

namespace abilities {

// True when the seat's slots 0-12 plus `tile` make a valid win: for the
// player the evaluator's chombo flag stays 0, a computer seat's evaluation
// returns 1. Leaves the evaluator's figures behind for the caller to clear.
inline bool IsValidWin(int seat, int tile) {
  int r = EvaluateHand(seat, tile);
  return seat == 0 ? g_chomboFlag == 0 : r == 1;
}

// True when some seat of the table holds the ability.
bool AnySeatHolds(int ability);

}  // namespace abilities
