// opening_menu_test.cpp -- the opening and title screen, and the main menu,
// driven by scripted mouse events on the headless back-end.
#include <cmath>
#include <string>
#include <vector>

#include "screens/screens.h"
#include "screens/screens_internal.h"
#include "screens_support.h"

namespace {

using namespace screens_test;

class OpeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder in " << BuildFolder().string();
    EnterTestFolder(folder_, "opening_" + TestName(), true);
    g_scene = 0;
    SetDefaultFontSize(12);  // as the set-up leaves it
    headless::ClearCallLog();
  }
  std::unique_ptr<WorkFolder> folder_;
};

// ---- The title's press cases ---------------------------------------------------------
struct TitleCase {
  const char* name;
  int heldAtStart;            // buttons held when the movie ends
  std::vector<int> events;    // frame, buttons, frame, buttons, ...
  int framesShown;            // frames presented when the title ends (0: it does not)
};

const TitleCase kTitleCases[] = {
    {"HeldThroughTheMovieIsNoPress", 1, {}, 0},
    {"RightHeldThroughTheMovieIsNoPress", 2, {}, 0},
    {"ReleaseThenPressLeaves", 1, {10, 0, 20, 1}, 21},
    {"NewLeftPressLeaves", 0, {30, 1}, 31},
    {"NewRightPressLeaves", 0, {30, 2}, 31},
    {"SecondButtonWhileOneIsHeldLeaves", 1, {40, 3}, 41},
    {"MiddleButtonIsNoPress", 0, {30, 4}, 0},
    {"ReleaseAloneIsNoPress", 3, {15, 0}, 0},
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitlePress : public OpeningTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitlePress, LeavesOnlyOnANewPressAfterShowingThatFrame) {
  const TitleCase& c = GetParam();
  headless::SetMouse(400, 300, c.heldAtStart);
  for (size_t i = 0; i + 1 < c.events.size(); i += 2) MoveAt(c.events[i], 400, 300, c.events[i + 1]);
  headless::SetAutoCloseFrame(200);
  ShowOpening();
  const bool left = c.framesShown != 0;
  EXPECT_EQ(headless::FrameCount(), left ? c.framesShown : 200);
  EXPECT_EQ(g_scene, left ? 1 : 0);
  // The confirm click is heard only when the title was left by a press.
  EXPECT_EQ(CallsOf("PlaySoundHandle", "selects.wav").size(), left ? 1u : 0u);
  // The press frame is drawn in full: picture, notice, and shown.
  const int last = headless::FrameCount();
  EXPECT_EQ(InFrame(CallsOf("DrawImage", "opening.png"), last).size(), 1u);
  EXPECT_EQ(InFrame(CallsOf("DrawTextAt"), last).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitlePress, ::testing::ValuesIn(kTitleCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PromptCase {
  int frame;
  bool shown;
};
const PromptCase kPromptCases[] = {{1, false},  {49, false}, {50, true},   {99, true},
                                   {100, false}, {149, false}, {150, true}, {199, true},
                                   {200, false}};

TEST_F(OpeningTest, ThePromptBlinksFiftyFramesOnAndOffFromFrameFifty) {
  headless::SetAutoCloseFrame(210);
  ShowOpening();
  const std::vector<Call> prompt = CallsOf("DrawImage", "puresu.png");
  for (const PromptCase& c : kPromptCases) {
    SCOPED_TRACE(c.frame);
    const std::vector<Call> drawn = InFrame(prompt, c.frame);
    ASSERT_EQ(drawn.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(drawn[0].arg(0), 250);
      EXPECT_EQ(drawn[0].arg(1), 480);
      EXPECT_EQ(drawn[0].arg(3), 1);  // over the title with the colour key
    }
  }
  // Exactly 50 of every 100 frames.
  EXPECT_EQ(prompt.size(), 100u);
}

TEST_F(OpeningTest, LoadsPlaysAndFreesInItsOrder) {
  g_bgmVolume = 123;
  ClickAt(5, 400, 300);
  ShowOpening();
  std::vector<std::string> seen;
  for (const Call& c : LoggedCalls()) {
    const std::string& op = c.op();
    if (op == "LoadImageFile" || op == "PlayMovieFile" || op == "LoadSoundFile" ||
        op == "DeleteAllImages" || (op == "DeleteSound" && c.call.detail != "") ||
        (op == "PlaySoundHandle") || (op == "SetSoundVolume"))
      seen.push_back(op + " " + c.call.detail);
  }
  const std::vector<std::string> expected = {
      "LoadImageFile image\\opening.png", "LoadImageFile image\\puresu.png",
      "LoadImageFile image\\qvti1.png",   "LoadImageFile image\\qvti2.png",
      "LoadImageFile image\\qvti3.png",   "LoadImageFile image\\qvti4.png",
      "LoadImageFile image\\qvti5.png",   "PlayMovieFile image\\zanka.avi",
      "LoadSoundFile image\\selects.wav", "LoadSoundFile image\\Opening.ogg",
      "SetSoundVolume image\\Opening.ogg", "PlaySoundHandle image\\Opening.ogg",
      "PlaySoundHandle image\\selects.wav", "DeleteSound image\\Opening.ogg",
      "DeleteAllImages "};
  EXPECT_EQ(seen, expected);
  // The title music plays once, at the music volume; the confirm effect gets none here.
  const std::vector<Call> music = CallsOf("PlaySoundHandle", "Opening.ogg");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].arg(1), 1);
  EXPECT_EQ(CallsOf("SetSoundVolume", "Opening.ogg")[0].arg(0), 123);
  EXPECT_TRUE(CallsOf("SetSoundVolume", "selects.wav").empty());
  // Not one of the five title pictures is drawn.
  EXPECT_TRUE(CallsOf("DrawImage", "qvti").empty());
  // The notice in the 12-pixel font of the set-up; 20 is left for the menu.
  const std::vector<Call> notice = CallsOf("DrawTextAt");
  ASSERT_FALSE(notice.empty());
  EXPECT_EQ(notice[0].arg(0), 0);
  EXPECT_EQ(notice[0].arg(1), 555);
  EXPECT_EQ(notice[0].call.detail, std::string(screens::kRightsNotice));
  const std::vector<Call> sizes = CallsOf("SetDefaultFontSize");
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_GT(sizes[0].frame, notice.back().frame);
  EXPECT_EQ(sizes[0].arg(0), 20);
}

TEST_F(OpeningTest, AClosedWindowLeavesTheSceneAndPlaysNoClick) {
  g_scene = 0;
  headless::QueueClose(30);
  ShowOpening();
  EXPECT_EQ(g_scene, 0);
  EXPECT_TRUE(CallsOf("PlaySoundHandle", "selects.wav").empty());
  EXPECT_EQ(CallsOf("DeleteAllImages").size(), 1u);
}

// ---- Main menu -------------------------------------------------------------------------
class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder in " << BuildFolder().string();
    EnterTestFolder(folder_, "menu_" + TestName(), true);
    LoadCommonAssets();
    headless::ClearCallLog();
    g_scene = 1;
  }
  std::unique_ptr<WorkFolder> folder_;
};

