// options_test.cpp -- the options screen: its arrow, the value editors, the
// rules, erase and totals pages, and what "save.bin" holds when it is left,
// driven by scripted mouse events on the headless back-end.
#include <climits>
#include <string>
#include <vector>

#include "frame/game_main.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"
#include "screens_support.h"

namespace {

using namespace screens_test;

// Byte offsets of the fields in "save.bin".
enum Offset {
  kClear = 0, kSe = 4, kBgm = 8, kWait = 12, kFile1 = 16, kFile2 = 20, kFree = 24,
  kTotalNormal = 28, kTotalAbility = 32, kKuitan = 36, kManeman = 40, kRenkou = 44,
  kPao = 48, kUra = 52, kKanDora = 56, kKanUra = 60, kDoubleRon = 64, kKuikae = 68,
  kChance = 72, kTwoHan = 76, kTime = 80,
};

// The fields of a missing file, by offset.
std::vector<int> DefaultFields() {
  return {0, 80, 80, 1, 0, 0, 100, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 300};
}

void ExpectFields(const std::string& bytes, const std::vector<int>& fields) {
  ASSERT_EQ(bytes.size(), 84u);
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(FieldAt(bytes, 4 * i), fields[i]) << "offset " << 4 * i;
}

// Pointer positions on the main page and the rules page.
int MainRowY(int row) { return 101 + 32 * row; }  // row 10 is the back row
int RulesRowY(int n) { return 101 + 32 * n; }
constexpr int kRulesBackY = 580;

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder in " << BuildFolder().string();
    EnterTestFolder(folder_, "options_" + TestName(), true);
    g_seConfirm = LoadSoundFile("image\\selects.wav", 3, -1);
    LoadCommonAssets();
    ReplaceMusic("image\\select.ogg", g_bgmVolume, 3);
    // The main menu's click is still held as the screen opens.
    headless::SetMouse(600, 500, 1);
    MoveAt(2, 600, 500, 0);
    g_mouseX = 600;
    g_mouseY = 500;
    g_mouseButtons = kMouseLeft;
    g_mouseButtonsPrev = 0;
    g_scene = 0;
    headless::ClearCallLog();
  }

  // Moves onto main row `row` at `f` and clicks it 20 frames later (after the
  // arrow's slide); the page opens in the next frame. Returns the frame after.
  static int OpenRow(int f, int row, int y = -1) {
    if (y < 0) y = MainRowY(row);
    MoveAt(f, 100, y);
    ClickAt(f + 20, 100, y);
    return f + 30;
  }
  // Leaves by the back row from frame `f`.
  static void LeaveByBackRow(int f) { OpenRow(f, 10); }

  std::unique_ptr<WorkFolder> folder_;
};

