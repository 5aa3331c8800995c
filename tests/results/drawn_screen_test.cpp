// The draw screen: its items and places, its font, the click that ends it, a
// closed window, the exhaustive draw reached through the turn loop, and
// screenshots with the stand-in pictures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/system.h"
#include "match/match.h"
#include "platform/kit.h"
#include "results/drawn_table.h"

namespace drawn_test {
namespace {

constexpr int kTenpai = 9001;
constexpr int kNoten = 9002;
constexpr int kPanel = 9003;

std::vector<headless::KitCall> Calls(const std::string& op) {
  std::vector<headless::KitCall> out;
  for (const headless::KitCall& c : headless::CallLog())
    if (c.op == op) out.push_back(c);
  return out;
}

TEST(DrawScreenTest, ExhaustiveDrawShowsPanelTitleAndEachSeatsTenpaiOrNoten) {
  SetExhaustedTable(0b0101);  // seats 0 and 2 tenpai
  g_tenpaiImage = kTenpai;
  g_notenImage = kNoten;
  g_resultPanelImage = kPanel;
  g_colorViolet = MakeColor(135, 130, 255);
  g_colorWhite = MakeColor(255, 255, 255);
  headless::SetCallLogging(true, true);
  std::vector<headless::KitCall> firstFrame;
  ClickEveryScreen([&](int frame) {
    if (frame == 1) firstFrame = headless::CallLog();
  });

  ResolveDrawnHand(DrawKind::Exhaustive);

  // The frame's own items after the board, in their order.
  std::vector<std::string> items;
  int font = -1;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "CreateFontToHandle") {
      EXPECT_EQ(c.args, (std::vector<double>{30, 1, -1, -1, -1, 0, -1, -1}));
      break;
    }
  }
  bool panelSeen = false;
  for (const headless::KitCall& c : firstFrame) {
    if (c.op == "DrawImage" && c.args[2] == kPanel) {
      EXPECT_EQ(c.args, (std::vector<double>{280, 130, kPanel, 1}));
      panelSeen = true;
    }
    if (c.op == "DrawTextWithFont") {
      EXPECT_TRUE(panelSeen) << "the title is drawn over the panel";
      EXPECT_EQ(c.detail, "流　局");
      EXPECT_EQ(c.args[0], 340);
      EXPECT_EQ(c.args[1], 250);
      EXPECT_EQ(c.args[2], g_colorViolet);
      EXPECT_EQ(c.args[4], 0);  // edge colour
      EXPECT_EQ(c.args[5], 0);  // horizontal
      font = static_cast<int>(c.args[3]);
    }
    if (c.op == "DrawImage" && (c.args[2] == kTenpai || c.args[2] == kNoten))
      items.push_back("seat0 " + std::to_string(static_cast<int>(c.args[0])) + "," +
                      std::to_string(static_cast<int>(c.args[1])) +
                      (c.args[2] == kTenpai ? " tenpai" : " noten"));
    if (c.op == "DrawImageRotated" && (c.args[4] == kTenpai || c.args[4] == kNoten)) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "%d,%d %.2f x%.1f %s t%d m%d", static_cast<int>(c.args[0]),
                    static_cast<int>(c.args[1]), c.args[3], c.args[2],
                    c.args[4] == kTenpai ? "tenpai" : "noten", static_cast<int>(c.args[5]),
                    static_cast<int>(c.args[6]));
      items.push_back(buf);
    }
    if (c.op == "DrawTextAt") ADD_FAILURE() << "no further line: " << c.detail;
  }
  EXPECT_GT(font, 0);
  EXPECT_EQ(items, (std::vector<std::string>{
                       "seat0 300,400 tenpai",
                       "650,300 -1.57 x1.0 noten t1 m0",   // seat 1
                       "500,140 3.14 x1.0 tenpai t1 m0",   // seat 2
                       "170,300 1.57 x1.0 noten t1 m0",    // seat 3
                   }));
  // The title font is the screen's own and goes with it.
  std::vector<headless::KitCall> deleted = Calls("DeleteFontHandle");
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].args[0], font);
  // Font size 16 on the screen, 14 for the match after it.
  std::vector<headless::KitCall> sizes = Calls("SetDefaultFontSize");
  ASSERT_GE(sizes.size(), 2u);
  EXPECT_EQ(sizes.front().args[0], 16);
  EXPECT_EQ(sizes.back().args[0], 14);
}

