// digits_test.cpp -- numbers drawn with the digit cells, in the four
// orientations, and the stop when the window closes mid-number.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "board/board.h"
#include "case_names.h"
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

// Every value in every orientation, the four orientations outside 0-3
// included; the board's own four score places; a long number; a number that
// runs off the screen (the kit clips, the drawer draws what lands on it).
std::vector<DigitCase> DigitCases() {
  std::vector<DigitCase> cases;
  struct { int value; int digits; } const kValues[] = {
      {0, 1}, {7, 1}, {100, 3}, {25000, 5}, {-1, 0}, {-1200, 0}, {-2147483647 - 1, 0}};
  for (const auto& v : kValues) {
    for (int orientation : {0, 1, 2, 3, 4, -1, 100}) {
      const bool drawn = orientation >= 0 && orientation <= 3;
      cases.push_back({v.value, 400, 300, orientation, drawn ? v.digits : 0});
    }
  }
  const DigitCase kMore[] = {
      {25000, 420, 462, 0, 5}, {25000, 715, 250, 1, 5}, {25000, 450, 75, 2, 5},
      {25000, 105, 350, 3, 5}, {1234567890, 400, 300, 0, 10}, {2147483647, 400, 300, 2, 10},
      {98765, 10, 590, 0, 5},  {98765, 790, 10, 2, 5},        {98765, 5, 20, 3, 5},
  };
  cases.insert(cases.end(), std::begin(kMore), std::end(kMore));
  return cases;
}

void PrintTo(const DigitCase& c, std::ostream* os) {
  *os << c.value << " at (" << c.x << ", " << c.y << "), orientation " << c.orientation;
}

class DigitTest : public BoardTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitTest, CellsLandAtTheirPlacesTheRightWayUp) {
  const DigitCase& c = GetParam();
  ClearDrawTarget();
  DrawDigitNumber(c.value, c.x, c.y, c.orientation);
  std::vector<Placement> cells = DigitPlacements(c.value, c.x, c.y, c.orientation);
  ASSERT_EQ(static_cast<int>(cells.size()), c.digits);
  EXPECT_TRUE(SameFrame(Paste(Frame(CurrentFrame().size(), 0), cells), CurrentFrame()));
}

INSTANTIATE_TEST_SUITE_P(Table, DigitTest, ::testing::ValuesIn(DigitCases()),
                         [](const testing::TestParamInfo<DigitCase>& info) {
                           const DigitCase& c = info.param;
                           return "value" + case_names::Number(c.value) + "_x" +
                                  case_names::Number(c.x) + "_y" + case_names::Number(c.y) +
                                  "_orientation" + case_names::Number(c.orientation);
                         });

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

// The window closes during the pump call before digit k: the k - 1 less
// significant digits stay drawn, the others are not drawn, and the drawer
// makes no further pump call.
TEST_F(DigitTest, TheWindowClosingMidNumberStopsBeforeTheNextDigit) {
  for (int orientation = 0; orientation < 4; ++orientation) {
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(testing::Message() << "orientation " << orientation << ", closed at pump " << k);
      headless::Reset();
      LoadProbeImages();
      headless::SetCallLogging(true, true);
      headless::CloseOnPump(k);
      ClearDrawTarget();
      DrawDigitNumber(25000, 400, 300, orientation);
      std::vector<Placement> all = DigitPlacements(25000, 400, 300, orientation);
      std::vector<Placement> drawn(all.begin(), all.begin() + std::min<int>(k - 1, 5));
      EXPECT_TRUE(SameFrame(Paste(Frame(CurrentFrame().size(), 0), drawn), CurrentFrame()));
      int pumps = 0;
      for (const headless::KitCall& call : headless::CallLog()) pumps += call.op == "ProcessMessage";
      EXPECT_EQ(pumps, std::min(k, 5));
    }
  }
}

}  // namespace
}  // namespace board_test
