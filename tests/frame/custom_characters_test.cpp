// custom_characters_test.cpp -- "chara.txt" byte strings to character records.
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "frame_test_files.h"
#include "platform/headless.h"

namespace {

using frame_test::ReadFileBytes;
using frame_test::WorkFolder;
using frame_test::WriteFileBytes;

struct Record {
  std::string shortName;
  std::string displayName;
  int ability, riichiLevel, callLevel, defence;
  std::string profile[6];
};

// The record of the valid example file (fixture lf.txt).
Record Valid() {
  return {"ライコ", "雷光のライコ", 3, 1, 2, 5,
          {"プロフィール1", "プロフィール2", "プロフィール3", "プロフィール4", "プロフィール5",
           "プロフィール6"}};
}

// One read too many before the ability: every number is looked for on a
// comment line ("#23", "#27", ...), so the fields stay 0 and the levels -1;
// the profile starts one line early.
Record ShiftedByOne(const std::string& shortName, const std::string& displayName) {
  return {shortName, displayName, 0, -1, -1, 0,
          {"#41", "プロフィール1", "プロフィール2", "プロフィール3", "プロフィール4",
           "プロフィール5"}};
}

// What an unselectable character shows.
Record Invalid(const std::string& shortName, const char* marker) {
  return {shortName, marker, 100, 4, 4, 4, {"", "", "", "", "", ""}};
}

Record With(Record r, int ability, int riichi, int call, int defence) {
  r.ability = ability;
  r.riichiLevel = riichi;
  r.callLevel = call;
  r.defence = defence;
  return r;
}

Record ProfileCut() {
  Record r = Valid();
  r.profile[0] = std::string(61, 'P');
  r.profile[1] = "";
  for (int i = 2; i < 6; ++i) r.profile[i] = "プロフィール" + std::to_string(i);
  return r;
}

// A field is compared as the bytes up to its terminating zero, which must lie inside it.
template <std::size_t N>
std::string Field(const char (&text)[N]) {
  const void* end = std::memchr(text, '\0', N);
  EXPECT_NE(end, nullptr) << "field without its terminating zero";
  return end ? std::string(text) : std::string(text, N);
}

void ExpectRecord(const CustomCharacter& c, const Record& r) {
  EXPECT_EQ(Field(c.shortName), r.shortName);
  EXPECT_EQ(Field(c.displayName), r.displayName);
  EXPECT_EQ(c.ability, r.ability);
  EXPECT_EQ(c.riichiLevel, r.riichiLevel);
  EXPECT_EQ(c.callLevel, r.callLevel);
  EXPECT_EQ(c.defence, r.defence);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Field(c.profile[i]), r.profile[i]) << "profile line " << i;
}

struct FixtureCase {
  const char* file;  // in tests/fixtures/chara
  int clearState;
  Record expected;
};

const FixtureCase kFixtureCases[] = {
    {"lf.txt", 0, Valid()},
    {"crlf.txt", 0, Valid()},
    {"no_final_newline.txt", 0, Valid()},
    // 12 bytes and CR LF fit the 14-byte field once CR LF is read as LF.
    {"short_name_12.txt", 0, [] { Record r = Valid(); r.shortName = "ABCDEFGHIJKL"; return r; }()},
    {"short_name_13.txt", 0, ShiftedByOne("ABCDEFGHIJKLM", "")},
    {"display_name_25.txt", 0, ShiftedByOne("ライコ", std::string(25, 'D'))},
    {"profile_60.txt", 0, [] { Record r = Valid(); r.profile[0] = std::string(60, 'P'); return r; }()},
    {"profile_61.txt", 0, ProfileCut()},
    {"skipped_line_398.txt", 0, Valid()},
    {"skipped_line_399.txt", 0, ShiftedByOne("#15", "ライコ")},
    {"blank_lines_before_numbers.txt", 0, Valid()},
    {"non_numeric.txt", 0, With(Valid(), 0, 1, 2, 5)},
    {"huge_numbers.txt", 0, With(Valid(), 3, INT_MIN, INT_MAX - 1, 5)},
    {"huge_ability.txt", 0, Invalid("ライコ", "データ不正")},
    {"levels_1.txt", 0, With(Valid(), 3, 0, 0, 5)},
    {"ability_9.txt", 1, Invalid("ライコ", "データ不正")},
    {"ability_9.txt", 2, With(Valid(), 9, 1, 2, 5)},
    {"ability_90.txt", 2, Invalid("ライコ", "データなし")},
    {"defence_10.txt", 0, Invalid("ライコ", "データ不正")},
    {"missing_lines.txt", 0, Invalid("ライコ", "データ不正")},
    {"empty.txt", 0, Invalid("", "データ不正")},
    {"sjis_cut.txt", 0, ShiftedByOne("ABCDEFGHIJKL\x83", "A")},
};

void PrintTo(const FixtureCase& c, std::ostream* os) {
  *os << c.file << ", clear state " << c.clearState;
}

class CharaFileTest : public ::testing::TestWithParam<FixtureCase> {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetGameStateForTest();
  }
};

