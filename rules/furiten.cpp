// furiten.cpp -- a seat may not ron when a tile it has already thrown, let
// pass or had called away would also win. The tiles are judged by the
// evaluator in the situation the caller has left (self-draw flag, test tile,
// the robbing-a-kan window...), so a tile counts only when it would be a valid
// win with a yaku right now.
#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/hand_result.h"

namespace {

bool WinsWith(int seat, int tile) {
  if (seat == Seat::Player) {
    EvaluateHand(seat, tile);
    return g_chomboFlag == 0;
  }
  return EvaluateHand(seat, tile) == 1;
}

// Tile codes below this are judged once each; anything else every time.
constexpr int kCodeRange = 128;

}  // namespace

int IsFuriten(int seat) {
  // The entries are gone through in order, river, let-pass tiles, called
  // tiles; a tile already judged gives the same answer again and is skipped,
  // so the first winning entry is found with one evaluation per distinct tile.
  // Empty entries are judged like the others; a 0 never completes a hand.
  const int* const lists[3] = {g_river[seat], g_missedTiles[seat], g_claimedFromRiver[seat]};
  const int counts[3] = {kRiverSlots, kMissedSlots, kClaimedSlots};
  bool judged[kCodeRange] = {};
  int lastJudged = 0;
  for (int l = 0; l < 3; ++l) {
    for (int i = 0; i < counts[l]; ++i) {
      const int tile = lists[l][i];
      const bool oneCode = tile >= 0 && tile < kCodeRange;
      if (oneCode && judged[tile]) continue;
      if (oneCode) judged[tile] = true;
      lastJudged = tile;
      if (WinsWith(seat, tile)) {
        // A non-zero g_dealerShare would end the turn loop.
        g_dealerShare = 0;
        return 1;
      }
    }
  }
  // The result fields are left as the last entry's evaluation leaves them.
  const int lastEntry = g_claimedFromRiver[seat][kClaimedSlots - 1];
  if (lastJudged != lastEntry) WinsWith(seat, lastEntry);
  g_dealerShare = 0;
  g_chomboFlag = 0;
  return 0;
}
