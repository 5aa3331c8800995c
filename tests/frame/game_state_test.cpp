// game_state_test.cpp -- the arithmetic kept for values "save.bin" holds: exact
// in range, held at the int's limits outside it; the current slot's story
// progress.
#include <gtest/gtest.h>

#include <climits>

#include "frame/codes.h"
#include "frame/game_state.h"

namespace {

TEST(StoredArithmeticTest, ExactInRangeHeldAtTheLimitsOutside) {
  struct Case {
    int a, b;
    int sum, product;
  };
  const Case cases[] = {
      {1, 1, 2, 1},
      {12, 1, 13, 12},
      {-3000, 45, -2955, -135000},
      {INT_MAX, 1, INT_MAX, INT_MAX},
      {INT_MAX, -1, INT_MAX - 1, -INT_MAX},
      {INT_MIN, -1, INT_MIN, INT_MAX},
      {INT_MIN, 1, INT_MIN + 1, INT_MIN},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN, INT_MIN, INT_MIN, INT_MAX},
      {INT_MAX / 30 + 1, 30, INT_MAX / 30 + 31, INT_MAX},
      {INT_MIN / 30 - 1, 30, INT_MIN / 30 + 29, INT_MIN},
      {INT_MAX / 30, 30, INT_MAX / 30 + 30, INT_MAX / 30 * 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
    EXPECT_EQ(SaturatingMul(c.a, c.b), c.product);
  }
  EXPECT_EQ(ClampToInt(1LL << 40), INT_MAX);
  EXPECT_EQ(ClampToInt(-(1LL << 40)), INT_MIN);
  EXPECT_EQ(ClampToInt(-5), -5);
  EXPECT_EQ(ClampToInt(static_cast<long long>(INT_MIN)), INT_MIN);
}

TEST(StoryProgressTest, TheCurrentSlotsProgressAndFreePlayOutsideTheSlots) {
  struct Case {
    int slot;
    int progress;
  };
  const Case cases[] = {
      {0, 5}, {1, 12}, {2, 100},
      // A slot outside the three reads as free play, with no story step.
      {3, StoryProgress::FreePlay}, {-1, StoryProgress::FreePlay},
      {INT_MAX, StoryProgress::FreePlay}, {INT_MIN, StoryProgress::FreePlay},
  };
  g_storyProgress[0] = 5;
  g_storyProgress[1] = 12;
  g_storyProgress[2] = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    g_saveSlot = c.slot;
    EXPECT_EQ(CurrentStoryProgress(), c.progress);
  }
  g_saveSlot = 0;
}

}  // namespace
