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

bool AnyWins(int seat, const int* tiles, int count) {
  for (int i = 0; i < count; ++i) {
    if (WinsWith(seat, tiles[i])) return true;
  }
  return false;
}

}  // namespace

int IsFuriten(int seat) {
  // Empty entries are evaluated like the others; a 0 never completes a hand.
  if (AnyWins(seat, g_river[seat], kRiverSlots) ||
      AnyWins(seat, g_missedTiles[seat], kMissedSlots) ||
      AnyWins(seat, g_claimedFromRiver[seat], kClaimedSlots)) {
    // A non-zero g_dealerShare would end the turn loop.
    g_dealerShare = 0;
    return 1;
  }
  g_dealerShare = 0;
  g_chomboFlag = 0;
  return 0;
}
