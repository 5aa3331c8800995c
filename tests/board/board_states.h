// board_states.h -- fixed table states for the board's screenshots and its
// benchmark. Each starts from the state at process start and sets what the
// table shows; image handles are left as they are.
#pragma once
#include "frame/codes.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/system.h"
#include "platform/kit.h"

namespace board_states {

// The kit settings and pictures the board is drawn with in the game, loaded
// from the "image" folder of the current folder.
inline void LoadTableAssets() {
  SetColorKey(255, 255, 255);
  SetDefaultFontType(3);
  SetDefaultFontThickness(0);
  SetDefaultFontSize(14);
  g_colorWhite = MakeColor(255, 255, 255);
  LoadCommonAssets();
  LoadMatchAssets();
}

// A hand in full swing, seen while seat 1's discard waits for the player's
// answer: every meld kind on the table, long rivers with two riichi tiles
// turned, two kans with their indicators, seats 1 and 3 opened, all counters.
inline void BusyMidHand() {
  ResetGameStateForTest();
  g_handNumber = 6;
  g_seatWind[0] = 3;  // seat 0 was dealer in hand 1: the plate faces the player
  g_seatWind[1] = 0;
  g_seatWind[2] = 1;
  g_seatWind[3] = 2;
  g_honba = 2;
  g_riichiPot = 3000;
  g_wallRemaining = 37;
  const int points[4] = {24300, 41800, 18900, 15000};
  for (int s = 0; s < kSeatCount; ++s) g_points[s] = points[s];

  // Seat 0: a chi and an added kan, seven concealed tiles.
  const int hand0[14] = {12, 13, 14, 22, 22, 26, 27, 0, 0, 0, 0, 0, 0, 0};
  // Seat 1: an open kan and a concealed kan, seven tiles, opened.
  const int hand1[14] = {15, 16, 17, 33, 34, 69, 69, 0, 0, 0, 0, 0, 0, 0};
  // Seat 2: a pon and a chi, seven tiles, face down.
  const int hand2[14] = {11, 19, 21, 29, 31, 39, 41, 0, 0, 0, 0, 0, 0, 0};
  // Seat 3: an added kan and a chi, seven tiles, opened.
  const int hand3[14] = {23, 24, 36, 37, 38, 61, 61, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < kHandSlots; ++i) {
    g_hand[0][i] = hand0[i];
    g_hand[1][i] = hand1[i];
    g_hand[2][i] = hand2[i];
    g_hand[3][i] = hand3[i];
  }
  const int melds[4][4] = {{7013, 11441, 0, 0},
                           {1431, 10541, 0, 0},
                           {4259, 1013, 0, 0},
                           {14425, 5032, 0, 0}};
  for (int s = 0; s < kSeatCount; ++s) {
    for (int i = 0; i < kMeldSlots; ++i) g_melds[s][i] = melds[s][i];
  }
  g_openHandsMask = 5;

  const int rivers[4][18] = {
      {71, 69, 19, 11, 39, 51, 21, 49, 17, 29, 36, 25, 0, 0, 0, 0, 0, 0},
      {59, 41, 31, 18, 12, 35, 24, 29, 38, 11, 61, 27, 14, 0, 0, 0, 0, 0},
      {49, 71, 61, 39, 28, 11, 32, 15, 0, 26, 19, 23, 0, 0, 0, 0, 0, 0},
      {41, 51, 11, 69, 19, 31, 24, 28, 33, 21, 35, 16, 22, 0, 0, 0, 0, 0}};
  const int lengths[4] = {12, 13, 12, 13};
  for (int s = 0; s < kSeatCount; ++s) {
    for (int i = 0; i < lengths[s]; ++i) g_river[s][i] = rivers[s][i];
    g_riverCount[s] = lengths[s];
  }
  // Seat 1 declared riichi with its seventh discard, seat 3 with its first
  // of row 2; seats 0 and 2 have not declared (the hand reset's 1000); seat
  // 2's ninth discard was called (the gap).
  for (int s = 0; s < kSeatCount; ++s) g_riichiTileIndex[s] = 1000;
  g_riichiTileIndex[1] = 6;
  g_riichiTileIndex[3] = 12;
  g_riichi[1] = 1;
  g_riichiDeclared[1] = 1;
  g_riichiDeclared[3] = 1;

  for (int i = 0; i < kWallSize; ++i) g_wall[i] = 0;
  for (int i = 122; i < 136; ++i) g_wall[i] = 25;
  g_wall[135] = 0;
  g_wall[134] = 0;
  g_kanCount = 2;
  g_doraIndicator = 37;
  g_kanDoraIndicator[0] = 59;
  g_kanDoraIndicator[1] = 14;
  g_kanDoraIndicator[2] = 41;
  g_kanDoraIndicator[3] = 18;

  g_turn = 1;
  g_timeLimit = 300;
  g_responseFrames = 117;
  g_uiState[ActionButton::Ron] = UiState::Enabled;
  g_uiState[ActionButton::Pon] = UiState::Enabled;
  g_uiState[ActionButton::Cancel] = UiState::Enabled;
}

// The seating draw: the new match's wall still all -1, the five lots face
// down in the player's hand, seat 0's wind not drawn yet, every hand opened.
inline void SeatingDraw() {
  ResetGameStateForTest();
  for (int i = 0; i < kWallSize; ++i) g_wall[i] = -1;
  g_seatWind[0] = -1;
  for (int i = 8; i <= 12; ++i) {
    g_hand[0][i] = 64 + i;  // 72 to 76
    g_uiState[i] = UiState::Enabled;
  }
  g_openHandsMask = 7;
  g_wallRemaining = 70;
  g_turn = 0;
}

// Behind the win screen: the busy hand won by seat 1's ron on seat 0, the
// payment still counting into the scores.
inline void WinBeingPaid() {
  BusyMidHand();
  g_openHandsMask = 1;
  g_pendingPoints[0] = -7700;
  g_pendingPoints[1] = 7700 + 3000;
  g_riichiPot = 0;
  g_turn = kTurnHandOver;
  g_dealInMark[3] = 1;
}

}  // namespace board_states