constexpr int kSlideFrames = 34;
constexpr int kMenuStart = kSlideFrames + 4;  // first frame whose poll the menu reads

struct PointerPath {
  const char* name;
  std::vector<int> moves;  // x, y pairs, one every 6 frames from kMenuStart
  int clickX, clickY;      // the click, 6 frames after the last move
  int scene;
};

const PointerPath kPointerPaths[] = {
    {"NeverOnARow", {600, 500}, 600, 500, Scene::Story},
    {"NoPointerMovesAtAll", {}, 0, 0, Scene::Story},
    {"OptionsThenTheGap", {100, 180, 100, 300}, 100, 300, Scene::Options},
    {"FreePlayThenTheGapThenClickOnQuitsPlace", {100, 130, 100, 300}, 100, 440,
     Scene::FreePlay},
    {"StoryBottomEdgeIsFreePlay", {30, 120}, 30, 120, Scene::FreePlay},
    {"FreePlayBottomEdgeIsOptions", {30, 160}, 30, 160, Scene::Options},
    {"OptionsLastLine", {100, 199}, 100, 199, Scene::Options},
    {"BelowOptionsIsTheGap", {100, 200}, 100, 200, Scene::Story},
    {"AboveQuitIsTheGap", {100, 419}, 100, 419, Scene::Story},
    {"QuitTopEdge", {100, 420}, 100, 420, Scene::Quit},
    {"QuitBottomRightCorner", {359, 459}, 359, 459, Scene::Quit},
    {"RightOfTheRowsIsNoRow", {360, 430}, 360, 430, Scene::Story},
    {"LeftOfTheRowsIsNoRow", {29, 430}, 29, 430, Scene::Story},
    {"StoryTopEdgeAfterOptions", {100, 180, 30, 70}, 30, 70, Scene::Story},
    {"QuitThenFreePlay", {100, 440, 200, 140}, 500, 500, Scene::FreePlay},
};

