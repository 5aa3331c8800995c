// Stand-in until the drawn-hand screen lands: every exhaustive draw passes the
// deal as a dealer's noten draw does; an abort keeps it. Pending points are committed.
#include "frame/game_state.h"
#include "match/results.h"

void ResolveDrawnHand(int kind) {
  for (int s = 0; s < kSeatCount; ++s) {
    g_points[s] += g_pendingPoints[s];
    g_pendingPoints[s] = 0;
  }
  if (kind == DrawKind::Exhaustive) {
    ++g_handNumber;
    for (int s = 0; s < kSeatCount; ++s) g_seatWind[s] = (g_seatWind[s] + 3) % 4;
  }
  ++g_honba;
  g_turn = 0;
}