// Each fixture as "chara2\chara.txt", loaded the way the game starts.
TEST_P(CharaFileTest, FileGivesRecord) {
  const FixtureCase& c = GetParam();
  WorkFolder folder("chara");
  WriteFileBytes("chara2/chara.txt", ReadFileBytes(std::string(RAIMEI_FIXTURES) + "/chara/" + c.file));
  g_clearState = c.clearState;
  LoadCustomCharacters();
  ExpectRecord(g_customCharacters[1], c.expected);
  ExpectRecord(g_customCharacters[0], Invalid("", "データなし"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CharaFileTest, ::testing::ValuesIn(kFixtureCases),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           return name + "_clear" + std::to_string(info.param.clearState);
                         });

// ---- Byte strings not worth a file ------------------------------------------------

std::string Lines(int from, int to) {
  std::string s;
  for (int n = from; n <= to; ++n) s += "#" + std::to_string(n) + "\n";
  return s;
}

// The valid file with `line` (1-47) replaced by `text` (no line end).
std::string ValidWithLine(int line, const std::string& text) {
  const std::string valid = ReadFileBytes(std::string(RAIMEI_FIXTURES) + "/chara/lf.txt");
  std::string out;
  std::size_t pos = 0;
  for (int n = 1; n <= 47; ++n) {
    const std::size_t end = valid.find('\n', pos);
    out += (n == line ? text : valid.substr(pos, end - pos)) + "\n";
    pos = end + 1;
  }
  return out;
}

Record Parse(const std::string& bytes, int clearState = 0) {
  CustomCharacter c;
  std::memset(&c, 0x5a, sizeof c);  // the parser must not rely on a clean record
  ParseCustomCharacterText(bytes.data(), bytes.size(), &c);
  FinishCustomCharacter(&c, clearState, "データなし", "データ不正");
  Record r{Field(c.shortName), Field(c.displayName), c.ability, c.riichiLevel, c.callLevel,
           c.defence, {}};
  for (int i = 0; i < 6; ++i) r.profile[i] = Field(c.profile[i]);
  return r;
}

void ExpectSame(const Record& got, const Record& want) {
  EXPECT_EQ(got.shortName, want.shortName);
  EXPECT_EQ(got.displayName, want.displayName);
  EXPECT_EQ(got.ability, want.ability);
  EXPECT_EQ(got.riichiLevel, want.riichiLevel);
  EXPECT_EQ(got.callLevel, want.callLevel);
  EXPECT_EQ(got.defence, want.defence);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(got.profile[i], want.profile[i]) << "profile line " << i;
}

TEST(CharaTextTest, EdgeCases) {
  struct Case {
    const char* name;
    std::string bytes;
    Record expected;
  };
  const Case cases[] = {
      {"ability -1", ValidWithLine(24, "-1"), Invalid("ライコ", "データ不正")},
      {"ability 10", ValidWithLine(24, "10"), Invalid("ライコ", "データ不正")},
      {"defence -1", ValidWithLine(36, "-1"), Invalid("ライコ", "データ不正")},
      {"defence 9 with text after the number", ValidWithLine(36, "9 points"),
       With(Valid(), 3, 1, 2, 9)},
      {"ability 0 with a plus sign", ValidWithLine(24, "+0"), With(Valid(), 0, 1, 2, 5)},
      {"a sign with no digit leaves the field", ValidWithLine(24, "-x"), With(Valid(), 0, 1, 2, 5)},
      {"huge negative ability", ValidWithLine(24, "-99999999999"), Invalid("ライコ", "データ不正")},
      {"a lone CR stays in the text", ValidWithLine(16, "AB\rCD"),
       [] { Record r = Valid(); r.shortName = "AB\rCD"; return r; }()},
      {"the file ends right after the short name", Lines(1, 15) + "ライコ\n",
       Invalid("ライコ", "データ不正")},
      {"only a title line", "雷鳴の卓\n", Invalid("", "データ不正")},
      // The number search passes the blank line 24 and stops at "#25": every later read
      // moves down one line and the last profile read finds the end of the file.
      {"a blank ability line", ValidWithLine(24, ""), Invalid("ライコ", "データ不正")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSame(Parse(c.bytes), c.expected);
  }
}

TEST(CharaTextTest, CrLfReadsLikeLf) {
  const std::string lf = ReadFileBytes(std::string(RAIMEI_FIXTURES) + "/chara/short_name_13.txt");
  std::string crlf;
  for (char ch : lf) {
    if (ch == '\n') crlf += '\r';
    crlf += ch;
  }
  ExpectSame(Parse(crlf), Parse(lf));
}

// A missing folder, a name in another case, and the other three files read independently.
TEST(CharaLoadTest, FoldersAreIndependentAndNamesMatchInAnyCase) {
  headless::Reset();
  ResetGameStateForTest();
  WorkFolder folder("chara-load");
  const std::string valid = ReadFileBytes(std::string(RAIMEI_FIXTURES) + "/chara/lf.txt");
  WriteFileBytes("chara1/CHARA.TXT", valid);
  WriteFileBytes("chara3/chara.txt", ReadFileBytes(std::string(RAIMEI_FIXTURES) + "/chara/defence_10.txt"));
  WriteFileBytes("chara4/chara.txt", valid);
  LoadCustomCharacters();
  ExpectRecord(g_customCharacters[0], Valid());
  ExpectRecord(g_customCharacters[1], Invalid("", "データなし"));
  ExpectRecord(g_customCharacters[2], Invalid("ライコ", "データ不正"));
  ExpectRecord(g_customCharacters[3], Valid());

  // A second load starts every record afresh.
  std::filesystem::remove("chara4/chara.txt");
  LoadCustomCharacters();
  ExpectRecord(g_customCharacters[3], Invalid("", "データなし"));
}

}  // namespace
