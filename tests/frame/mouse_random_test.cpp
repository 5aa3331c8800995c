// mouse_random_test.cpp -- mouse poll and press rules, the hit test, random numbers, start values.
#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/random.h"
#include "platform/headless.h"

namespace {

// The mouse globals outlive a test, so each test starts with the headless kit reset and both
// button words at 0.
class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    g_mouseX = g_mouseY = g_mouseButtons = g_mouseButtonsPrev = 0;
  }
};

// Only the two low bits survive the poll: 7 (all three held) reads as 3, and 4 reads as 0. The
// position is taken as it comes, negative values included.
TEST_F(MouseTest, PollTakesLeftAndRightAndDropsMiddle) {
  struct Case {
    int held;   // the kit's word: 1 left, 2 right, 4 middle
    int word;   // g_mouseButtons after the poll
  };
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 1}, {6, 2}, {7, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("held " + std::to_string(c.held));
    headless::SetMouse(123, -7, c.held);
    PollMouse();
    EXPECT_EQ(g_mouseButtons, c.word);
    EXPECT_EQ(g_mouseX, 123);
    EXPECT_EQ(g_mouseY, -7);
  }
}

// Each case polls twice: the first poll sets the earlier state, and the second moves it into
// g_mouseButtonsPrev and reads the new one. Because the first poll overwrites the button word, a
// case does not depend on the one before it.
TEST_F(MouseTest, NewPressNeedsTheButtonUpAtThePollBefore) {
  struct Case {
    int before, now;
    bool newLeft, newRight;
  };
  const Case cases[] = {
      {0, 1, true, false},   // a click
      {1, 1, false, false},  // the same click held into the next frame
      {0, 3, true, true},    // both buttons in one frame
      {1, 3, false, true},   // right added while left is held
      {3, 0, false, false},  // releasing is no press
      {2, 1, true, false},   // one button for the other
      {0, 4, false, false},  // middle only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.now));
    headless::SetMouse(0, 0, c.before);
    PollMouse();
    headless::SetMouse(0, 0, c.now);
    PollMouse();
    EXPECT_EQ(g_mouseButtonsPrev, c.before & 3);
    EXPECT_EQ(IsNewPress(kMouseLeft), c.newLeft);
    EXPECT_EQ(IsNewPress(kMouseRight), c.newRight);
  }
}

// Left and top edges belong to the rectangle, right and bottom do not: x 359 hits and 360 misses.
// A hit is reported as 3, not 1, so callers comparing with 1 would fail.
TEST_F(MouseTest, RectangleIsHalfOpen) {
  struct Case {
    int x, y;
    int result;
  };
  // IsMouseInRect(30, 70, 360, 120)
  const Case cases[] = {{30, 70, 3},   {359, 119, 3}, {360, 100, 0}, {100, 120, 0},
                        {29, 100, 0},  {100, 69, 0},  {200, 95, 3},  {-5, 100, 0},
                        {360, 120, 0}, {30, 119, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    headless::SetMouse(c.x, c.y, 0);
    PollMouse();
    EXPECT_EQ(IsMouseInRect(30, 70, 360, 120), c.result);
  }
  // Negative rectangles compare signed, and an empty one holds nothing.
  headless::SetMouse(-10, -10, 0);
  PollMouse();
  // The second rectangle has left equal to right, so no x can be at least -10 and also below -10,
  // even with the pointer exactly on that edge.
  EXPECT_EQ(IsMouseInRect(-20, -20, 0, 0), 3);
  EXPECT_EQ(IsMouseInRect(-10, -10, -10, 0), 0);
}

// The pointer moves to 500,500 without a poll, so a result of 3 can only come from the stored
// position 50,50.
TEST_F(MouseTest, HitTestUsesTheLastPollOnly) {
  headless::SetMouse(50, 50, 0);
  PollMouse();
  headless::SetMouse(500, 500, 0);
  EXPECT_EQ(IsMouseInRect(40, 40, 60, 60), 3);
}

// The queue and the draw count are shared by the whole program. Clearing the queue after a test as
// well keeps values a failed test left unread from reaching later draws.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearRandomQueue();
    ResetRandomDrawCount();
  }
  void TearDown() override { ClearRandomQueue(); }
};

// The results follow raw * n / 32768, rounded down. With n = 10, 3276 gives 32760 / 32768 = 0 and
// 3277 gives 32770 / 32768 = 1; the pairs 240/241 and 5461/5462 straddle a step in the same way.
TEST_F(RandomTest, FormulaOverRawValues) {
  struct Case {
    int raw, n, result;
  };
  const Case cases[] = {{0, 1, 0},       {32767, 1, 0},    {0, 10, 0},      {3276, 10, 0},
                        {3277, 10, 1},   {32767, 10, 9},   {16384, 10, 5},  {0, 136, 0},
                        {32767, 136, 135}, {241, 136, 1},  {240, 136, 0},   {32767, 6, 5},
                        {5462, 6, 1},    {5461, 6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.raw) + " of " + std::to_string(c.n));
    QueueRandomValues({c.raw});
    EXPECT_EQ(GetRandomBelow(c.n), c.result);
  }
  // One draw per case, so a queued value counts like a generated one, and n = 1 uses a number
  // although its result is fixed.
  EXPECT_EQ(RandomDrawCount(), static_cast<long long>(sizeof cases / sizeof cases[0]));
}

