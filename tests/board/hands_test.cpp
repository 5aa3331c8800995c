// hands_test.cpp -- the player's hand with its lifts, lots and deal-in marks,
// and the computer hands face down or open.
#include <vector>

#include "board/board.h"
#include "case_names.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "probe_board.h"

namespace board_test {
namespace {

constexpr int kOff = UiState::Off;
constexpr int kOn = UiState::Enabled;

// One frame of the player's hand, each array indexed by slot 0 to 13. A row may leave an array
// short or write {}: the remaining slots are then 0, meaning no tile, nothing enabled, no mark, no
// lift.
struct HandCase {
  const char* name;
  int tiles[14];
  int states[14];
  int marks[14];
  int mouseX;
  int mouseY;
  // Worked out by hand for each row: 0 where the state is 0, 10 for a non-zero state, 15 when the
  // pointer is also inside that slot's resting rectangle.
  int lifts[14];  // pixels above the resting line
};

// Pointer positions sit on the edges of the slots, which start at x 200 and are 24 wide. Slot 13
// covers x 512 to 535, so 535 with y 500 is its last column and first row. Hover is judged against
// the resting place, not the lifted tile, so at y 499 slot 3 stays at 10.
const HandCase kHandCases[] = {
    {"nothing enabled, pointer away",
     {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 59, 59, 71},
     {},
     {},
     -1000, -1000,
     {}},
    {"pointer over a slot that cannot be clicked",
     {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 59, 59, 71},
     {},
     {},
     200 + 24 * 3 + 5, 510,
     {}},
    {"every slot enabled, pointer over slot 3",
     {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 59, 59, 71},
     {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn},
     {},
     200 + 24 * 3 + 5, 510,
     {10, 10, 10, 15, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    {"pointer over the lifted part, above the resting place",
     {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 59, 59, 71},
     {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn},
     {},
     200 + 24 * 3 + 5, 499,
     {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    {"hover rectangle is half open: x 224 is slot 1, y 533 inside",
     {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 59, 59, 71},
     {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn},
     {},
     224, 533,
     {10, 15, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    {"y 534 is below the hand",
     {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 59, 59, 71},
     {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn},
     {},
     224, 534,
     {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    {"the drawn tile in slot 13 under the pointer",
     {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 59, 59, 71},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kOn},
     {},
     535, 500,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}},
    {"every non-zero state lifts",
     {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 59, 59, 71},
     {UiState::Chosen, UiState::AddedKanEnabled, UiState::AddedKanChosen, UiState::Picked, 7, -5,
      0, 0, 0, 0, 0, 0, 0, 0},
     {},
     200 + 5, 520,
     {15, 10, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"seating draw: five lots face down, enabled",
     {0, 0, 0, 0, 0, 0, 0, 0, 72, 73, 74, 75, 76, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, kOn, kOn, kOn, kOn, kOn, 0},
     {},
     200 + 24 * 10 + 1, 500,
     {0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 15, 10, 10, 0}},
    {"deal-in marks over their tiles, lifted with them",
     {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 59, 59, 0},
     {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn, 0},
     {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2},
     200 + 5, 520,
     {15, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0}},
    {"values without a face: empty, negative, out of range",
     {0, -1, 5, 10, 40, 42, 72, 99, 100, 1000, -72, 20, 50, 0},
     {},
     {},
     -1000, -1000,
     {}},
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as the raw bytes of the struct.
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class PlayerHandTest : public BoardTest, public ::testing::WithParamInterface<HandCase> {};

// The quiet frame is drawn before the case's values are stored, so the expected frame is that
// picture plus the pasted hand. The whole frame is compared, so a stray or missing pixel elsewhere
// fails too.
TEST_P(PlayerHandTest, SlotsLiftsBacksAndMarks) {
  const HandCase& c = GetParam();
  Frame quiet = DrawFrame();
  for (int i = 0; i < 14; ++i) {
    g_hand[0][i] = c.tiles[i];
    g_uiState[i] = c.states[i];
    g_dealInMark[i] = c.marks[i];
  }
  g_mouseX = c.mouseX;
  g_mouseY = c.mouseY;
  std::vector<Placement> expected;
  for (int i = 0; i < 14; ++i) {
    // The lift is taken off the resting line at y 500: slot 3 lifted by 15 is expected at x 272, y
    // 485.
    const int x = 200 + 24 * i, y = 500 - c.lifts[i];
    if (TileId(c.tiles[i], false) != 0) expected.push_back({TileId(c.tiles[i], false), x, y});
    // Anything above 71 shows a back, which covers the lots 72 to 76 but also 99 or 1000; -72
    // shows nothing.
    if (c.tiles[i] > 71) expected.push_back({ProbeId("haiura.png"), x, y});
    // Pasted last so that the mark lies over its tile. Only the value 1 counts: the 2 in slot 13
    // of the marks row must draw nothing.
    if (c.marks[i] == 1) expected.push_back({ProbeId("tetuori.png"), x, y});
  }
  EXPECT_TRUE(SameFrame(Paste(quiet, expected), DrawFrame())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerHandTest, ::testing::ValuesIn(kHandCases),
                         case_names::ByField<&HandCase::name>());

// ---- Computer hands ------------------------------------------------------------

struct ComputerHands {
  const char* name;
  int seat1[14];
  int seat2[14];
  int seat3[14];
};

// A 0 leaves its place empty and the tiles after it do not close up, since each place depends on
// the slot number alone.
const ComputerHands kComputerHands[] = {
    {"full hands",
     {11, 12, 13, 14, 15, 16, 17, 18, 19, 41, 49, 51, 59, 61},
     {21, 22, 23, 24, 25, 26, 27, 28, 29, 69, 71, 41, 49, 51},
     {31, 32, 33, 34, 35, 36, 37, 38, 39, 59, 61, 69, 71, 11}},
    {"thirteen tiles and gaps",
     {11, 0, 13, 14, 15, 16, 17, 18, 19, 41, 49, 51, 59, 0},
     {0, 22, 23, 24, 25, 26, 27, 28, 29, 69, 71, 41, 49, 0},
     {31, 32, 33, 34, 35, 36, 37, 38, 39, 59, 61, 69, 71, 0}},
    // A positive value that is no tile keeps its back; 0 and below show nothing.
    {"values without a face",
     {72, 76, 99, -1, 0, 10, 11, 0, 0, 0, 0, 0, 0, 0},
     {1, 5, 40, 72, -72, 0, 21, 0, 0, 0, 0, 0, 0, 0},
     {100, 42, 8, 0, 0, -5, 31, 0, 0, 0, 0, 0, 0, 0}},
};

// Bit 0 of the mask opens seat 1, bit 1 seat 2 and bit 2 seat 3. Mask 5 therefore shows the faces
// of seats 1 and 3 while seat 2 stays face down.
TEST_F(BoardTest, ComputerHandsByOpenMask) {
  for (const ComputerHands& hands : kComputerHands) {
    for (int mask = 0; mask <= 7; ++mask) {
      SCOPED_TRACE(testing::Message() << hands.name << ", mask " << mask);
      // The previous pass left its hands and mask in the globals, so the table is made quiet again
      // before the comparison frame is drawn.
      QuietTable();
      Frame quiet = DrawFrame();
      for (int i = 0; i < 14; ++i) {
        g_hand[1][i] = hands.seat1[i];
        g_hand[2][i] = hands.seat2[i];
        g_hand[3][i] = hands.seat3[i];
      }
      g_openHandsMask = mask;
      std::vector<Placement> expected;
      const int backSide = ProbeId("yhaiura.png"), back = ProbeId("haiura.png");
      for (int i = 0; i < 14; ++i) {
        // Seat 1 runs up the right side from y 400 to 88, seat 2 leftward along the top from x 600
        // to 288, seat 3 down the left side from y 150 to 462. The side seats use the sideways
        // pictures.
        struct { int tile; int x; int y; bool sideways; bool open; } const seats[3] = {
            {hands.seat1[i], 750, 400 - 24 * i, true, (mask & 1) != 0},
            {hands.seat2[i], 600 - 24 * i, 20, false, (mask & 2) != 0},
            {hands.seat3[i], 50, 150 + 24 * i, true, (mask & 4) != 0}};
        for (const auto& s : seats) {
          // The back goes in first even for an open hand and the face is pasted over it. That
          // order matters: reversed, the backs would hide the faces, and an open 72, which has no
          // face, relies on the back already being there.
          if (s.tile > 0) expected.push_back({s.sideways ? backSide : back, s.x, s.y});
          if (s.open && TileId(s.tile, s.sideways) != 0) {
            expected.push_back({TileId(s.tile, s.sideways), s.x, s.y});
          }
        }
      }
      EXPECT_TRUE(SameFrame(Paste(quiet, expected), DrawFrame()));
    }
  }
}

}  // namespace
}  // namespace board_test
