// stored_extremes_test.cpp -- whole matches with each value a match reads from
// "save.bin" at the ends of an int (the game reads the file unchecked): every
// match ends, the table's invariants hold, and the running totals stop at the
// int's limits instead of wrapping. Run under the sanitizer build, any
// overflow on the way stops the test.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "frame/game_state.h"
#include "match/match.h"
#include "match_harness.h"
#include "platform/headless.h"

using namespace match_test;

namespace {

constexpr int kFrameBudget = 400000;

// The drawn tile every turn; every question passed with Cancel, so that no
// wait depends on the time limit running out.
MouseAction PassEverything(int) {
  if (g_uiState[ActionButton::Cancel] != 0) return ClickOn(ActionButton::Cancel);
  return TsumogiriAction();
}

TEST(StoredExtremesTest, MatchesEndWithEveryStoredValueAtTheLimits) {
  struct Case {
    const char* name;
    int* field;
    int value;
    int abilityMode;
  };
  const Case cases[] = {
      {"time limit INT_MAX", &g_timeLimit, INT_MAX, 0},
      {"time limit INT_MIN", &g_timeLimit, INT_MIN, 0},
      {"time limit -1", &g_timeLimit, -1, 1},
      {"music volume INT_MAX", &g_bgmVolume, INT_MAX, 0},
      {"music volume INT_MIN", &g_bgmVolume, INT_MIN, 1},
      {"effect volume INT_MAX", &g_seVolume, INT_MAX, 1},
      {"effect volume INT_MIN", &g_seVolume, INT_MIN, 0},
      {"normal total INT_MAX", &g_totalPointsNormal, INT_MAX, 0},
      {"normal total INT_MIN", &g_totalPointsNormal, INT_MIN, 0},
      {"ability total INT_MAX", &g_totalPointsAbility, INT_MAX, 1},
      {"ability total INT_MIN", &g_totalPointsAbility, INT_MIN, 1},
      {"rule switches at INT_MIN", &g_ruleKuitan, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshMatchState(77);
    g_abilityMode = c.abilityMode;
    *c.field = c.value;
    if (c.field == &g_ruleKuitan) {
      for (int* rule : {&g_ruleManeman, &g_ruleRenkou, &g_ruleDaiminkanPao, &g_ruleUraDora,
                        &g_ruleKanDora, &g_ruleKanUraDora, &g_ruleDoubleRon, &g_ruleKuikae,
                        &g_ruleChanceYaku, &g_ruleTwoHanMinimum}) {
        *rule = c.value;
      }
    }
    InstallPolicy(PassEverything);
    headless::SetAutoCloseFrame(kFrameBudget);
    ObserveInvariants();
    const int result = RunMatch();
    EXPECT_FALSE(headless::IsWindowClosed()) << "the match did not end in " << kFrameBudget
                                             << " frames";
    EXPECT_TRUE(result == 0 || result == 1);
    EXPECT_TRUE(Observed().failures.empty()) << Observed().failures[0];
    EXPECT_GT(Observed().heads, 0);
    // A match result moves a total by less than a thousand: it keeps its sign.
    if (c.field == &g_totalPointsNormal || c.field == &g_totalPointsAbility) {
      EXPECT_EQ(*c.field > 0, c.value > 0) << *c.field;
    }
  }
}

}  // namespace