void PrintTo(const PointerPath& c, std::ostream* os) { *os << c.name; }

class MenuPointer : public MainMenuTest, public ::testing::WithParamInterface<PointerPath> {};

TEST_P(MenuPointer, TheLastHoveredRowIsConfirmedWhereverTheClickLands) {
  const PointerPath& p = GetParam();
  int frame = kMenuStart;
  for (size_t i = 0; i + 1 < p.moves.size(); i += 2, frame += 6) MoveAt(frame, p.moves[i], p.moves[i + 1]);
  ClickAt(frame, p.clickX, p.clickY);
  EXPECT_EQ(RunMainMenu(), 0);
  EXPECT_EQ(g_scene, p.scene);
  // The frame whose poll saw the press was the last one shown.
  EXPECT_EQ(headless::FrameCount(), frame);
}

INSTANTIATE_TEST_SUITE_P(Paths, MenuPointer, ::testing::ValuesIn(kPointerPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, AClickOnANewRowInItsFirstFrameTakesTheRowBefore) {
  MoveAt(kMenuStart, 100, 180);
  ClickAt(kMenuStart + 6, 100, 440);  // quit's row, never hovered before the press
  RunMainMenu();
  EXPECT_EQ(g_scene, Scene::Options);
}

TEST_F(MainMenuTest, AHeldLeftDoesNotConfirmAndTheRightButtonDoesNothing) {
  headless::SetMouse(100, 180, 1);  // held from the screen before
  MoveAt(kMenuStart + 10, 100, 180, 3);
  MoveAt(kMenuStart + 20, 100, 180, 1);
  MoveAt(kMenuStart + 30, 100, 180, 0);
  ClickAt(kMenuStart + 40, 100, 180, 2);  // a right click
  ClickAt(kMenuStart + 50, 100, 180);
  RunMainMenu();
  EXPECT_EQ(g_scene, Scene::Options);
  EXPECT_EQ(headless::FrameCount(), kMenuStart + 50);
}

TEST_F(MainMenuTest, ReturnsTwoAndDoesNothingWhenTheGameIsQuitting) {
  g_scene = Scene::Quit;
  EXPECT_EQ(RunMainMenu(), 2);
  EXPECT_EQ(g_scene, Scene::Quit);
  EXPECT_TRUE(headless::CallLog().empty());
}

TEST_F(MainMenuTest, SlidesTheRowsInOverThirtyFourFramesWithTheColourKey) {
  headless::QueueClose(kSlideFrames + 3);
  RunMainMenu();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const screens::MainMenuRow& row = screens::kMainMenuRows[i];
    const std::string image = row.image + 6;  // without "image\"
    const std::vector<Call> drawn = CallsOf("DrawImageStretched", image);
    ASSERT_GE(drawn.size(), static_cast<size_t>(kSlideFrames));
    for (int f = 1; f <= kSlideFrames; ++f) {
      const std::vector<Call> in = InFrame(drawn, f);
      ASSERT_EQ(in.size(), 1u) << "frame " << f;
      const int offset = -300 + 9 * (f - 1);
      EXPECT_EQ(in[0].arg(0), offset + 30);
      EXPECT_EQ(in[0].arg(1), row.squeezed.y1);
      EXPECT_EQ(in[0].arg(2), offset + 169);
      EXPECT_EQ(in[0].arg(3), row.squeezed.y2);
      EXPECT_EQ(in[0].arg(5), 1);
    }
    // The menu proper draws them opaque, at rest; the chosen row (story) at natural size.
    const std::vector<Call> resting = InFrame(drawn, kSlideFrames + 1);
    if (i == 0) {
      EXPECT_TRUE(resting.empty());
    } else {
      ASSERT_EQ(resting.size(), 1u);
      EXPECT_EQ(resting[0].arg(0), 30);
      EXPECT_EQ(resting[0].arg(5), 0);
    }
  }
  // No label during the slide.
  for (const Call& c : CallsOf("DrawImageRotated")) EXPECT_GT(c.frame, kSlideFrames - 1);
}

