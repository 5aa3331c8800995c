// passive_player.h -- the scripted human seat of self-play runs: it throws
// its drawn tile every turn, picks the first seating lot, passes every
// question with the right button held and presses the left button every
// other frame, off the buttons, so that result screens are clicked away.
#pragma once
#include "frame/codes.h"
#include "frame/game_state.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "platform/headless.h"

inline void PlayPassiveSeat(int frame) {
  int x = 700, y = 100;
  const bool ownTurn = g_uiState[ActionButton::Tsumo] != 0 || g_uiState[ActionButton::Riichi] != 0;
  bool anyButton = false;
  for (int b = ActionButton::Tsumo; b <= ActionButton::Cancel; ++b) anyButton |= g_uiState[b] != 0;
  int target = -1;
  if (ownTurn) {
    for (int i = kHandSlots - 1; i >= 0 && target < 0; --i)
      if (g_uiState[i] == UiState::Enabled && g_hand[0][i] != 0) target = i;
  } else if (!anyButton) {
    for (int i = 8; i <= 12 && target < 0; ++i)
      if (g_uiState[i] != 0 && g_hand[0][i] > 71) target = i;  // the first seating lot
  }
  if (target >= 0) {
    int x1, y1, x2, y2;
    TargetRect(target, &x1, &y1, &x2, &y2);
    x = (x1 + x2) / 2;
    y = (y1 + y2) / 2;
  }
  headless::SetMouse(x, y, 2 | (frame % 2 == 0 ? 1 : 0));
}
