// board_sections.h -- the sections of DrawBoard, each drawn by its own file,
// and the small drawing helpers they share. Only board/ includes this.
#pragma once

// The furniture turns, as the game passes them: seat 0 is drawn unturned by
// its top-left corner, seats 1 to 3 by their centre at these angles.
inline constexpr double kTurnRight = -1.57;   // seat 1
inline constexpr double kTurnTop = 3.14;      // seat 2
inline constexpr double kTurnLeft = 1.57;     // seat 3
inline constexpr double kTurnRiverSide = 1.57079;  // the side seats' rivers

// The angle that turns a seat's furniture toward its own side (seat 0: none).
double SeatTurn(int seat);

// A tile face from the upright (24 x 34) or sideways (32 x 24) set. Only the
// 34 tile codes have a face: any other value makes no draw call at all.
void DrawTileFace(int x, int y, int tile, bool sideways);
void DrawTileFaceRotated(int cx, int cy, double angle, int tile);

// The seats' portraits, the pending-point transfer and the scores (scores.cpp).
void DrawPortraits();
void TransferPendingPoints();
void DrawScores();
// The answer timer and the action buttons (buttons_timer.cpp).
void DrawAnswerTimer();
void DrawActionButtons();
// The dead wall with its indicators (dead_wall.cpp).
void DrawDeadWall();
// The player's hand and the computers' hands (hands.cpp).
void DrawPlayerHand();
void DrawComputerHands();
// Meld slot `slot` (0-3) of `seat` (melds.cpp).
void DrawMeldSlot(int seat, int slot);
// River slot `slot` (0-49) of `seat` (rivers.cpp).
void DrawRiverSlot(int seat, int slot);
