// Stand-in until the game-over screen lands.
#include "match/results.h"

void ShowGameOver() {}
