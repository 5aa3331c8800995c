// scene_loop_test.cpp -- start-up, the scene loop and shut-down against scripted screens.
//
// The screens and the match are fakes here: each records its call and does
// what the script of the case says, keeping what the scene loop relies on of it.
#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "frame/assets.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "frame_test_files.h"
#include "match/match.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/screens.h"

namespace {

struct MatchScript {
  int result;            // what RunMatch returns outside free play
  bool hiddenChapter;    // raises progress 12 to 13 before returning 0
  bool closeWindow;      // the window is closed during the match
};

struct Script {
  bool closeOnTitle = false;
  std::deque<int> menuChoices{};       // g_scene left by each main menu; -1 when none is left
  bool backOutOfSlotSelect = false;
  int storySlot = 0;
  int storyLeaves = -100;            // a scene a chapter opening leaves instead of 2
  std::deque<MatchScript> matches{};
};

Script* g_script = nullptr;
std::string g_trace;
int g_matchesWithoutAssets = 0;

void Record(char c) { g_trace.push_back(c); }

}  // namespace

// ---- Fakes of the screens and the match -------------------------------------------

void ShowOpening() {
  Record('O');
  g_seConfirm = LoadSoundFile("image\\selects.wav", 3, -1);
  if (g_script->closeOnTitle) {
    headless::CloseWindow();
    return;
  }
  g_scene = Scene::FreePlay;
}

int RunMainMenu() {
  Record('M');
  if (g_scene == Scene::Quit) return 0;
  if (g_script->menuChoices.empty()) {
    g_scene = Scene::Quit;
  } else {
    g_scene = g_script->menuChoices.front();
    g_script->menuChoices.pop_front();
  }
  return 0;
}

int RunOptions() {
  Record('P');
  g_scene = Scene::BackToMenu;
  return 0;
}

int SelectSaveSlotAndMode() {
  Record('S');
  g_saveSlot = 1;
  if (g_script->backOutOfSlotSelect) {
    g_scene = Scene::Options;
    return 1;
  }
  if (g_scene == Scene::FreePlay) {
    g_saveSlot = 2;
    g_storyProgress[2] = 100;
  } else {
    g_saveSlot = g_script->storySlot;
  }
  return 0;
}

int SelectCharacters() {
  Record('C');
  if (g_scene < 1) return 1;
  if (g_clearState == 0 && g_storyProgress[g_saveSlot] < 100) return 1;
  return g_scene == Scene::BackToMenu;
}

void RunStoryStep() {
  Record('T');
  int& progress = g_storyProgress[g_saveSlot];
  if (progress < 0 || progress > 15) {
    // No step of the story: nothing is played, the scene stays.
  } else if (progress == 13 || progress == 15) {
    progress = 12;
    g_scene = Scene::Options;
  } else if (progress % 2 == 1) {
    progress += 1;
    g_scene = Scene::Options;
  } else if (g_script->storyLeaves != -100) {
    g_scene = g_script->storyLeaves;
  }
}

int RunMatch() {
  Record('X');
  // The scene loop loads the match's character assets right before.
  if (std::strcmp(g_seatName[1], "ベズ") != 0) ++g_matchesWithoutAssets;
  std::memset(g_seatName, 0, sizeof g_seatName);
  MatchScript m{0, false, false};
  if (!g_script->matches.empty()) {
    m = g_script->matches.front();
    g_script->matches.pop_front();
  }
  if (m.closeWindow) headless::CloseWindow();
  if (g_storyProgress[g_saveSlot] == 100) {
    g_scene = Scene::Options;
    return 0;
  }
  if (m.result == 0 && m.hiddenChapter && g_storyProgress[g_saveSlot] == 12) {
    g_storyProgress[g_saveSlot] = 13;
  }
  return m.result;
}

void ShowGameOver() { Record('G'); }

