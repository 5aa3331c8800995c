// Stand-in until the match result lands: the tie-break raise is taken back.
#include "frame/game_state.h"
#include "match/results.h"

void ShowMatchResult() {
  for (int s = 0; s < kSeatCount; ++s) g_points[s] -= 3 - g_startWind[s];
}
