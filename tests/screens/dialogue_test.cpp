// dialogue_test.cpp -- the dialogue box: the walk of a text into cells, and
// whole lines against scripted mice (frames, polls, waits, cells per frame).
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"
#include "screens_support.h"

using screens::DialogueCell;
using screens::WalkStop;

namespace {

// 129 distinct double-byte characters: 258 bytes, so that a cell's text tells
// which byte of the line it starts at.
std::string LongText() {
  const std::string kana =
      "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
      "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
      "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ"
      "０１２３４５６７８９ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
  return kana.substr(0, 258);
}

// The byte offset in `text` of a cell's two bytes (the first match).
int OffsetOf(const std::string& text, const DialogueCell& cell) {
  for (std::size_t i = 0; i + 1 < text.size(); i += 2)
    if (text[i] == cell.text[0] && text[i + 1] == cell.text[1]) return static_cast<int>(i);
  return -1;
}

// A text in a heap block of exactly its size, so that a read past its NUL is
// caught by the address sanitizer.
std::unique_ptr<char[]> Exact(const std::string& s) {
  std::unique_ptr<char[]> p(new char[s.size() + 1]);
  std::memcpy(p.get(), s.c_str(), s.size() + 1);
  return p;
}

struct WalkCase {
  const char* name;
  int n;
  WalkStop stop;
  int cells;        // cells drawn
  int firstOffset;  // the byte the first cell starts at
};

TEST(DialogueWalk, ScrollsInFortyByteStepsPastTwoHundred) {
  const std::string text = LongText();
  ASSERT_EQ(text.size(), 258u);
  const WalkCase cases[] = {
      {"first cell even at n 0", 0, WalkStop::Typing, 1, 0},
      {"n 2", 2, WalkStop::Typing, 1, 0},
      {"n 200 unscrolled", 200, WalkStop::Typing, 100, 0},
      {"n 202 from byte 40", 202, WalkStop::Typing, 81, 40},
      {"n 240 still from 40", 240, WalkStop::Typing, 100, 40},
      {"n 242 from byte 80", 242, WalkStop::Typing, 81, 80},
      {"click wait at 258 shows 80-257", 258, WalkStop::ClickWait, 89, 80},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    DialogueCell cells[screens::kDialogueCellCount];
    const int count = screens::WalkDialogueText(text.c_str(), c.n, c.stop, cells);
    ASSERT_EQ(count, c.cells);
    EXPECT_EQ(OffsetOf(text, cells[0]), c.firstOffset);
    EXPECT_EQ(OffsetOf(text, cells[count - 1]), c.firstOffset + 2 * (count - 1));
    // Rows of 25 cells at a pitch of 25 pixels.
    EXPECT_EQ(cells[0].x, 60);
    EXPECT_EQ(cells[0].y, 430);
    if (count > 25) {
      EXPECT_EQ(cells[24].x, 60 + 25 * 24);
      EXPECT_EQ(cells[25].x, 60);
      EXPECT_EQ(cells[25].y, 455);
    }
  }
}

TEST(DialogueWalk, DollarPairsSwitchTheColourAndTakeNoCell) {
  const std::string text = "$あい$うえ";
  DialogueCell cells[screens::kDialogueCellCount];
  const int count = screens::WalkDialogueText(text.c_str(), static_cast<int>(text.size()),
                                              WalkStop::ClickWait, cells);
  ASSERT_EQ(count, 4);
  const char* expected[] = {"あ", "い", "う", "え"};
  const bool red[] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(cells[i].text, expected[i]);
    EXPECT_EQ(cells[i].red, red[i]) << i;
    EXPECT_EQ(cells[i].x, 60 + 25 * i);
  }
}

