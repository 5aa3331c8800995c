// Stand-in until the player's own turn lands: draw, then discard a clicked tile.
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/match_flow.h"

// Draws only when g_playerAfterCall is 0, then moves the chosen tile from hand to river.
void RunPlayerTurn() {
  if (g_playerAfterCall == 0) DrawFromWall(0);
  // Downward order lets one pass carry the drawn tile over several gaps: with 0 to 9 filled, slot
  // 13 ends in 10.
  for (int j = 12; j >= 0; --j) {
    if (g_hand[0][j] == 0) {
      g_hand[0][j] = g_hand[0][j + 1];
      g_hand[0][j + 1] = 0;
    }
  }
  SetActionButtons(1);
  g_uiState[ActionButton::Tsumo] = g_uiState[ActionButton::Kan] = g_uiState[ActionButton::Riichi] = 0;
  WaitForPlayerChoice(0);
  for (int i = 0; i < kHandSlots; ++i) {
    if (g_uiState[i] == UiState::Chosen && g_hand[0][i] != 0) {
      // The count stays unchanged because PlayPass checks this slot before ResolveDiscard advances
      // it.
      g_river[0][g_riverCount[0]] = g_hand[0][i];
      g_hand[0][i] = 0;
      break;
    }
  }
  SortHand(0);
  g_playerAfterCall = 0;
}
