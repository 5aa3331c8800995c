// hands.cpp -- the player's hand with its lifted click targets and deal-in
// marks, and the three computer hands, face down unless opened.
#include "board/board_sections.h"
#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "platform/kit.h"

void DrawPlayerHand() {
  for (int i = 0; i < kHandSlots; ++i) {
    int x = 200 + 24 * i;
    int tile = g_hand[0][i];
    // The hover rectangle is the resting place, whatever the lift.
    int lift = IsMouseInRect(x, 500, x + 24, 534) != 0 ? -5 : 0;
    lift = g_uiState[i] != UiState::Off ? lift - 10 : 0;
    int y = 500 + lift;
    DrawTileFace(x, y, tile, false);
    // The seating lots (72-76) lie face down.
    if (tile > 71) DrawImage(x, y, g_tileBack, 0);
    if (g_dealInMark[i] == 1) DrawImage(x, y, g_dealInMarkImage, 1);
  }
}

void DrawComputerHands() {
  const bool open1 = (g_openHandsMask & 1) != 0;
  const bool open2 = (g_openHandsMask & 2) != 0;
  const bool open3 = (g_openHandsMask & 4) != 0;
  for (int i = 0; i < kHandSlots; ++i) {
    if (g_hand[1][i] > 0) DrawImage(750, 400 - 24 * i, g_tileBackSideways, 0);
    if (g_hand[2][i] > 0) DrawImage(600 - 24 * i, 20, g_tileBack, 0);
    if (g_hand[3][i] > 0) DrawImage(50, 150 + 24 * i, g_tileBackSideways, 0);
    // An open hand shows its faces over the backs; a value without a face
    // keeps its back.
    if (open1) DrawTileFace(750, 400 - 24 * i, g_hand[1][i], true);
    if (open3) DrawTileFace(50, 150 + 24 * i, g_hand[3][i], true);
    if (open2) DrawTileFace(600 - 24 * i, 20, g_hand[2][i], false);
  }
}
