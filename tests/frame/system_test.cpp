// system_test.cpp -- the set-up's call order, its three tested steps and the colour table.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ctime>

#include "frame/game_state.h"
#include "frame/random.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

// Runs InitSystem against the headless kit and checks what it left behind: the call log, the
// colour and font globals, and the state of the random generator. kSetUpOrder is the full expected
// sequence; a complete run must match all of it, a run stopped by a failure only its opening part.
// The fixture resets the kit, zeroes those globals and then turns logging on, so logged calls and
// non-zero globals come from the set-up under test.
const std::vector<std::string> kSetUpOrder = {
    "ChangeWindowMode", "SetScreenMode",       "SetWindowTitle",     "SetLogFileOutput",
    "StartupLibrary",   "SetDrawTarget",       "SetUseArchiveFiles", "SetArchiveExtension",
    "SetWindowIconResource", "SetRunWhileInactive", "MakeColor",     "MakeColor",
    "MakeColor",        "MakeColor",           "MakeColor",          "MakeColor",
    "MakeColor",        "MakeColor",           "SetDefaultFontType", "SetDefaultFontSize",
    "SetDefaultFontThickness", "CreateFontToHandle", "SetInputTextColors", "SetColorKey"};

// MakeColor is a pure conversion that the kit may leave out of its log, so the
// order is compared without it; the colour values are checked on their own.
std::vector<std::string> WithoutColours(const std::vector<std::string>& ops) {
  std::vector<std::string> out;
  for (const std::string& op : ops) {
    if (op != "MakeColor") out.push_back(op);
  }
  return out;
}

std::vector<std::string> LoggedOps() {
  std::vector<std::string> ops;
  for (const headless::KitCall& c : headless::CallLog()) ops.push_back(c.op);
  return WithoutColours(ops);
}

// Gives the first logged call of that name, or nullptr when there is none. The pointer leads into
// the log itself, so use it before the log changes.
const headless::KitCall* FindCall(const std::string& op) {
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == op) return &c;
  }
  return nullptr;
}

class InitSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetGameStateForTest();
    g_colorWhite = g_colorBlack = g_colorOrange = g_colorGreen = 0;
    g_colorLightGreen = g_colorRed = g_colorViolet = g_colorYellow = 0;
    g_fontLarge = 0;
    headless::SetCallLogging(true);
  }
  void TearDown() override {
    ShutdownLibrary();
    headless::Reset();
  }
};

TEST_F(InitSystemTest, CallsEveryStepInOrder) {
  EXPECT_EQ(InitSystem(), 0);
  EXPECT_EQ(LoggedOps(), WithoutColours(kSetUpOrder));

  const struct {
    const char* op;
    std::vector<double> args;
  } expectedArgs[] = {
      {"ChangeWindowMode", {1}},      {"SetScreenMode", {800, 600, 16, 60}},
      {"SetLogFileOutput", {0}},      {"SetDrawTarget", {-2}},
      {"SetUseArchiveFiles", {1}},    {"SetWindowIconResource", {101}},
      {"SetRunWhileInactive", {0}},   {"SetDefaultFontType", {3}},
      {"SetDefaultFontSize", {12}},   {"SetDefaultFontThickness", {0}},
      {"SetColorKey", {255, 255, 255}},
  };
  for (const auto& e : expectedArgs) {
    SCOPED_TRACE(e.op);
    const headless::KitCall* call = FindCall(e.op);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args, e.args);
  }
  EXPECT_EQ(FindCall("SetWindowTitle")->detail, std::string("雷鳴の卓"));
  EXPECT_EQ(FindCall("SetArchiveExtension")->detail, std::string("dat"));
  const headless::KitCall* font = FindCall("CreateFontToHandle");
  ASSERT_NE(font, nullptr);
  // size 40, thickness 0, type 3, then the kit's defaults
  ASSERT_GE(font->args.size(), 8u);
  // Compares the last eight arguments, so whatever the log puts ahead of them is ignored; the size
  // check above keeps end() - 8 inside the vector.
  const std::vector<double> fontTail(font->args.end() - 8, font->args.end());
  EXPECT_EQ(fontTail, (std::vector<double>{40, 0, 3, -1, -1, 0, -1, -1}));
  EXPECT_GT(g_fontLarge, 0);
}

