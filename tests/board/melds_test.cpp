// melds_test.cpp -- the melds of every seat by meld code: chi by its called
// tile, pon, open kan from each discarder, concealed kan and added kan, and
// the codes that draw nothing.
#include <vector>

#include "board/board.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "probe_board.h"

namespace board_test {
namespace {

enum Set { Up, Side, BackUp, BackSide };

struct Tile {
  Set set;
  int tile;  // unused for backs
  int x;
  int y;
};

struct MeldCase {
  int seat;
  int slot;
  int code;
  std::vector<Tile> tiles;  // in drawing order
};

// One row per meld; the places are the top-left corners of the pictures.
const MeldCase kMeldCases[] = {
    // Seat 0, bottom right: upright along the row, the called tile sideways.
    {0, 0, 7013, {{Side, 13, 696, 576}, {Up, 14, 728, 566}, {Up, 15, 752, 566}}},
    {0, 0, 8013, {{Side, 14, 696, 576}, {Up, 13, 728, 566}, {Up, 15, 752, 566}}},
    {0, 0, 9017, {{Side, 19, 696, 576}, {Up, 17, 728, 566}, {Up, 18, 752, 566}}},
    {0, 1, 1241, {{Side, 41, 768, 528}, {Up, 41, 720, 518}, {Up, 41, 744, 518}}},
    {0, 1, 11441, {{Side, 41, 768, 528}, {Up, 41, 720, 518}, {Up, 41, 744, 518}, {Side, 41, 768, 504}}},
    {0, 0, 4261, {{Side, 61, 720, 576}, {Up, 61, 696, 566}, {Up, 61, 752, 566}}},
    {0, 2, 7471, {{Side, 71, 696, 480}, {Up, 71, 728, 470}, {Up, 71, 752, 470}, {Up, 71, 776, 470}}},
    {0, 0, 1431, {{Side, 31, 768, 576}, {Up, 31, 720, 566}, {Up, 31, 744, 566}, {Up, 31, 696, 566}}},
    {0, 1, 4425, {{Side, 25, 720, 528}, {Up, 25, 696, 518}, {Up, 25, 752, 518}, {Up, 25, 776, 518}}},
    {0, 3, 10525, {{BackUp, 0, 696, 422}, {Up, 25, 720, 422}, {Up, 25, 744, 422}, {BackUp, 0, 768, 422}}},
    {0, 0, 14449, {{Side, 49, 720, 576}, {Up, 49, 696, 566}, {Up, 49, 752, 566}, {Side, 49, 720, 552}}},
    {0, 3, 17459, {{Side, 59, 696, 432}, {Up, 59, 728, 422}, {Up, 59, 752, 422}, {Side, 59, 696, 408}}},
    // Seat 2, top left: rows hanging from the top edge.
    {2, 0, 1013, {{Side, 13, 72, 0}, {Up, 14, 24, 0}, {Up, 15, 48, 0}}},
    {2, 1, 2023, {{Side, 24, 72, 48}, {Up, 23, 24, 48}, {Up, 25, 48, 48}}},
    {2, 0, 3037, {{Side, 39, 72, 0}, {Up, 37, 24, 0}, {Up, 38, 48, 0}}},
    {2, 1, 4241, {{Side, 41, 24, 48}, {Up, 41, 0, 48}, {Up, 41, 56, 48}}},
    {2, 1, 4441, {{Side, 41, 24, 48}, {Up, 41, 0, 48}, {Up, 41, 56, 48}, {Up, 41, 80, 48}}},
    {2, 0, 1259, {{Side, 59, 72, 0}, {Up, 59, 24, 0}, {Up, 59, 48, 0}}},
    // The added kan on seat 1's pon moves 24 to the left.
    {2, 0, 11459, {{Side, 59, 48, 0}, {Up, 59, 0, 0}, {Up, 59, 24, 0}, {Side, 59, 48, 24}}},
    {2, 2, 1471, {{Side, 71, 72, 96}, {Up, 71, 24, 96}, {Up, 71, 48, 96}, {Up, 71, 0, 96}}},
    {2, 3, 7225, {{Side, 25, 0, 144}, {Up, 25, 32, 144}, {Up, 25, 56, 144}}},
    {2, 3, 17425, {{Side, 25, 0, 144}, {Up, 25, 32, 144}, {Up, 25, 56, 144}, {Side, 25, 0, 168}}},
    {2, 1, 14436, {{Side, 36, 24, 48}, {Up, 36, 0, 48}, {Up, 36, 56, 48}, {Side, 36, 24, 72}}},
    {2, 3, 10525, {{BackUp, 0, 0, 144}, {Up, 25, 48, 144}, {Up, 25, 24, 144}, {BackUp, 0, 72, 144}}},
    {2, 0, 7439, {{Side, 39, 0, 0}, {Up, 39, 32, 0}, {Up, 39, 56, 0}, {Up, 39, 80, 0}}},
    // Seat 1, top right: columns from the right edge, the called tile upright.
    {1, 0, 2013, {{Up, 14, 776, 72}, {Side, 13, 768, 24}, {Side, 15, 768, 48}}},
    {1, 0, 3031, {{Up, 33, 776, 72}, {Side, 31, 768, 24}, {Side, 32, 768, 48}}},
    {1, 1, 1027, {{Up, 27, 728, 72}, {Side, 28, 720, 24}, {Side, 29, 720, 48}}},
    {1, 2, 7259, {{Up, 59, 680, 24}, {Side, 59, 672, 0}, {Side, 59, 672, 58}}},
    {1, 0, 1431, {{Up, 31, 776, 72}, {Side, 31, 768, 24}, {Side, 31, 768, 48}, {Side, 31, 768, 0}}},
    {1, 0, 4431, {{Up, 31, 776, 0}, {Side, 31, 768, 34}, {Side, 31, 768, 58}, {Side, 31, 768, 82}}},
    {1, 0, 7471, {{Up, 71, 776, 24}, {Side, 71, 768, 0}, {Side, 71, 768, 58}, {Side, 71, 768, 82}}},
    {1, 3, 10541, {{BackSide, 0, 624, 0}, {Side, 41, 624, 48}, {Side, 41, 624, 24}, {BackSide, 0, 624, 72}}},
    {1, 0, 1219, {{Up, 19, 776, 72}, {Side, 19, 768, 24}, {Side, 19, 768, 48}}},
    // The added kan on seat 0's pon moves 24 up.
    {1, 0, 11419, {{Up, 19, 776, 48}, {Side, 19, 768, 0}, {Side, 19, 768, 24}, {Up, 19, 752, 48}}},
    {1, 1, 14449, {{Up, 49, 728, 0}, {Side, 49, 720, 34}, {Side, 49, 720, 58}, {Up, 49, 704, 0}}},
    {1, 0, 17459, {{Up, 59, 776, 24}, {Side, 59, 768, 0}, {Side, 59, 768, 58}, {Up, 59, 752, 24}}},
    // Seat 3, bottom left: columns from the left edge, from y 455 down.
    {3, 0, 5012, {{Up, 13, 0, 455}, {Side, 12, 0, 489}, {Side, 14, 0, 513}}},
    {3, 0, 6017, {{Up, 19, 0, 455}, {Side, 17, 0, 489}, {Side, 18, 0, 513}}},
    {3, 0, 4023, {{Up, 23, 0, 455}, {Side, 24, 0, 489}, {Side, 25, 0, 513}}},
    {3, 2, 7251, {{Up, 51, 96, 503}, {Side, 51, 96, 455}, {Side, 51, 96, 479}}},
    {3, 1, 7439, {{Up, 39, 48, 503}, {Side, 39, 48, 455}, {Side, 39, 48, 479}, {Side, 39, 48, 431}}},
    {3, 1, 1439, {{Up, 39, 48, 479}, {Side, 39, 48, 455}, {Side, 39, 48, 513}, {Side, 39, 48, 537}}},
    {3, 1, 4461, {{Up, 61, 48, 455}, {Side, 61, 48, 489}, {Side, 61, 48, 513}, {Side, 61, 48, 537}}},
    {3, 3, 10571, {{BackSide, 0, 144, 455}, {Side, 71, 144, 503}, {Side, 71, 144, 479}, {BackSide, 0, 144, 527}}},
    {3, 0, 14425, {{Up, 25, 0, 455}, {Side, 25, 0, 489}, {Side, 25, 0, 513}, {Up, 25, 24, 455}}},
    {3, 0, 1216, {{Up, 16, 0, 479}, {Side, 16, 0, 455}, {Side, 16, 0, 513}}},
    {3, 0, 11416, {{Up, 16, 0, 479}, {Side, 16, 0, 455}, {Side, 16, 0, 513}, {Up, 16, 24, 479}}},
    {3, 3, 17441, {{Up, 41, 144, 503}, {Side, 41, 144, 455}, {Side, 41, 144, 479}, {Up, 41, 168, 503}}},
};

std::vector<Placement> ToPlacements(const std::vector<Tile>& tiles) {
  std::vector<Placement> out;
  for (const Tile& t : tiles) {
    int id = 0;
    switch (t.set) {
      case Up: id = TileId(t.tile, false); break;
      case Side: id = TileId(t.tile, true); break;
      case BackUp: id = ProbeId("haiura.png"); break;
      case BackSide: id = ProbeId("yhaiura.png"); break;
    }
    out.push_back({id, t.x, t.y});
  }
  return out;
}

void PrintTo(const MeldCase& c, std::ostream* os) {
  *os << "seat " << c.seat << ", slot " << c.slot << ", code " << c.code;
}

class MeldTest : public BoardTest, public ::testing::WithParamInterface<MeldCase> {};

TEST_P(MeldTest, TilesLandAtTheirPlaces) {
  const MeldCase& c = GetParam();
  Frame quiet = DrawFrame();
  g_melds[c.seat][c.slot] = c.code;
  EXPECT_TRUE(SameFrame(Paste(quiet, ToPlacements(c.tiles)), DrawFrame()))
      << "seat " << c.seat << ", slot " << c.slot << ", code " << c.code;
}

INSTANTIATE_TEST_SUITE_P(Table, MeldTest, ::testing::ValuesIn(kMeldCases),
                         [](const ::testing::TestParamInfo<MeldCase>& info) {
                           return "seat" + std::to_string(info.param.seat) + "_slot" +
                                  std::to_string(info.param.slot) + "_code" +
                                  std::to_string(info.param.code);
                         });

// A slot's place depends on its index alone: the seat's other slots, full or
// empty, move nothing.
TEST_F(MeldTest, SlotsArePositional) {
  for (const MeldCase& c : kMeldCases) {
    SCOPED_TRACE(testing::Message() << "seat " << c.seat << ", code " << c.code);
    QuietTable();
    for (int s = 0; s < kMeldSlots; ++s) {
      if (s != c.slot) g_melds[c.seat][s] = 10522;  // concealed kans of 2 circles
    }
    Frame others = DrawFrame();
    g_melds[c.seat][c.slot] = c.code;
    EXPECT_TRUE(SameFrame(Paste(others, ToPlacements(c.tiles)), DrawFrame()));
  }
}

const int kNothingCodes[] = {
    0,      -1,     -1241,  12241, 13241, 15241, 16241, 18241, 19241, 20241, 99241,
    1200,   1210,   1240,   1272,  1299,  10500, 10572, 11400, 14499, 17410,
    // Chis whose lowest tile has no face (its run is never looked up).
    1000,   1010,   2040,   3050,  7072,  8076,  9099,  5020,
    // Kinds no call stores under their group (our choice: nothing).
    1141,   1341,   1541,   1941,  10241, 10441, 11241, 11541, 14041, 17541,
};

TEST_F(MeldTest, CodesWithoutAMeldDrawNothing) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int code : kNothingCodes) {
      SCOPED_TRACE(testing::Message() << "seat " << seat << ", code " << code);
      QuietTable();
      Frame quiet = DrawFrame();
      for (int slot = 0; slot < kMeldSlots; ++slot) g_melds[seat][slot] = code;
      EXPECT_TRUE(SameFrame(quiet, DrawFrame()));
    }
  }
}