TEST(DialogueWalk, HalfWidthCharactersShareACell) {
  DialogueCell cells[screens::kDialogueCellCount];
  const int count = screens::WalkDialogueText("2200点", 6, WalkStop::ClickWait, cells);
  ASSERT_EQ(count, 3);
  EXPECT_STREQ(cells[0].text, "22");
  EXPECT_STREQ(cells[1].text, "00");
  EXPECT_STREQ(cells[2].text, "点");
}

// Texts shorter than their cells or outside the text rules: the walk stops at
// the NUL, whatever n and the stop rule say (run under the sanitizer build).
TEST(DialogueWalk, NeverReadsPastTheNul) {
  struct Case {
    const char* text;
    int cells;            // drawn in the click wait at the end of the text
    const char* last;     // the last cell's bytes
  };
  const Case cases[] = {
      {"", 0, ""},           {"a", 1, "a"},        {"abc", 2, "c"},     {"$", 0, ""},
      {"あ$", 1, "あ"},      {"$あ", 1, "あ"},     {"あい$$", 2, "い"}, {"ab$c", 2, "c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto text = Exact(c.text);
    for (int n = 0; n <= 400; n += 2) {
      for (WalkStop stop : {WalkStop::Typing, WalkStop::ClickWait}) {
        DialogueCell cells[screens::kDialogueCellCount];
        const int count = screens::WalkDialogueText(text.get(), n, stop, cells);
        EXPECT_LE(count, c.cells);
        if (n == (static_cast<int>(std::strlen(c.text)) + 1) / 2 * 2 && stop == WalkStop::ClickWait) {
          ASSERT_EQ(count, c.cells);
          if (count > 0) {
            EXPECT_STREQ(cells[count - 1].text, c.last);
          }
        }
      }
    }
  }
}

// ---- Whole lines through the headless back-end --------------------------------------

// A fresh process with an empty scene and nothing logged yet.
void Fresh() {
  screens_test::FreshState();
  screens_test::ResetStoryScene();
  headless::SetCallLogging(false);
  headless::ClearCallLog();
}

struct Observed {
  int frames = 0;
  int polls = 0;
  int shortWaits = 0;   // WaitMilliseconds(1)
  int pauses = 0;       // WaitMilliseconds(300)
  int confirms = 0;
  std::vector<std::string> cellsPerFrame;  // "*" marks a red cell
  std::vector<int> tailX;                  // per frame, -1 when no tail
};

constexpr int kConfirm = 7777;  // a sound handle number only this test uses

Observed RunLine(const char* text, int tail, int mode) {
  g_seConfirm = kConfirm;
  g_bubbleTailImage = 0;
  headless::ClearCallLog();
  headless::SetCallLogging(true, true);
  screens::ShowDialogue(text, tail, mode);
  Observed o;
  std::string frame;
  int tailX = -1;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "GetMouseButtons") ++o.polls;
    if (c.op == "WaitMilliseconds" && c.args[0] == 1) ++o.shortWaits;
    if (c.op == "WaitMilliseconds" && c.args[0] == 300) ++o.pauses;
    if (c.op == "PlaySoundHandle" && c.args[0] == kConfirm) ++o.confirms;
    if (c.op == "DrawTextAt") {
      if (c.args[2] == g_colorRed) frame += "*";
      frame += c.detail;
    }
    if (c.op == "DrawImage" && c.args[1] == 336) tailX = static_cast<int>(c.args[0]);
    if (c.op == "PresentBackBuffer") {
      ++o.frames;
      o.cellsPerFrame.push_back(frame);
      o.tailX.push_back(tailX);
      frame.clear();
      tailX = -1;
    }
  }
  headless::SetCallLogging(false);
  return o;
}

class DialogueBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fresh();
    SetDefaultFontSize(20);
    headless::SetAutoCloseFrame(5000);
  }
  void TearDown() override { Fresh(); }
};

struct LineCase {
  const char* name;
  const char* text;
  int textWait;
  int mode;
  int heldAtEntry;              // buttons held when the box is entered
  std::vector<std::pair<int, int>> mouse;  // (frame, buttons) from that frame on
  int frames;
  int polls;
  int shortWaits;
  int pauses;
  int confirms;
  std::vector<std::string> cells;  // the cells of each frame presented
};