// ---- The whole game: title, menu, options, menu, quit --------------------------------------
TEST(OptionsGameTest, AWalkThroughTheOptionsEndsInTheExpectedSaveFile) {
  if (!HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder";
  WorkFolder folder("options_walk", true);
  FreshState();
  ClickAt(5, 400, 300);               // leaves the title
  MoveAt(50, 100, 180);               // the menu: options
  ClickAt(60, 100, 180);
  MoveAt(80, 100, MainRowY(1));       // music volume
  ClickAt(100, 100, MainRowY(1));
  for (int i = 0; i < 5; ++i) ClickAt(120 + 10 * i, 330, 120);  // plus, five times
  MoveAt(180, 330, 120, 2);           // held right leaves the editor
  MoveAt(190, 330, 120, 0);
  MoveAt(200, 100, MainRowY(3));      // rules
  ClickAt(220, 100, MainRowY(3));
  ClickAt(240, 100, RulesRowY(0));    // open tanyao off
  ClickAt(250, 100, RulesRowY(11));   // time 330
  ClickAt(260, 100, RulesRowY(11));   // time 360
  ClickAt(280, 100, 300, 2);          // right: back to the main page
  MoveAt(300, 100, MainRowY(10));     // back
  ClickAt(320, 100, MainRowY(10));
  MoveAt(380, 100, 440);              // the menu again: quit
  ClickAt(400, 100, 440);
  headless::SetAutoCloseFrame(3000);
  GameMain();
  EXPECT_LT(headless::FrameCount(), 3000) << "the script did not reach the quit row";

  std::vector<int> fields = DefaultFields();
  fields[kBgm / 4] = 85;
  fields[kKuitan / 4] = 0;
  fields[kTime / 4] = 360;
  ExpectFields(ReadFileBytes("save.bin"), fields);

  // The music volume reached the music once, when its editor was left.
  const std::vector<Call> volumes = CallsOf("SetSoundVolume", "select.ogg");
  int at85 = 0, frameOf85 = 0;
  for (const Call& v : volumes)
    if (v.arg(0) == 85) ++at85, frameOf85 = v.frame;
  EXPECT_EQ(at85, 2);  // the editor's exit, then the menu's new music
  EXPECT_GE(frameOf85, 180);
  // The options deleted the menu music and the menu that followed started it again.
  const std::vector<Call> loads = CallsOf("LoadSoundFile", "select.ogg");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_GT(loads[1].frame, 320);
}

// ---- Each rule row flips exactly its own field ------------------------------------------------
struct RuleFlip {
  int row;
  int offset;
};
const RuleFlip kRuleFlips[] = {{0, kKuitan}, {1, kDoubleRon}, {2, kUra},   {3, kKanDora},
                               {4, kKanUra}, {5, kTwoHan},    {6, kKuikae}, {7, kPao},
                               {8, kRenkou}, {9, kManeman},   {10, kChance}};

void PrintTo(const RuleFlip& r, std::ostream* os) {
  *os << "row " << r.row << ", the field at byte " << r.offset;
}

class OptionsRuleRows : public OptionsTest, public ::testing::WithParamInterface<RuleFlip> {};

TEST_P(OptionsRuleRows, OneClickFlipsOneFieldOnce) {
  const RuleFlip& r = GetParam();
  int f = OpenRow(5, 3);
  ClickAt(f + 10, 100, RulesRowY(r.row));
  ClickAt(f + 20, 100, 300, 2);
  LeaveByBackRow(f + 30);
  RunOptions();
  std::vector<int> fields = DefaultFields();
  fields[r.offset / 4] = 1 - fields[r.offset / 4];
  ExpectFields(ReadFileBytes("save.bin"), fields);
}

INSTANTIATE_TEST_SUITE_P(Rows, OptionsRuleRows, ::testing::ValuesIn(kRuleFlips),
                         [](const auto& info) { return "Row" + std::to_string(info.param.row); });

TEST_F(OptionsTest, TheRulesPagesResetAndClicksOutsideEveryRow) {
  for (const screens::RuleSwitchRow& r : screens::kRuleSwitchRows) *r.value = 1 - r.reset;
  g_timeLimit = 90;
  g_textWait = 50;
  int f = OpenRow(5, 3);
  ClickAt(f + 10, 600, 520);              // on no row: only the click sound
  ClickAt(f + 20, 100, RulesRowY(12));    // the rules' reset
  ClickAt(f + 30, 100, kRulesBackY);      // back to the main page
  LeaveByBackRow(f + 40);
  RunOptions();
  for (const screens::RuleSwitchRow& r : screens::kRuleSwitchRows) EXPECT_EQ(*r.value, r.reset);
  EXPECT_EQ(g_ruleKuikae, 0);
  EXPECT_EQ(g_timeLimit, 300);
  EXPECT_EQ(g_textWait, 50);  // the main page's settings stay
  // Opening, the two clicks on the page, its back row, leaving the page, the back row.
  EXPECT_EQ(CallsOf("PlaySoundHandle", "selects.wav").size(), 5u);
}

// ---- The time row ------------------------------------------------------------------------
struct TimeCase {
  const char* name;
  int start;
  int clicks;
  bool hover;   // the pointer rests on the time row
  int after;
};
const TimeCase kTimeCases[] = {
    {"DefaultStepsBy30", 300, 2, true, 360},
    {"570WrapsTo0", 570, 1, true, 0},
    {"540Then570Then0", 540, 2, true, 0},
    {"600StaysUntilHovered", 600, 0, false, 600},
    {"600WrapsWhenHovered", 600, 0, true, 0},
    // Clicked in the first frame on the row: the step comes before the wrap.
    {"LargestIntDoesNotOverflow", INT_MAX, 1, false, 0},
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }
class OptionsTimeRow : public OptionsTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(OptionsTimeRow, StepsAndWrapsOnlyWhileHovered) {
  const TimeCase& c = GetParam();
  g_timeLimit = c.start;
  int f = OpenRow(5, 3);
  if (c.hover) MoveAt(f + 5, 100, RulesRowY(11));
  for (int i = 0; i < c.clicks; ++i) ClickAt(f + 10 + 10 * i, 100, RulesRowY(11));
  ClickAt(f + 40, 600, 520, 2);
  headless::QueueClose(f + 50);
  RunOptions();
  EXPECT_EQ(g_timeLimit, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsTimeRow, ::testing::ValuesIn(kTimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, TheTimeRowShowsMilliseconds) {
  g_timeLimit = 300;
  OpenRow(5, 3);
  headless::QueueClose(50);
  RunOptions();
  EXPECT_FALSE(CallsOf("DrawTextAt", "持ち時間　5000ミリ秒").empty());
  // A switch neither 0 nor 1 shows no text.
  FreshState();
  g_ruleKuitan = 7;
  g_mouseButtons = 0;
  OpenRow(5, 3);
  headless::QueueClose(50);
  RunOptions();
  EXPECT_TRUE(CallsOf("DrawTextAt", "クイタン").empty());
  EXPECT_FALSE(CallsOf("DrawTextAt", "ダブロンあり").empty());
}

// ---- Value editors --------------------------------------------------------------------------
struct StepCase {
  const char* name;
  int row;        // 0 text speed, 1 music, 2 effects
  int start;
  int plus, minus;  // clicks on each arrow
  int after;
};
const StepCase kStepCases[] = {
    {"WaitOneShowsZeroPlusMakesEleven", 0, 1, 1, 0, 11},
    {"WaitOneMinusMakesZero", 0, 1, 0, 1, 0},
    {"WaitAt90PlusDoesNothing", 0, 90, 1, 0, 90},
    {"WaitAt0MinusDoesNothing", 0, 0, 0, 1, 0},
    {"WaitTwoUpOneDown", 0, 20, 2, 1, 30},
    {"MusicFivePlus", 1, 80, 5, 0, 85},
    {"MusicAt255", 1, 255, 1, 0, 255},
    {"EffectsDownToZero", 2, 3, 0, 5, 0},
    {"WaitFromTheLargestInt", 0, INT_MAX, 1, 0, 90},
    {"MusicFromTheSmallestInt", 1, INT_MIN, 0, 1, 0},
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
class OptionsEditorSteps : public OptionsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(OptionsEditorSteps, EachClickStepsOnceWithinTheRange) {
  const StepCase& c = GetParam();
  const screens::ValueEditor& e = screens::kOptionsRows[c.row].editor;
  *e.value = c.start;
  int f = OpenRow(5, c.row);
  for (int i = 0; i < c.plus; ++i, f += 6) ClickAt(f, e.plus.x1 + 5, e.plus.y1 + 5);
  for (int i = 0; i < c.minus; ++i, f += 6) ClickAt(f, e.minus.x1 + 5, e.minus.y1 + 5);
  MoveAt(f + 5, 600, 520, 2);
  headless::QueueClose(f + 20);
  RunOptions();
  EXPECT_EQ(*e.value, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsEditorSteps, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ArrowCase {
  int row, value;
  bool plus, minus;
};
const ArrowCase kArrowCases[] = {{0, 90, false, true}, {0, 0, true, false},  {0, 1, true, true},
                                 {0, 80, true, true},  {1, 255, false, true}, {1, 0, true, false},
                                 {2, 255, false, true}, {2, 0, true, false}, {2, 128, true, true}};

void PrintTo(const ArrowCase& c, std::ostream* os) {
  *os << "row " << c.row << " at " << c.value << ": " << (c.plus ? "plus" : "no plus") << ", "
      << (c.minus ? "minus" : "no minus");
}

class OptionsEditorArrows : public OptionsTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(OptionsEditorArrows, AreHiddenAtTheLimits) {
  const ArrowCase& c = GetParam();
  const screens::ValueEditor& e = screens::kOptionsRows[c.row].editor;
  *e.value = c.value;
  OpenRow(5, c.row);
  headless::QueueClose(40);
  RunOptions();
  const std::vector<Call> plus = InFrame(CallsOf("DrawImage", "yajirusi4"), 40);
  const std::vector<Call> minus = InFrame(CallsOf("DrawImageMirrored", "yajirusi4"), 40);
  ASSERT_EQ(plus.size(), c.plus ? 1u : 0u);
  ASSERT_EQ(minus.size(), c.minus ? 1u : 0u);
  if (c.plus) {
    EXPECT_EQ(plus[0].arg(0), e.plusX);
    EXPECT_EQ(plus[0].arg(1), e.plusY);
  }
  if (c.minus) {
    EXPECT_EQ(minus[0].arg(0), e.minusX);
    EXPECT_EQ(minus[0].arg(1), e.minusY);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsEditorArrows, ::testing::ValuesIn(kArrowCases),
                         [](const auto& info) {
                           return "Row" + std::to_string(info.param.row) + "At" +
                                  std::to_string(info.param.value);
                         });

// The value after each frame while the left button is held on the plus arrow.
std::vector<int> g_valueByFrame;

TEST_F(OptionsTest, HoldingAnArrowStepsAtThePressThirtyFramesLaterThenEveryTwo) {
  g_bgmVolume = 100;
  int f = OpenRow(5, 1);
  const int press = f + 10;
  MoveAt(press, 330, 120, 1);
  MoveAt(press + 60, 330, 120, 0);
  MoveAt(press + 70, 330, 120, 2);
  headless::QueueClose(press + 80);
  g_valueByFrame.assign(1, 0);
  headless::SetFrameHook([](int) { g_valueByFrame.push_back(g_bgmVolume); });
  RunOptions();
  headless::SetFrameHook({});
  std::vector<int> steps;
  for (size_t k = 1; k < g_valueByFrame.size(); ++k)
    if (g_valueByFrame[k] != g_valueByFrame[k - 1] && k > 1) steps.push_back(static_cast<int>(k) - press);
  std::vector<int> expected = {1};
  for (int k = 31; k <= 60; k += 2) expected.push_back(k);
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(g_bgmVolume, 100 + static_cast<int>(expected.size()));
}

TEST_F(OptionsTest, ALeftHeldOnAnArrowFromTheEditorsOpeningStepsOnItsThirtyFirstFrame) {
  g_textWait = 0;
  // The press that opens the editor stays held and slides onto the plus arrow.
  MoveAt(5, 100, MainRowY(0));
  MoveAt(25, 100, MainRowY(0), 1);
  MoveAt(28, 320, 90, 1);
  headless::QueueClose(80);
  g_valueByFrame.assign(1, 0);
  headless::SetFrameHook([](int) { g_valueByFrame.push_back(g_textWait); });
  RunOptions();
  headless::SetFrameHook({});
  // The editor opened after frame 26; its 31st frame is frame 57.
  int first = -1;
  for (size_t k = 1; k < g_valueByFrame.size(); ++k)
    if (g_valueByFrame[k] != 0) {
      first = static_cast<int>(k);
      break;
    }
  EXPECT_EQ(first, 26 + 31);
}

TEST_F(OptionsTest, VolumesReachTheSoundsOnlyWhenTheirEditorIsLeft) {
  int f = OpenRow(5, 2);
  ClickAt(f, 345, 150);  // effects plus: 81
  ClickAt(f + 6, 345, 150);
  MoveAt(f + 20, 600, 520, 2);
  MoveAt(f + 25, 600, 520, 0);
  const int left = f + 20;
  f = OpenRow(f + 30, 1);
  ClickAt(f, 250, 120);  // music minus: 79
  MoveAt(f + 20, 600, 520, 2);
  MoveAt(f + 25, 600, 520, 0);
  headless::QueueClose(f + 40);
  RunOptions();
  const std::vector<Call> all = CallsOf("SetSoundVolume");
  std::vector<std::string> effects;
  for (const Call& c : all) {
    if (c.arg(0) == 82) {
      EXPECT_GT(c.frame, left);
      effects.push_back(c.call.detail);
    }
  }
  const std::vector<std::string> expected = {
      "image\\chonbo.wav", "image\\selects.wav", "image\\cancel.wav", "image\\kawasion.wav",
      "image\\damage.wav", "image\\kyupin.wav",  "image\\sgb.wav",    "image\\naki.wav",
      "image\\reach.wav",  "image\\dahai.wav",   "image\\fuvoyat.wav"};
  EXPECT_EQ(effects, expected);
  const std::vector<Call> music = CallsOf("SetSoundVolume", "select.ogg");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].arg(0), 79);
  EXPECT_GT(music[0].frame, f + 19);
}

TEST_F(OptionsTest, TheMainPagesResetIsHeardAtOnce) {
  g_textWait = 70;
  g_bgmVolume = 3;
  g_seVolume = 200;
  g_ruleKuitan = 0;
  int f = OpenRow(5, 4);
  headless::QueueClose(f + 10);
  RunOptions();
  EXPECT_EQ(g_textWait, 20);
  EXPECT_EQ(g_bgmVolume, 80);
  EXPECT_EQ(g_seVolume, 80);
  EXPECT_EQ(g_ruleKuitan, 0);
  const std::vector<Call> music = CallsOf("SetSoundVolume", "select.ogg");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].arg(0), 80);
  EXPECT_EQ(CallsOf("SetSoundVolume", "fuvoyat.wav").size(), 1u);
}

// ---- The arrow ------------------------------------------------------------------------------
TEST_F(OptionsTest, TheArrowSlidesElevenFramesWithTheCursorSoundThenSnaps) {
  MoveAt(10, 100, MainRowY(3));
  MoveAt(40, 100, MainRowY(3) + 5);  // the same row: no new slide
  headless::QueueClose(60);
  RunOptions();
  const std::vector<Call> cursor = CallsOf("PlaySoundHandle", "kawasion.wav");
  ASSERT_EQ(cursor.size(), 1u);
  const std::vector<Call> arrow = CallsOf("DrawImage", "yajirusi4");
  // Frame 11 is the first after the poll that saw row 3.
  for (int k = 0; k < 11; ++k) {
    const std::vector<Call> in = InFrame(arrow, 11 + k);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].arg(0), -5);
    EXPECT_EQ(in[0].arg(1), 77 + 3 * 3 * k);
  }
  const std::vector<Call> rest = InFrame(arrow, 22);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].arg(0), -2);
  EXPECT_EQ(rest[0].arg(1), 32 * 3 + 77);
  EXPECT_EQ(InFrame(arrow, 50)[0].arg(1), 32 * 3 + 77);
}