// All sixteen slots at once: the four corners do not touch, and the computer
// hands, drawn after the melds, lie over them where they meet.
TEST_F(MeldTest, FullCornersUnderTheComputerHands) {
  const int codes[4][4] = {{7013, 11441, 7471, 10525},
                           {1431, 14449, 7259, 10541},
                           {11459, 4441, 1471, 17425},
                           {5012, 7439, 7251, 10571}};
  Frame quiet = DrawFrame();
  std::vector<Placement> expected;
  const int kOrder[4] = {0, 2, 1, 3};
  for (int slot = 0; slot < 4; ++slot) {
    for (int seat : kOrder) {
      g_melds[seat][slot] = codes[seat][slot];
      for (const MeldCase& c : kMeldCases) {
        if (c.seat == seat && c.slot == slot && c.code == codes[seat][slot]) {
          for (const Placement& p : ToPlacements(c.tiles)) expected.push_back(p);
        }
      }
    }
  }
  EXPECT_TRUE(SameFrame(Paste(quiet, expected), DrawFrame()));
  // Seat 1's slot 13 at (750, 88) over the bottom-left of meld column 0, and
  // seat 3's first tile at (50, 150) over seat 2's slot 3.
  g_hand[1][13] = 11;
  g_hand[3][0] = 11;
  Frame f = DrawFrame();
  EXPECT_TRUE(Shows(f, {ProbeId("yhaiura.png"), 750, 88}));
  EXPECT_TRUE(Shows(f, {ProbeId("yhaiura.png"), 50, 150}));
}

}  // namespace
}  // namespace board_test
