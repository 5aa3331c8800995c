// story_script_test.cpp -- the story's tables: every text keeps the dialogue
// box's rules, and every step has its lines, speakers and opponents.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "screens/screens_internal.h"

using screens::BeatOp;
using screens::kStorySteps;

namespace {

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Why `text` breaks the box's rules, or "" when it keeps them.
std::string RuleBreak(const char* text) {
  const int length = static_cast<int>(std::strlen(text));
  if (length % 2 != 0) return "odd length";
  if (length > 0 && text[length - 1] == '$') return "ends with $";
  int dollars = 0;
  int pos = 0;
  while (pos < length) {
    // The box steps over "$" only where a cell would start.
    while (pos < length && text[pos] == '$') {
      ++dollars;
      ++pos;
    }
    if (pos >= length) break;
    const unsigned char a = static_cast<unsigned char>(text[pos]);
    if (IsLeadByte(a)) {
      if (pos + 1 >= length) return "a double-byte character cut by the end";
    } else {
      if (pos + 1 >= length) return "a lone half-width character";
      const unsigned char b = static_cast<unsigned char>(text[pos + 1]);
      if (b == '$') return "a $ inside a cell";
      if (IsLeadByte(b)) return "a double-byte character split across cells";
    }
    pos += 2;
  }
  if (dollars % 2 != 0) return "an unpaired $";
  return "";
}

TEST(StoryScript, EveryTextKeepsTheDialogueRules) {
  for (int p = 0; p < screens::kStoryStepCount; ++p) {
    for (int i = 0; i < kStorySteps[p].count; ++i) {
      const screens::StoryBeat& b = kStorySteps[p].beats[i];
      if (b.op != BeatOp::Line && b.op != BeatOp::Preview) continue;
      SCOPED_TRACE("step " + std::to_string(p) + " beat " + std::to_string(i));
      ASSERT_NE(b.text, nullptr);
      EXPECT_EQ(RuleBreak(b.text), "");
      const bool endingNarration = (p == 13 || p == 15) && b.arg == 0;
      if (!endingNarration) {
        EXPECT_LE(std::strlen(b.text), 200u);
      }
    }
  }
}

TEST(StoryScript, TheRuleCheckCatchesBrokenTexts) {
  const char* broken[] = {"あa", "a", "あ$", "$あ", "a$b", "aあ", "$$$あい"};
  for (const char* t : broken) EXPECT_NE(RuleBreak(t), "") << t;
  for (const char* t : {"", "あい", "$あ$い", "2200点", "-Normal End-"}) EXPECT_EQ(RuleBreak(t), "") << t;
}

// The marks a row of the box must not begin with: closing brackets and
// punctuation, the small kana, the long-vowel mark and the ellipses. Each is one
// two-byte cell.
const char* const kNoRowStart[] = {
    "。", "、", "，", "．", "・", "：", "；", "？", "！", "）", "」", "』", "】", "〕", "〉", "》",
    "］", "｝", "’", "”", "ゝ", "ゞ", "ヽ", "ヾ", "々", "ー", "～", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ",
    "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ",
    "ヶ", "…", "‥"};

bool MayStartARow(const char* cell) {
  for (const char* mark : kNoRowStart)
    if (std::strcmp(cell, mark) == 0) return false;
  return true;
}

// The first row, counted from the top of the window, that begins with a mark a
// row must not begin with, in any frame the box shows of `text`: every typing
// frame (n = 0, 2, ...) and the click wait, through the box's own walk, so the
// rows break and scroll exactly as on screen. "" when there is none.
std::string BadRowStart(const char* text) {
  const int length = static_cast<int>(std::strlen(text));
  for (int n = 0; n <= length; n += 2) {
    const screens::WalkStop stop = n < length ? screens::WalkStop::Typing : screens::WalkStop::ClickWait;
    screens::DialogueCell cells[screens::kDialogueCellCount];
    const int count = screens::WalkDialogueText(text, n, stop, cells);
    for (int i = 0; i < count; ++i) {
      const bool rowStart = i == 0 || cells[i].y != cells[i - 1].y;
      // Until more than 200 bytes are out the window shows the text from its
      // first byte, which is the line's own start and may be anything.
      const bool lineStart = i == 0 && n <= 200;
      if (rowStart && !lineStart && !MayStartARow(cells[i].text))
        return "row " + std::to_string((cells[i].y - cells[0].y) / 25) + " at " + std::to_string(n) +
               " bytes shown";
    }
  }
  return "";
}

TEST(StoryScript, NoRowOfTheBoxBeginsWithAClosingMark) {
  for (int p = 0; p < screens::kStoryStepCount; ++p) {
    for (int i = 0; i < kStorySteps[p].count; ++i) {
      const screens::StoryBeat& b = kStorySteps[p].beats[i];
      if (b.op != BeatOp::Line && b.op != BeatOp::Preview) continue;
      EXPECT_EQ(BadRowStart(b.text), "") << "step " << p << " beat " << i;
    }
  }
}

TEST(StoryScript, TheRowCheckCatchesAMarkAloneOnARow) {
  struct Case {
    const char* text;
    bool bad;
  };
  const Case cases[] = {
      // 25 cells fill a row; the 26th cell starts the next one.
      {"あいうえおかきくけこさしすせそたちつてとなにぬねの。", true},
      {"あいうえおかきくけこさしすせそたちつてとなに……", false},
      {"あいうえおかきくけこさしすせそたちつてとなにぬねの……", true},
      {"あいうえおかきくけこさしすせそたちつてとなにぬねのっ", true},
      {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ", false},
      // "$" takes no cell, so it moves the break.
      {"$あ$いうえおかきくけこさしすせそたちつてとなにぬねの。", true},
      {"$あいうえおかきくけこさしすせそたちつてとなにぬね$の。", true},
      {"。あいう", false},  // the first row is the line's own start
  };
  for (const Case& c : cases) EXPECT_EQ(BadRowStart(c.text) != "", c.bad) << c.text;
  // A long line scrolls by 40 bytes: its 21st cell heads the window from 202
  // bytes shown on, though it stood inside the first row before.
  std::string scrolled;
  for (int i = 0; i < 20; ++i) scrolled += "あ";
  scrolled += "。";
  for (int i = 0; i < 100; ++i) scrolled += "い";
  EXPECT_EQ(BadRowStart(scrolled.c_str()), "row 0 at 202 bytes shown");
  scrolled.replace(40, 2, "う");
  EXPECT_EQ(BadRowStart(scrolled.c_str()), "");
}

// The tails of each step's lines in order (0 narration or the preview line).
const char* const kTails[screens::kStoryStepCount] = {
    "00000003333033333333", "333300",   "333314333313",        "333300",
    "33331433331313",       "33300",    "333314313131333313",  "3300",
    "3331314131313",        "3300",     "33313333131313131433", "3300",
    "3331313413",           "30",       "33313",               "30"};

TEST(StoryScript, EachStepHasItsLinesAndSpeakers) {
  int total = 0;
  for (int p = 0; p < screens::kStoryStepCount; ++p) {
    SCOPED_TRACE("step " + std::to_string(p));
    std::string tails;
    int previews = 0;
    for (int i = 0; i < kStorySteps[p].count; ++i) {
      const screens::StoryBeat& b = kStorySteps[p].beats[i];
      if (b.op == BeatOp::Line) tails += static_cast<char>('0' + b.arg);
      if (b.op == BeatOp::Preview) {
        tails += '0';
        ++previews;
        EXPECT_EQ(i, kStorySteps[p].count - 1) << "the preview ends the step";
      }
    }
    EXPECT_EQ(tails, kTails[p]);
    EXPECT_EQ(previews, p % 2 == 1 && p < 12 ? 1 : 0);
    total += static_cast<int>(tails.size());
  }
  EXPECT_EQ(total, 145);
}

TEST(StoryScript, TheQuotedLinesStandAsWritten) {
  struct Quote {
    int step;
    const char* text;
    int times;
  };
  const Quote quotes[] = {{0, "時は２０ＸＸ年。世界は麻雀ブームの炎に包まれた。", 1},
                          {0, "くっ……。", 1},
                          {0, "――次順。", 1},
                          {0, "ろ～ん！", 1},
                          {0, "打てますか？", 1},
                          {2, "やらんし！　絶対やらんし！", 1},
                          {6, "メンツ揃ってる？", 1},
                          {1, "僕がトップですね。", 1},
                          {3, "僕がトップですね。", 1},
                          {5, "僕がトップですね。", 1},
                          {7, "僕がトップですね。", 1},
                          {9, "僕がトップですね。", 1},
                          {11, "僕がトップですね。", 1}};
  for (const Quote& q : quotes) {
    int seen = 0;
    for (int i = 0; i < kStorySteps[q.step].count; ++i) {
      const screens::StoryBeat& b = kStorySteps[q.step].beats[i];
      if (b.op == BeatOp::Line && std::strcmp(b.text, q.text) == 0) ++seen;
    }
    EXPECT_EQ(seen, q.times) << "step " << q.step;
  }
}

TEST(StoryScript, TheEndingNarrationsScrollAndAreSigned) {
  struct Ending {
    int step;
    std::size_t bytes;
    const char* signature;
  };
  for (const Ending& e : {Ending{13, 258, "-Normal End-"}, Ending{15, 266, "-True End-"}}) {
    SCOPED_TRACE(e.step);
    const screens::StoryStep& s = kStorySteps[e.step];
    const char* narration = nullptr;
    for (int i = 0; i < s.count; ++i)
      if (s.beats[i].op == BeatOp::Line && s.beats[i].arg == 0) narration = s.beats[i].text;
    ASSERT_NE(narration, nullptr);
    const std::string text(narration);
    EXPECT_EQ(text.size(), e.bytes);
    const std::string sig(e.signature);
    ASSERT_GE(text.size(), sig.size());
    EXPECT_EQ(text.substr(text.size() - sig.size()), sig);
    // The signature stands apart from the narration's last words.
    EXPECT_EQ(text.substr(text.size() - sig.size() - 2, 2), "　");
    EXPECT_EQ(text.find('$'), std::string::npos);
    // Double-byte throughout before the signature.
    for (std::size_t i = 0; i < text.size() - sig.size(); i += 2)
      EXPECT_TRUE(IsLeadByte(static_cast<unsigned char>(text[i]))) << i;
  }
}

TEST(StoryScript, ChapterOpponents) {
  const int expected[8][3] = {{20, 30, 110}, {20, 30, 60}, {20, 50, 60},  {20, 60, 70},
                              {20, 60, 90},  {20, 80, 120}, {20, 30, 40}, {100, 30, 50}};
  for (int c = 0; c < 8; ++c)
    for (int s = 0; s < 3; ++s) EXPECT_EQ(screens::kChapterOpponents[c][s], expected[c][s]);
  // Every even step ends by seating its chapter's opponents; no odd step seats any.
  for (int p = 0; p < screens::kStoryStepCount; ++p) {
    const screens::StoryStep& s = kStorySteps[p];
    const screens::StoryBeat& last = s.beats[s.count - 1];
    if (p % 2 == 0) {
      EXPECT_EQ(last.op, BeatOp::Opponents) << p;
      EXPECT_EQ(last.arg, p / 2) << p;
    } else {
      for (int i = 0; i < s.count; ++i) EXPECT_NE(s.beats[i].op, BeatOp::Opponents) << p;
    }
  }
}

}  // namespace
