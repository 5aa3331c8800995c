// character_select_test.cpp -- the character select driven by scripted mouse
// events on the headless back-end: the choices, the back-outs, the music
// button, the turning portrait, the profiles, the handles and bad input.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/custom_characters.h"
#include "screens/character_select_internal.h"
#include "screens/screens.h"
#include "screens_support.h"

namespace {

using namespace screens_test;
using screens::CellLeft;
using screens::CellTop;

// The table compares progress with this value to pick the set-up: 100 keeps the free-play state
// that Prepare made, and any other value goes through Story.
constexpr int kFree = 100;   // the free-play slot's progress
// Cases that never leave the screen by themselves expect exactly this many presented frames, so a
// script must finish its last press and release before step 60.
constexpr int kClosedAt = 60;  // the safety close of the cases that stay on the screen

// ---- Script helpers ------------------------------------------------------------------
// Loop step n (1 = the first frame) polls what was set after n - 1 presented frames.
void PointAt(int step, int x, int y, int buttons = 0) {
  // The first poll comes before any frame is presented, so its state is set directly instead of
  // queued. Later steps are keyed by the frames already presented: step 5 is queued for frame 4.
  if (step <= 1) headless::SetMouse(x, y, buttons);
  else headless::QueueMouse(step - 1, x, y, buttons);
}
// Icons are drawn 30 pixels wide, so adding 15 to the corner puts the pointer in the middle, away
// from the edges shared with neighbouring cells.
int CellX(int k) { return CellLeft(k) + 15; }
int CellY(int k) { return CellTop(k) + 15; }
void OnCell(int step, int k, int buttons = 0) { PointAt(step, CellX(k), CellY(k), buttons); }
// Pressed in `step`, released in the next.
void PressCell(int step, int k, int buttons = 1) {
  // The release in the next step takes up a step of its own, so two presses need starts at least
  // two steps apart. Presses at 3 and 5 leave the button up in step 4.
  OnCell(step, k, buttons);
  OnCell(step + 1, k, 0);
}
void PressMusicButton(int step) {
  // The point (500, 10) lies inside the button's area, which runs from (480, 0) up to but not
  // including (522, 24). The press uses this step and the next one.
  PointAt(step, 500, 10, 1);
  PointAt(step + 1, 500, 10, 0);
}

// Fills slot i, which the screen offers as cell 13 + i and code 10 * (13 + i), so slot 0 is cell
// 13 and code 130. An ability of 100 makes the character one that cannot be chosen.
void SetUser(int i, const char* name, int ability, const char* firstLine = "") {
  CustomCharacter& c = g_customCharacters[i];
  // Clearing the whole record first matters twice: strncpy is limited to one byte less than each
  // field, so the zero already there ends a long text, and the profile lines not set here stay
  // empty.
  std::memset(&c, 0, sizeof c);
  std::strncpy(c.displayName, name, sizeof c.displayName - 1);
  std::strncpy(c.shortName, "U", sizeof c.shortName - 1);
  c.ability = ability;
  std::strncpy(c.profile[0], firstLine, sizeof c.profile[0] - 1);
}

// Fixture shared by the tests that run the screen. SetUp leaves a free-play state, four user
// characters and an empty call log; a test then changes globals, scripts the mouse and calls
// SelectCharacters, and judges the run from the log and the globals.
class CharacterSelectTest : public ::testing::Test {
 protected:
  void SetUp() override { Prepare(true); }
  void Prepare(bool images) {
    // GTEST_SKIP returns from this function only, but a skip raised during SetUp also keeps the
    // test body from running, so no test goes on without its folder. With images false the check
    // is passed over.
    if (images && !HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder in " << BuildFolder().string();
    EnterTestFolder(folder_, "chara_" + TestName(), images);
    // Free play through the mode select, the confirm and cancel clicks loaded.
    g_scene = Scene::FreePlay;
    // Slot 2 holds the free-play progress here; the story cases use slots 0 and 1 through Story.
    g_saveSlot = 2;
    g_storyProgress[2] = kFree;
    g_seConfirm = LoadSoundFile("image\\selects.wav", 3, -1);
    g_seCancel = LoadSoundFile("image\\cancel.wav", 3, -1);
    // Two valid and two invalid user characters alternate: cells 13 and 15 can be chosen, cells 14
    // and 16 have ability 100 and are refused.
    SetUser(0, "ユーザー一", 0, "なしの人");
    SetUser(1, "データ不正", 100);
    SetUser(2, "ユーザー三", 5);
    SetUser(3, "データなし", 100);
    // Without this limit a case whose script neither fills the seats nor backs out would loop for
    // ever. Tests that need fewer frames set a smaller number afterwards.
    headless::SetAutoCloseFrame(kClosedAt);
    // Clearing comes last, so the two click sounds loaded above do not appear among the loads and
    // music calls that the tests count.
    headless::ClearCallLog();
  }
  // Replaces the free-play state set by Prepare, so call it inside the test body before
  // SelectCharacters. With clearState 0 the screen skips itself, so story cases that need the
  // screen pass 1 or 2.
  void Story(int slot, int progress, int clearState) {
    g_scene = Scene::Story;
    g_saveSlot = slot;
    g_storyProgress[slot] = progress;
    g_clearState = clearState;
  }
  size_t Plays(const char* file) { return CallsOf("PlaySoundHandle", file).size(); }
  std::unique_ptr<WorkFolder> folder_;
};

// ---- The choices and the back-outs, as a table --------------------------------------
struct Press {
  int step;
  int k;        // the cell; 0 for the music button
  int buttons;  // 1 left, 2 right, 3 both
};

// One scripted run and its expected end. A chosen cell k is stored as 10 * k, so cell 12 gives
// 120, and an empty seat is 0.
struct ChoiceCase {
  const char* name;
  int clearState;
  int progress;              // kFree or a story step (slot 0)
  // A click gives the character hovered before that frame, so a cell must be reached at least one
  // step before it is pressed. With the pointer on 3, a first press on 7 gives 30 and a second
  // press on 7 gives 70.
  std::vector<int> hovers;   // step, cell, step, cell ... (the pointer rests there)
  std::vector<Press> presses;
  int seats[4];
  int scene;                 // g_scene afterwards
  int result;
  // The way out decides whether the last frame is presented. In story mode a choice in step 4 ends
  // after 3 frames, while a right press in step 4 ends after 4, and the fourth free-play choice in
  // step 9 ends after 9.
  int frames;                // frames presented when the screen ended
  int confirms, cancels;
};

// Traced example, RightTakesBackTheLastChoiceThenBacksOut: left presses in steps 3 and 5 fill two
// seats with two confirm sounds. Right presses in 7 and 9 empty them again, and the one in 11
// finds the first seat empty and leaves. That makes three cancel sounds, 11 frames, result 1 and
// scene 10.
const ChoiceCase kChoiceCases[] = {
    {"LockedCellGivesCharacterOneWhenNothingElseWasHovered", 0, kFree, {}, {{3, 10, 1}},
     {10, 0, 0, 0}, 1, 0, kClosedAt, 1, 0},
    {"LockedCellGivesTheLastHoveredCharacter", 0, kFree, {2, 3}, {{5, 10, 1}}, {30, 0, 0, 0}, 1, 0,
     kClosedAt, 1, 0},
    {"HiddenIconAtClearOneIsStillNotHoverable", 1, kFree, {2, 4}, {{5, 10, 1}}, {40, 0, 0, 0}, 1, 0,
     kClosedAt, 1, 0},
    {"CellTenIsANormalCellAfterTheTrueEnd", 2, kFree, {2, 10}, {{5, 10, 1}}, {100, 0, 0, 0}, 1, 0,
     kClosedAt, 1, 0},
    {"AClickInTheFrameThePointerReachesACellGivesTheOneBefore", 0, kFree, {2, 3},
     {{5, 7, 1}, {8, 7, 1}}, {30, 70, 0, 0}, 1, 0, kClosedAt, 2, 0},
    {"AClickOutsideTheGridChoosesNothing", 0, kFree, {2, 3}, {{5, 0, 1}}, {0, 0, 0, 0}, 1, 0,
     kClosedAt, 0, 0},
    {"RightAtTheFirstSeatBacksOut", 0, kFree, {2, 3}, {{4, 5, 2}}, {0, 0, 0, 0}, 10, 1, 4, 0, 1},
    {"RightTakesBackTheLastChoiceThenBacksOut", 0, kFree, {2, 2},
     {{3, 2, 1}, {5, 6, 1}, {7, 6, 2}, {9, 6, 2}, {11, 6, 2}}, {0, 0, 0, 0}, 10, 1, 11, 2, 3},
    {"OneCharacterFillsAllFourSeats", 0, kFree, {2, 7},
     {{3, 7, 1}, {5, 7, 1}, {7, 7, 1}, {9, 7, 1}}, {70, 70, 70, 70}, 1, 0, 9, 4, 0},
    {"FourDifferentCharactersInSeatOrder", 2, kFree, {2, 12, 4, 10, 6, 1, 8, 15},
     {{3, 12, 1}, {5, 10, 1}, {7, 1, 1}, {9, 15, 1}}, {120, 100, 10, 150}, 1, 0, 9, 4, 0},
    {"AnInvalidUserCharacterIsRefusedSilently", 0, kFree, {2, 14, 6, 13, 9, 16, 12, 15},
     {{4, 14, 1}, {7, 13, 1}, {10, 16, 1}, {13, 15, 1}}, {130, 150, 0, 0}, 1, 0, kClosedAt, 2, 0},
    {"BothButtonsChooseAndTakeBackInOneFrame", 0, kFree, {2, 4}, {{4, 4, 3}}, {0, 0, 0, 0}, 1, 0,
     kClosedAt, 1, 1},
    {"BothButtonsOnTheFourthChoiceLeaveTheFourthSeatEmpty", 0, kFree, {2, 5},
     {{3, 5, 1}, {5, 5, 1}, {7, 5, 1}, {9, 5, 3}}, {50, 50, 50, 0}, 1, 0, kClosedAt, 4, 1},
    {"StoryAfterTheNormalEndEndsAtTheFirstChoice", 1, 2, {2, 6}, {{4, 6, 1}}, {60, 0, 0, 0}, 2, 0,
     3, 1, 0},
    {"StoryAfterTheTrueEndTakesCellTen", 2, 14, {2, 10}, {{4, 10, 1}}, {100, 0, 0, 0}, 2, 0, 3, 1, 0},
    {"StoryEndsBeforeLookingAtTheRightButton", 2, 4, {2, 9}, {{4, 9, 3}}, {90, 0, 0, 0}, 2, 0, 3, 1,
     0},
    {"StoryBacksOutFromTheFirstSeat", 1, 2, {2, 6}, {{4, 6, 2}}, {0, 0, 0, 0}, 10, 1, 4, 0, 1},
};

// GoogleTest finds this overload by argument type and prints the case name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class Choices : public CharacterSelectTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choices, FillSeatsAndLeaveAsScripted) {
  const ChoiceCase& c = GetParam();
  if (c.progress == kFree) g_clearState = c.clearState;
  else Story(0, c.progress, c.clearState);
  const int sceneBefore = g_scene;
  // The code 110 appears in no expected row, so a 0 found afterwards proves that the screen itself
  // emptied the seat.
  for (int& s : g_seatCharacter) s = 110;  // the screen starts from empty seats
  for (const Press& p : c.presses) {
    // Cell 0 stands for the point (400, 200), which is on no cell; the case that uses it expects
    // no choice and no sound.
    if (p.k == 0) {
      PointAt(p.step, 400, 200, p.buttons);
      PointAt(p.step + 1, 400, 200, 0);
    } else {
      PressCell(p.step, p.k, p.buttons);
    }
  }
  // Queued after the presses, so a move in the step after a press wins over its release.
  for (size_t i = 0; i + 1 < c.hovers.size(); i += 2) OnCell(c.hovers[i], c.hovers[i + 1]);
  const int result = SelectCharacters();
  EXPECT_EQ(result, c.result);
  // From the table only the value 10 is compared as it stands. For any other value the scene must
  // be the one held before the call, since choosing or closing the window does not change it.
  EXPECT_EQ(g_scene, c.scene == 10 ? 10 : sceneBefore);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(g_seatCharacter[s], c.seats[s]) << "seat " << s;
  EXPECT_EQ(headless::FrameCount(), c.frames);
  EXPECT_EQ(Plays("selects.wav"), static_cast<size_t>(c.confirms));
  EXPECT_EQ(Plays("cancel.wav"), static_cast<size_t>(c.cancels));
  // Whatever the way out, the screen's music is stopped and the default font is 12.
  const auto music = CallsOf("LoadSoundFile", "charasele.ogg");
  ASSERT_EQ(music.size(), 1u);
  // The last delete must carry the final frame count: the music goes after the last presented
  // frame and before the function returns.
  const auto deletes = CallsOf("DeleteSound", "charasele.ogg");
  ASSERT_FALSE(deletes.empty());
  EXPECT_EQ(deletes.back().frame, c.frames);
  EXPECT_EQ(CallsOf("SetDefaultFontSize").back().arg(0), 12);
}

INSTANTIATE_TEST_SUITE_P(Table, Choices, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The skip test ---------------------------------------------------------------------
struct SkipCase {
  const char* name;
  int scene, clearState, slot, progress;
};
// Each row meets one reason to skip: a scene that is neither free play nor story, or story mode
// with clear state 0. The last row shows that a late chapter, progress 12, does not open the
// screen while the clear state is 0.
const SkipCase kSkipCases[] = {
    {"BackedOutOfTheSlotSelect", 0, 2, 2, kFree},
    {"WindowClosedOnTheMenu", -1, 2, 2, kFree},
    {"StoryNeverCleared", 2, 0, 0, 0},
    {"StoryNeverClearedAtTheFinalChapter", 2, 0, 1, 12},
};
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }
class Skips : public CharacterSelectTest, public ::testing::WithParamInterface<SkipCase> {};

// A skip returns 1 just as a back-out does, but it leaves g_scene alone, so a caller can tell the
// two apart only by the scene.
TEST_P(Skips, ReturnOneTouchingNothing) {
  const SkipCase& c = GetParam();
  g_scene = c.scene;
  g_clearState = c.clearState;
  g_saveSlot = c.slot;
  g_storyProgress[c.slot] = c.progress;
  // Distinct non-zero codes are used so that both a cleared seat and a swapped pair would fail the
  // comparison.
  const int seats[4] = {10, 20, 30, 110};
  std::memcpy(g_seatCharacter, seats, sizeof seats);
  // The menu music is loaded before the log is cleared. Any call found afterwards, such as a
  // delete of this handle, must then come from the screen.
  g_bgmHandle = LoadSoundFile("image\\select.ogg", 3, -1);
  headless::ClearCallLog();
  EXPECT_EQ(SelectCharacters(), 1);
  EXPECT_EQ(g_scene, c.scene);
  EXPECT_EQ(std::memcmp(g_seatCharacter, seats, sizeof seats), 0);
  // The menu music plays on: no call to the kit at all.
  EXPECT_TRUE(headless::CallLog().empty());
  EXPECT_EQ(headless::FrameCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Skips, ::testing::ValuesIn(kSkipCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The battle-music button -------------------------------------------------------
struct MusicCase {
  const char* name;
  int clearState;
  int start;
  std::vector<int> after;  // g_battleMusic after each press
};
// The value goes up by one and returns to 0 after 6. Below clear state 2 the step from 0 jumps to
// 3, yet a stored 1 still moves on to 2 and then 3, so only the step out of 0 differs.
const MusicCase kMusicCases[] = {
    {"BeforeTheTrueEndTheOniThemesAreSkipped", 0, 0, {3, 4, 5, 6, 0, 3}},
    {"AfterTheNormalEndToo", 1, 0, {3, 4, 5, 6, 0}},
    {"AfterTheTrueEndEveryThemeInTurn", 2, 0, {1, 2, 3, 4, 5, 6, 0, 1}},
    {"AnOniThemeLeftFromBeforeStaysAndStepsOn", 0, 1, {2, 3, 4}},
    {"TheSecondOniThemeLeftFromBefore", 1, 2, {3}},
    {"AUserThemeLeftFromBefore", 0, 6, {0, 3}},
};
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }
class MusicButton : public CharacterSelectTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicButton, CyclesByClearStateAndLabelsEachValue) {
  const MusicCase& c = GetParam();
  g_clearState = c.clearState;
  g_battleMusic = c.start;
  // Presses start at steps 3, 6, 9 and so on: one step down, one up, one idle. The longest row has
  // eight presses and ends at step 25, well before the close at 60.
  for (size_t i = 0; i < c.after.size(); ++i) PressMusicButton(3 + 3 * static_cast<int>(i));
  SelectCharacters();
  // Each frame's label names the value as it stands after that frame's input.
  const auto labels = CallsOf("DrawTextWithFont");
  auto labelIn = [&](int frame) {
    for (const Call& l : InFrame(labels, frame))
      if (l.arg(0) == 260 && l.arg(1) == 0) return l.call.detail;
    return std::string("<none>");
  };
  // Frame 2 comes before the first press and must still show the starting value. That value has to
  // stay within 0 to 6, because BattleMusicLabel returns null outside that range.
  EXPECT_EQ(labelIn(2), screens::BattleMusicLabel(c.start));
  for (size_t i = 0; i < c.after.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(labelIn(3 + 3 * static_cast<int>(i)), screens::BattleMusicLabel(c.after[i]));
  }
  EXPECT_EQ(g_battleMusic, c.after.back());
  // The button plays nothing and chooses no seat.
  EXPECT_EQ(Plays("selects.wav"), 0u);
  EXPECT_EQ(g_seatCharacter[0], 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MusicButton, ::testing::ValuesIn(kMusicCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The starting value 2 would turn to 3 at the first press if the area still reacted. The picture
// henkou.png and the label at x 260 must be absent too, so nothing hints at a button.
TEST_F(CharacterSelectTest, StoryModeHasNoMusicButton) {
  Story(1, 6, 2);
  g_battleMusic = 2;
  PressMusicButton(3);
  PressMusicButton(6);
  SelectCharacters();
  EXPECT_EQ(g_battleMusic, 2);
  EXPECT_TRUE(CallsOf("DrawImage", "henkou.png").empty());
  for (const Call& t : CallsOf("DrawTextWithFont")) EXPECT_NE(t.arg(0), 260) << t.call.detail;
  EXPECT_EQ(g_seatCharacter[0], 0);
}

// Each point is clicked on its own, and only the first two count: (480, 0) takes the value from 0
// to 3 and (521, 23) takes it to 4. The three points outside must leave it at 4.
TEST_F(CharacterSelectTest, MusicButtonEdgesAreHalfOpen) {
  // (480, 0) to (522, 24): the last pixel inside, the first outside.
  const int points[][3] = {{480, 0, 1}, {521, 23, 1}, {522, 10, 0}, {500, 24, 0}, {479, 5, 0}};
  int step = 3, expected = 0;
  for (const auto& p : points) {
    PointAt(step, p[0], p[1], 1);
    PointAt(step + 1, p[0], p[1], 0);
    step += 3;
    if (p[2]) expected = expected == 0 ? 3 : expected + 1;
  }
  SelectCharacters();
  EXPECT_EQ(g_battleMusic, expected);
}

// ---- The turn of the centre portrait --------------------------------------------------
// The centre portrait of each frame: its x range and the file behind it.
struct Centre {
  int x1, x2;
  std::string file;
};
// Takes the first stretched picture with top 0 and bottom 300 from each frame in turn. If one
// frame has none, the search never moves past it and the result comes out short, so callers must
// check the size before using an index.
std::vector<Centre> CentrePortraits() {
  std::vector<Centre> out;
  int frame = 1;
  for (const Call& c : LoggedCalls()) {
    if (c.frame != frame - 1) continue;
    if (c.op() == "DrawImageStretched" && c.arg(1) == 0 && c.arg(3) == 300) {
      out.push_back({int(c.arg(0)), int(c.arg(2)), c.call.detail});
      ++frame;
    }
  }
  return out;
}

// The heading at (280, 295) stands for the whole profile here.
bool ProfileShownIn(int frame) {
  for (const Call& c : InFrame(CallsOf("DrawTextWithFont"), frame))
    if (c.arg(0) == 280 && c.arg(1) == 295) return true;
  return false;
}

TEST_F(CharacterSelectTest, PortraitTurnsOverSevenFramesWithTheProfileHidden) {
  // The pointer only rests on the cells, with no button down, so no seat is filled and the run
  // lasts until the close at frame 30.
  OnCell(1, 1);
  OnCell(20, 2);  // a second turn, from character 1 to character 2
  headless::SetAutoCloseFrame(30);
  SelectCharacters();
  const auto centre = CentrePortraits();
  ASSERT_EQ(centre.size(), 30u);
  // Widths of frames 1-7 of a turn, and whether the new picture is drawn.
  const int kWidths[7] = {144, 96, 48, 0, 48, 96, 240};
  // Index f is frame f + 1 of the opening turn, and index 19 + f is the same point of the turn
  // that starts in frame 20. The picture changes at index 3, where the width is 0, so the swap
  // cannot be seen.
  for (int f = 0; f < 7; ++f) {
    SCOPED_TRACE(f + 1);
    // On entry the turn starts from nothing (code 0 draws no picture).
    EXPECT_EQ(centre[f].x2 - centre[f].x1, kWidths[f]);
    EXPECT_EQ(centre[f].x1 + centre[f].x2, 800) << "centred on x 400";
    EXPECT_EQ(centre[f].file, f < 3 ? "" : "image\\mode1.png");
    EXPECT_EQ(ProfileShownIn(f + 1), f == 6);
    const Centre& second = centre[19 + f];
    EXPECT_EQ(second.x2 - second.x1, kWidths[f]);
    EXPECT_EQ(second.file, f < 3 ? "image\\mode1.png" : "image\\mode2.png");
    EXPECT_EQ(ProfileShownIn(20 + f), f == 6);
  }
  for (int f = 8; f <= 19; ++f) EXPECT_TRUE(ProfileShownIn(f)) << f;
  // Absolute positions back up the widths: 400 - 144 / 2 = 328 in the first frame, and 400 - 48 /
  // 2 = 376 in the fifth.
  EXPECT_EQ(centre[0].x1, 328);
  EXPECT_EQ(centre[4].x1, 376);
}

// An undisturbed third frame would be 48 wide. The right press ends the turn at once, so the width
// is the resting 240, but the new picture only takes over in the fourth frame and the file is
// still empty.
TEST_F(CharacterSelectTest, RightPressStopsATurnHalfWay) {
  OnCell(1, 3);
  PointAt(3, CellX(3), CellY(3), 2);  // back out in the third frame of the opening turn
  SelectCharacters();
  const auto centre = CentrePortraits();
  ASSERT_EQ(centre.size(), 3u);
  // The back-out frame is drawn at rest, still showing nothing.
  EXPECT_EQ(centre[2].x2 - centre[2].x1, 240);
  EXPECT_EQ(centre[2].file, "");
  EXPECT_EQ(g_scene, Scene::BackToMenu);
}

// ---- What each frame draws --------------------------------------------------------------
TEST_F(CharacterSelectTest, HoveredCellIsDrawnLargeWithTheNextSeatsFrame) {
  g_clearState = 0;
  OnCell(1, 11);
  PressCell(3, 11);
  PressCell(6, 11);
  PressCell(9, 11);
  PressCell(12, 11);
  SelectCharacters();
  const char* kFrames[4] = {"waku.png", "waku2.png", "waku3.png", "waku4.png"};
  // Each of these frames comes one step before a press at 3, 6, 9 or 12, when the seat with the
  // same index is the next to be filled.
  const int steps[4] = {2, 5, 8, 11};
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    const auto frames = InFrame(CallsOf("DrawImage", kFrames[seat]), steps[seat]);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].arg(0), CellLeft(11));
    EXPECT_EQ(frames[0].arg(1), CellTop(11));
    EXPECT_EQ(frames[0].arg(3), 1);
  }
  // The last frame, after the fourth choice, shows no frame.
  EXPECT_EQ(headless::FrameCount(), 12);
  for (const char* f : kFrames) EXPECT_TRUE(InFrame(CallsOf("DrawImage", f), 12).empty());
  const auto big = InFrame(CallsOf("DrawImageStretched", "m11.png"), 12);
  // The icon of the hovered cell is drawn twice in a frame, and the larger copy comes second so
  // that it lies on top. It is 45 pixels square, against 30 for a plain icon.
  ASSERT_EQ(big.size(), 2u);
  EXPECT_EQ(big[1].arg(2) - big[1].arg(0), 45);
  EXPECT_EQ(big[1].arg(3) - big[1].arg(1), 45);
  EXPECT_EQ(big[1].arg(5), 0);
}

struct LockCase {
  int clearState;
  bool cover;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << "clear state " << c.clearState; }
class LockCover : public CharacterSelectTest, public ::testing::WithParamInterface<LockCase> {};

// Only clear state 0 puts m17.png over cell 10. The check reads frame 1, so the cover must be
// there from the first frame.
TEST_P(LockCover, ShowsOnlyBeforeAnyClear) {
  g_clearState = GetParam().clearState;
  headless::SetAutoCloseFrame(2);
  SelectCharacters();
  const auto cover = InFrame(CallsOf("DrawImageStretched", "m17.png"), 1);
  ASSERT_EQ(cover.size(), GetParam().cover ? 1u : 0u);
  if (GetParam().cover) {
    EXPECT_EQ(cover[0].arg(0), CellLeft(10));
    EXPECT_EQ(cover[0].arg(1), CellTop(10));
  }
  // The hidden character's own icon is always in its cell, under the cover.
  EXPECT_EQ(InFrame(CallsOf("DrawImageStretched", "m10.png"), 1).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, LockCover,
                         ::testing::Values(LockCase{0, true}, LockCase{1, false}, LockCase{2, false}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the name
                           // is built from the number and not taken from the PrintTo text, which
                           // has spaces.
                           return "ClearState" + std::to_string(info.param.clearState);
                         });

// The profile texts of the character shown at rest, in their places.
struct ProfileCase {
  int k;
  const char* heading;
  const char* label;
};
// Characters 13 to 15 come from the fixture, with abilities 0, 100 and 5. Character 14 cannot be
// chosen, but hovering it still shows its profile, with the label for no ability.
const ProfileCase kProfileCases[] = {
    {1, "リゾ・オルミ", "特殊能力　　立直一発ペンチー"},
    {8, "ロビ・テヌロ", "特殊能力　　チャーシュー大盛り"},
    {10, "ベズ・ペオ（鬼）", "特殊能力　　鬼引き"},
    {12, "ゼティ・エフロ", "特殊能力　　ソーズ染め"},
    {13, "ユーザー一", "特殊能力　　なし"},
    {14, "データ不正", "特殊能力　　なし"},
    {15, "ユーザー三", "特殊能力　　鉄板オリ"},
};
void PrintTo(const ProfileCase& c, std::ostream* os) { *os << "character " << c.k; }
class Profiles : public CharacterSelectTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(Profiles, HeadingLinesAndLabelInTheirFonts) {
  const ProfileCase& c = GetParam();
  // Character 10 can be hovered only at clear state 2, and this table includes it.
  g_clearState = 2;
  OnCell(1, c.k);
  // The opening turn hides the profile until frame 7, so frame 9 is read, when the portrait is at
  // rest.
  headless::SetAutoCloseFrame(9);
  SelectCharacters();
  std::vector<Call> texts;
  for (const Call& t : InFrame(CallsOf("DrawTextWithFont"), 9))
    if (t.arg(0) == 280) texts.push_back(t);
  // Eight texts share x 280: the heading, six profile lines and the ability label, in drawing
  // order. The lines stand 12 pixels apart, from 330 to 390, and empty ones are drawn too, which
  // keeps the indexes fixed.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0].call.detail, c.heading);
  EXPECT_EQ(texts[0].arg(1), 295);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(texts[1 + i].arg(1), 330 + 12 * i);
  EXPECT_EQ(texts[7].call.detail, c.label);
  EXPECT_EQ(texts[7].arg(1), 410);
  // White, no edge, horizontal; the heading in the 30-pixel font, the rest in the 12.
  const auto fonts = CallsOf("CreateFontToHandle");
  ASSERT_EQ(fonts.size(), 3u);
  for (const Call& t : texts) {
    EXPECT_EQ(t.arg(2), g_colorWhite);
    EXPECT_EQ(t.arg(4), 0);
    EXPECT_EQ(t.arg(5), 0);
  }
  // Codes 1 to 12 index the built-in table from 0, and 13 to 16 index the user characters from 0,
  // so character 15 reads g_customCharacters[2].
  if (c.k <= 12) {
    const auto& p = screens::kBuiltInProfiles[c.k - 1];
    for (int i = 0; i < 6; ++i) EXPECT_EQ(texts[1 + i].call.detail, p.lines[i]);
  } else {
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(texts[1 + i].call.detail, g_customCharacters[c.k - 13].profile[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Profiles, ::testing::ValuesIn(kProfileCases),
                         [](const auto& info) { return "Character" + std::to_string(info.param.k); });

TEST_F(CharacterSelectTest, FontsAreMadeWithTheirSizesAndTextsUseThem) {
  OnCell(1, 2);
  PressCell(9, 2);
  headless::SetAutoCloseFrame(12);
  SelectCharacters();
  const auto made = CallsOf("CreateFontToHandle");
  ASSERT_EQ(made.size(), 3u);
  // The kit logs the arguments only; font handles count up, so the three
  // handles the texts use, in order, are those of the 12, 20 and 30 pixels.
  std::map<int, int> sizeOfFont;
  // Only the keys matter at this point: std::map keeps them in rising order and drops repeats,
  // which gives the handles in the order the fonts were created.
  for (const Call& t : CallsOf("DrawTextWithFont")) sizeOfFont[int(t.arg(3))] = 0;
  ASSERT_EQ(sizeOfFont.size(), 3u);
  std::vector<int> handles;
  for (const auto& [h, unused] : sizeOfFont) handles.push_back(h);
  const int kSizes[3] = {12, 20, 30};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(made[i].arg(0), kSizes[i]);
    EXPECT_EQ(made[i].arg(1), 0) << "thickness";
    EXPECT_EQ(made[i].arg(2), 3) << "anti-aliased with an edge";
    sizeOfFont[handles[i]] = kSizes[i];
  }
  for (const Call& t : InFrame(CallsOf("DrawTextWithFont"), 12)) {
    const int size = sizeOfFont[int(t.arg(3))];
    if (t.arg(0) == 260) EXPECT_EQ(size, 20) << "the music label";
    else if (t.arg(1) == 295 || t.call.detail == "PLAYER" || t.call.detail.rfind("COM", 0) == 0)
      EXPECT_EQ(size, 30) << t.call.detail;
    else EXPECT_EQ(size, 12) << t.call.detail;
  }
  // Three delete calls with three different handles, equal to the set that the texts used, mean
  // that each font is deleted once and none is left over.
  const auto deleted = CallsOf("DeleteFontHandle");
  ASSERT_EQ(deleted.size(), 3u);
  std::set<int> gone;
  for (const Call& d : deleted) gone.insert(int(d.arg(0)));
  EXPECT_EQ(gone, std::set<int>(handles.begin(), handles.end()));
}

TEST_F(CharacterSelectTest, SeatPanelsShowTheChosenPortraitsAndAllCaptions) {
  OnCell(1, 4);
  PressCell(3, 4);
  // The pointer moves in step 5, one step before the press in step 6. Without that the second seat
  // would get character 4 again.
  OnCell(5, 9);
  PressCell(6, 9);
  headless::SetAutoCloseFrame(10);
  SelectCharacters();
  const auto panels = InFrame(CallsOf("DrawImage"), 10);
  // A filled seat is found by "mode" in its file name, an empty one by a handle of 0 or less.
  // Empty seats are still drawn, so four entries are expected, the last two without a file.
  std::vector<Call> portraits;
  for (const Call& p : panels)
    if (p.call.detail.find("mode") != std::string::npos || p.arg(2) <= 0) portraits.push_back(p);
  ASSERT_EQ(portraits.size(), 4u);
  const int corners[4][2] = {{0, 0}, {560, 0}, {0, 308}, {560, 308}};
  const char* files[4] = {"image\\mode4.png", "image\\mode9.png", "", ""};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(portraits[s].arg(0), corners[s][0]);
    EXPECT_EQ(portraits[s].arg(1), corners[s][1]);
    EXPECT_EQ(portraits[s].arg(3), 1);
    EXPECT_EQ(portraits[s].call.detail, files[s]);
  }
  std::vector<std::string> captions;
  for (const Call& t : InFrame(CallsOf("DrawTextWithFont"), 10))
    if (t.call.detail == "PLAYER" || t.call.detail.rfind("COM", 0) == 0)
      captions.push_back(t.call.detail + "@" + std::to_string(int(t.arg(0))) + "," +
                         std::to_string(int(t.arg(1))));
  EXPECT_EQ(captions, (std::vector<std::string>{"PLAYER@0,30", "COM1@560,30", "COM2@0,330",
                                                "COM3@560,330"}));
}

// The profile box is blended with 120 and the second box with 100. A blend mode left on after
// either would show up as a text or picture logged with a mode other than 0.
TEST_F(CharacterSelectTest, BoxesAreBlendedAndTheBlendIsPutBack) {
  headless::SetAutoCloseFrame(2);
  SelectCharacters();
  const auto rects = InFrame(CallsOf("DrawRect"), 1);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].arg(0), 280);
  EXPECT_EQ(rects[0].arg(3), 430);
  EXPECT_EQ(rects[0].call.blendMode, 1);
  EXPECT_EQ(rects[0].call.blendParam, 120);
  EXPECT_EQ(rects[1].arg(0), 340);
  EXPECT_EQ(rects[1].arg(2), 480);
  EXPECT_EQ(rects[1].call.blendParam, 100);
  for (const Call& c : InFrame(LoggedCalls(), 1)) {
    if (c.op() == "DrawTextWithFont" || c.op() == "DrawImage") {
      EXPECT_EQ(c.call.blendMode, 0);
    }
  }
}

// ---- Handles --------------------------------------------------------------------------------
// Every picture that loaded is deleted exactly once, whichever way the screen ends.
void ExpectEachLoadedImageDeletedOnce() {
  std::set<int> deleted;
  for (const Call& d : CallsOf("DeleteImage")) {
    EXPECT_TRUE(deleted.insert(int(d.arg(0))).second) << "handle " << d.arg(0) << " twice";
    // A handle that is not positive belongs to a picture that failed to load, and it must not be
    // passed to the delete call.
    EXPECT_GT(d.arg(0), 0);
  }
  size_t loaded = 0;
  for (const Call& l : CallsOf("LoadImageFile")) {
    // The screen asks for paths with backslashes, which are ordinary characters in a file name
    // outside Windows, so they are changed before the disk is asked.
    std::string path = l.call.detail;
    for (char& ch : path)
      if (ch == '\\') ch = '/';
    if (std::filesystem::exists(path)) ++loaded;
  }
  EXPECT_EQ(deleted.size(), loaded);
}

TEST_F(CharacterSelectTest, LoadsTheFallbackBeforeTheUserIconsAndDeletesEachHandleOnce) {
  // chara1 has both pictures, chara2 only its portrait, chara3 only its icon, chara4 nothing.
  namespace fs = std::filesystem;
  for (const char* d : {"chara1", "chara2", "chara3"}) fs::create_directory(d);
  fs::copy_file("image/m5.png", "chara1/selects.png");
  fs::copy_file("image/mode5.png", "chara1/selectb.png");
  fs::copy_file("image/mode6.png", "chara2/selectb.png");
  fs::copy_file("image/m7.png", "chara3/selects.png");
  g_clearState = 2;
  headless::SetAutoCloseFrame(3);
  SelectCharacters();
  std::vector<std::string> order;
  for (const Call& l : CallsOf("LoadImageFile")) order.push_back(l.call.detail);
  // Missing files do not shorten the list: loading is tried for chara4 as well, although its
  // folder does not exist, so 40 attempts are expected.
  ASSERT_EQ(order.size(), 1u + 16 + 12 + 2 + 4 + 4 + 1);
  auto at = [&](const std::string& p) { return std::find(order.begin(), order.end(), p) - order.begin(); };
  // The fallback must be loaded first, because a user icon that fails to load takes its handle at
  // once. Cells 14 and 16 then share that handle, so it has to be deleted once and not once for
  // each cell.
  for (int u = 1; u <= 4; ++u)
    EXPECT_LT(at("image\\m18.png"), at("chara" + std::to_string(u) + "\\selects.png"));
  ExpectEachLoadedImageDeletedOnce();
  // The missing icons of chara2 and chara4 are the fallback; chara3's is its own.
  const auto icons = InFrame(CallsOf("DrawImageStretched"), 2);
  std::vector<std::string> userIcons;
  for (const Call& i : icons)
    if (i.arg(1) == CellTop(13) && i.arg(0) >= CellLeft(13) && i.arg(2) - i.arg(0) == 30)
      userIcons.push_back(i.call.detail);
  EXPECT_EQ(userIcons, (std::vector<std::string>{"chara1\\selects.png", "image\\m18.png",
                                                 "chara3\\selects.png", "image\\m18.png"}));
}

struct ExitCase {
  const char* name;
  int clearState, progress;
  std::vector<Press> presses;
};
const ExitCase kExitCases[] = {
    {"AllSeatsFilled", 0, kFree, {{3, 1, 1}, {5, 2, 1}, {7, 3, 1}, {9, 4, 1}}},
    {"BackedOut", 0, kFree, {{3, 1, 2}}},
    {"StoryChoice", 1, 2, {{3, 1, 1}}},
    {"WindowClosed", 0, kFree, {}},
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
class Exits : public CharacterSelectTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Exits, DeleteEveryHandleOnceAndStopTheMusic) {
  const ExitCase& c = GetParam();
  if (c.progress == kFree) g_clearState = c.clearState;
  else Story(0, c.progress, c.clearState);
  for (const Press& p : c.presses) PressCell(p.step, p.k, p.buttons);
  headless::SetAutoCloseFrame(20);
  const int result = SelectCharacters();
  // Filling the seats, choosing in story mode and closing the window all return 0; of the four
  // ways out, only the back-out returns 1.
  EXPECT_EQ(result, g_scene == Scene::BackToMenu ? 1 : 0);
  ExpectEachLoadedImageDeletedOnce();
  EXPECT_EQ(CallsOf("DeleteFontHandle").size(), 3u);
  // The music change: the old music deleted, the new one streamed, looped at the music volume.
  const auto log = LoggedCalls();
  std::vector<std::string> ops;
  for (const Call& l : log)
    if (l.op() == "SetSoundLoadMode" || l.op() == "LoadSoundFile" || l.op() == "SetSoundVolume" ||
        l.op() == "PlaySoundHandle" || l.op() == "DeleteSound")
      ops.push_back(l.op() + (l.op() == "SetSoundLoadMode" ? std::to_string(int(l.arg(0))) : ""));
  // The size is asserted before the first six entries are cut out, since a shorter list would put
  // the end iterator out of range. Only this prefix has a fixed order; the click sounds that
  // follow depend on the case.
  ASSERT_GE(ops.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 6),
            (std::vector<std::string>{"DeleteSound", "SetSoundLoadMode3", "LoadSoundFile",
                                      "SetSoundVolume", "SetSoundLoadMode0", "PlaySoundHandle"}));
  EXPECT_EQ(ops.back(), "DeleteSound");
  const auto play = CallsOf("PlaySoundHandle", "charasele.ogg");
  ASSERT_EQ(play.size(), 1u);
  EXPECT_EQ(play[0].arg(1), 3);
  EXPECT_EQ(CallsOf("SetSoundVolume", "charasele.ogg")[0].arg(0), g_bgmVolume);
  EXPECT_EQ(CallsOf("DeleteSound", "charasele.ogg").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, Exits, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Bad input ---------------------------------------------------------------------------------
class CharacterSelectNoAssets : public CharacterSelectTest {
 protected:
  void SetUp() override { Prepare(false); }
};

// Choosing must not depend on a loaded picture: four seats are filled from hovered cells as usual.
// With no image loaded there is nothing to delete either.
TEST_F(CharacterSelectNoAssets, EveryPictureAndTheMusicMissing) {
  OnCell(1, 13);
  PressCell(3, 13);
  OnCell(5, 15);
  PressCell(6, 15);
  OnCell(8, 2);
  PressCell(10, 2);
  OnCell(12, 3);
  PressCell(20, 3);
  SelectCharacters();
  EXPECT_EQ(g_seatCharacter[0], 130);
  EXPECT_EQ(g_seatCharacter[1], 150);
  EXPECT_EQ(g_seatCharacter[2], 20);
  EXPECT_EQ(g_seatCharacter[3], 30);
  EXPECT_TRUE(CallsOf("DeleteImage").empty());
  // Only the texts and the two boxes reach the screen.
  EXPECT_TRUE(headless::SaveScreenshot(ShotPath("chara_no_assets.png"), true));
  // Pixels are stored row by row, so this is x 100, y 200, inside the first seat's panel on the
  // left.
  EXPECT_EQ(headless::PresentedFrame()[200 * headless::kWidth + 100], 0u) << "the panels stay empty";
}

// A user character read from "chara.txt" with its profile at the byte limits:
// five lines of 60 bytes and the last cut after the lead byte of a double-byte
// character at 61 bytes.
TEST_F(CharacterSelectTest, UserFieldsAtTheirByteLimits) {
  namespace fs = std::filesystem;
  auto write = [](const char* folder, const char* name) {
    fs::create_directory(folder);
    std::string text;
    for (int n = 1; n <= 47; ++n) {
      std::string line = "#";
      if (n == 16) line = "ライコ";
      if (n == 17) line = name;
      if (n == 24) line = "3";
      if (n == 28 || n == 32) line = "2";
      if (n == 36) line = "5";
      // The filler has to be removed first, or the "#" would add a byte and the lines would no
      // longer be exactly 60 and 62 bytes long.
      if (n >= 42) line.clear();
      if (n >= 42 && n <= 46)
        for (int i = 0; i < 30; ++i) line += "麻";
      if (n == 47)
        for (int i = 0; i < 31; ++i) line += "雀";
      text += line + "\n";
    }
    WriteFileBytes(std::string(folder) + "/chara.txt", text);
  };
  write("chara1", "雷光のライコは長い名前");  // 11 double-byte characters: 22 bytes
  // Reading the files replaces the user characters that the fixture set by hand, so the record for
  // cell 13 now comes from chara1.
  LoadCustomCharacters();
  const CustomCharacter& c = g_customCharacters[0];
  ASSERT_EQ(c.ability, 3) << c.displayName;
  ASSERT_EQ(std::strlen(c.profile[0]), 60u);
  // Confirms that the cut took place before the screen is tested: 31 characters make 62 bytes, and
  // 61 are kept, so the text ends in half a character.
  ASSERT_EQ(std::strlen(c.profile[5]), 61u);
  OnCell(1, 13);
  headless::SetAutoCloseFrame(9);
  SelectCharacters();
  std::vector<std::string> shown;
  for (const Call& t : InFrame(CallsOf("DrawTextWithFont"), 9))
    if (t.arg(0) == 280) shown.push_back(t.call.detail);
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown[0], c.displayName);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[1 + i], c.profile[i]);
  EXPECT_EQ(shown[7], "特殊能力　　リンシャンツモ");
  EXPECT_TRUE(headless::SaveScreenshot(ShotPath("chara_user_byte_limits.png"), true));
  // The missing portrait of chara1 leaves the centre empty.
  for (const Call& p : InFrame(CallsOf("DrawImageStretched"), 9)) {
    if (p.arg(3) == 300) {
      EXPECT_EQ(p.call.detail, "");
    }
  }
}

// A display name cut after a lead byte at 25 bytes (the rest of its line
// shifts every later line; with every other line "7" the character stays valid).
TEST_F(CharacterSelectTest, UserDisplayNameCutInACharacterIsShownAsStored) {
  namespace fs = std::filesystem;
  fs::create_directory("chara2");
  std::string text;
  // The name has 13 double-byte characters, 26 bytes, of which 25 are kept. Using "7" for the
  // other lines makes the shift harmless, since whichever line lands in a field holds the same
  // valid number.
  for (int n = 1; n <= 60; ++n) text += (n == 17 ? std::string("雷光のライコは名前が長いよ") : "7") + "\n";
  WriteFileBytes("chara2/chara.txt", text);
  LoadCustomCharacters();
  const CustomCharacter& c = g_customCharacters[1];
  // Without this check a longer name field would let the test pass with no cut name in it.
  ASSERT_EQ(std::strlen(c.displayName), 25u);
  OnCell(1, 14);
  headless::SetAutoCloseFrame(9);
  SelectCharacters();
  const auto heading = InFrame(CallsOf("DrawTextWithFont"), 9);
  ASSERT_FALSE(heading.empty());
  bool found = false;
  for (const Call& t : heading)
    if (t.arg(0) == 280 && t.arg(1) == 295) found = t.call.detail == c.displayName;
  EXPECT_TRUE(found);
  EXPECT_TRUE(headless::SaveScreenshot(ShotPath("chara_user_name_cut.png"), true));
}

// ---- The built-in texts -----------------------------------------------------------------------
TEST(CharacterProfiles, LinesFitTheBoxAndTheEmptyLinesAreThoseOfTheRoster) {
  // Empty lines by character (1-based line numbers; 0 for none).
  const int kEmptyLine[12] = {4, 0, 0, 0, 4, 5, 0, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const auto& p = screens::kBuiltInProfiles[k - 1];
    // Line 1 is a role word or two; lines 2-6 at most 16 full-width characters.
    EXPECT_GT(std::strlen(p.lines[0]), 0u);
    EXPECT_LE(std::strlen(p.lines[0]), 12u);
    for (int i = 0; i < 6; ++i) {
      const size_t n = std::strlen(p.lines[i]);
      EXPECT_LE(n, 32u) << "line " << i + 1;
      // The comparison works both ways: the listed line must be empty and the others must not be.
      // For character 6 the entry is 5, so only lines[4] may be empty; an entry of 0 matches no
      // line.
      EXPECT_EQ(n == 0, kEmptyLine[k - 1] == i + 1) << "line " << i + 1;
    }
  }
}

// Every built-in label names the character's own ability, except character 8's.
TEST(CharacterProfiles, LabelsNameTheAbilityThatTheMatchGivesTheCharacter) {
  headless::Reset();
  ResetGameStateForTest();
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    g_seatCharacter[0] = 10 * k;
    LoadMatchAssets();
    const char* label = screens::kBuiltInProfiles[k - 1].abilityLabel;
    if (k == 8) EXPECT_STREQ(label, "特殊能力　　チャーシュー大盛り");
    else EXPECT_STREQ(label, screens::UserAbilityLabel(g_seatAbility[0]));
  }
  // These tests run without the fixture, so the kit and the handles that LoadMatchAssets filled
  // are reset by hand before the next test starts.
  headless::Reset();
  ResetAssetHandlesForTest();
}