TEST_F(MainMenuTest, TheChosenLabelZoomsInOverNineFramesRestartedOnlyByAnotherRow) {
  // Story by default; free play at frame 60; the same row again at 80; story at 100.
  MoveAt(60, 100, 130);
  MoveAt(80, 200, 150);
  MoveAt(100, 100, 90);
  headless::QueueClose(130);
  RunMainMenu();
  struct Expect {
    const char* label;
    int firstFrame;  // the frame the counter is 1 in
  };
  const Expect zooms[] = {{"ura1s.png", kSlideFrames + 1}, {"ura2s.png", 61}, {"ura1s.png", 101}};
  const double kScales[9] = {0.7, 0.8, 0.9, 1.0, 1.1, 1.1, 1.1, 1.1, 1.1};
  for (const Expect& z : zooms) {
    SCOPED_TRACE(z.firstFrame);
    const std::vector<Call> turned = CallsOf("DrawImageRotated", z.label);
    for (int k = 0; k < 9; ++k) {
      const std::vector<Call> in = InFrame(turned, z.firstFrame + k);
      ASSERT_EQ(in.size(), 1u) << "counter " << k + 1;
      EXPECT_EQ(in[0].arg(0), 622);
      EXPECT_EQ(in[0].arg(1), 131);
      EXPECT_NEAR(in[0].arg(2), kScales[k], 1e-9);
      EXPECT_NEAR(in[0].arg(3), -0.01 * (9 - k), 1e-9);
      EXPECT_EQ(in[0].arg(4) > 0, true);
    }
    // The tenth frame rests upright at its natural size.
    EXPECT_TRUE(InFrame(turned, z.firstFrame + 9).empty());
    const std::vector<Call> rest = InFrame(CallsOf("DrawImage", z.label), z.firstFrame + 9);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].arg(0), 500);
    EXPECT_EQ(rest[0].arg(1), 45);
    EXPECT_EQ(rest[0].arg(3), 0);
  }
  // Moving within free play did not restart its zoom: it rested from frame 70 to 100.
  for (int f = 70; f <= 100; ++f)
    EXPECT_TRUE(InFrame(CallsOf("DrawImageRotated"), f).empty()) << f;
}

