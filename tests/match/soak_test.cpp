// Seeded whole matches with random clicks and right-button presses on the
// human seat and window closes at random frames: every match ends, no wait
// starts with every target off, and the table's invariants hold at every
// turn-loop head. RAIMEI_SOAK_MATCHES sets the number of matches (a few by
// default, so the test takes seconds), RAIMEI_SOAK_FIRST the first match.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"

using namespace match_test;

namespace {

// RAIMEI_SOAK_FIRST replays from the given match on (a failure names its match).
int SoakFirst() {
  const char* text = std::getenv("RAIMEI_SOAK_FIRST");
  return text == nullptr ? 0 : std::atoi(text);
}

int SoakMatches() {
  const char* text = std::getenv("RAIMEI_SOAK_MATCHES");
  if (text == nullptr) return 6;
  int n = std::atoi(text);
  return n > 0 ? n : 6;
}

constexpr int kFrameBudget = 400000;  // a match that needs more is stuck

struct SoakRun {
  int closeFrame = 0;     // 0: the window is never closed
  int frameClosed = 0;    // the frame at which it was
  bool overBudget = false;
};

TEST(SoakTest, RandomClicksAndClosesEndEveryMatchWithTheInvariantsHeld) {
  const int matches = SoakMatches();
  int closed = 0, finished = 0;
  long long frames = 0, hands = 0;
  for (int m = SoakFirst(); m < SoakFirst() + matches; ++m) {
    const unsigned seed = 9000u + static_cast<unsigned>(m);
    SCOPED_TRACE(testing::Message() << "match " << m << " seed " << seed);
    FreshMatchState(seed);
    std::mt19937 rng(seed);
    g_ruleDoubleRon = static_cast<int>(rng() % 2);
    g_ruleKuikae = static_cast<int>(rng() % 2);
    g_ruleManeman = static_cast<int>(rng() % 2);
    g_ruleKuitan = static_cast<int>(rng() % 2);
    g_ruleTwoHanMinimum = static_cast<int>(rng() % 2);
    g_timeLimit = static_cast<int>(rng() % 3) * 15;
    g_abilityMode = rng() % 4 == 0 ? 1 : 0;
    g_saveSlot = static_cast<int>(rng() % 3);
    g_storyProgress[0] = 3;
    g_storyProgress[1] = 12;
    g_storyProgress[2] = 100;

    auto run = std::make_shared<SoakRun>();
    if (rng() % 3 == 0) run->closeFrame = 1 + static_cast<int>(rng() % 6000);
    // Some matches are played calmly enough to reach their last hands.
    const int wild = static_cast<int>(rng() % 3) * 4;
    auto policyRng = std::make_shared<std::mt19937>(seed * 7919u);
    headless::SetFrameHook([run, policyRng, wild](int frame) {
      MouseAction a = RandomMatchAction(*policyRng, wild);
      if (frame % 2 == 1) a.buttons = 0;  // every press is released on the next frame
      headless::SetMouse(a.x, a.y, a.buttons);
      if (run->closeFrame != 0 && frame == run->closeFrame) {
        headless::CloseWindow();
        run->frameClosed = frame;
      }
      if (frame >= kFrameBudget && !run->overBudget) {
        run->overBudget = true;
        headless::CloseWindow();
      }
    });
    ObserveInvariants();
    const int result = RunMatch();
    frames += headless::FrameCount();
    hands += g_handNumber;
    EXPECT_FALSE(run->overBudget) << "the match did not end in " << kFrameBudget << " frames";
    EXPECT_TRUE(result == 0 || result == 1);
    EXPECT_EQ(g_waitsWithNoTarget, 0);
    EXPECT_TRUE(Observed().failures.empty()) << Observed().failures[0];
    if (run->frameClosed != 0) {
      ++closed;
      // Once closed, every screen returns at once.
      EXPECT_LT(headless::FrameCount() - run->frameClosed, 200);
    } else {
      ++finished;
      EXPECT_FALSE(headless::IsWindowClosed());
      EXPECT_GT(Observed().heads, 0);
    }
  }
  std::printf("soak: %d matches, %d played to the end, %d closed, %lld frames, %lld hand numbers reached\n",
              matches, finished, closed, frames, hands);
}

}  // namespace