// Abilities just outside 1 to 9 get the same text as 0, so the 100 of an invalid user character is
// harmless as a label. Music labels exist for 0 to 6 and are null on either side.
TEST(CharacterProfiles, UserLabelsByAbilityAndNoneOutsideOneToNine) {
  const struct {
    int ability;
    const char* label;
  } kCases[] = {{-1, "特殊能力　　なし"},         {0, "特殊能力　　なし"},
                {4, "特殊能力　　１ｐ地獄"},       {6, "特殊能力　　能力打ち消し"},
                {9, "特殊能力　　鬼引き"},         {10, "特殊能力　　なし"},
                {90, "特殊能力　　なし"},          {100, "特殊能力　　なし"}};
  for (const auto& c : kCases) EXPECT_STREQ(screens::UserAbilityLabel(c.ability), c.label) << c.ability;
  EXPECT_EQ(screens::BattleMusicLabel(-1), nullptr);
  EXPECT_EQ(screens::BattleMusicLabel(7), nullptr);
}

}  // namespace

// ---- Screenshots ----------------------------------------------------------------------------
namespace {

using namespace screens_test;

// Saves the presented frame at each of `shots` (frame, file name).
void ShootAt(const std::vector<std::pair<int, std::string>>& shots) {
  // The list is captured by value because the hook runs later, during SelectCharacters, when the
  // temporary list passed by the caller is already gone.
  headless::SetFrameHook([shots](int frame) {
    for (const auto& [at, name] : shots)
      if (at == frame) headless::SaveScreenshot(ShotPath(name), true);
  });
}

// The turn starts in frame 12, so the shot at 14 catches it 48 wide with the old picture and the
// one at 17 catches it 96 wide with the new one. By frame 40 the presses at 22 and 32 have filled
// two seats.
TEST_F(CharacterSelectTest, ScreenshotsInFreePlay) {
  g_clearState = 0;
  g_battleMusic = 0;
  SetUser(0, "ユーザー一", 0, "なしの人");
  OnCell(1, 3);
  PressMusicButton(10);        // 0 -> 3, the first user theme
  OnCell(12, 5);               // a turn from character 3 to character 5 in frames 12-18
  PressCell(22, 5);
  OnCell(24, 13);
  PressCell(32, 13);
  OnCell(34, 12);
  PressCell(42, 12);
  OnCell(44, 1);
  PressCell(52, 1);
  ShootAt({{9, "chara_free_rest.png"}, {14, "chara_free_turn_narrow.png"},
           {17, "chara_free_turn_wide.png"}, {40, "chara_free_two_seats.png"}});
  EXPECT_EQ(SelectCharacters(), 0);
  // The hook is removed before the last picture is taken. That one is saved directly, because the
  // frame presented last is still available after the screen has returned.
  headless::SetFrameHook({});
  EXPECT_TRUE(headless::SaveScreenshot(ShotPath("chara_free_four_seats.png"), true));
  EXPECT_EQ(g_seatCharacter[0], 50);
  EXPECT_EQ(g_seatCharacter[1], 130);
  EXPECT_EQ(g_seatCharacter[2], 120);
  EXPECT_EQ(g_seatCharacter[3], 10);
  EXPECT_EQ(g_battleMusic, 3);
  for (const char* f : {"chara_free_rest.png", "chara_free_turn_narrow.png", "chara_free_turn_wide.png",
                        "chara_free_two_seats.png"})
    EXPECT_TRUE(std::filesystem::exists(ShotPath(f))) << f;
}

TEST_F(CharacterSelectTest, ScreenshotsInStoryMode) {
  // Clear state 2 lets the screen open in story mode and makes cell 10 hoverable. No button is
  // pressed, since a story choice would end the screen before the second shot.
  Story(0, 12, 2);
  OnCell(1, 10);
  OnCell(12, 12);
  ShootAt({{9, "chara_story_rest.png"}, {17, "chara_story_turn.png"}});
  headless::SetAutoCloseFrame(20);
  SelectCharacters();
  headless::SetFrameHook({});
  for (const char* f : {"chara_story_rest.png", "chara_story_turn.png"})
    EXPECT_TRUE(std::filesystem::exists(ShotPath(f))) << f;
}

}  // namespace