TEST_F(MainMenuTest, EveryEntryRestartsTheMusicAndLoadsAndFreesItsEightPictures) {
  g_bgmVolume = 77;
  for (int entry = 0; entry < 2; ++entry) {
    headless::ClearCallLog();
    const int start = headless::FrameCount();
    ClickAt(start + kMenuStart, 500, 500);
    g_scene = 10;
    RunMainMenu();
    EXPECT_EQ(g_scene, Scene::Story);
    const std::vector<Call> loads = CallsOf("LoadImageFile");
    ASSERT_EQ(loads.size(), 8u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(loads[i].call.detail, screens::kMainMenuRows[i].label);
      EXPECT_EQ(loads[4 + i].call.detail, screens::kMainMenuRows[i].image);
    }
    EXPECT_EQ(CallsOf("DeleteImage").size(), 8u);
    const std::vector<Call> plays = CallsOf("PlaySoundHandle", "select.ogg");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arg(1), 3);  // looped
    EXPECT_EQ(plays[0].arg(2), 1);  // from its start
    EXPECT_EQ(CallsOf("SetSoundVolume", "select.ogg")[0].arg(0), 77);
    // The music plays on and no click is heard.
    EXPECT_TRUE(CallsOf("DeleteSound", "select.ogg").empty() == (entry == 0));
    EXPECT_TRUE(CallsOf("PlaySoundHandle", "selects.wav").empty());
  }
}

TEST_F(MainMenuTest, AClosedWindowDuringTheSlideEndsTheMenuOnStory) {
  headless::QueueClose(10);
  EXPECT_EQ(RunMainMenu(), 0);
  EXPECT_EQ(g_scene, Scene::Story);
  EXPECT_EQ(headless::FrameCount(), 10);
  EXPECT_EQ(CallsOf("DeleteImage").size(), 8u);
}

}  // namespace

namespace {

using namespace screens_test;

int CountWhite(int x1, int y1, int x2, int y2) {
  int n = 0;
  const std::uint32_t* px = headless::PresentedFrame();
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += (px[y * headless::kWidth + x] & 0xFFFFFF) == 0xFFFFFF;
  return n;
}

TEST_F(OpeningTest, TitleScreenshotShowsThePictureThePromptAndTheNotice) {
  headless::SetAutoCloseFrame(60);
  ShowOpening();
  ASSERT_TRUE(headless::SaveScreenshot(ShotPath("title.png"), true));
  // The prompt is drawn with the colour key: the title shows around its letters,
  // and nothing of it is a white box.
  EXPECT_EQ(CountWhite(250, 480, 550, 520), 0);
  // The notice's letters are near-white over the picture's foot.
  int bright = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 555; y < 570; ++y) bright += (headless::PresentedFrame()[y * 800 + x] & 0xFF) > 200;
  EXPECT_GT(bright, 20);
}

TEST_F(MainMenuTest, MenuScreenshotsShowTheRowsAndTheChosenLabelOpaque) {
  // Free play hovered; one shot mid-zoom, one at rest.
  MoveAt(40, 100, 140);
  headless::SetFrameHook([](int frame) {
    if (frame == 44) headless::SaveScreenshot(ShotPath("menu_zoom.png"), true);
    if (frame == 60) headless::SaveScreenshot(ShotPath("menu.png"), true);
  });
  headless::QueueClose(60);
  RunMainMenu();
  headless::SetFrameHook({});
  EXPECT_EQ(g_scene, Scene::FreePlay);
  // The resting label and the chosen row, both drawn without the key, show
  // no white: their pictures are opaque all over.
  EXPECT_EQ(CountWhite(500, 45, 744, 217), 0);
  EXPECT_EQ(CountWhite(30, 110, 360, 160), 0);
  // The label's centre lands on the zoom's centre: its frame colour at the edges.
  const std::uint32_t centre = headless::PresentedFrame()[131 * 800 + 622];
  EXPECT_NE(centre, headless::PresentedFrame()[300 * 800 + 622]);
}

}  // namespace