// ---- Erase page ------------------------------------------------------------------------------
struct EraseCase {
  const char* name;
  std::vector<int> clicks;  // y of each click, 10 frames apart; -1 a right click
  int file1, file2, clear;
};
constexpr int kEraseFile1 = 255, kEraseFile2 = 285, kEraseClear = 315, kEraseBack = 345;
// On the erase row's band of the main page, but between the first two rows of
// the erase page (the pointer stays where it was when the page opens).
constexpr int kEraseOpenY = 275;
const EraseCase kEraseCases[] = {
    {"EraseFileOne", {kEraseFile1, kEraseBack}, 0, 7, 2},
    {"EraseBothFilesAndTheClear", {kEraseFile1, kEraseFile2, kEraseClear, kEraseBack}, 0, 0, 0},
    {"RightUndoesTheFileErases", {kEraseFile1, kEraseFile2, -1}, 5, 7, 2},
    {"RightDoesNotUndoTheClearErase", {kEraseClear, kEraseFile1, -1}, 5, 7, 0},
    {"AClickOnNoRowLeaves", {500}, 5, 7, 2},
};

void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }
class OptionsErasePage : public OptionsTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(OptionsErasePage, ErasesUndoesAndLeavesTheFreePlaySlot) {
  const EraseCase& c = GetParam();
  g_storyProgress[0] = 5;
  g_storyProgress[1] = 7;
  g_clearState = 2;
  g_saveSlot = 0;
  int f = OpenRow(5, 5, kEraseOpenY);
  for (int y : c.clicks) {
    if (y < 0) ClickAt(f, 600, 500, 2);
    else ClickAt(f, 100, y);
    f += 10;
  }
  LeaveByBackRow(f + 10);
  RunOptions();
  EXPECT_EQ(g_saveSlot, 2);
  const std::string bytes = ReadFileBytes("save.bin");
  EXPECT_EQ(FieldAt(bytes, kFile1), c.file1);
  EXPECT_EQ(FieldAt(bytes, kFile2), c.file2);
  EXPECT_EQ(FieldAt(bytes, kClear), c.clear);
  EXPECT_EQ(CallsOf("DrawTextAt", "どのデータを消去しますか？").empty(), false);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsErasePage, ::testing::ValuesIn(kEraseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, TheErasePageShowsTheHighlightedFilesChapterAndTheClearState) {
  g_storyProgress[0] = 9;
  g_clearState = 1;
  int f = OpenRow(5, 5);
  MoveAt(f + 5, 100, kEraseFile1);
  MoveAt(f + 15, 100, kEraseClear);
  headless::QueueClose(f + 25);
  RunOptions();
  const std::vector<Call> chapter = CallsOf("DrawTextWithFont", "第五話");
  ASSERT_FALSE(chapter.empty());
  EXPECT_EQ(chapter[0].arg(0), 200);
  EXPECT_EQ(chapter[0].arg(1), 360);
  const std::vector<Call> clear = CallsOf("DrawTextWithFont", "Normal End到達");
  ASSERT_FALSE(clear.empty());
  EXPECT_EQ(clear[0].arg(1), 380);
  // The highlighted row is yellow, the others grey.
  const std::vector<Call> row = CallsOf("DrawTextAt", "クリアデータ消去");
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row.back().arg(2), g_colorYellow);
  EXPECT_EQ(CallsOf("DrawTextAt", "データ１の消去").back().call.tintR, 130);
}

