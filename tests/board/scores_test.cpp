// scores_test.cpp -- the portraits by points and payments, the pending-point
// transfer frame by frame, and the scores shown after it.
#include <vector>

#include "board/board.h"
#include "case_names.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "probe_board.h"

namespace board_test {
namespace {

struct TransferCase {
  const char* name;
  int points;
  int pending;
  int frames;      // frames drawn
  int finalPoints;
  int finalPending;
  int firstFace;   // the face of the first `firstFrames` frames
  int firstFrames;
  int laterFace;   // the face of every later frame
};

const TransferCase kTransferCases[] = {
    // A payment drains 100 a frame; the frame that empties it still shows the
    // payment's face.
    {"win of 12000", 25000, 12000, 122, 37000, 0, 1, 120, 2},
    {"10000 receiving 8000", 10000, 8000, 82, 18000, 0, 1, 80, 3},
    {"payment of 12000", 30000, -12000, 122, 18000, 0, 3, 121, 3},
    {"payment of 5000 from 45000", 45000, -5000, 52, 40000, 0, 3, 50, 1},
    // Remainders below 100: a positive one stays without a flicker, a
    // negative one overshoots once into its positive remainder.
    {"+50 stays", 25000, 50, 5, 25000, 50, 1, 5, 1},
    {"-50 turns into +50", 25000, -50, 4, 24900, 50, 3, 1, 1},
    {"+250 leaves 50", 25000, 250, 4, 25200, 50, 1, 4, 1},
    {"-250 leaves 50", 25000, -250, 5, 24700, 50, 3, 3, 1},
    {"+99 stays", 25000, 99, 3, 25000, 99, 1, 3, 1},
    {"-1 becomes +99", 25000, -1, 3, 24900, 99, 3, 1, 1},
    // Nothing pending: the score picks the face.
    {"40000", 40000, 0, 2, 40000, 0, 1, 2, 1},
    {"39900", 39900, 0, 2, 39900, 0, 2, 2, 2},
    {"20000", 20000, 0, 2, 20000, 0, 2, 2, 2},
    {"19900", 19900, 0, 2, 19900, 0, 3, 2, 3},
    {"0 points", 0, 0, 1, 0, 0, 3, 1, 3},
    {"falls below zero", 100, -300, 4, -200, 0, 3, 3, 3},
};

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

class TransferTest : public BoardTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TransferTest, FrameByFrame) {
  const TransferCase& c = GetParam();
  // Every seat carries the same case: they all move in the same frame.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    g_points[seat] = c.points;
    g_pendingPoints[seat] = c.pending;
  }
  const int entitled = c.points + c.pending;
  for (int frame = 1; frame <= c.frames; ++frame) {
    SCOPED_TRACE(testing::Message() << c.name << ", frame " << frame);
    Frame f = DrawFrame();
    const int face = frame <= c.firstFrames ? c.firstFace : c.laterFace;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      SCOPED_TRACE(testing::Message() << "seat " << seat);
      ASSERT_EQ(g_points[seat] + g_pendingPoints[seat], entitled);
      EXPECT_EQ(ShownFace(f, seat), face);
      // The score shown is this frame's, after the transfer; below 0 none.
      EXPECT_EQ(ReadScore(f, seat), g_points[seat] >= 0 ? g_points[seat] : -1);
    }
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(g_points[seat], c.finalPoints) << "seat " << seat;
    EXPECT_EQ(g_pendingPoints[seat], c.finalPending) << "seat " << seat;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TransferTest, ::testing::ValuesIn(kTransferCases),
                         [](const testing::TestParamInfo<TransferCase>& info) {
                           // A bare score ("40000") would read as the case's index.
                           const std::string name = case_names::NameOf(info.param.name);
                           return name.find_first_not_of("0123456789") == std::string::npos
                                      ? "score" + name
                                      : name;
                         });

TEST_F(TransferTest, EachSeatMovesItsOwnChange) {
  const int points[4] = {25000, 38000, 12000, 100};
  const int pending[4] = {3900, -1300, 0, -50};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    g_points[seat] = points[seat];
    g_pendingPoints[seat] = pending[seat];
  }
  Frame f = DrawFrame();
  const int afterPoints[4] = {25100, 37900, 12000, 0};
  const int afterPending[4] = {3800, -1200, 0, 50};
  const int faces[4] = {1, 3, 3, 3};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(g_points[seat], afterPoints[seat]) << seat;
    EXPECT_EQ(g_pendingPoints[seat], afterPending[seat]) << seat;
    EXPECT_EQ(ShownFace(f, seat), faces[seat]) << seat;
  }
  EXPECT_EQ(ReadScore(f, 3), 0);  // a score of 0 shows one 0
}

TEST_F(TransferTest, PortraitsAndScoresFaceTheirSeats) {
  g_points[0] = 31200;
  g_points[1] = 31200;
  g_points[2] = 31200;
  g_points[3] = 31200;
  Frame f = DrawFrame();
  // Face 2 of each seat, turned like the seat's other furniture.
  // Two opposite corners of each box, clear of the name plates drawn later.
  EXPECT_TRUE(ShowsAt(f, {ProbeId("rizok2.png"), 450, 400}, {{451, 401}, {512, 470}}));
  EXPECT_TRUE(ShowsAt(f, Centred(ProbeId("beluk2.png"), 685, 190, 3), {{650, 159}, {720, 221}}));
  EXPECT_TRUE(ShowsAt(f, Centred(ProbeId("dexak2.png"), 390, 105, 2), {{359, 70}, {421, 140}}));
  EXPECT_TRUE(ShowsAt(f, Centred(ProbeId("fuvok2.png"), 135, 410, 1), {{100, 379}, {170, 441}}));
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(ReadScore(f, seat), 31200) << seat;
}

}  // namespace
}  // namespace board_test