namespace {

struct LoopCase {
  const char* name;
  Script script;
  int startProgress[3];
  std::string trace;  // O opening, M menu, P options, S slot select, C characters,
                      // T story step, X match, G game over
  int endProgress[3];
};

const LoopCase kLoopCases[] = {
    {"window closed on the title", {.closeOnTitle = true}, {0, 0, 100}, "O", {0, 0, 100}},
    {"quit from the menu", {}, {0, 0, 100}, "OM", {0, 0, 100}},
    {"options, then back to the menu", {.menuChoices = {0}}, {0, 0, 100}, "OMPM", {0, 0, 100}},
    {"backing out of the slot select", {.menuChoices = {2}, .backOutOfSlotSelect = true},
     {0, 0, 100}, "OMSCM", {0, 0, 100}},
    {"free play counts the match in slot 2", {.menuChoices = {1}}, {0, 0, 100}, "OMSCXM",
     {0, 0, 101}},
    {"story won from a fresh file: match, talk, menu", {.menuChoices = {2}}, {0, 0, 100},
     "OMSCTXTM", {2, 0, 100}},
    {"story lost: game over, progress kept",
     {.menuChoices = {2}, .matches = {{1, false, false}}}, {0, 0, 100}, "OMSCTXGM", {0, 0, 100}},
    {"second file, two chapters in a row",
     {.menuChoices = {2, 2}, .storySlot = 1}, {0, 4, 100}, "OMSCTXTMSCTXTM", {0, 8, 100}},
    {"final chapter with the hidden condition goes on to the hidden chapter",
     {.menuChoices = {2}, .matches = {{0, true, false}, {1, false, false}}}, {12, 0, 100},
     "OMSCTXTXGM", {14, 0, 100}},
    {"the normal end after the final chapter", {.menuChoices = {2}}, {12, 0, 100}, "OMSCTXTM",
     {12, 0, 100}},
    {"only scene 0 ends the inner loop after a story step",
     {.menuChoices = {2}, .storyLeaves = 10, .matches = {{1, false, false}}}, {0, 0, 100},
     "OMSCTXGM", {0, 0, 100}},
    {"a won match at the top of the int keeps the progress there",
     {.menuChoices = {2}, .matches = {{0, false, false}, {1, false, false}}}, {INT_MAX, 0, 100},
     "OMSCTXTXGM", {INT_MAX, 0, 100}},
    {"window closed during a story match: the loops end",
     {.menuChoices = {2, 2}, .matches = {{0, false, true}}}, {0, 0, 100}, "OMSCTX", {1, 0, 100}},
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class SceneLoopTest : public ::testing::TestWithParam<LoopCase> {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetGameStateForTest();
    ResetAssetHandlesForTest();
    g_fontLarge = 0;
    g_trace.clear();
    g_matchesWithoutAssets = 0;
    headless::SetAutoCloseFrame(100000);
  }
  void TearDown() override {
    g_script = nullptr;
    headless::Reset();
  }
};

TEST_P(SceneLoopTest, ScreensFollowInOrder) {
  const LoopCase& c = GetParam();
  frame_test::WorkFolder folder("scene-loop");
  // The progress comes from "save.bin", as at every start.
  ResetGameStateForTest();
  for (int i = 0; i < 3; ++i) g_storyProgress[i] = c.startProgress[i];
  g_clearState = 0;
  WriteSaveFile();
  const std::string savedBytes = frame_test::ReadFileBytes("save.bin");
  ResetGameStateForTest();
  Script script = c.script;
  g_script = &script;
  headless::SetCallLogging(true);

  EXPECT_EQ(GameMain(), 0);

  EXPECT_EQ(g_trace, c.trace);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g_storyProgress[i], c.endProgress[i]) << "slot " << i;
  EXPECT_EQ(g_matchesWithoutAssets, 0);

  // The common assets are loaded after the opening, even when the window closed there.
  const auto& log = headless::CallLog();
  std::size_t grid = log.size();
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].op == "LoadImageGrid") grid = i;
  }
  ASSERT_LT(grid, log.size());
  EXPECT_EQ(log[grid].detail, "image\\suu.png");

  // The four shut-down calls end the log, in this order.
  ASSERT_GE(log.size(), 4u);
  const std::size_t n = log.size();
  EXPECT_EQ(log[n - 4].op, "DeleteAllImages");
  EXPECT_EQ(log[n - 3].op, "DeleteAllSounds");
  EXPECT_EQ(log[n - 2].op, "DeleteFontHandle");
  EXPECT_EQ(log[n - 2].args, std::vector<double>{static_cast<double>(g_fontLarge)});
  EXPECT_EQ(log[n - 1].op, "ShutdownLibrary");
  // The scene loop itself writes no file.
  EXPECT_EQ(frame_test::ReadFileBytes("save.bin"), savedBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneLoopTest, ::testing::ValuesIn(kLoopCases),
                         case_names::ByField<&LoopCase::name>());