TEST_F(OptionsTest, AClosedWindowOnTheErasePageEndsItWithoutErasing) {
  g_storyProgress[0] = 5;
  int f = OpenRow(5, 5);
  MoveAt(f + 5, 100, kEraseFile1);
  headless::QueueClose(f + 15);
  RunOptions();
  EXPECT_EQ(g_storyProgress[0], 5);
  EXPECT_EQ(g_saveSlot, 2);
}

// ---- Totals page ----------------------------------------------------------------------------
TEST_F(OptionsTest, TheTotalsShowPointsAndThirtyTimesInYenAndOnlyAHeldRightLeaves) {
  g_totalPointsAbility = -1234;
  g_totalPointsNormal = INT_MAX;
  int f = OpenRow(5, 6);
  ClickAt(f + 5, 400, 300);  // ignored
  MoveAt(f + 15, 400, 300, 2);
  MoveAt(f + 20, 400, 300, 0);
  const int right = f + 16;  // the frame whose poll sees it
  headless::QueueClose(f + 40);
  RunOptions();
  for (const char* text : {"-1234Ｐ", "-37020円", "2147483647Ｐ", "64424509410円"})
    EXPECT_FALSE(CallsOf("DrawFormattedText", text).empty()) << text;
  const std::vector<Call> cancel = CallsOf("PlaySoundHandle", "cancel.wav");
  ASSERT_EQ(cancel.size(), 1u);
  EXPECT_EQ(cancel[0].frame, right);
  // The page was left for the main page (drawn after it).
  EXPECT_FALSE(InFrame(CallsOf("DrawImage", "optiongamen.png"), right + 2).empty());
}

