// endings_test.cpp -- the two endings: the clear state and the unlock
// message, the frames of each phase with and without the right button held,
// the credit pictures, the logo, and the save on every path.
#include <memory>
#include <string>
#include <vector>

#include "screens/screens_internal.h"
#include "screens_support.h"

namespace {

using namespace screens_test;

// Frame by frame what an ending drew, read from the log.
struct EndingTrace {
  int pictureFrames = 0;   // before the credits' font was made
  int rollFrames = 0;      // with the roll's first line
  int holdFrames = 0;      // the logo at full opacity, no text
  int messageFrames = 0;
  std::vector<int> rollTopY;                  // the first roll line's y per roll frame
  std::vector<std::string> creditLoads;       // the credit pictures in load order
  std::vector<int> creditLoadFrames;          // the roll frame (0-based) of each load
  std::vector<int> logoAlpha;                 // per roll frame with the logo
  std::vector<std::pair<int, std::string>> message;  // the message's lines (y, text), first frame
};

EndingTrace Trace(int kind) {
  EndingTrace t;
  bool fontMade = false;
  bool rollLine = false, logoHeld = false, messageLine = false;
  int rollY = 0;
  bool firstMessage = true;
  std::vector<std::pair<int, std::string>> message;
  const char* firstRollLine = kind == 0 ? "雷鳴の卓" : "雷鳴の卓　真・エンディング";
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "CreateFontToHandle") fontMade = true;
    if (c.op == "LoadImageFile" && c.detail.find("end") != std::string::npos && fontMade) {
      t.creditLoads.push_back(c.detail);
      t.creditLoadFrames.push_back(t.rollFrames);
    }
    if (c.op == "DrawTextAt" && c.args[0] == 50 && c.detail == firstRollLine) {
      rollLine = true;
      rollY = static_cast<int>(c.args[1]);
    }
    if (c.op == "DrawImage" && c.args[0] == 252 && c.args[1] == 220) {
      if (c.blendMode == 1) t.logoAlpha.push_back(c.blendParam);
      else logoHeld = true;
    }
    if (c.op == "DrawTextWithFont" && c.args[0] == 0) {
      messageLine = true;
      message.emplace_back(static_cast<int>(c.args[1]), c.detail);
    }
    if (c.op == "PresentBackBuffer") {
      if (!fontMade) ++t.pictureFrames;
      else if (rollLine) {
        ++t.rollFrames;
        t.rollTopY.push_back(rollY);
      } else if (messageLine) {
        ++t.messageFrames;
        if (firstMessage) t.message = message;
        firstMessage = false;
      } else if (logoHeld) ++t.holdFrames;
      rollLine = logoHeld = messageLine = false;
      message.clear();
    }
  }
  return t;
}

class EndingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterTestFolder(folder_, "ending_" + TestName(), false);
    ResetStoryScene();
    headless::SetAutoCloseFrame(0);
    g_saveSlot = 1;
    g_storyProgress[1] = 13;
  }
  void TearDown() override { folder_.reset(); }
  std::unique_ptr<WorkFolder> folder_;
};

const char* const kMessage1[] = {"シナリオクリア、お見事です。",
                                 "しかし、――あなたはまだ最強の敵に出会っていない……。",
                                 "To be Continue...?", "雷鳴麻雀でキャラ選択可能になりました。"};
const char* const kMessage2[] = {"Congratulations!!!　あなたは最強の敵に打ち勝ちました。",
                                 "鬼の力で存分に暴れ回ってください……。",
                                 "隠しキャラクター「鬼・ベズ」が追加されました。"};
const char* const kMessage3[] = {"Congratulations!!!　あなたは最強の敵に打ち勝ちました。",
                                 "いきなり鬼に打ち勝つとは、あなたこそ真の鬼。",
                                 "隠しキャラクター「鬼・ベズ」が追加されました。",
                                 "雷鳴麻雀でキャラ選択可能になりました。"};

struct ClearCase {
  int kind;
  int clearBefore;
  int clearAfter;
  std::vector<int> messageY;             // empty: no message
  std::vector<const char*> messageText;
};

