// board.h -- the match table, drawn once a frame from the match state.
#pragma once

// Draws the whole table into the back buffer (no poll, no present, no clear)
// and moves each seat's pending points 100 toward its score.
void DrawBoard();
// The digits of `value` with the digit cells, least significant first at
// (x, y); orientation 0-3 turns them toward seat 0-3.
void DrawDigitNumber(int value, int x, int y, int orientation);
