// fu.cpp -- fu of a four-set reading and the class of its wait.
//
// The sets are taken in build order (melds first, then the hand's sets by
// lowest tile). The first run holding the winning tile fixes the wait; a
// single wait and a closed wait both add their 2 fu.
#include "frame/game_state.h"
#include "rules/evaluator_internal.h"
#include "rules/hand_result.h"

namespace eval {

namespace {

// Fu of a set by kind (SetCode / 100): called and concealed triplets, called
// and concealed kans; runs and anything else none.
constexpr int kSetFu[10] = {0, 0, 2, 4, 8, 16, 0, 0, 0, 0};

}  // namespace

int CountFourSetFu(int seat) {
  (void)seat;
  const int t = g_testTile;
  int fu = 20;
  int wait = kWaitNone;
  if (t == g_evalPair) fu += 2;

  for (int s = 0; s < 4; ++s) {
    const int set = g_evalSets[s];
    const bool run = set / 100 == 1;  // only concealed runs wait
    const int low = set % 100;
    const bool onCentre = run & (set == 99 + t);
    const bool onLowest = run & (set == 100 + t);
    const bool onHighest = run & (set == 98 + t);
    // Kanchan, 7-8-9 on the 7 and 1-2-3 on the 3 are closed waits.
    const bool closedShape =
        onCentre | (onLowest & (t % 10 == 7)) | (onHighest & (low % 10 == 1));
    const bool twoSidedShape = (onHighest & (low % 10 != 1)) | (onLowest & (t % 10 != 7));
    if (wait == kWaitNone) {
      fu += closedShape ? 2 : 0;
      wait = closedShape ? kWaitClosed : twoSidedShape ? kWaitTwoSided : kWaitNone;
    } else if (wait == kWaitClosed && twoSidedShape) {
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
    allConcealed &= kind % 2 != 0;
    // A concealed triplet completed by the discard counts as called.
    const bool ronTriplet = (kind == 3) & (tile == t) & (g_tsumoFlag == 0) & (wait == kWaitNone);
    const int setFu = kind >= 0 && kind < 10 ? kSetFu[kind] : 0;
    fu += (ronTriplet ? 2 : setFu) * outer;
    if (ronTriplet) wait = kWaitRonTriplet;
  }

  if (g_tsumoFlag == 1 && fu != 20) fu += 2;
  if (g_tsumoFlag == 0 && allConcealed) fu += 10;
  if (g_evalSets[0] / 100 % 2 == 0 && fu == 20) fu = 30;
  g_waitClass = wait;
  return fu;
}

}  // namespace eval