TEST_F(EndingTest, TheClearStateRisesAndItsMessageShows) {
  const ClearCase cases[] = {
      {0, 0, 1, {200, 230, 260, 320}, {std::begin(kMessage1), std::end(kMessage1)}},
      {0, 1, 1, {}, {}},
      {0, 2, 2, {}, {}},
      {1, 0, 2, {200, 230, 290, 320}, {std::begin(kMessage3), std::end(kMessage3)}},
      {1, 1, 2, {200, 230, 290}, {std::begin(kMessage2), std::end(kMessage2)}},
      {1, 2, 2, {}, {}},
  };
  for (const ClearCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " clear " + std::to_string(c.clearBefore));
    FreshState();
    headless::SetAutoCloseFrame(0);
    g_saveSlot = 1;
    g_storyProgress[1] = c.kind == 0 ? 13 : 15;
    g_clearState = c.clearBefore;
    // Right held throughout, with a left press for the hold and one for the message.
    headless::SetMouse(0, 0, 2);
    const int rollEnd = (c.kind == 0 ? 14 : 1) + 351;
    headless::QueueMouse(rollEnd + 2, 0, 0, 3);
    headless::QueueMouse(rollEnd + 6, 0, 0, 0);
    headless::QueueMouse(rollEnd + 10, 0, 0, 1);
    headless::SetAutoCloseFrame(rollEnd + 40);
    screens::RunEnding(c.kind);
    const EndingTrace t = Trace(c.kind);
    EXPECT_FALSE(headless::IsWindowClosed());
    EXPECT_EQ(g_clearState, c.clearAfter);
    EXPECT_EQ(t.pictureFrames, c.kind == 0 ? 14 : 1);
    EXPECT_EQ(t.rollFrames, 351);
    ASSERT_EQ(t.message.size(), c.messageY.size());
    for (std::size_t i = 0; i < c.messageY.size(); ++i) {
      EXPECT_EQ(t.message[i].first, c.messageY[i]);
      EXPECT_EQ(t.message[i].second, std::string(c.messageText[i]));
    }
    EXPECT_EQ(t.messageFrames > 0, !c.messageY.empty());
    EXPECT_EQ(g_storyProgress[1], 12);
    EXPECT_EQ(g_scene, Scene::BackToMenu);
    const std::string bytes = ReadFileBytes("save.bin");
    EXPECT_EQ(FieldAt(bytes, 0), c.clearAfter);
    EXPECT_EQ(FieldAt(bytes, 20), 12);
    // The music of the kind, played once.
    const auto music = CallsOf("LoadSoundFile");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].call.detail, c.kind == 0 ? "image\\ending.ogg" : "image\\ending2.ogg");
    EXPECT_EQ(CallsOf("PlaySoundHandle").back().arg(1), 1);
  }
}

TEST_F(EndingTest, TheNormalEndAtItsOwnPace) {
  headless::QueueMouse(700 + 1755 + 3, 0, 0, 1);  // the hold ends on a new left press
  headless::SetAutoCloseFrame(3000);
  g_clearState = 1;  // no message
  screens::RunEnding(0);
  const EndingTrace t = Trace(0);
  EXPECT_EQ(t.pictureFrames, 700);
  EXPECT_EQ(t.rollFrames, 1755);
  EXPECT_EQ(t.holdFrames, 4);
  EXPECT_EQ(t.messageFrames, 0);
  // One pixel a frame; the pictures switch on the marks.
  EXPECT_EQ(t.rollTopY.front(), 480);
  EXPECT_EQ(t.rollTopY.back(), 480 - 1754);
  EXPECT_EQ(t.creditLoadFrames, (std::vector<int>{0, 300, 600, 900, 1200, 1500}));
  const std::vector<std::string> pictures = {"image\\end1.png", "image\\end2.png", "image\\end3.png",
                                             "image\\end4.png", "image\\end5.png", "image\\end6.png"};
  EXPECT_EQ(t.creditLoads, pictures);
  // The logo fades in over the roll's last 254 frames.
  ASSERT_EQ(t.logoAlpha.size(), 254u);
  EXPECT_EQ(t.logoAlpha.front(), 1);
  EXPECT_EQ(t.logoAlpha.back(), 254);
}