TEST_F(DialogueBoxTest, LinesAgainstScriptedMice) {
  const LineCase cases[] = {
      // Typed on the first frame; the click wait begins with a poll of its
      // own, and a press after its first frame closes the box.
      {"one cell", "あ", 0, 0, 0, {{2, 1}}, 3, 1 + 1 + 2, 0, 1, 1, {"あ", "あ", "あ"}},
      // A press made while the line typed (no poll at text wait 0) and held
      // is no click; the press after the release is.
      {"pressed in the last typing frame", "あ", 0, 0, 0, {{1, 1}, {3, 0}, {5, 1}},
       6, 1 + 1 + 5, 0, 1, 1, {"あ", "あ", "あ", "あ", "あ", "あ"}},
      // Ten passes of poll and 1 ms after each typing step.
      // A press seen by the typing wait's polls is held, not new, in the click wait.
      {"one cell at wait 10", "あ", 10, 0, 0, {{1, 1}, {2, 0}, {3, 1}},
       4, 1 + 10 + 1 + 3, 10, 1, 1, {"あ", "あ", "あ", "あ"}},
      {"a red pair", "$あい$うえ", 0, 0, 0, {{6, 1}},
       7, 1 + 1 + 2, 0, 1, 1,
       {"*あ", "*あ", "*あ*い", "*あ*いう", "*あ*いう", "*あ*いうえ", "*あ*いうえ"}},
      // Right held at entry: the whole text in one frame, silent.
      {"right held at entry", "あいう", 10, 0, 2, {}, 1, 3, 0, 0, 0, {"あいう"}},
      // A preview line: not hurried, and it returns after one click-wait frame.
      {"mode 2 ignores the right button", "あい", 3, 2, 2, {},
       3, 1 + 2 * 3 + 1 + 1, 2 * 3, 1, 0, {"あ", "あ", "あい"}},
      // Left held through the end of typing is no click; the press after the
      // release is.
      {"left held through typing", "あい", 0, 0, 1, {{4, 0}, {6, 1}},
       7, 1 + 1 + 5, 0, 1, 1, {"あ", "あ", "あい", "あい", "あい", "あい", "あい"}},
      // A right button held during typing ends every wait at its first pass
      // (the pass that sees it first adds 49), and the click wait at once.
      {"right held after entry", "あいう", 10, 0, 0, {{1, 2}},
       4, 1 + 1 + 1 + 1, 0, 1, 0, {"あ", "あ", "あい", "あいう"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    SetDefaultFontSize(20);
    headless::SetAutoCloseFrame(5000);
    g_textWait = c.textWait;
    headless::SetMouse(100, 100, c.heldAtEntry);
    for (const auto& [frame, buttons] : c.mouse) headless::QueueMouse(frame, 100, 100, buttons);
    const Observed o = RunLine(c.text, 3, c.mode);
    EXPECT_EQ(o.frames, c.frames);
    EXPECT_EQ(o.polls, c.polls);
    EXPECT_EQ(o.shortWaits, c.shortWaits);
    EXPECT_EQ(o.pauses, c.pauses);
    EXPECT_EQ(o.confirms, c.confirms);
    EXPECT_EQ(o.cellsPerFrame, c.cells);
    for (int x : o.tailX) EXPECT_EQ(x, 350);
  }
}

TEST_F(DialogueBoxTest, TheLongNarrationScrollsWhileTyping) {
  const std::string text = LongText();
  headless::QueueMouse(130, 100, 100, 1);
  g_textWait = 0;
  const Observed o = RunLine(text.c_str(), 0, 0);
  // 129 typing frames, the click wait's first frame, and the frame that sees
  // the press made after it.
  ASSERT_EQ(o.frames, 131);
  const std::string kFirst = text.substr(0, 2);
  const std::string kFrom40 = text.substr(40, 2);
  const std::string kFrom80 = text.substr(80, 2);
  EXPECT_EQ(o.cellsPerFrame[100].substr(0, 2), kFirst);   // n 200
  EXPECT_EQ(o.cellsPerFrame[101].substr(0, 2), kFrom40);  // n 202
  EXPECT_EQ(o.cellsPerFrame[120].substr(0, 2), kFrom40);  // n 240
  EXPECT_EQ(o.cellsPerFrame[121].substr(0, 2), kFrom80);  // n 242
  EXPECT_EQ(o.cellsPerFrame[129], text.substr(80));       // the click wait
  for (int x : o.tailX) EXPECT_EQ(x, -1);                 // narration: no tail
}

TEST_F(DialogueBoxTest, TheMarkerSwingsBetweenMinusAndPlusEleven) {
  headless::QueueMouse(60, 100, 100, 1);
  g_dialogueCursorImage = 0;
  headless::SetCallLogging(true, true);
  screens::ShowDialogue("あ", 1, 0);
  std::vector<int> ys;
  for (const headless::KitCall& c : headless::CallLog())
    if (c.op == "DrawImage" && c.args[0] == 750) ys.push_back(static_cast<int>(c.args[1]) - 530);
  ASSERT_EQ(ys.size(), 60u);
  EXPECT_EQ(ys[0], 0);
  EXPECT_EQ(ys[11], 11);
  EXPECT_EQ(ys[12], 10);
  EXPECT_EQ(ys[33], -11);
  EXPECT_EQ(ys[34], -10);
}

// A text wait from a damaged "save.bin" types like the nearer end of the
// options' range 0-90, and the stored value stays as it was.
TEST_F(DialogueBoxTest, AStoredTextWaitOutsideItsRangeTypesAtTheNearerEnd) {
  const struct {
    int stored;
    int typesAs;
  } cases[] = {{-1, 0}, {INT_MIN, 0}, {91, 90}, {INT_MAX, 90}};
  struct Run {
    Observed seen;
    long long clock;
  };
  const auto run = [](int textWait) {
    Fresh();
    g_textWait = textWait;
    headless::QueueMouse(5, 100, 100, 1);  // a click once the click wait shows
    // Should a wait run away, the window closes after this many pumps.
    headless::CloseOnPump(100000);
    const long long start = headless::ClockMs();
    Run r{RunLine("あいう", 3, 0), 0};
    r.clock = headless::ClockMs() - start;
    headless::CloseOnPump(0);
    EXPECT_FALSE(headless::IsWindowClosed());
    EXPECT_EQ(g_textWait, textWait);
    return r;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const Run want = run(c.typesAs);
    const Run got = run(c.stored);
    EXPECT_EQ(got.seen.frames, want.seen.frames);
    EXPECT_EQ(got.seen.polls, want.seen.polls);
    EXPECT_EQ(got.seen.shortWaits, want.seen.shortWaits);
    EXPECT_EQ(got.seen.confirms, 1);
    EXPECT_EQ(got.seen.cellsPerFrame, want.seen.cellsPerFrame);
    EXPECT_EQ(got.clock, want.clock);
  }
}

TEST_F(DialogueBoxTest, AClosedWindowEndsEachPhaseAtOnce) {
  struct Case {
    const char* name;
    int closeOnPump;   // the window closes during this ProcessMessage (0: by frame)
    int closeAtFrame;
    int frames;
  };
  const Case cases[] = {
      {"in the pause", 0, 0, 0},
      {"in a typing step", 0, 2, 2},
      {"in the click wait", 0, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    g_textWait = 5;
    if (c.closeAtFrame == 0) headless::CloseWindow();
    else headless::QueueClose(c.closeAtFrame);
    const Observed o = RunLine("あいう", 3, 0);
    EXPECT_EQ(o.frames, c.frames);
    EXPECT_EQ(o.confirms, 0);
  }
}

TEST_F(DialogueBoxTest, ShortAndBrokenTextsStopAtTheirNul) {
  for (const char* s : {"", "a", "abc", "$", "あ$", "ab$c"}) {
    SCOPED_TRACE(s);
    Fresh();
    headless::QueueMouse(3, 100, 100, 1);
    const auto text = Exact(s);
    const Observed o = RunLine(text.get(), 2, 0);
    EXPECT_GE(o.frames, 1);
    EXPECT_EQ(o.confirms, 1);
  }
}

TEST_F(DialogueBoxTest, TheSceneIsDrawnInItsOrder) {
  // Handles that stand for the scene's pictures (nothing loaded: they draw
  // nothing, but the log names them).
  g_sceneBackground = 101;
  for (int k = 1; k <= 5; ++k) g_portraitSlots[k] = 110 + k;
  g_bubbleTailImage = 120;
  g_messageWindowImage = 121;
  headless::QueueMouse(1, 100, 100, 1);
  headless::SetCallLogging(true, true);
  screens::ShowDialogue("あ", 5, 0);
  std::vector<std::vector<double>> draws;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "DrawImage") draws.push_back(c.args);
    if (c.op == "PresentBackBuffer") break;
  }
  const std::vector<std::vector<double>> expected = {
      {0, 0, 101, 0},     {-100, 130, 111, 1}, {0, 130, 112, 1}, {200, 130, 113, 1},
      {400, 130, 114, 1}, {450, 130, 115, 1},  {650, 336, 120, 1}, {0, 400, 121, 1}};
  EXPECT_EQ(draws, expected);
}

TEST_F(DialogueBoxTest, PortraitAnimationsRunTheirFrames) {
  struct Case {
    void (*routine)(int);
    int slot;
    int frames;
    int firstX, lastX;   // the chosen slot's x in the first and last frame
    int windowY;
  };
  const Case cases[] = {
      {screens::SlidePortraitIn, 3, 31, -380, 220, 400},
      {screens::SlidePortraitIn, 5, 31, 740, 440, 400},
      {screens::SlidePortraitOut, 1, 31, 0, -300, 400},
      {screens::SlidePortraitOut, 4, 31, 330, 630, 400},
      {screens::BrightenPortrait, 2, 26, 110, 110, 300},
      {screens::FadePortrait, 2, 26, 110, 110, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    Fresh();
    for (int k = 1; k <= 5; ++k) g_portraitSlots[k] = 110 + k;
    g_messageWindowImage = 121;
    headless::SetCallLogging(true, true);
    c.routine(c.slot);
    std::vector<int> xs;
    int windowY = -1;
    std::vector<int> tints, alphas;
    for (const headless::KitCall& k : headless::CallLog()) {
      if (k.op != "DrawImage") continue;
      if (k.args[2] == 110 + c.slot) {
        xs.push_back(static_cast<int>(k.args[0]));
        tints.push_back(k.tintR);
        alphas.push_back(k.blendMode == 1 ? k.blendParam : 255);
      }
      if (k.args[2] == 121) windowY = static_cast<int>(k.args[1]);
    }
    EXPECT_EQ(headless::FrameCount(), c.frames);
    ASSERT_EQ(static_cast<int>(xs.size()), c.frames);
    EXPECT_EQ(xs.front(), c.firstX);
    EXPECT_EQ(xs.back(), c.lastX);
    EXPECT_EQ(windowY, c.windowY);
    if (c.routine == screens::BrightenPortrait) {
      EXPECT_EQ(tints.front(), 0);
      EXPECT_EQ(tints.back(), 250);
    }
    if (c.routine == screens::FadePortrait) {
      EXPECT_EQ(alphas.front(), 255);
      EXPECT_EQ(alphas.back(), 5);
    }
  }
}

}  // namespace
