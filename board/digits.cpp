// digits.cpp -- numbers drawn with the ten digit cells instead of a font,
// turned to read from one side of the table.
#include "board/board.h"
#include "board/board_sections.h"
#include "frame/assets.h"
#include "platform/kit.h"

namespace {

struct DigitLayout {
  double turn;  // unused for orientation 0, which is drawn by the top-left corner
  int stepX;
  int stepY;
};

// By orientation: the seat whose side the number faces. Each further (more
// significant) digit is one 15-pixel pitch on along that seat's reading line.
constexpr DigitLayout kDigitLayout[4] = {
    {0.0, -15, 0}, {kTurnRight, 0, 15}, {kTurnTop, 15, 0}, {kTurnLeft, 0, -15}};

void DrawDigit(int digit, int x, int y, int orientation) {
  if (orientation == 0) {
    DrawImage(x, y, g_digitImage[digit], 1);
  } else {
    DrawImageRotated(x, y, 1.0, kDigitLayout[orientation].turn, g_digitImage[digit], 1, 0);
  }
}

}  // namespace

void DrawDigitNumber(int value, int x, int y, int orientation) {
  if (orientation < 0 || orientation > 3) return;
  const DigitLayout& layout = kDigitLayout[orientation];
  if (value == 0) {
    DrawDigit(0, x, y, orientation);
    return;
  }
  // A negative value draws nothing. The pump runs before every digit, so a
  // window closed mid-number leaves the more significant digits undrawn.
  while (value > 0) {
    if (ProcessMessage() != 0) return;
    DrawDigit(value % 10, x, y, orientation);
    value /= 10;
    x += layout.stepX;
    y += layout.stepY;
  }
}