TEST_F(EndingTest, ARightButtonFirstHeldPastAMarkSwitchesInTheFirstFrameBeyondIt) {
  // The roll frame with counter 298 is presented 700 + 299 frames in; the
  // right button held from then on steps the counter to 303.
  headless::QueueMouse(999, 0, 0, 2);
  headless::QueueMouse(1100, 0, 0, 3);
  headless::SetAutoCloseFrame(2000);
  g_clearState = 2;
  screens::RunEnding(0);
  const EndingTrace t = Trace(0);
  ASSERT_EQ(t.creditLoadFrames.size(), 6u);
  const int second = t.creditLoadFrames[1];
  EXPECT_EQ(t.rollTopY[second - 1], 480 - 298);
  EXPECT_EQ(t.rollTopY[second], 480 - 303);
  EXPECT_EQ(t.creditLoads[5], "image\\end6.png");
}

TEST_F(EndingTest, TheTrueEndPictureWaitsForThePlayer) {
  struct Case {
    const char* name;
    int heldAtStart;
    std::vector<std::pair<int, int>> mouse;
    int pictureFrames;
  };
  const Case cases[] = {
      {"right already held", 2, {}, 1},
      {"a new left press", 0, {{40, 1}}, 40},
      {"a left button held from before is no press", 1, {{10, 0}, {20, 1}}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshState();
    g_saveSlot = 1;
    g_clearState = 2;
    headless::SetMouse(0, 0, c.heldAtStart);
    for (const auto& [frame, buttons] : c.mouse) headless::QueueMouse(frame, 0, 0, buttons);
    headless::QueueClose(c.pictureFrames + 5);
    screens::RunEnding(1);
    EXPECT_EQ(Trace(1).pictureFrames, c.pictureFrames);
  }
}

TEST_F(EndingTest, AClosedWindowStillSavesTheRaisedClearState) {
  struct Case {
    const char* name;
    int closeAtFrame;
  };
  for (const Case& c : {Case{"the picture", 100}, Case{"the roll", 1200}, Case{"the hold", 2460}}) {
    SCOPED_TRACE(c.name);
    FreshState();
    g_saveSlot = 0;
    g_storyProgress[0] = 13;
    g_clearState = 0;
    std::filesystem::remove("save.bin");
    headless::QueueClose(c.closeAtFrame);
    screens::RunEnding(0);
    EXPECT_EQ(headless::FrameCount(), c.closeAtFrame);
    EXPECT_EQ(g_clearState, 1);
    const std::string bytes = ReadFileBytes("save.bin");
    EXPECT_EQ(FieldAt(bytes, 0), 1);
    EXPECT_EQ(FieldAt(bytes, 16), 12);
    EXPECT_EQ(g_scene, Scene::BackToMenu);
    // The font made for the roll is deleted on this path too.
    EXPECT_EQ(CallsOf("DeleteFontHandle").size(), CallsOf("CreateFontToHandle").size());
  }
}

// The roll with the logo and the unlock message, with the stand-in pictures.
TEST_F(EndingTest, Screenshots) {
  if (!HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder";
  EnterTestFolder(folder_, "ending_shots", true);
  g_saveSlot = 0;
  g_clearState = 0;
  const std::string roll = ShotPath("ending_roll_logo.png");
  const std::string rollMid = ShotPath("ending_roll_staff.png");
  const std::string message = ShotPath("ending_unlock_message.png");
  headless::SetFrameHook([&](int f) {
    if (f == 700 + 1030) headless::SaveScreenshot(rollMid, true);
    if (f == 700 + 1650) headless::SaveScreenshot(roll, true);
    if (f == 700 + 1755 + 10) headless::SaveScreenshot(message, true);
    if (f == 700 + 1755 + 4) headless::SetMouse(0, 0, 1);
    if (f == 700 + 1755 + 6) headless::SetMouse(0, 0, 0);
    if (f == 700 + 1755 + 20) headless::SetMouse(0, 0, 1);
  });
  headless::SetAutoCloseFrame(3000);
  screens::RunEnding(0);
  EXPECT_FALSE(headless::IsWindowClosed());
  for (const std::string& p : {roll, rollMid, message}) EXPECT_NE(ReadFileBytes(p), "<missing>") << p;
}

}  // namespace