// ---- Leaving ----------------------------------------------------------------------------------
struct ExitCase {
  const char* name;
  int how;  // 0 the back row, 1 a right click, 2 the window closes, 3 "save.bin" cannot be written
  bool written;
  int confirmsAtTheEnd;  // confirm sounds after the reset row's
};
const ExitCase kExitCases[] = {
    {"BackRowWritesWithTheConfirmSound", 0, true, 1},
    {"RightClickWritesSilently", 1, true, 0},
    {"WindowCloseKeepsTheOldFile", 2, false, -1},
    {"AnUnwritableFileLeavesTheScreenCarryingOn", 3, false, 1},
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
class OptionsExits : public OptionsTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(OptionsExits, WriteTheFileOnlyWhileTheWindowIsOpen) {
  const ExitCase& c = GetParam();
  std::string old(84, '\0');
  for (int i = 0; i < 84; ++i) old[i] = static_cast<char>(i * 3 + 1);
  if (c.how == 3) {
    std::filesystem::create_directory("save.bin");
    WriteFileBytes("save.bin/keep", "x");
  } else {
    WriteFileBytes("save.bin", old);
  }
  g_textWait = 60;
  int f = OpenRow(5, 4);  // the reset: a change to save
  if (c.how == 0 || c.how == 3) LeaveByBackRow(f + 10);
  if (c.how == 1) ClickAt(f + 10, 600, 500, 2);
  if (c.how == 2) headless::QueueClose(f + 10);
  EXPECT_EQ(RunOptions(), 0);
  EXPECT_EQ(g_scene, Scene::BackToMenu);
  EXPECT_EQ(g_mouseButtons, 0);
  EXPECT_EQ(g_mouseButtonsPrev, kMouseLeft);
  if (c.how == 3) {
    EXPECT_TRUE(std::filesystem::is_directory("save.bin"));
    EXPECT_EQ(ReadFileBytes("save.bin/keep"), "x");
  } else if (c.written) {
    std::vector<int> fields = DefaultFields();
    fields[kWait / 4] = 20;
    ExpectFields(ReadFileBytes("save.bin"), fields);
  } else {
    EXPECT_EQ(ReadFileBytes("save.bin"), old);
  }
  // Every picture and the music go.
  EXPECT_EQ(CallsOf("DeleteImage").size(), 3u);
  EXPECT_EQ(CallsOf("DeleteSound", "select.ogg").size(), 1u);
  if (c.confirmsAtTheEnd >= 0) {
    const std::vector<Call> confirms = CallsOf("PlaySoundHandle", "selects.wav");
    ASSERT_GE(confirms.size(), 1u);
    EXPECT_EQ(static_cast<int>(confirms.size()) - 1, c.confirmsAtTheEnd);  // 1: the reset's
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsExits, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Pictures ---------------------------------------------------------------------------------
int NearWhiteCentroidY(const std::uint32_t* px, int x1, int x2, int y1, int y2) {
  long sum = 0, n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      const std::uint32_t p = px[y * headless::kWidth + x];
      if (((p >> 16) & 0xFF) > 235 && ((p >> 8) & 0xFF) > 235 && (p & 0xFF) > 235) sum += y, ++n;
    }
  return n == 0 ? -1 : static_cast<int>(sum / n);
}

TEST_F(OptionsTest, ScreenshotsOfEveryPageAndTheCaptionsOnTheirBands) {
  g_storyProgress[0] = 12;
  g_totalPointsAbility = 420;
  g_totalPointsNormal = -35;
  struct Shot {
    int frame;
    const char* file;
  };
  static const Shot kShots[] = {{20, "options_main.png"},   {50, "options_editor.png"},
                                {100, "options_rules.png"}, {150, "options_erase.png"},
                                {200, "options_totals.png"}};
  headless::SetFrameHook([](int frame) {
    for (const Shot& s : kShots)
      if (frame == s.frame) headless::SaveScreenshot(ShotPath(s.file), true);
  });
  MoveAt(3, 100, MainRowY(6));   // the arrow rests on the totals row at frame 20
  int f = OpenRow(22, 1);        // the music editor, shot at 50
  MoveAt(f, 600, 500, 2);
  MoveAt(f + 2, 600, 500, 0);
  OpenRow(60, 3);                // the rules, row 5 hovered at 100
  MoveAt(95, 100, RulesRowY(5));
  ClickAt(105, 100, kRulesBackY);
  OpenRow(110, 5);               // erase, file 1 hovered at 150
  MoveAt(145, 100, kEraseFile1);
  ClickAt(155, 100, kEraseBack);
  OpenRow(160, 6);               // the totals at 200
  headless::QueueClose(205);
  RunOptions();
  headless::SetFrameHook({});

  // The main page's captions sit on their rows' bands: the white of each
  // caption's letters is centred on its band (y 85 + 32n to 116 + 32n).
  FreshState();
  const int background = LoadImageFile("image\\imageselectmode.png", 0);
  const int page = LoadImageFile("image\\optiongamen.png", 0);
  g_menuBackground = background;
  screens::DrawOptionsMainPage(page);
  for (int row : {0, 1, 2, 3, 4, 5, 6, 10}) {
    SCOPED_TRACE(row);
    const int y = NearWhiteCentroidY(headless::Framebuffer(), 0, 250, 85 + 32 * row, 117 + 32 * row);
    EXPECT_NEAR(y, 100 + 32 * row, 4);
  }
}

// ---- With nothing to load ---------------------------------------------------------------------
TEST(OptionsGameTest, EveryScreenRunsWithEveryPictureSoundAndTheMovieMissing) {
  WorkFolder folder("nothing_to_load", false);
  FreshState();
  ClickAt(5, 400, 300);               // the title
  MoveAt(50, 100, 180);               // the menu: options
  ClickAt(60, 100, 180);
  MoveAt(80, 100, MainRowY(1));       // music volume up once
  ClickAt(100, 100, MainRowY(1));
  ClickAt(120, 330, 120);
  MoveAt(140, 330, 120, 2);
  MoveAt(145, 330, 120, 0);
  MoveAt(160, 100, MainRowY(10));     // back
  ClickAt(180, 100, MainRowY(10));
  MoveAt(240, 100, 130);              // free play
  ClickAt(250, 100, 130);
  ClickAt(270, 200, 270, 2);          // backs out of the mode screen
  MoveAt(330, 100, 440);              // quit
  ClickAt(340, 100, 440);
  headless::SetAutoCloseFrame(2000);
  GameMain();
  EXPECT_LT(headless::FrameCount(), 2000);
  EXPECT_EQ(g_scene, Scene::Quit);
  std::vector<int> fields = DefaultFields();
  fields[kBgm / 4] = 81;
  ExpectFields(ReadFileBytes("save.bin"), fields);
}

}  // namespace