// A failed set-up goes straight to the shut-down, prints one line naming its
// cause on standard error and ends the process with 1 (never a silent 0). It
// touches no file: a save another copy of the game is writing at that moment
// (its temporary file not yet renamed) stays where it is.
TEST(SceneLoopStartUpTest, FailedSetUpGoesStraightToShutDown) {
  const struct {
    const char* op;
    const char* cause;
  } failing[] = {
      {"ChangeWindowMode", "the window mode could not be set"},
      {"SetScreenMode", "the screen mode could not be set"},
      {"StartupLibrary", "the game kit could not start"},
      {"StartupLibrary:no-display", "no display"},
      {"StartupLibrary:window", "the window could not be made"},
      {"StartupLibrary:running", "another copy of the game is running"},
  };
  for (const auto& f : failing) {
    SCOPED_TRACE(f.op);
    headless::Reset();
    ResetGameStateForTest();
    g_fontLarge = 0;
    g_trace.clear();
    frame_test::WorkFolder folder("scene-failed");
    frame_test::WriteFileBytes("save.bin.tmpX1y2Z3", "another game's save, half written");
    Script script;
    g_script = &script;
    headless::FailOperation(f.op);
    headless::SetCallLogging(true);
    testing::internal::CaptureStderr();
    const int result = GameMain();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(err.rfind(std::string("raimei: cannot start: ") + f.cause, 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.back(), '\n');
    EXPECT_EQ(g_trace, "");
    std::vector<std::string> ops;
    for (const headless::KitCall& call : headless::CallLog()) ops.push_back(call.op);
    ASSERT_GE(ops.size(), 4u);
    const std::vector<std::string> tail(ops.end() - 4, ops.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"DeleteAllImages", "DeleteAllSounds",
                                              "DeleteFontHandle", "ShutdownLibrary"}));
    EXPECT_EQ(headless::CallLog()[ops.size() - 2].args, std::vector<double>{0});
    for (const std::string& o : ops) EXPECT_NE(o, "LoadImageGrid");
    EXPECT_EQ(frame_test::ReadFileBytes("save.bin.tmpX1y2Z3"), "another game's save, half written");
    g_script = nullptr;
  }
  headless::Reset();
}

// Started in a folder without assets, the game says so once and plays on;
// with the folder or the archive it says nothing.
TEST(SceneLoopStartUpTest, NoAssetFolderOrArchiveIsReportedOnce) {
  const struct {
    const char* name;
    const char* make;  // "dir", "dat", "file" (a plain file named "image") or ""
    bool warned;
  } cases[] = {
      {"neither", "", true},
      {"the image folder", "dir", false},
      {"the archive", "dat", false},
      {"a plain file named image", "file", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    headless::Reset();
    ResetGameStateForTest();
    g_trace.clear();
    frame_test::WorkFolder folder(std::string("scene-assets-") + (*c.make ? c.make : "none"));
    if (std::string(c.make) == "dir") std::filesystem::create_directory("image");
    if (std::string(c.make) == "dat") frame_test::WriteFileBytes("image.dat", "PK");
    if (std::string(c.make) == "file") frame_test::WriteFileBytes("image", "x");
    Script script;
    script.closeOnTitle = true;
    g_script = &script;
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameMain(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_trace.substr(0, 1), "O");  // the opening still runs
    if (c.warned) {
      EXPECT_EQ(err.rfind("raimei: no asset folder \"image\" or archive \"image.dat\" in ", 0), 0u)
          << err;
      EXPECT_NE(err.find(folder.path().filename().string()), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    } else {
      EXPECT_EQ(err, "");
    }
    g_script = nullptr;
  }
  headless::Reset();
}

TEST(SceneLoopStartUpTest, MissingSaveFileGivesDefaultsAndNothingIsWritten) {
  headless::Reset();
  ResetGameStateForTest();
  g_trace.clear();
  frame_test::WorkFolder folder("scene-fresh");
  Script script;
  script.menuChoices = {1};  // one free-play match, then quit
  g_script = &script;
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(g_textWait, 1);
  EXPECT_EQ(g_timeLimit, 300);
  EXPECT_EQ(g_storyProgress[2], 101);
  EXPECT_FALSE(frame_test::FileExists("save.bin"));
  g_script = nullptr;
  headless::Reset();
}

// A temporary save left by a killed game is gone once the game has started;
// the save itself is read as it was.
TEST(SceneLoopStartUpTest, StartUpRemovesAStaleTemporarySave) {
  headless::Reset();
  ResetGameStateForTest();
  g_trace.clear();
  frame_test::WorkFolder folder("scene-stale");
  std::string saved(84, '\0');
  saved[12] = 25;  // text wait 25
  frame_test::WriteFileBytes("save.bin", saved);
  frame_test::WriteFileBytes("save.bin.tmpX1y2Z3", saved.substr(0, 40));
  Script script;
  g_script = &script;
  EXPECT_EQ(GameMain(), 0);
  EXPECT_FALSE(frame_test::FileExists("save.bin.tmpX1y2Z3"));
  EXPECT_EQ(g_textWait, 25);
  EXPECT_EQ(frame_test::ReadFileBytes("save.bin"), saved);
  g_script = nullptr;
  headless::Reset();
}

}  // namespace
