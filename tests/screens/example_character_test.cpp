// example_character_test.cpp -- the user character that
// "raimei-make-assets --example-characters" writes, read back by the game:
// its chara.txt through the start-up loader, its pictures, voices and music
// through the match loader, and its cell chosen on the character select.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/custom_characters.h"
#include "screens/character_select_internal.h"
#include "screens/screens.h"
#include "screens_support.h"

namespace {

using namespace screens_test;
namespace fs = std::filesystem;

const fs::path kTool = BuildFolder() / "raimei-make-assets";

// Width and height from a PNG's header, or 0 x 0.
struct Size {
  int w = 0, h = 0;
};
Size PngSize(const fs::path& path) {
  const std::string b = ReadFileBytes(path, "");
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {};
  auto be = [&](size_t at) {
    return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
           (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
  };
  return {static_cast<int>(be(16)), static_cast<int>(be(20))};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool IsReadLine(int line) {
  return line == 16 || line == 17 || line == 24 || line == 28 || line == 32 || line == 36 ||
         (line >= 42 && line <= 47);
}

// The tool runs once for the suite, into a folder of the process's own (the
// tests may run in several processes at once); each test works in a fresh
// folder with a copy of "chara1" and a link to the tool's "image".
class ExampleCharacter : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    made_ = fs::path(RAIMEI_TEST_OUTPUT) / "screens" /
            ("example_character_made-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(made_, ec);
    fs::create_directories(made_);
    if (!fs::exists(kTool)) return;
    std::ostringstream command;
    command << '\'' << kTool.string() << "' --example-characters '" << (made_ / "image").string()
            << "' > '" << (made_ / "log.txt").string() << "' 2>&1";
    toolStatus_ = std::system(command.str().c_str());
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(made_, ec);
  }
  void SetUp() override {
    if (!fs::exists(kTool)) GTEST_SKIP() << "no " << kTool.string();
    ASSERT_EQ(toolStatus_, 0) << ReadFileBytes(made_ / "log.txt");
    EnterTestFolder(folder_, "example_character_" + TestName(), false);
    fs::create_directory_symlink(made_ / "image", "image");
    fs::copy(made_ / "chara1", "chara1");
    g_clearState = 0;
  }
  std::unique_ptr<WorkFolder> folder_;
  static inline fs::path made_;
  static inline int toolStatus_ = -1;
};

TEST_F(ExampleCharacter, ReadsAsAValidCharacterThatFitsTheSelectScreen) {
  LoadCustomCharacters();
  const CustomCharacter& c = g_customCharacters[0];
  EXPECT_EQ(c.ability, 1);  // 立直一発ツモ, open before any clear
  EXPECT_STREQ(c.shortName, "テスト");
  EXPECT_STREQ(c.displayName, "見本キャラクター");
  EXPECT_EQ(c.riichiLevel, 2);
  EXPECT_EQ(c.callLevel, 1);
  EXPECT_EQ(c.defence, 5);
  EXPECT_STREQ(c.profile[0], "見本");
  EXPECT_STREQ(c.profile[1], "生成された見本のキャラクター。");
  EXPECT_STREQ(c.profile[5], "");
  // The 30-pixel heading fills the 240-pixel box with 8 full-width
  // characters, a 12-pixel profile line with 20.
  EXPECT_LE(std::strlen(c.displayName), 16u);
  for (const char* line : c.profile) EXPECT_LE(std::strlen(line), 40u) << line;
  // The other three slots have no file.
  for (int i = 1; i < 4; ++i) EXPECT_STREQ(g_customCharacters[i].displayName, "データなし");
}

// Each line the game skips is a comment, and a comment names every line read.
TEST_F(ExampleCharacter, EveryLineItSkipsIsACommentNamingTheLinesItReads) {
  const std::vector<std::string> lines = Lines(ReadFileBytes("chara1/chara.txt"));
  ASSERT_EQ(lines.size(), 47u);
  std::string comments;
  for (int n = 1; n <= 47; ++n) {
    const std::string& line = lines[n - 1];
    if (IsReadLine(n)) {
      EXPECT_TRUE(line.empty() || line[0] != '#') << "line " << n;
    } else {
      ASSERT_FALSE(line.empty()) << "line " << n;
      EXPECT_EQ(line[0], '#') << "line " << n;
      EXPECT_LE(line.size(), 398u) << "line " << n;
      comments += line + "\n";
    }
  }
  for (const char* named : {"line 16", "line 17", "Line 24", "Line 28", "Line 32", "Line 36",
                            "Lines 42 to 47"})
    EXPECT_NE(comments.find(named), std::string::npos) << named;
}

// What the comments warn of: one byte too many in the short name moves every
// later line down, and the numbers are then read from comment lines.
TEST_F(ExampleCharacter, OneByteTooManyInTheShortNameShiftsTheNumbers) {
  std::string text = ReadFileBytes("chara1/chara.txt");
  const size_t at = text.find("テスト\n");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::strlen("テスト"), "テスト1234567");  // 6 + 7 = 13 bytes
  WriteFileBytes("chara1/chara.txt", text);
  LoadCustomCharacters();
  const CustomCharacter& c = g_customCharacters[0];
  EXPECT_STREQ(c.displayName, "");
  EXPECT_EQ(c.ability, 0);
  EXPECT_EQ(c.riichiLevel, -1);
  EXPECT_EQ(c.callLevel, -1);
  EXPECT_EQ(c.defence, 0);
}

TEST_F(ExampleCharacter, IsChosenOnTheSelectScreenAndItsFilesLoadForAMatch) {
  // Its pictures have the sizes of the built-in characters' as they are drawn.
  struct Picture {
    const char* example;
    const char* builtIn;
  };
  const Picture pictures[] = {{"selectb.png", "mode1.png"}, {"selects.png", "m1.png"},
                              {"kao1.png", "rizok1.png"},   {"skill1.png", "rizoh1.png"},
                              {"name.png", "name1.png"}};
  for (const Picture& p : pictures) {
    const Size example = PngSize(fs::path("chara1") / p.example);
    const Size builtIn = PngSize(fs::path("image") / p.builtIn);
    EXPECT_GT(example.w, 0) << p.example;
    EXPECT_EQ(example.w, builtIn.w) << p.example;
    EXPECT_EQ(example.h, builtIn.h) << p.example;
  }
  EXPECT_EQ(PngSize("chara1/selectb.png").w, 240);
  EXPECT_EQ(PngSize("chara1/selectb.png").h, 292);

  LoadCustomCharacters();
  // Free play: the pointer on the example's cell (character 13), then a click.
  g_scene = Scene::FreePlay;
  g_saveSlot = 2;
  g_storyProgress[2] = 100;
  const int x = screens::CellLeft(13) + 15, y = screens::CellTop(13) + 15;
  headless::SetMouse(x, y, 0);
  MoveAt(10, x, y, 1);
  MoveAt(12, x, y, 0);
  headless::SetAutoCloseFrame(30);
  for (int& s : g_seatCharacter) s = 0;
  SelectCharacters();
  EXPECT_EQ(g_seatCharacter[0], 130);

  // Its files load for the seat, and the seat takes its name and ability.
  g_seatCharacter[1] = 130;
  LoadMatchAssets();
  for (int k = 0; k < 3; ++k) EXPECT_GT(g_seatFace[0][k], 0) << "kao" << k + 1;
  for (int k = 0; k < 6; ++k) EXPECT_GT(g_skillImage[0][k], 0) << "skill" << k + 1;
  EXPECT_GT(g_seatNameImage[0], 0);
  for (int voice : {g_voiceRiichi[0], g_voiceKan[0], g_voicePon[0], g_voiceChi[0], g_voiceRon[0],
                    g_voiceTsumo[0], g_voiceAbility[0], g_voiceCancel})
    EXPECT_GT(voice, 0);
  EXPECT_STREQ(g_seatName[0], "テスト");
  EXPECT_EQ(g_seatAbility[0], 1);
  EXPECT_EQ(g_seatRiichiLevel[1], 2);
  EXPECT_EQ(g_seatCallLevel[1], 1);
  EXPECT_GT(LoadSoundFile("chara1\\music.mp3", 3, -1), 0);
}

}  // namespace
