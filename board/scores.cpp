// scores.cpp -- the portraits that follow each seat's standing, the transfer
// of pending points into the scores, and the score digits.
#include "board/board.h"
#include "board/board_sections.h"
#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "platform/kit.h"

namespace {

struct Anchor {
  int x;
  int y;
};

constexpr Anchor kPortrait[kSeatCount] = {{450, 400}, {685, 190}, {390, 105}, {135, 410}};
// The least significant digit of each score; the orientation is the seat.
constexpr Anchor kScore[kSeatCount] = {{420, 462}, {715, 250}, {450, 75}, {105, 350}};

// Face 1, 2 or 3 (index 0-2): a payment under way shows its face, otherwise
// the score decides.
int ChooseFace(int points, int pending) {
  if (pending > 0) return 0;
  if (pending < 0) return 2;
  if (points >= 40000) return 0;
  if (points >= 20000) return 1;
  return 2;
}

}  // namespace

void DrawPortraits() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    int face = g_seatFace[seat][ChooseFace(g_points[seat], g_pendingPoints[seat])];
    const Anchor& at = kPortrait[seat];
    if (seat == Seat::Player) {
      DrawImage(at.x, at.y, face, 0);
    } else {
      DrawImageRotated(at.x, at.y, 1.0, SeatTurn(seat), face, 0, 0);
    }
  }
}

// Two separate tests, the second on what the first left: a positive
// remainder below 100 moves in and straight back out, so it stays pending
// without a flicker of the score, and a negative one that is not a multiple
// of 100 overshoots into its positive remainder, which then waits for the
// result screen to commit it.
void TransferPendingPoints() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (g_pendingPoints[seat] > 0) {
      g_points[seat] += 100;
      g_pendingPoints[seat] -= 100;
    }
    if (g_pendingPoints[seat] < 0) {
      g_points[seat] -= 100;
      g_pendingPoints[seat] += 100;
    }
  }
}

void DrawScores() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    DrawDigitNumber(g_points[seat], kScore[seat].x, kScore[seat].y, seat);
  }
}
