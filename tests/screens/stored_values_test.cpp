// stored_values_test.cpp -- the screens with the values "save.bin" may hold at
// the ends of an int: the story's step held at INT_MAX rather than wrapped,
// and the chapter it names worked out exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include "frame/game_state.h"
#include "frame/save_file.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/screens.h"

namespace {

class StoredValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetGameStateForTest();
    headless::SetAutoCloseFrame(1000);
    previous_ = std::filesystem::current_path();
    const std::filesystem::path dir =
        std::filesystem::path(RAIMEI_TEST_OUTPUT) / "screens-stored-values";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    headless::Reset();
  }
  std::filesystem::path previous_;
};

// Any text drawn with this content.
bool TextWasDrawn(const std::string& text) {
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.detail == text) return true;
  }
  return false;
}

// An after-match talk (odd progress) moves the slot one step on and names the
// chapter just played; at the top of the int the step stays where it is.
TEST_F(StoredValuesTest, AfterMatchTalkStepsOnWithoutWrapping) {
  struct Case {
    int progress;
    int after;
    int chapter;  // the number in the heading
  };
  const Case cases[] = {
      {1, 2, 1},
      {11, 12, 6},
      {INT_MAX - 2, INT_MAX - 1, INT_MAX / 2},
      {INT_MAX, INT_MAX, INT_MAX / 2 + 1},
      {-1, 0, 0},
      {INT_MIN + 1, INT_MIN + 2, INT_MIN / 2 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("progress " + std::to_string(c.progress));
    headless::Reset();
    headless::SetAutoCloseFrame(1000);
    headless::QueueMouse(2, 100, 100, 1);
    headless::QueueMouse(3, 100, 100, 0);
    headless::SetCallLogging(true, true);
    g_saveSlot = 0;
    g_storyProgress[0] = c.progress;
    g_scene = Scene::Story;
    RunStoryStep();
    EXPECT_EQ(g_storyProgress[0], c.after);
    EXPECT_EQ(g_scene, Scene::Options);
    char heading[64];
    std::snprintf(heading, sizeof heading, "第%d章　対局の後で", c.chapter);
    EXPECT_TRUE(TextWasDrawn(heading)) << heading;
    // The file holds the new step too.
    g_storyProgress[0] = 5;
    ReadSaveFile();
    EXPECT_EQ(g_storyProgress[0], c.after);
  }
}

}  // namespace
