// The title and the main menu take a click whose press and release fall into
// one frame; a press held over several frames
// leaves the title once and chooses nothing in the menu after it (the menu's
// rows slide in for the first 34 frames).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "test_files.h"

namespace {

struct MouseStep {
  int frame, x, y, buttons;
};

void Queue(const std::vector<MouseStep>& steps) {
  for (const MouseStep& s : steps) headless::QueueMouse(s.frame, s.x, s.y, s.buttons);
}

// The options row of the main menu, the story row, and a place on no row.
constexpr int kOptionsX = 195, kOptionsY = 180;
constexpr int kStoryX = 195, kStoryY = 95;
constexpr int kNoRowX = 700, kNoRowY = 300;

// The title and the menu in an empty folder: no pictures, no sounds.
class ShortClickScreensTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace("game/short_click", test_files::WorkFolderOptions{.keep = true});
    headless::Reset();
    ResetGameStateForTest();
    headless::SetAutoCloseFrame(600);  // a lost click must not hang the test
  }
  void TearDown() override {
    ShutdownLibrary();
    headless::Reset();
    folder_.reset();
  }
  std::optional<test_files::WorkFolder> folder_;
};

TEST_F(ShortClickScreensTest, ClicksLeaveTheTitleAndChooseInTheMenu) {
  struct Row {
    const char* name;
    std::vector<MouseStep> steps;
    int wantScene;       // the menu's choice
    int wantMaxFrames;   // every choice made by this frame
  };
  // The menu chooses the row the pointer rested on in the frame before the
  // press, so each script moves there first.
  const Row rows[] = {
      {"short clicks on the title and the menu's options row",
       {{5, 400, 300, 1}, {5, 400, 300, 0}, {50, kOptionsX, kOptionsY, 0},
        {60, kOptionsX, kOptionsY, 1}, {60, kOptionsX, kOptionsY, 0}},
       Scene::Options, 65},
      {"a short click let go off the row",
       {{5, 400, 300, 1}, {5, 400, 300, 0}, {50, kOptionsX, kOptionsY, 0},
        {60, kOptionsX, kOptionsY, 1}, {60, kNoRowX, kNoRowY, 0}},
       Scene::Options, 65},
      {"a short right click leaves the title",
       {{5, 400, 300, 2}, {5, 400, 300, 0}, {50, kOptionsX, kOptionsY, 0},
        {60, kOptionsX, kOptionsY, 1}, {60, kOptionsX, kOptionsY, 0}},
       Scene::Options, 65},
      {"a press held through the menu's start chooses nothing until the next",
       {{5, kOptionsX, kOptionsY, 1}, {80, kOptionsX, kOptionsY, 0}, {90, kStoryX, kStoryY, 0},
        {100, kStoryX, kStoryY, 1}, {100, kStoryX, kStoryY, 0}},
       Scene::Story, 105},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Queue(row.steps);
    ShowOpening();
    EXPECT_EQ(g_scene, Scene::FreePlay);
    EXPECT_LT(headless::FrameCount(), 10);
    RunMainMenu();
    EXPECT_EQ(g_scene, row.wantScene);
    EXPECT_LE(headless::FrameCount(), row.wantMaxFrames);
    EXPECT_FALSE(headless::IsWindowClosed());
  }
}

}  // namespace
