// digits_test.cpp -- numbers drawn with the digit cells, in the four
// orientations, and the stop when the window closes mid-number.
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "probe_board.h"

namespace board_test {
namespace {

// Digit d of "suu.png" is the cell at u = 15d; the k-th digit from the right
// sits k pitches along the orientation's reading line.
std::vector<Placement> DigitPlacements(int value, int x, int y, int orientation) {
  std::vector<Placement> out;
  const int id = ProbeId("suu.png");
  if (value < 0 || orientation < 0 || orientation > 3) return out;
  int k = 0;
  do {
    int d = value % 10;
    switch (orientation) {
      case 0: out.push_back({id, x - 15 * k, y, 0, 15 * d, 0, 15, 20}); break;
      case 1: out.push_back(Centred(id, x, y + 15 * k, 3, 15 * d, 0, 15, 20)); break;
      case 2: out.push_back(Centred(id, x + 15 * k, y, 2, 15 * d, 0, 15, 20)); break;
      case 3: out.push_back(Centred(id, x, y - 15 * k, 1, 15 * d, 0, 15, 20)); break;
    }
    value /= 10;
    ++k;
  } while (value > 0);
  return out;
}

struct DigitCase {
  int value;
  int x;
  int y;
  int orientation;
  int digits;  // how many cells the number shows
};

const DigitCase kDigitCases[] = {
    {0, 400, 300, 0, 1},      {0, 400, 300, 1, 1},     {0, 400, 300, 2, 1},
    {0, 400, 300, 3, 1},      {7, 400, 300, 0, 1},     {7, 400, 300, 1, 1},
    {7, 400, 300, 2, 1},      {7, 400, 300, 3, 1},     {100, 400, 300, 0, 3},
    {100, 400, 300, 1, 3},    {100, 400, 300, 2, 3},   {100, 400, 300, 3, 3},
    // The four scores of the board.
    {25000, 420, 462, 0, 5},  {25000, 715, 250, 1, 5}, {25000, 450, 75, 2, 5},
    {25000, 105, 350, 3, 5},  {1234567890, 400, 300, 0, 10},
    {-1, 400, 300, 0, 0},     {-1200, 400, 300, 1, 0}, {-2147483647 - 1, 400, 300, 2, 0},
    {25000, 400, 300, 4, 0},  {25000, 400, 300, -1, 0}, {0, 400, 300, 4, 0},
    // Off the edge: the kit clips, the drawer draws what lands on screen.
    {98765, 10, 590, 0, 5},
};

class DigitTest : public BoardTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitTest, CellsLandAtTheirPlacesTheRightWayUp) {
  const DigitCase& c = GetParam();
  ClearDrawTarget();
  DrawDigitNumber(c.value, c.x, c.y, c.orientation);
  std::vector<Placement> cells = DigitPlacements(c.value, c.x, c.y, c.orientation);
  ASSERT_EQ(static_cast<int>(cells.size()), c.digits);
  EXPECT_TRUE(SameFrame(Paste(Frame(CurrentFrame().size(), 0), cells), CurrentFrame()));
}

INSTANTIATE_TEST_SUITE_P(Table, DigitTest, ::testing::ValuesIn(kDigitCases));

TEST_F(DigitTest, TheFirstCellOfTheBoardScoresSitsWhereTheTableSays) {
  // 25000 at seat 0: top-left corners x 420, 405, 390, 375, 360.
  ClearDrawTarget();
  DrawDigitNumber(25000, 420, 462, 0);
  Frame f = CurrentFrame();
  const int xs[5] = {420, 405, 390, 375, 360};
  const int digits[5] = {0, 0, 0, 5, 2};
  for (int k = 0; k < 5; ++k) {
    probe::ProbeHit hit = Hit(f, xs[k], 462);
    EXPECT_EQ(hit.id, ProbeId("suu.png"));
    EXPECT_EQ(hit.u, 15 * digits[k]) << "digit " << k;
    EXPECT_EQ(hit.v, 0);
  }
}

// The pump runs before each digit of a positive value, never for 0, and each
// digit is drawn keyed.
TEST_F(DigitTest, PumpsBeforeEveryDigitAndDrawsKeyed) {
  headless::SetCallLogging(true, true);
  DrawDigitNumber(305, 400, 300, 0);
  std::vector<std::string> ops;
  for (const headless::KitCall& call : headless::CallLog()) {
    ops.push_back(call.op);
    if (call.op == "DrawImage") {
      ASSERT_EQ(call.args.size(), 4u);
      EXPECT_EQ(call.args[3], 1) << "digits are drawn with the colour key";
    }
  }
  EXPECT_EQ(ops, (std::vector<std::string>{"ProcessMessage", "DrawImage", "ProcessMessage",
                                           "DrawImage", "ProcessMessage", "DrawImage"}));
  headless::ClearCallLog();
  DrawDigitNumber(0, 400, 300, 2);
  ops.clear();
  for (const headless::KitCall& call : headless::CallLog()) ops.push_back(call.op);
  EXPECT_EQ(ops, (std::vector<std::string>{"DrawImageRotated"}));
}

TEST_F(DigitTest, AClosedWindowStopsTheNumberButZeroIsStillDrawn) {
  headless::CloseWindow();
  ClearDrawTarget();
  DrawDigitNumber(25000, 420, 462, 0);
  EXPECT_TRUE(SameFrame(Frame(CurrentFrame().size(), 0), CurrentFrame()));
  DrawDigitNumber(0, 420, 462, 0);
  EXPECT_TRUE(SameFrame(Paste(Frame(CurrentFrame().size(), 0), DigitPlacements(0, 420, 462, 0)),
                        CurrentFrame()));
}

}  // namespace
}  // namespace board_test
