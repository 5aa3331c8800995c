// probe_board.h -- the board tests' fixture: probe pictures loaded into the
// image globals (each pixel tells picture, u and v), a quiet table state, and
// checks of what landed where on the back buffer.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/probe_ids.h"

namespace board_test {

// The probe id of a tile face (upright or sideways), 0 for a non-code.
int TileId(int tile, bool sideways);
int ProbeId(const char* file);  // checked: fails the test for a file the table lacks

// Quarter turns clockwise on screen: 1 for +1.57 (and 1.57079), 2 for 3.14,
// 3 for -1.57.
struct Placement {
  int id;
  int x;  // top-left corner of the box on the screen
  int y;
  int turns = 0;
  int u0 = 0;  // the part of the picture drawn (a grid cell), 0/0/full by default
  int v0 = 0;
  int w = 0;
  int h = 0;
};

// A picture placed by its centre, as DrawImageRotated places it.
Placement Centred(int id, int cx, int cy, int turns, int u0 = 0, int v0 = 0, int w = 0,
                  int h = 0);

using Frame = std::vector<std::uint32_t>;

// Writes the probe pictures the board needs into one folder (once per
// process) and returns the folder.
const std::string& ProbeFolder();

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads every board picture into its global (called by SetUp).
  static void LoadProbeImages();
  // A state with nothing on the table but what every frame shows.
  static void QuietTable();

  // One DrawBoard on a cleared back buffer; returns the frame.
  Frame DrawFrame();
  static Frame CurrentFrame();

  // The frame `base` with the placements pasted over it in order.
  static Frame Paste(Frame base, const std::vector<Placement>& placements);
  // Compares `actual` with `expected` everywhere; reports the first
  // differences with their decoded probe values.
  static ::testing::AssertionResult SameFrame(const Frame& expected, const Frame& actual);
  // Every pixel of the placement's box holds that picture the right way up.
  static ::testing::AssertionResult Shows(const Frame& frame, const Placement& p);
  // The same, at the given screen points of the box only (for a picture that
  // later sections partly cover).
  static ::testing::AssertionResult ShowsAt(const Frame& frame, const Placement& p,
                                            const std::vector<std::pair<int, int>>& points);
  static probe::ProbeHit Hit(const Frame& frame, int x, int y);
};

}  // namespace board_test

namespace board_test {

// The score that seat `seat`'s digits show on `frame` (-1 when no digit is
// there), read cell by cell from the least significant one.
int ReadScore(const Frame& frame, int seat);
// The face (1-3) the seat's portrait shows, 0 when none of its three.
int ShownFace(const Frame& frame, int seat);

}  // namespace board_test
