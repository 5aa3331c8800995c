// Stand-in until the arbitration lands: nobody claims a discard.
#include "frame/game_state.h"
#include "match/match_flow.h"

void ResolveDiscard(int discarder) { ++g_riverCount[discarder]; }
