// stored_values_test.cpp -- the screens with every value "save.bin" may hold at
// the ends of an int: nothing wraps, what is shown is worked out exactly, and
// a value nobody changed goes back into the file as it came. Under the
// sanitizer build an overflow on the way stops the test.
#include <climits>
#include <cstdio>
#include <string>

#include "screens/screens.h"
#include "screens/screens_internal.h"
#include "screens_support.h"

namespace {

using screens_test::FreshState;
using screens_test::MoveAt;
using screens_test::WorkFolder;

bool TextWasDrawn(const std::string& text) {
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.detail == text) return true;
  }
  return false;
}

// The totals page: the points as they are, the yen at 30 a point worked out
// wide; the right button leaves.
TEST(StoredValuesTest, TotalsPageShowsTheYenOfEveryTotalExactly) {
  const int totals[] = {INT_MAX, INT_MIN, -1, 71582789, 71582788};
  for (int total : totals) {
    SCOPED_TRACE(total);
    WorkFolder folder("stored-totals", false);
    FreshState();
    g_totalPointsNormal = total;
    g_totalPointsAbility = INT_MIN + INT_MAX - total;  // the other end
    MoveAt(3, 10, 10, 2);
    screens::RunTotalsPage();
    for (int t : {g_totalPointsNormal, g_totalPointsAbility}) {
      char points[32], yen[32];
      std::snprintf(points, sizeof points, "%dＰ", t);
      std::snprintf(yen, sizeof yen, "%lld円", 30LL * t);
      EXPECT_TRUE(TextWasDrawn(points)) << points;
      EXPECT_TRUE(TextWasDrawn(yen)) << yen;
    }
  }
}

// The options screen entered and left at once with each stored field at an
// end of the int: the main page draws, and the file gets the values unchanged.
TEST(StoredValuesTest, OptionsLeftAtOnceWriteTheExtremesBack) {
  struct Case {
    const char* name;
    int* field;
  };
  const Case fields[] = {
      {"text wait", &g_textWait},          {"music volume", &g_bgmVolume},
      {"effect volume", &g_seVolume},      {"time limit", &g_timeLimit},
      {"normal total", &g_totalPointsNormal}, {"ability total", &g_totalPointsAbility},
      {"progress of file 1", &g_storyProgress[0]}, {"clear state", &g_clearState},
  };
  for (const Case& c : fields) {
    for (int value : {INT_MAX, INT_MIN}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
      WorkFolder folder("stored-options", false);
      FreshState();
      *c.field = value;
      MoveAt(3, 400, 300, 2);
      MoveAt(4, 400, 300, 0);
      RunOptions();
      EXPECT_EQ(*c.field, value);
      *c.field = 5;
      ReadSaveFile();
      EXPECT_EQ(*c.field, value);
    }
  }
}

// A story step for a progress no step has (a damaged file) plays nothing and
// keeps the progress; the file gets it back unchanged.
TEST(StoredValuesTest, StoryStepOutsideTheStoryKeepsTheProgress) {
  for (int progress : {INT_MAX, INT_MIN, -1, 16}) {
    SCOPED_TRACE(progress);
    WorkFolder folder("stored-story", false);
    FreshState();
    g_saveSlot = 0;
    g_storyProgress[0] = progress;
    g_textWait = INT_MAX;
    g_scene = Scene::Story;
    RunStoryStep();
    EXPECT_EQ(g_storyProgress[0], progress);
    EXPECT_EQ(g_textWait, INT_MAX);
    g_storyProgress[0] = 5;
    ReadSaveFile();
    EXPECT_EQ(g_storyProgress[0], progress);
  }
}

}  // namespace
