// reset_test.cpp -- ResetGameStateForTest after a whole match played with odd
// settings gives back every variable of the shared state exactly as the
// process started with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "match/match.h"
#include "match_harness.h"
#include "platform/headless.h"

using namespace match_test;

namespace {

struct Variable {
  std::string name;
  std::vector<unsigned char> bytes;
};

std::vector<Variable> Snapshot() {
  std::vector<Variable> out;
  ForEachGameStateVariable(
      [](const char* name, const void* at, std::size_t size, void* context) {
        const auto* p = static_cast<const unsigned char*>(at);
        static_cast<std::vector<Variable>*>(context)->push_back({name, {p, p + size}});
      },
      &out);
  return out;
}

// Taken before main, before any test has touched the state.
const std::vector<Variable> kAtProcessStart = Snapshot();

std::vector<std::string> Differing(const std::vector<Variable>& now) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < now.size() && i < kAtProcessStart.size(); ++i) {
    if (now[i].bytes != kAtProcessStart[i].bytes) names.push_back(now[i].name);
  }
  return names;
}

TEST(GameStateResetTest, AResetAfterAPlayedMatchEqualsAFreshStart) {
  ASSERT_FALSE(kAtProcessStart.empty());
  FreshMatchState(5);
  // Settings unlike every start value, as a save file and the screens leave them.
  g_clearState = 2;
  g_seVolume = 3;
  g_bgmVolume = 4;
  g_textWait = 50;
  g_storyProgress[0] = 7;
  g_totalPointsNormal = -900;
  g_ruleKuikae = 1;
  g_ruleDoubleRon = 0;
  g_timeLimit = 30;
  g_scene = Scene::Story;
  g_battleMusic = 4;
  InstallPolicy([](int) { return TsumogiriAction(); });
  headless::SetAutoCloseFrame(400000);
  RunMatch();
  const std::vector<std::string> changed = Differing(Snapshot());
  // The match moved the table, the hands and the turn state.
  for (const char* name : {"g_points", "g_wall", "g_hand", "g_river", "g_seatWind", "g_textWait"}) {
    EXPECT_NE(std::find(changed.begin(), changed.end(), name), changed.end()) << name;
  }
  ResetGameStateForTest();
  const std::vector<Variable> after = Snapshot();
  ASSERT_EQ(after.size(), kAtProcessStart.size());
  EXPECT_EQ(Differing(after), std::vector<std::string>{});
}

}  // namespace
