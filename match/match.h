// match.h -- the match's face: what the scene loop, the tools and the tests
// call of it. The end-of-hand screens (results.h) and the abilities
// (abilities.h) are declared once, in their own headers, and come with it.
#pragma once

#include "match/abilities.h"
#include "match/results.h"

// One whole match with the characters in g_seatCharacter: 0 when it was a
// free match or the player finished strictly first, else 1.
int RunMatch();
// The state resets: once a match, and once a hand before its wall.
void InitMatch();
void ResetHand();
