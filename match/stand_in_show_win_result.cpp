// Stand-in until the result screens land: the win's points are committed at once.
#include "frame/game_state.h"
#include "match/results.h"

void ShowWinResult(int /*winner*/) {
  for (int s = 0; s < kSeatCount; ++s) {
    g_points[s] += g_pendingPoints[s];
    g_pendingPoints[s] = 0;
  }
  g_turn = 0;
}
