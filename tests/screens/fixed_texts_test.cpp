// fixed_texts_test.cpp -- the words the game shows that are fixed to the
// letter (names, ability labels, battle-music labels, chapter lines, mode
// descriptions, rule rows), each table written out here once more, and the
// layout of both credit rolls line by line.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "screens/character_select_internal.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"
#include "screens_support.h"

namespace {

using namespace screens_test;

// ---- Character select ------------------------------------------------------------------
TEST(FixedTexts, EveryBuiltInCharacterHasItsNameAndAbilityLabel) {
  // The bound is screens::kBuiltInCharacters, so a table with too many rows does not compile,
  // while missing rows would hold null pointers, which EXPECT_STREQ does not accept as equal to a
  // real string.
  const struct {
    const char* heading;
    const char* label;
  } kExpected[screens::kBuiltInCharacters] = {
      {"リゾ・オルミ", "特殊能力　　立直一発ペンチー"},
      {"ベズ・ペオ", "特殊能力　　なし"},
      {"デクサ・ラズン", "特殊能力　　鉄板オリ"},
      {"フヴォ・ミヌカ", "特殊能力　　立直一発ツモ"},
      {"ギレ・トビル", "特殊能力　　立直一発ツモ"},
      {"ピマ・ヨスパ", "特殊能力　　リンシャンツモ"},
      {"ウェク・ギドゥ", "特殊能力　　鉄板オリ"},
      {"ロビ・テヌロ", "特殊能力　　チャーシュー大盛り"},
      {"モス・ワズリ", "特殊能力　　裏ドラ率ＵＰ"},
      {"ベズ・ペオ（鬼）", "特殊能力　　鬼引き"},
      {"カロ・ビョカ", "特殊能力　　裏ドラ率ＵＰ"},
      {"ゼティ・エフロ", "特殊能力　　ソーズ染め"},
  };
  // Characters count from 1 and both tables from 0: character 10 is row 9, 「ベズ・ペオ（鬼）」 with 鬼引き.
  for (int k = 1; k <= screens::kBuiltInCharacters; ++k) {
    SCOPED_TRACE("character " + std::to_string(k));
    EXPECT_STREQ(screens::kBuiltInProfiles[k - 1].heading, kExpected[k - 1].heading);
    EXPECT_STREQ(screens::kBuiltInProfiles[k - 1].abilityLabel, kExpected[k - 1].label);
  }
}

TEST(FixedTexts, UserCharacterLabelsByAbility) {
  // The position in this array is the ability number, so the order matters: ability 1 must give
  // 立直一発ツモ and ability 9 鬼引き.
  const char* const kExpected[10] = {
      "特殊能力　　なし",           "特殊能力　　立直一発ツモ",     "特殊能力　　裏ドラ率ＵＰ",
      "特殊能力　　リンシャンツモ", "特殊能力　　１ｐ地獄",         "特殊能力　　鉄板オリ",
      "特殊能力　　能力打ち消し",   "特殊能力　　立直一発ペンチー", "特殊能力　　ソーズ染め",
      "特殊能力　　鬼引き"};
  for (int a = 0; a <= 9; ++a) EXPECT_STREQ(screens::UserAbilityLabel(a), kExpected[a]) << a;
}

TEST(FixedTexts, BattleMusicLabels) {
  const char* const kExpected[screens::kBattleMusicChoices] = {
      "対戦曲：通常対局",     "対戦曲：鬼戦１",       "対戦曲：鬼戦２",      "対戦曲：追加キャラ１",
      "対戦曲：追加キャラ２", "対戦曲：追加キャラ３", "対戦曲：追加キャラ４"};
  for (int v = 0; v < screens::kBattleMusicChoices; ++v)
    EXPECT_STREQ(screens::BattleMusicLabel(v), kExpected[v]) << v;
}

// ---- Save files --------------------------------------------------------------------------
TEST(FixedTexts, ChapterLinesOfEachProgress) {
  const char* const kExpected[8][3] = {
      {"第一話", "『神か悪魔か!?　地獄に舞い降りた天才』", "俺が望んだ物、それは変化だった……。"},
      {"第二話", "『必殺リーピンドラドラ!!　Ｇ１馬券に明日を見た!!』",
       "この種銭がワシらの未来なんじゃ……。"},
      {"第三話", "『ベズさん、さらば!!　嶺上に秘めるピマの誓い!』", "もいっこ……カン！"},
      {"第四話", "『怒涛四連荘！　ウェクさん地獄で待っていろ!!』", "この手、倍満でも生ぬるい……。"},
      {"第五話", "『振り返る過去はない！　ただダマで待ち敵を討つ!!』", "タンピンドラドラ、11600……。"},
      {"第六話", "『悲しき雀聖ゼティ！　おまえは愛につかれている!!』",
       "合い鍵を渡したのが過ちの始まりだった……。"},
      {"最終話", "『ベズさん、永遠に……　そしてデクサ！』", "リーチ一発ペンチー！　俺は許さない……。"},
      {"オニ", "鬼鬼鬼鬼鬼鬼鬼鬼鬼", "オニ鬼おに鬼鬼鬼鬼……"},
  };
  // Two progress values share each chapter, so the row is progress / 2: 12 and 13 both give row 6,
  // 最終話, and 14 and 15 give row 7, オニ. Running to 15 covers both halves of the last row.
  for (int progress = 0; progress <= 15; ++progress)
    for (int line = 0; line < 3; ++line)
      EXPECT_STREQ(screens::ChapterLine(progress, line), kExpected[progress / 2][line])
          << "progress " << progress << " line " << line;
}

// A working folder without pictures and a fresh state.
class TextScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterTestFolder(folder_, "texts_" + TestName(), false);
  }
  // There is no TearDown here, so the folder is held until the fixture object itself is destroyed,
  // after the test body.
  std::unique_ptr<WorkFolder> folder_;
};

