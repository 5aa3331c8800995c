// save_select_test.cpp -- the save-file select of the story and the mode
// select of free play, with scripted mouse events on the headless back-end.
#include <string>
#include <vector>

#include "screens/screens.h"
#include "screens/screens_internal.h"
#include "screens_support.h"

namespace {

using namespace screens_test;

class SaveSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder in " << BuildFolder().string();
    EnterTestFolder(folder_, "slots_" + TestName(), true);
    g_seConfirm = LoadSoundFile("image\\selects.wav", 3, -1);
    LoadCommonAssets();
    ReplaceMusic("image\\select.ogg", g_bgmVolume, 3);  // the main menu's music
    headless::ClearCallLog();
  }
  std::unique_ptr<WorkFolder> folder_;
};

// ---- The cases of both screens --------------------------------------------------------
struct SlotCase {
  const char* name;
  int scene;                 // on entry: 2 story, 1 free play
  int abilityBefore;
  int heldAtStart;           // buttons held from the main menu's click
  std::vector<int> moves;    // x, y pairs, one every 5 frames from frame 5
  int clickX, clickY, button;  // 5 frames after the last move; 0 = no click, the window closes
  int result;
  int scene_after;
  int slot;
  int ability;
};

constexpr int kNoClick = 0;

const SlotCase kSlotCases[] = {
    {"StoryClickWithoutTouchingIsFileTwo", 2, 0, 0, {}, 600, 500, 1, 0, 2, 1, 1},
    {"TouchFileOneMoveAwayClickIsFileOne", 2, 0, 0, {200, 230, 600, 500}, 600, 500, 1, 0, 2, 0, 1},
    {"FileOneThenFileTwo", 2, 0, 0, {200, 230, 200, 270}, 200, 270, 1, 0, 2, 1, 1},
    {"FileOneTopLeftCorner", 2, 0, 0, {180, 210}, 700, 10, 1, 0, 2, 0, 1},
    {"FileOneBottomEdgeIsFileTwo", 2, 0, 0, {200, 230, 180, 250}, 700, 10, 1, 0, 2, 1, 1},
    {"FileOneLastLine", 2, 0, 0, {329, 249}, 700, 10, 1, 0, 2, 0, 1},
    {"RightOfFileOneIsNoEntry", 2, 0, 0, {330, 230}, 700, 10, 1, 0, 2, 1, 1},
    {"BelowFileTwoIsNoEntry", 2, 0, 0, {200, 230, 200, 290}, 700, 10, 1, 0, 2, 0, 1},
    {"StoryHeldLeftIsNoClick", 2, 0, 1, {200, 230}, kNoClick, 0, 0, 0, 2, 0, 1},
    {"StoryWindowClosedKeepsTheHighlightedFile", 2, 0, 0, {200, 230}, kNoClick, 0, 0, 0, 2, 0, 1},
    {"StoryRightBacksOut", 2, 0, 0, {200, 230}, 200, 230, 2, 1, 0, 0, 0},
    {"FirstFreePlayStartsOnNormal", 1, 0, 0, {}, 600, 500, 1, 0, 1, 2, 0},
    {"FreePlayStartsOnTheModeLastSet", 1, 1, 0, {}, 600, 500, 1, 0, 1, 2, 1},
    {"FreePlayHoverAbilities", 1, 0, 0, {200, 230, 600, 500}, 600, 500, 1, 0, 1, 2, 1},
    {"FreePlayHoverNormal", 1, 1, 0, {200, 260}, 200, 260, 1, 0, 1, 2, 0},
    {"FreePlayRightBacksOut", 1, 1, 0, {200, 260}, 200, 260, 2, 1, 0, 2, 0},
    {"FreePlayHeldLeftIsNoClick", 1, 1, 1, {}, kNoClick, 0, 0, 0, 1, 2, 1},
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class SaveSlotCases : public SaveSelectTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SaveSlotCases, TakeTheLastHoveredEntryOrBackOut) {
  const SlotCase& c = GetParam();
  g_scene = c.scene;
  g_abilityMode = c.abilityBefore;
  g_storyProgress[2] = 101;  // counted after the last free match
  headless::SetMouse(600, 500, c.heldAtStart);
  int frame = 5;
  for (size_t i = 0; i + 1 < c.moves.size(); i += 2, frame += 5)
    MoveAt(frame, c.moves[i], c.moves[i + 1], c.heldAtStart);
  if (c.clickX != kNoClick) ClickAt(frame, c.clickX, c.clickY, c.button);
  else headless::QueueClose(frame + 20);
  const int bgm = g_bgmHandle;

  EXPECT_EQ(SelectSaveSlotAndMode(), c.result);
  EXPECT_EQ(g_scene, c.scene_after);
  EXPECT_EQ(g_saveSlot, c.slot);
  EXPECT_EQ(g_abilityMode, c.ability);
  // Free play is always the free-play slot at 100.
  EXPECT_EQ(g_storyProgress[2], c.scene == 1 ? 100 : 101);

  const bool backedOut = c.result == 1;
  EXPECT_EQ(CallsOf("PlaySoundHandle", "cancel.wav").size(), backedOut ? 1u : 0u);
  // The main menu's click, then one for the choice (also when the window closed
  // on the file screen); none for backing out.
  const size_t confirms = CallsOf("PlaySoundHandle", "selects.wav").size();
  const bool closedOnModeScreen = c.clickX == kNoClick && c.scene == 1;
  EXPECT_EQ(confirms, backedOut || closedOnModeScreen ? 1u : 2u);
  // The menu music stops only when the player backs out.
  bool deleted = false;
  for (const Call& d : CallsOf("DeleteSound"))
    if (d.arg(0) == bgm) deleted = true;
  EXPECT_EQ(deleted, backedOut);
  // Both fonts made and deleted, whichever way out.
  const std::vector<Call> made = CallsOf("CreateFontToHandle");
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(CallsOf("DeleteFontHandle").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSlotCases, ::testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSelectTest, StoryNeverShowsTheModeScreenAndFreePlayNeverTheFileScreen) {
  g_scene = 2;
  ClickAt(5, 600, 500);
  SelectSaveSlotAndMode();
  EXPECT_TRUE(CallsOf("DrawTextWithFont", "ゲームモード選択").empty());
  EXPECT_FALSE(CallsOf("DrawTextWithFont", "セーブデータ選択").empty());
  headless::ClearCallLog();
  g_scene = 1;
  ClickAt(headless::FrameCount() + 5, 600, 500);
  SelectSaveSlotAndMode();
  EXPECT_TRUE(CallsOf("DrawTextWithFont", "セーブデータ選択").empty());
  EXPECT_FALSE(CallsOf("DrawTextWithFont", "ゲームモード選択").empty());
}

// ---- Chapter lines ------------------------------------------------------------------------
struct ChapterCase {
  int progress;
  const char* chapter;  // the first line; nullptr: no lines
};
const ChapterCase kChapterCases[] = {
    {-1, nullptr},     {0, "第一話"},  {1, "第一話"},  {2, "第二話"},  {3, "第二話"},
    {4, "第三話"},     {5, "第三話"},  {6, "第四話"},  {7, "第四話"},  {8, "第五話"},
    {9, "第五話"},     {10, "第六話"}, {11, "第六話"}, {12, "最終話"}, {13, "最終話"},
    {14, "オニ"},      {15, "オニ"},   {16, nullptr},  {100, nullptr},
};

void PrintTo(const ChapterCase& c, std::ostream* os) {
  *os << "progress " << c.progress << (c.chapter != nullptr ? ": chapter lines" : ": no lines");
}

class SaveSlotChapterLines : public SaveSelectTest, public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(SaveSlotChapterLines, AFileShowsTheChapterOfItsProgress) {
  const ChapterCase& c = GetParam();
  g_scene = 2;
  g_storyProgress[1] = c.progress;  // file 2, highlighted at first
  headless::QueueClose(3);
  SelectSaveSlotAndMode();
  std::vector<Call> lines;
  for (const Call& t : InFrame(CallsOf("DrawTextWithFont"), 2))
    if (t.arg(1) >= 360) lines.push_back(t);
  if (c.chapter == nullptr) {
    EXPECT_TRUE(lines.empty());
    return;
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].call.detail, c.chapter);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].arg(0), 200);
    EXPECT_EQ(lines[i].arg(1), 360 + 20 * i);
    EXPECT_EQ(lines[i].call.detail, screens::ChapterLine(c.progress, i));
    EXPECT_EQ(lines[i].arg(2), g_colorWhite);
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, SaveSlotChapterLines, ::testing::ValuesIn(kChapterCases),
                         [](const auto& info) {
                           const int p = info.param.progress;
                           std::string name = p < 0 ? "Minus" : "P";
                           name += std::to_string(p < 0 ? -p : p);
                           return name;
                         });

