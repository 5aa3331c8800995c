// draw_board.cpp -- the match table, one frame: the sections in their stacking
// order, the table furniture and the tile drawing helpers.
#include "board/board.h"

#include "board/board_sections.h"
#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "frame/system.h"
#include "platform/kit.h"

namespace {

struct Anchor {
  int x;
  int y;
};

// Riichi sticks and name plates: seat 0 by its top-left corner, the others
// by their centre.
constexpr Anchor kRiichiStick[kSeatCount] = {{300, 420}, {670, 300}, {500, 120}, {150, 300}};
constexpr Anchor kNamePlate[kSeatCount] = {{300, 430}, {700, 300}, {500, 90}, {120, 300}};

// The seats' furniture and their tiles are drawn in this order wherever the
// table interleaves them.
constexpr int kFurnitureOrder[kSeatCount] = {0, 2, 1, 3};

void DrawSeatImage(int seat, Anchor at, int image, int transparent) {
  if (seat == Seat::Player) {
    DrawImage(at.x, at.y, image, transparent);
  } else {
    DrawImageRotated(at.x, at.y, 1.0, SeatTurn(seat), image, transparent, 0);
  }
}

void DrawCentreCounters() {
  DrawImage(297, 240, g_potStickImage, 1);
  DrawFormattedText(330, 235, g_colorWhite, "×%d", g_riichiPot / 1000);
  DrawFormattedText(370, 235, g_colorWhite, "%d本場", g_honba);
  DrawFormattedText(430, 235, g_colorWhite, "残り%d牌", g_wallRemaining);
}

void DrawRiichiSticks() {
  for (int seat : kFurnitureOrder) {
    if (g_riichi[seat] == 1 || g_riichiDeclared[seat] == 1) {
      DrawSeatImage(seat, kRiichiStick[seat], g_riichiStickImage, 1);
    }
  }
}

void DrawNamePlates() {
  for (int seat : kFurnitureOrder) DrawSeatImage(seat, kNamePlate[seat], g_namePlateFrameImage, 1);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    DrawSeatImage(seat, kNamePlate[seat], g_seatNameImage[seat], 1);
  }
}

void DrawBottomFrames() {
  DrawImage(0, 540, g_bottomFrameImage[0], 1);
  DrawImage(0, 540, g_bottomFrameImage[1], 1);
}

// The plate shows the round wind and is turned toward the seat that was East
// in hand 1: every rise of the hand number lowers every seat wind by one, so
// the sum below is the same for the whole match.
void DrawRoundWindPlate() {
  if (g_handNumber >= 17) return;
  int wind = Wind::East;
  if (g_handNumber >= 13) {
    wind = Wind::North;
  } else if (g_handNumber >= 9) {
    wind = Wind::West;
  } else if (g_handNumber >= 5) {
    wind = Wind::South;
  }
  // The seating draw holds seat 0's wind at -1; a wide sum keeps any value safe.
  long long sum = static_cast<long long>(g_seatWind[0]) + g_handNumber;
  int firstDealer = static_cast<int>(((sum % 4) + 4) % 4);
  // m = 1 is seat 0's side, 0 seat 1's, 3 seat 2's, 2 seat 3's.
  static constexpr double kPlateTurn[4] = {kTurnRight, 0.0, kTurnLeft, kTurnTop};
  DrawImageRotated(502, 280, 1.0, kPlateTurn[firstDealer], g_firstDealerMarker[wind], 0, 0);
}

}  // namespace

double SeatTurn(int seat) {
  switch (seat) {
    case Seat::Com1: return kTurnRight;
    case Seat::Com2: return kTurnTop;
    case Seat::Com3: return kTurnLeft;
    default: return 0.0;
  }
}

void DrawTileFace(int x, int y, int tile, bool sideways) {
  if (!IsTileCode(tile)) return;
  DrawImage(x, y, sideways ? TileImageSideways(tile) : TileImage(tile), 0);
}

void DrawTileFaceRotated(int cx, int cy, double angle, int tile) {
  if (!IsTileCode(tile)) return;
  DrawImageRotated(cx, cy, 1.0, angle, TileImage(tile), 0, 0);
}

void DrawBoard() {
  DrawImage(0, 0, g_tableImage, 0);
  DrawCentreCounters();
  DrawRiichiSticks();
  DrawPortraits();
  DrawNamePlates();
  TransferPendingPoints();
  DrawScores();
  DrawAnswerTimer();
  DrawBottomFrames();
  DrawActionButtons();
  DrawRoundWindPlate();
  DrawDeadWall();
  DrawPlayerHand();
  for (int slot = 0; slot < kMeldSlots; ++slot) {
    for (int seat : kFurnitureOrder) DrawMeldSlot(seat, slot);
  }
  DrawComputerHands();
  for (int slot = 0; slot < kRiverSlots; ++slot) {
    for (int seat : kFurnitureOrder) DrawRiverSlot(seat, slot);
  }
}
