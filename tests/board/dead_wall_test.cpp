// dead_wall_test.cpp -- the dead wall's stacks as kans take the replacement
// tiles, and the dora and kan-dora indicators.
#include <vector>

#include "board/board.h"
#include "case_names.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "probe_board.h"

namespace board_test {
namespace {

struct DeadWallCase {
  const char* name;
  int kans;          // replacement tiles taken (135, 134, 133, 132 in turn)
  int kanCount;      // indicators revealed
  bool kanDoraRule;  // indicators hold tiles, else 0
  int wallFill;      // the value of every dead-wall slot still present
  int dora;
};

const DeadWallCase kDeadWallCases[] = {
    {"fresh wall", 0, 0, true, 23, 23},
    {"one kan, indicator pending", 1, 0, true, 23, 23},
    {"one kan", 1, 1, true, 23, 23},
    {"two kans", 2, 2, true, 23, 23},
    {"three kans", 3, 3, true, 23, 23},
    {"four kans", 4, 4, true, 23, 23},
    {"two kans, kan-dora off", 2, 2, false, 23, 23},
    {"four kans, kan-dora off", 4, 4, false, 23, 23},
    // Before a match's first shuffle every slot holds -1: fourteen backs and
    // whatever the indicator still holds.
    {"new match, stale indicator", 0, 0, true, -1, 61},
    {"new match, no indicator yet", 0, 0, true, -1, 0},
    {"a lot value as indicator", 0, 0, true, 23, 73},
};

void PrintTo(const DeadWallCase& c, std::ostream* os) { *os << c.name; }

class DeadWallTest : public BoardTest, public ::testing::WithParamInterface<DeadWallCase> {};

TEST_P(DeadWallTest, StacksAndIndicators) {
  const DeadWallCase& c = GetParam();
  Frame quiet = DrawFrame();
  for (int slot = 122; slot < 136; ++slot) g_wall[slot] = c.wallFill;
  for (int k = 0; k < c.kans; ++k) g_wall[135 - k] = 0;
  g_kanCount = c.kanCount;
  g_doraIndicator = c.dora;
  const int kanDora[4] = {31, 49, 71, 19};
  for (int k = 0; k < 4; ++k) g_kanDoraIndicator[k] = c.kanDoraRule ? kanDora[k] : 0;

  const int back = ProbeId("haiura.png");
  std::vector<Placement> expected;
  const int upper[2] = {134, 132}, lower[2] = {135, 133};
  for (int row = 0; row < 2; ++row) {
    const int y = row == 0 ? 250 : 255;
    const int* slots = row == 0 ? upper : lower;
    if (g_wall[slots[0]] != 0) expected.push_back({back, 298, y});
    if (g_wall[slots[1]] != 0) expected.push_back({back, 322, y});
    for (int x = 346; x <= 442; x += 24) expected.push_back({back, x, y});
  }
  if (TileId(c.dora, false) != 0) expected.push_back({TileId(c.dora, false), 346, 255});
  for (int k = 0; k < c.kanCount && c.kanDoraRule; ++k) {
    expected.push_back({TileId(kanDora[k], false), 370 + 24 * k, 255});
  }
  EXPECT_TRUE(SameFrame(Paste(quiet, expected), DrawFrame())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, DeadWallTest, ::testing::ValuesIn(kDeadWallCases),
                         case_names::ByField<&DeadWallCase::name>());

TEST_F(DeadWallTest, NothingWhileTheIndicatorSlotIsTaken) {
  Frame quiet = DrawFrame();
  for (int slot = 122; slot < 136; ++slot) g_wall[slot] = 23;
  g_wall[131] = 0;
  g_doraIndicator = 23;
  g_kanCount = 2;
  g_kanDoraIndicator[0] = 11;
  g_kanDoraIndicator[1] = 12;
  EXPECT_TRUE(SameFrame(quiet, DrawFrame()));
}

// A count above four (never stored) shows the first three and no fourth.
TEST_F(DeadWallTest, TheLastIndicatorOnlyAtExactlyFour) {
  for (int slot = 122; slot < 136; ++slot) g_wall[slot] = 23;
  const int kanDora[4] = {31, 49, 71, 19};
  for (int k = 0; k < 4; ++k) g_kanDoraIndicator[k] = kanDora[k];
  g_kanCount = 5;
  Frame f = DrawFrame();
  EXPECT_TRUE(Shows(f, {TileId(71, false), 418, 255}));
  EXPECT_TRUE(Shows(f, {ProbeId("haiura.png"), 442, 255}));
}

}  // namespace
}  // namespace board_test