// ---- Layout -------------------------------------------------------------------------------
TEST_F(SaveSelectTest, TheHighlightedEntryIsYellowInTheLargeFontTheOtherGrey) {
  g_scene = 1;
  g_abilityMode = 0;
  headless::QueueClose(3);
  SelectSaveSlotAndMode();
  const std::vector<Call> large = InFrame(CallsOf("DrawTextWithFont"), 2);
  ASSERT_GE(large.size(), 2u);
  EXPECT_EQ(large[0].call.detail, "ゲームモード選択");
  EXPECT_EQ(large[0].arg(2), g_colorRed);
  EXPECT_EQ(large[1].call.detail, "通常麻雀");
  EXPECT_EQ(large[1].arg(1), 260);
  EXPECT_EQ(large[1].call.tintB, 0);  // (255, 255, 0): yellow
  const std::vector<Call> plain = InFrame(CallsOf("DrawTextAt"), 2);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].call.detail, "必殺技麻雀");
  EXPECT_EQ(plain[0].arg(1), 220);
  EXPECT_EQ(plain[0].call.tintR, 100);
  const std::vector<Call> band = InFrame(CallsOf("DrawRect"), 2);
  ASSERT_EQ(band.size(), 1u);
  EXPECT_EQ(band[0].call.blendMode, 1);
  EXPECT_EQ(band[0].call.blendParam, 205);
  // The description of normal mahjong in the small font.
  const std::vector<Call> d = InFrame(CallsOf("DrawTextWithFont", "普通の麻雀。"), 2);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].arg(1), 360);
}

