// buttons_timer.cpp -- the player's row of action buttons and the time left
// to answer a discard.
#include <climits>

#include "board/board_sections.h"
#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "frame/system.h"
#include "platform/kit.h"

void DrawAnswerTimer() {
  if (g_turn <= 0) return;
  // One frame counts 50/3 ms. The limit comes from "save.bin" unchecked, so
  // the figure is worked out wide and a value no int can show draws nothing.
  long long ms = (static_cast<long long>(g_timeLimit) - g_responseFrames) / 3 * 50;
  if (ms < 10 || ms > INT_MAX) return;
  int shown = static_cast<int>(ms);
  if (shown >= 1000) {
    DrawFormattedText(600, 520, g_colorWhite, "残り%d ms", shown);
  } else if (shown >= 100) {
    DrawFormattedText(600, 520, g_colorWhite, "残り %d ms", shown);
  } else {
    DrawFormattedText(600, 520, g_colorWhite, "残り  %d ms", shown);
  }
}

namespace {

// A button is lit only while its target is exactly enabled; chosen, added-kan
// and picked states all show it unlit.
void DrawButton(int x, int button) {
  DrawImage(x, 550, ButtonImage(button, g_uiState[button] == UiState::Enabled), 1);
}

}  // namespace

void DrawActionButtons() {
  // Tsumo and Ron share one place; nine terminals takes it while offered.
  if (g_turn == 0 && g_nineTerminalsOffer != 0) {
    DrawImage(450, 550, g_nineTerminalsImage, 1);
  } else {
    DrawButton(450, g_turn == 0 ? ActionButton::Tsumo : ActionButton::Ron);
  }
  DrawButton(50, ActionButton::Pon);
  DrawButton(150, ActionButton::Chi);
  DrawButton(250, ActionButton::Kan);
  DrawButton(350, ActionButton::Riichi);
  DrawButton(550, ActionButton::Cancel);
}
