// rivers_test.cpp -- the four rivers in rows of six, the riichi tile turned
// and the rest of its row moved along, gaps, and rows off the screen.
#include <vector>

#include "board/board.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "probe_board.h"

namespace board_test {
namespace {

// Where slot i of a seat's river lands: the table of the river layout, with
// c = i % 6 and r = i / 6. Seats 0 and 2 stand their tiles upright and turn
// the riichi tile a quarter clockwise; seats 1 and 3 turn every tile but it.
Placement RiverPlacement(int seat, int i, int riichi, int tile) {
  const int c = i % 6, r = i / 6;
  const bool shifted = riichi < i && i < (riichi / 6 + 1) * 6;
  const bool turned = !shifted && i == riichi;
  const int id = TileId(tile, false);
  switch (seat) {
    case 0:
      if (turned) return Centred(id, 317 + 24 * c, 320 + 35 * r, 1);
      return {id, (shifted ? 310 : 300) + 24 * c, 300 + 35 * r};
    case 2:
      if (turned) return Centred(id, 506 - 24 * c, 220 - 35 * r, 1);
      return {id, (shifted ? 490 : 500) - 24 * c, 200 - 35 * r};
    case 1:
      if (turned) return {id, 540 + 35 * r, 327 - 24 * c};
      return Centred(id, 550 + 35 * r, (shifted ? 342 : 350) - 24 * c, 1);
    default:
      if (turned) return {id, 242 - 35 * r, 187 + 24 * c};
      return Centred(id, 250 - 35 * r, (shifted ? 210 : 200) + 24 * c, 1);
  }
}

int RiverTile(int seat, int i) { return kTileKinds[(i * 5 + seat * 7) % kTileKindCount]; }

struct RiverCase {
  int riichi;
  int length;     // slots 0..length-1 hold discards
  int gap;        // a called discard's empty slot, -1 none
};

const RiverCase kRiverCases[] = {
    {1000, 50, -1}, {0, 50, -1},  {5, 50, -1},  {6, 50, -1},  {47, 50, -1},
    {11, 18, -1},   {6, 9, 6},    {1000, 20, 13}, {48, 50, -1}, {49, 50, 23},
};

void PrintTo(const RiverCase& c, std::ostream* os) {
  *os << "riichi " << c.riichi << ", length " << c.length << ", gap " << c.gap;
}

class RiverTest : public BoardTest, public ::testing::WithParamInterface<RiverCase> {};

TEST_P(RiverTest, EverySeatLaysItsRowsOut) {
  const RiverCase& c = GetParam();
  Frame quiet = DrawFrame();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int i = 0; i < c.length; ++i) g_river[seat][i] = RiverTile(seat, i);
    if (c.gap >= 0) g_river[seat][c.gap] = 0;
    g_riichiTileIndex[seat] = c.riichi;
  }
  std::vector<Placement> expected;
  const int kOrder[4] = {0, 2, 1, 3};
  for (int i = 0; i < kRiverSlots; ++i) {
    for (int seat : kOrder) {
      if (g_river[seat][i] != 0) expected.push_back(RiverPlacement(seat, i, c.riichi, g_river[seat][i]));
    }
  }
  EXPECT_TRUE(SameFrame(Paste(quiet, expected), DrawFrame()))
      << "riichi " << c.riichi << ", length " << c.length << ", gap " << c.gap;
}

INSTANTIATE_TEST_SUITE_P(Table, RiverTest, ::testing::ValuesIn(kRiverCases),
                         [](const ::testing::TestParamInfo<RiverCase>& info) {
                           const RiverCase& c = info.param;
                           return "riichi" + std::to_string(c.riichi) + "_length" +
                                  std::to_string(c.length) +
                                  (c.gap < 0 ? std::string("_noGap")
                                             : "_gap" + std::to_string(c.gap));
                         });

// Values without a face leave their slots empty and move nothing else.
TEST_F(RiverTest, ValuesWithoutAFaceDrawNothing) {
  Frame quiet = DrawFrame();
  const int kNoFace[] = {0, -1, 72, 76, 99, 100, 10, 40, 50, -2147483647 - 1, 2147483647};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int i = 0; i < kRiverSlots; ++i) g_river[seat][i] = kNoFace[(i + seat) % 11];
    g_riichiTileIndex[seat] = seat * 7;
  }
  EXPECT_TRUE(SameFrame(quiet, DrawFrame()));
  // A riichi slot past the river turns and moves nothing, as 1000 does.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int i = 0; i < kRiverSlots; ++i) g_river[seat][i] = RiverTile(seat, i);
    g_riichiTileIndex[seat] = 1000;
  }
  Frame plain = DrawFrame();
  for (int riichi : {50, 53, 2147483647, -2147483647 - 1}) {
    for (int seat = 0; seat < kSeatCount; ++seat) g_riichiTileIndex[seat] = riichi;
    EXPECT_TRUE(SameFrame(plain, DrawFrame())) << riichi;
  }
}

// Checks of the layout that do not lean on the helper above.
TEST_F(RiverTest, TurnsAndShiftsByThePixel) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int i = 0; i < 12; ++i) g_river[seat][i] = 11;
    g_river[seat][6] = 21;
    g_river[seat][7] = 31;
    g_riichiTileIndex[seat] = 6;
  }
  Frame f = DrawFrame();
  const int man1 = TileId(11, false), pin1 = TileId(21, false), sou1 = TileId(31, false);
  // Seat 1, slot 0 turned by 1.57079 around (550, 350): its top-left pixel is
  // the picture's lower-left, and (540, 345) is u 7, v 26.
  EXPECT_EQ(Hit(f, 533, 338).id, man1);
  EXPECT_EQ(Hit(f, 533, 338).u, 0);
  EXPECT_EQ(Hit(f, 533, 338).v, 33);
  EXPECT_EQ(Hit(f, 540, 345).u, 7);
  EXPECT_EQ(Hit(f, 540, 345).v, 26);
  // Seat 3 turns the same way (not the opposite way).
  EXPECT_EQ(Hit(f, 233, 188).id, man1);
  EXPECT_EQ(Hit(f, 233, 188).v, 33);
  // Seat 1's riichi tile stands upright at (575, 327); the next tile of the
  // row moves 8 pixels, so its box reaches y 330, 3 pixels over the riichi
  // tile, which it covers there.
  EXPECT_EQ(Hit(f, 575, 340).id, pin1);
  EXPECT_EQ(Hit(f, 575, 340).u, 0);
  EXPECT_EQ(Hit(f, 575, 340).v, 13);
  EXPECT_EQ(Hit(f, 575 + 10, 331).id, pin1);
  EXPECT_EQ(Hit(f, 575 + 10, 331).u, 10);
  EXPECT_EQ(Hit(f, 575 + 10, 331).v, 4);
  EXPECT_EQ(Hit(f, 575 + 10, 329).id, sou1);
  // Seat 0's riichi tile lies across its row, turned around (317, 355); the
  // rest of the row starts 10 pixels on.
  EXPECT_EQ(Hit(f, 300, 343).id, pin1);
  EXPECT_EQ(Hit(f, 300, 343).u, 0);
  EXPECT_EQ(Hit(f, 300, 343).v, 33);
  EXPECT_EQ(Hit(f, 334, 335).id, sou1);
  EXPECT_EQ(Hit(f, 334, 335).u, 0);
  EXPECT_EQ(Hit(f, 333, 350).id, pin1);
  EXPECT_EQ(Hit(f, 333, 350).v, 0);
}

}  // namespace
}  // namespace board_test