TEST_F(InitSystemTest, ColourTable) {
  ASSERT_EQ(InitSystem(), 0);
  struct Row {
    int* colour;
    int r, g, b;
  };
  const Row rows[] = {{&g_colorWhite, 255, 255, 255},  {&g_colorBlack, 0, 0, 0},
                      {&g_colorOrange, 255, 160, 50},  {&g_colorGreen, 40, 180, 30},
                      {&g_colorLightGreen, 160, 255, 50}, {&g_colorRed, 255, 70, 60},
                      {&g_colorViolet, 135, 130, 255}, {&g_colorYellow, 255, 255, 50}};
  for (const Row& row : rows) {
    // The trace shows the colour as one number: orange gives 255 * 65536 + 160 * 256 + 50 =
    // 16752690.
    SCOPED_TRACE(row.r * 65536 + row.g * 256 + row.b);
    // The expected value comes from MakeColor too, so the test fixes the red, green and blue parts
    // but not how the kit packs them.
    EXPECT_EQ(*row.colour, MakeColor(row.r, row.g, row.b));
  }
  // Distinct colours (none left at 0 but black).
  for (std::size_t i = 0; i < 8; ++i) {
    // Row 1 is black itself; the other seven are compared with it, not with one another.
    if (i != 1) {
      EXPECT_NE(*rows[i].colour, *rows[1].colour);
    }
  }
}

TEST_F(InitSystemTest, FailureAtATestedStepStopsThere) {
  struct Case {
    const char* failing;
    std::size_t callsMade;  // the failing call is the last one made
  };
  const Case cases[] = {{"ChangeWindowMode", 1}, {"SetScreenMode", 2}, {"StartupLibrary", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    // The failure set for the previous case has to be gone, or the SetScreenMode case would stop
    // after one call instead of two.
    headless::Reset();
    headless::SetCallLogging(true);
    g_fontLarge = 0;
    g_colorYellow = 0;
    headless::FailOperation(c.failing);
    EXPECT_EQ(InitSystem(), 2);
    // For StartupLibrary, callsMade 5 takes the entries from ChangeWindowMode to StartupLibrary.
    // No MakeColor lies in that stretch, so the filter does not change the count.
    const std::vector<std::string> made(kSetUpOrder.begin(),
                                        kSetUpOrder.begin() + static_cast<long>(c.callsMade));
    EXPECT_EQ(LoggedOps(), WithoutColours(made));
    // The font and the colours come after StartupLibrary in the order, so both globals must still
    // hold the 0 given above.
    EXPECT_EQ(g_fontLarge, 0);
    EXPECT_EQ(g_colorYellow, 0);
  }
}

TEST_F(InitSystemTest, UntestedResultsDoNotStopTheSetUp) {
  headless::FailOperation("SetWindowTitle");
  headless::FailOperation("SetDrawTarget");
  headless::FailOperation("CreateFontToHandle");
  EXPECT_EQ(InitSystem(), 0);
  EXPECT_EQ(LoggedOps(), WithoutColours(kSetUpOrder));
}

// The generator is seeded with the time in seconds: two set-ups within one
// second draw the same numbers, and the seed is the second itself.
TEST_F(InitSystemTest, SeedIsTheCurrentSecond) {
  ClearRandomQueue();
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(InitSystem(), 0);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(GetRandomBelow(32768));
    ASSERT_EQ(InitSystem(), 0);
    std::vector<int> second;
    for (int i = 0; i < 8; ++i) second.push_back(GetRandomBelow(32768));
    // Both set-ups and their sixteen draws lie between the two clock readings, so equal readings
    // mean one shared second, and `before` is the seed to expect.
    if (std::time(nullptr) != before) continue;  // a second went by: try again
    EXPECT_EQ(first, second);
    SeedRandom(static_cast<unsigned int>(before));
    std::vector<int> expected;
    for (int i = 0; i < 8; ++i) expected.push_back(GetRandomBelow(32768));
    EXPECT_EQ(first, expected);
    return;
  }
  // Reached only when all three attempts crossed into a new second; that says nothing about the
  // seed, so the test is skipped, not failed.
  GTEST_SKIP() << "the clock moved on during every attempt";
}

}  // namespace
