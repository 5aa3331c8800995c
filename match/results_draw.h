// results_draw.h -- small helpers shared by the screens that end a hand or a
// match (the win screen, the draw screen, the match result).
#pragma once
#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "platform/kit.h"

// Top-left corner of the result panel every result screen lays over the board.
inline constexpr int kResultPanelX = 280;
inline constexpr int kResultPanelY = 130;

// The result panel at its place, with transparency.
inline void DrawResultPanel() { DrawImage(kResultPanelX, kResultPanelY, g_resultPanelImage, 1); }

// Every seat's pending point change added to its score at once.
inline void CommitPendingPoints() {
  for (int s = 0; s < kSeatCount; ++s) {
    g_points[s] += g_pendingPoints[s];
    g_pendingPoints[s] = 0;
  }
}

// A text with edge colour 0, as every result screen draws its lines.
inline void DrawResultText(int x, int y, const char* text, int colour) {
  DrawTextAt(x, y, text, colour, 0);
}