// The bounds must hold for n above 32768 too. ASSERT stops at the first bad draw instead of
// reporting up to 16000 of them.
TEST_F(RandomTest, GeneratorStaysBelowN) {
  SeedRandom(12345);
  const int ns[] = {1, 2, 6, 10, 34, 136, 32768, 100000};
  for (int n : ns) {
    for (int i = 0; i < 2000; ++i) {
      const int r = GetRandomBelow(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
    }
  }
  // n below 1 gives 0 but still uses a number.
  ResetRandomDrawCount();
  EXPECT_EQ(GetRandomBelow(0), 0);
  EXPECT_EQ(GetRandomBelow(-3), 0);
  EXPECT_EQ(RandomDrawCount(), 2);
}

TEST_F(RandomTest, SameSeedSameSequenceAndEveryValueReached) {
  SeedRandom(777);
  std::vector<int> first;
  // With n = 32768 the scaling cancels out, so the raw numbers themselves are compared.
  for (int i = 0; i < 50; ++i) first.push_back(GetRandomBelow(32768));
  SeedRandom(777);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(GetRandomBelow(32768), first[static_cast<std::size_t>(i)]);

  // Over many draws of n = 10 each result turns up and none dominates.
  SeedRandom(1);
  int counts[10] = {};
  for (int i = 0; i < 100000; ++i) ++counts[GetRandomBelow(10)];
  for (int c : counts) {
    // An even spread gives 10000 per result, and 10 percent either way is allowed. The fixed seed
    // makes the counts the same on every run.
    EXPECT_GT(c, 9000);
    EXPECT_LT(c, 11000);
  }
}

// The generator's first number after seed 5 is noted, then the same seed is set again. If reading
// the queue advanced the generator, the last draw would no longer match it.
TEST_F(RandomTest, QueuedValuesComeFirstAndAreKeptTo15Bits) {
  SeedRandom(5);
  const int generated = GetRandomBelow(32768);
  SeedRandom(5);
  QueueRandomValues({100, 40000});
  EXPECT_EQ(QueuedRandomValuesLeft(), 2);
  EXPECT_EQ(GetRandomBelow(32768), 100);
  // 40000 does not fit in 15 bits; the check asks only that the result stays in range, not which
  // value it becomes.
  EXPECT_LT(GetRandomBelow(32768), 32768);
  EXPECT_EQ(QueuedRandomValuesLeft(), 0);
  EXPECT_EQ(GetRandomBelow(32768), generated) << "the queue must not move the generator";
}

// A few globals are changed between two resets, so the checks show that the reset restores values
// and does not merely find them untouched since program start.
TEST(GameStateTest, StartValues) {
  ResetGameStateForTest();
  g_points[2] = 1;
  g_scene = 5;
  g_hand[3][13] = 44;
  g_liableSeat[1] = 2;
  ResetGameStateForTest();
  EXPECT_EQ(g_textWait, 10);
  EXPECT_EQ(g_timeLimit, 300);
  EXPECT_EQ(g_seVolume, 80);
  EXPECT_EQ(g_bgmVolume, 80);
  EXPECT_EQ(g_ruleKuikae, 0);
  // Ten rule switches that each start at 1, checked by their sum; g_ruleKuikae starts at 0 and is
  // checked apart.
  EXPECT_EQ(g_ruleKuitan + g_ruleManeman + g_ruleRenkou + g_ruleDaiminkanPao + g_ruleUraDora +
                g_ruleKanDora + g_ruleKanUraDora + g_ruleDoubleRon + g_ruleChanceYaku +
                g_ruleTwoHanMinimum,
            10);
  EXPECT_EQ(g_storyProgress[0], 0);
  EXPECT_EQ(g_storyProgress[1], 0);
  EXPECT_EQ(g_storyProgress[2], 100);
  EXPECT_EQ(g_saveSlot, 1);
  EXPECT_EQ(g_scene, 0);
  EXPECT_EQ(g_bgmHandle, 0);
  for (int s = 0; s < kSeatCount; ++s) {
    // Seat 0 gets character 10, seat 1 gets 20, and so on.
    EXPECT_EQ(g_seatCharacter[s], 10 * (s + 1));
    EXPECT_EQ(g_points[s], 25000);
    EXPECT_EQ(g_seatWind[s], s);
    EXPECT_EQ(g_riichiTileIndex[s], 1000) << "no riichi tile";
    EXPECT_EQ(g_liableSeat[s], -1) << "nobody liable";
  }
  EXPECT_EQ(g_handNumber, 1);
  EXPECT_EQ(g_hand[3][13], 0);
  EXPECT_EQ(g_clearState, 0);
}

}  // namespace