TEST_F(SaveSelectTest, Screenshots) {
  g_scene = 2;
  g_storyProgress[0] = 13;
  g_storyProgress[1] = 4;
  MoveAt(5, 200, 230);
  headless::SetFrameHook([](int frame) {
    if (frame == 10) headless::SaveScreenshot(ShotPath("save_slots.png"), true);
  });
  headless::QueueClose(11);
  SelectSaveSlotAndMode();  // closes on the file screen: story mode
  headless::SetFrameHook({});
  EXPECT_EQ(g_saveSlot, 0);
  FreshState();
  g_seConfirm = LoadSoundFile("image\\selects.wav", 3, -1);
  LoadCommonAssets();
  g_scene = 1;
  MoveAt(5, 200, 230);
  headless::SetFrameHook([](int frame) {
    if (frame == 10) headless::SaveScreenshot(ShotPath("game_mode.png"), true);
  });
  headless::QueueClose(11);
  SelectSaveSlotAndMode();
  headless::SetFrameHook({});
  EXPECT_EQ(g_abilityMode, 1);
}

}  // namespace

namespace {

using namespace screens_test;

// Each visit: the scene, where the pointer rests before the click (0 none),
// the mode highlighted first, the mode taken.
struct Visit {
  int scene;
  int hoverY;
  int firstLit;  // g_abilityMode when the screen is first drawn (-1: no mode screen)
  int taken;
};

TEST_F(SaveSelectTest, TheModeScreenRemembersTheLastModeAcrossVisits) {
  const Visit visits[] = {
      {1, 0, 0, 0},     // the first free play: normal
      {2, 0, -1, 1},    // a story file: special abilities from now on
      {1, 0, 1, 1},     // free play starts on special abilities
      {1, 270, 1, 0},   // normal chosen
      {1, 0, 0, 0},     // and remembered
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(testing::Message() << "scene " << v.scene << " hover " << v.hoverY);
    headless::ClearCallLog();
    g_scene = v.scene;
    const int start = headless::FrameCount();
    if (v.hoverY != 0) MoveAt(start + 3, 200, v.hoverY);
    ClickAt(start + 8, 600, 500);
    EXPECT_EQ(SelectSaveSlotAndMode(), 0);
    EXPECT_EQ(g_abilityMode, v.taken);
    const std::vector<Call> lit = CallsOf("DrawTextWithFont");
    if (v.firstLit < 0) continue;
    // The heading, then the highlighted entry of the first frame.
    ASSERT_GE(lit.size(), 2u);
    EXPECT_EQ(lit[1].call.detail, v.firstLit == 1 ? "必殺技麻雀" : "通常麻雀");
    MoveAt(headless::FrameCount() + 1, 600, 500, 0);
  }
}

}  // namespace