TEST(DrawScreenTest, IllegalRiichiAndFourRiichiLines) {
  SetExhaustedTable(0b0111);
  g_wallRemaining = 12;  // the four-riichi abort
  for (int s = 0; s < kSeatCount; ++s) PutInRiichi(s);
  headless::SetCallLogging(true, true);
  std::vector<headless::KitCall> firstFrame;
  ClickEveryScreen([&](int frame) {
    if (frame == 1) firstFrame = headless::CallLog();
  });

  ResolveDrawnHand(DrawKind::Exhaustive);

  std::vector<std::string> lines;
  for (const headless::KitCall& c : firstFrame)
    if (c.op == "DrawTextAt")
      lines.push_back(std::to_string(static_cast<int>(c.args[0])) + "," +
                      std::to_string(static_cast<int>(c.args[1])) + " " + c.detail);
  EXPECT_EQ(lines, (std::vector<std::string>{"300,290 違法リーチ", "300,310 (不聴立直or違法カン)",
                                             "300,320 四家リーチ"}));
}

// The press that ended the hand is still held: only a new press ends the screen.
TEST(DrawScreenTest, OnlyANewPressEndsTheScreen) {
  SetExhaustedTable(0);
  headless::SetMouse(700, 100, 1);
  g_mouseButtons = 1;  // as the player's last poll saw it
  headless::SetFrameHook([](int frame) { headless::SetMouse(700, 100, frame < 5 || frame >= 9 ? 1 : 0); });
  headless::SetAutoCloseFrame(200);
  const int start = headless::FrameCount();

  ResolveDrawnHand(DrawKind::FourKans);

  EXPECT_EQ(headless::FrameCount() - start, 10);
  EXPECT_FALSE(headless::IsWindowClosed());
}

// A closed window ends the screen at once; the draw's effects still happen.
TEST(DrawScreenTest, ClosedWindowStillPaysAndRaisesTheHonba) {
  SetExhaustedTable(0b0010);
  headless::CloseWindow();
  headless::SetCallLogging(true, false);

  ResolveDrawnHand(DrawKind::Exhaustive);

  EXPECT_EQ(headless::FrameCount(), 0);
  EXPECT_EQ(g_points[1], 28000);
  EXPECT_EQ(g_points[0], 24000);
  EXPECT_EQ(g_honba, 1);
  EXPECT_EQ(g_handNumber, 2);
  EXPECT_EQ(Calls("CreateFontToHandle").size(), 1u);
  EXPECT_EQ(Calls("DeleteFontHandle").size(), 1u);
}

// A nagashi mangan returns before the draw screen, its font deleted all the same.
TEST(DrawScreenTest, NagashiReturnDeletesTheFont) {
  SetExhaustedTable(0);
  GiveNagashiRiver(3);
  headless::SetCallLogging(true, false);
  ClickEveryScreen();

  ResolveDrawnHand(DrawKind::Exhaustive);

  std::vector<headless::KitCall> made = Calls("CreateFontToHandle");
  std::vector<headless::KitCall> deleted = Calls("DeleteFontHandle");
  int drawFonts = 0;
  for (const headless::KitCall& c : made)
    if (c.args[0] == 30) ++drawFonts;
  EXPECT_EQ(drawFonts, 1);
  EXPECT_EQ(made.size(), deleted.size());
  EXPECT_EQ(g_points[3], 33000);
}

// ---- Through the turn loop ----------------------------------------------------------

// Seat 3 draws the last live tile and discards it; nobody can claim it; the
// turn loop ends the hand as an exhaustive draw.
TEST(DrawnHandTurnLoopTest, LastDiscardEndsInTheExhaustiveDraw) {
  SetExhaustedTable(0b0110);  // seats 1 and 2 tenpai, the dealer (seat 0) noten
  computer_test::SetWall({19}, {});
  g_wallRemaining = 1;
  g_turn = 3;
  g_honba = 1;
  computer_test::PlayerAnswers(false);
  int riichiMusic = 0;

  RunTurnLoop(100, &riichiMusic);

  EXPECT_EQ(g_wallRemaining, 0);
  EXPECT_EQ(g_riverCount[3], 6);  // its discard is the sixth
  EXPECT_EQ(g_points[0], 23500);
  EXPECT_EQ(g_points[1], 26500);
  EXPECT_EQ(g_points[2], 26500);
  EXPECT_EQ(g_points[3], 23500);
  EXPECT_EQ(g_honba, 2);
  EXPECT_EQ(g_handNumber, 2);
  EXPECT_EQ(g_seatWind[1], Wind::East);
  EXPECT_EQ(g_chomboFlag, 0);
  EXPECT_EQ(g_dealerShare, 0);
  EXPECT_EQ(g_turn, 0);
}

