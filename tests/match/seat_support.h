// seat_support.h -- a quiet table for the human seat's tests and a click
// script that plays the player's part of it.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "match/match_test_support.h"

namespace seat_test {

// Start-up state at hand 1 with the player East (winds 0..3), 25000 each, an
// empty wall of `live` tiles left (g_wallRemaining; every slot 0, so a test
// puts the draws it wants at slot 0 upward and the replacement tiles at 135
// downward), dora indicator 41, no kan indicators, computer levels 4, rules at
// their defaults, time limit 0, g_turn 0 and g_tsumoFlag 1 as the turn loop
// leaves them for the player's turn.
void QuietTable(int live = 60);
using match_support::SetHand;
// The next live draws, in order (slots 0, 1, ...).
void SetDraws(std::initializer_list<int> tiles);
int CopiesInHand(int seat, int tile);
int TilesInHand(int seat);

// Script steps: a target (hand slot 0-13 or an ActionButton) clicked with
// the left button on the first even frame on which its g_uiState entry is
// not 0, or kHoldRight: the right button held for one frame on the first even
// frame on which Cancel is offered. On every fourth frame with no step to
// take the left button clicks the empty table, which clicks result screens
// away and is ignored by every wait of the player. Presses are always
// released on the next frame. `probe`, when set, is called at every frame
// before the script acts.
inline constexpr int kHoldRight = -2;
// A step that clicks the last enabled hand slot holding tile t.
constexpr int TileStep(int t) { return 1000 + t; }
struct Script {
  std::vector<int> steps;
  size_t next = 0;
  int frames = 0;
  // The g_uiState entries as the first frame of each step saw them.
  std::vector<std::vector<int>> seenAtStep;
};
Script& Clicks(std::vector<int> steps, std::function<void(int frame)> probe = {});
// True when every step of the last script was used.
bool ScriptDone();

}  // namespace seat_test