TEST_F(TextScreenTest, EachModeIsDescribedInItsThreeLines) {
  const struct {
    int mode;
    const char* lines[3];
  } kCases[] = {
      {1, {"雷鳴麻雀モードと同じルール。", "必殺技使用可能です。", "邪道麻雀ゲー。"}},
      {0, {"普通の麻雀。", "必殺技が使用できません。", "まともな麻雀で遊びます。"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    // Both modes run inside one test, so each starts from a fresh state; the scene and mode are
    // set only afterwards, so that the reset cannot undo them.
    FreshState();
    g_scene = Scene::FreePlay;
    g_abilityMode = c.mode;
    // No input is queued, so the closing window is what ends the screen. Frame 2, the one examined
    // below, comes before the close at 3.
    headless::QueueClose(3);
    SelectSaveSlotAndMode();
    std::vector<Call> lines;
    // Text in the same font higher up the screen is filtered out by its y; the description starts
    // at 360, with its lines at 360, 380 and 400.
    for (const Call& t : InFrame(CallsOf("DrawTextWithFont"), 2))
      if (t.arg(1) >= 360) lines.push_back(t);
    // Fatal on a mismatch, because the loop below indexes three entries.
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lines[i].call.detail, c.lines[i]);
      EXPECT_EQ(lines[i].arg(0), 200);
      EXPECT_EQ(lines[i].arg(1), 360 + 20 * i);
    }
  }
}

// ---- Options -----------------------------------------------------------------------------
TEST(FixedTexts, RuleRowsOffOnAndReset) {
  const struct {
    const char* off;
    const char* on;
    int* value;
    int reset;
  } kExpected[11] = {
      {"クイタンなし", "クイタンあり", &g_ruleKuitan, 1},
      {"ダブロンなし", "ダブロンあり", &g_ruleDoubleRon, 1},
      {"裏ドラなし", "裏ドラあり", &g_ruleUraDora, 1},
      {"カンドラなし", "カンドラあり", &g_ruleKanDora, 1},
      {"カン裏ドラなし", "カン裏ドラあり", &g_ruleKanUraDora, 1},
      {"二翻縛りなし", "二翻縛りあり", &g_ruleTwoHanMinimum, 1},
      {"食いかえなし", "食いかえあり", &g_ruleKuikae, 0},
      {"大明カン責任払いなし", "大明カン責任払いあり", &g_ruleDaiminkanPao, 1},
      {"連刻役なし", "連刻役あり", &g_ruleRenkou, 1},
      {"マネマンなし", "マネマンあり", &g_ruleManeman, 1},
      {"偶然役なし", "偶然役あり", &g_ruleChanceYaku, 1},
  };
  for (int n = 0; n < 11; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    EXPECT_STREQ(screens::kRuleSwitchRows[n].off, kExpected[n].off);
    EXPECT_STREQ(screens::kRuleSwitchRows[n].on, kExpected[n].on);
    // Compares addresses, not contents: the row must point at this very rule variable. Two rules
    // that happen to hold the same value would still be told apart.
    EXPECT_EQ(screens::kRuleSwitchRows[n].value, kExpected[n].value);
    EXPECT_EQ(screens::kRuleSwitchRows[n].reset, kExpected[n].reset);
  }
}

