// dead_wall.cpp -- the seven stacks of the dead wall with the dora and
// kan-dora indicators face up on the lower row.
#include "board/board_sections.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "platform/kit.h"

namespace {

// Wall slots 132 to 135 are the replacement tiles; their stacks are the two
// at the left, upper tiles at y 250 and lower tiles at y 255.
void DrawWallRow(int y, int leftSlot, int secondSlot) {
  if (g_wall[leftSlot] != 0) DrawImage(298, y, g_tileBack, 0);
  if (g_wall[secondSlot] != 0) DrawImage(322, y, g_tileBack, 0);
  for (int x = 346; x <= 442; x += 24) DrawImage(x, y, g_tileBack, 0);
}

}  // namespace

void DrawDeadWall() {
  // -1, the fill before a match's first shuffle, counts as a wall present.
  if (g_wall[131] == 0) return;
  DrawWallRow(250, 134, 132);
  DrawWallRow(255, 135, 133);
  DrawTileFace(346, 255, g_doraIndicator, false);
  for (int kan = 0; kan < 3; ++kan) {
    if (g_kanCount >= kan + 1) DrawTileFace(370 + 24 * kan, 255, g_kanDoraIndicator[kan], false);
  }
  if (g_kanCount == 4) DrawTileFace(442, 255, g_kanDoraIndicator[3], false);
}