// ---- Screenshots with the stand-in pictures -------------------------------------------

const std::string kBuildFolder = std::string(RAIMEI_TEST_OUTPUT) + "/../..";

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

class DrawScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Exists(kBuildFolder + "/image/.raimei-stand-in"))
      GTEST_SKIP() << "no stand-in image folder in the build folder";
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    previousFolder_ = cwd;
  }
  void TearDown() override {
    if (!previousFolder_.empty()) {
      ASSERT_EQ(::chdir(previousFolder_.c_str()), 0);
    }
    headless::Reset();
  }

  // A late table: rivers of each seat, seat 2 in riichi, the assets loaded.
  void LoadTable(int tenpaiMask) {
    SetExhaustedTable(tenpaiMask);
    ASSERT_EQ(::chdir(kBuildFolder.c_str()), 0);
    SetColorKey(255, 255, 255);
    SetDefaultFontType(3);
    SetDefaultFontThickness(0);
    g_colorWhite = MakeColor(255, 255, 255);
    g_colorViolet = MakeColor(135, 130, 255);
    LoadCommonAssets();
    LoadMatchAssets();
    for (int s = 0; s < kSeatCount; ++s)
      computer_test::SetRiver(s, {25, 34, 16, 41, 27, 13, 38, 22, 61, 17, 35, 24, 29, 33, 18, 26, 39, 12});
    PutInRiichi(2);
    g_riichiTileIndex[2] = 4;
    g_mouseX = g_mouseY = -1000;
  }

  // Runs the screen, saves its third frame and returns the pixels' path.
  std::string Shoot(int kind, const std::string& name) {
    const std::string dir = std::string(RAIMEI_TEST_OUTPUT) + "/drawn_hand";
    ::mkdir(RAIMEI_TEST_OUTPUT, 0755);
    ::mkdir(dir.c_str(), 0755);
    const std::string path = dir + "/" + name + ".png";
    const std::string part = path + "." + std::to_string(::getpid());
    bool saved = false;
    headless::SetFrameHook([&](int frame) {
      if (frame == 3) {
        saved = headless::SaveScreenshot(part, true);
        violetPixels_ = 0;
        for (int y = 250; y < 290; ++y)
          for (int x = 330; x < 470; ++x)
            if (headless::PresentedFrame()[y * headless::kWidth + x] == 0x8782FF) ++violetPixels_;
      }
      headless::SetMouse(-1000, -1000, frame >= 4 && frame % 2 == 0 ? 1 : 0);
    });
    headless::SetAutoCloseFrame(headless::FrameCount() + 200);
    ResolveDrawnHand(kind);
    EXPECT_TRUE(saved);
    EXPECT_EQ(std::rename(part.c_str(), path.c_str()), 0);
    return path;
  }

  std::string previousFolder_;
  int violetPixels_ = 0;
};

TEST_F(DrawScreenshotTest, ExhaustiveDraw) {
  LoadTable(0b0101);
  EXPECT_GT(g_tenpaiImage, 0);
  EXPECT_GT(g_notenImage, 0);
  Shoot(DrawKind::Exhaustive, "exhaustive");
  EXPECT_GT(violetPixels_, 50) << "the title in violet";
}

TEST_F(DrawScreenshotTest, NineTerminals) {
  LoadTable(0);
  Shoot(DrawKind::NineTerminals, "nine_terminals");
  EXPECT_GT(violetPixels_, 50);
}

// The four-riichi abort with a noten seat: the illegal-riichi lines above the
// four-riichi line, and every seat's picture.
TEST_F(DrawScreenshotTest, FourRiichiWithAnIllegalRiichi) {
  LoadTable(0b0111);
  g_wallRemaining = 20;
  for (int s = 0; s < kSeatCount; ++s)
    if (g_riichi[s] == 0) PutInRiichi(s);
  Shoot(DrawKind::Exhaustive, "four_riichi_illegal");
  EXPECT_GT(violetPixels_, 50);
}

}  // namespace
}  // namespace drawn_test