// ---- Credit rolls --------------------------------------------------------------------------
// A roll line as the first roll frame (counter 0) draws it: at its base y.
struct RollLayout {
  int x;
  int y;
  bool large;  // the 22-pixel font (DrawTextWithFont), else the default one (DrawTextAt)
};

struct RollCase {
  const char* name;
  int kind;
  // Also the number of the first roll frame, since frames count from 0: with 14 picture frames, 0
  // to 13 show pictures and 14 is the roll's first.
  int pictureFrames;  // with the right button held from the start
  std::vector<RollLayout> lines;
};

const RollCase kRollCases[] = {
    {"NormalEnd",
     0,
     14,
     {{50, 480, false},   {250, 500, true},   {200, 530, false},  {130, 730, true},
      {130, 930, true},   {130, 1030, true},  {130, 1130, true},  {130, 1230, true},
      {130, 1330, true},  {130, 1430, true},  {130, 1530, true},  {130, 1610, true},
      {130, 1640, true},  {130, 1670, true},  {130, 1700, true},  {130, 1730, true}}},
    {"TrueEnd",
     1,
     1,
     {{50, 480, false},   {250, 500, true},   {200, 530, false},  {130, 830, true},
      {130, 1030, true},  {130, 1080, true},  {130, 1130, true},  {130, 1180, true},
      {130, 1230, true},  {130, 1330, true},  {130, 1380, true},  {130, 1430, true},
      {130, 1480, true},  {130, 1530, true},  {130, 1580, true},  {130, 1630, true},
      {130, 1680, true},  {130, 1730, true}}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RollCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class CreditRoll : public TextScreenTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(CreditRoll, EveryLineAtItsPlaceInItsFont) {
  const RollCase& c = GetParam();
  ResetStoryScene();
  g_saveSlot = 1;
  g_storyProgress[1] = c.kind == 0 ? 13 : 15;
  g_clearState = 2;  // no message
  headless::SetMouse(0, 0, 2);
  // Three frames past the pictures are enough, as only the first roll frame is examined; the rest
  // of the roll need not run.
  headless::SetAutoCloseFrame(c.pictureFrames + 3);
  screens::RunEnding(c.kind);

  std::vector<Call> drawn;
  // Just this one frame shows the base positions. With the right button held the roll moves 5
  // pixels a frame, so one frame later the first line would already be at 475 instead of 480.
  // Lines far down, such as y 1730, are expected in the log from this frame on.
  for (const Call& t : LoggedCalls())
    if (t.frame == c.pictureFrames && (t.op() == "DrawTextAt" || t.op() == "DrawTextWithFont"))
      drawn.push_back(t);
  // Stops the test on a wrong count, since the loop and the fixed indices below rely on it: up to
  // 15 for the normal end, 2 for the true end.
  ASSERT_EQ(drawn.size(), c.lines.size());
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(drawn[i].arg(0), c.lines[i].x);
    EXPECT_EQ(drawn[i].arg(1), c.lines[i].y);
    EXPECT_EQ(drawn[i].op(), c.lines[i].large ? "DrawTextWithFont" : "DrawTextAt");
    EXPECT_EQ(drawn[i].arg(2), g_colorWhite);
    EXPECT_FALSE(drawn[i].call.detail.empty());
  }
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with this
  // padding". Indices 12 to 15 are the four lines from y 1640 to 1730, 30 pixels apart, below the
  // one at 1610.
  if (c.kind == 0) {
    // The further thanks stand under the first name of "Special Thanks".
    for (std::size_t i = 12; i < 16; ++i)
      EXPECT_EQ(drawn[i].call.detail.rfind("　　　　　　　  ", 0), 0u) << "line " << i + 1;
  } else {
    EXPECT_EQ(drawn[2].call.detail.rfind("          ", 0), 0u);
  }
}

// The case name becomes the end of the test's name, as in
// Table/CreditRoll.EveryLineAtItsPlaceInItsFont/NormalEnd, so names in kRollCases must be unique
// and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Table, CreditRoll, ::testing::ValuesIn(kRollCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
