// golden_test.cpp -- whole-board screenshots of fixed states with the
// stand-in pictures, kept as regression checks. RAIMEI_UPDATE_GOLDEN=1
// rewrites the kept pictures from this run.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/board.h"
#include "board_states.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "probe_board.h"

namespace board_test {
namespace {

// The build writes the stand-in "image" folder beside the tests' folder.
const std::string kBuildFolder = std::string(RAIMEI_TEST_OUTPUT) + "/../..";
const std::string kGoldenFolder = std::string(RAIMEI_FIXTURES) + "/golden/board";

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The board's own texts: the centre counters and the timer.
bool InText(int x, int y) {
  const bool counters = y >= 230 && y < 256 && x >= 325 && x < 560;
  const bool timer = y >= 515 && y < 541 && x >= 595 && x < 760;
  return counters || timer;
}

Frame BackBuffer() {
  const std::uint32_t* fb = headless::Framebuffer();
  return Frame(fb, fb + headless::kWidth * headless::kHeight);
}

class GoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Exists(kBuildFolder + "/image/.raimei-stand-in")) {
      GTEST_SKIP() << "no stand-in image folder in the build folder";
    }
    headless::Reset();
    ResetGameStateForTest();
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    previousFolder_ = cwd;
    ASSERT_EQ(::chdir(kBuildFolder.c_str()), 0);
    board_states::LoadTableAssets();
    g_mouseX = -1000;
    g_mouseY = -1000;
  }
  void TearDown() override {
    if (!previousFolder_.empty()) {
      ASSERT_EQ(::chdir(previousFolder_.c_str()), 0);
    }
    headless::Reset();
  }

  // Compares the back buffer with the kept picture `name`, after writing it
  // to the output folder (and over the kept one when asked to).
  void ExpectGolden(const std::string& name) {
    Frame actual = BackBuffer();
    std::string outDir = std::string(RAIMEI_TEST_OUTPUT);
    ::mkdir(outDir.c_str(), 0755);
    outDir += "/board_golden";
    ::mkdir(outDir.c_str(), 0755);
    ASSERT_TRUE(headless::SaveScreenshot(outDir + "/" + name + "-actual.png"));
    const std::string golden = kGoldenFolder + "/" + name + ".png";
    const char* update = std::getenv("RAIMEI_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
      ASSERT_TRUE(headless::SaveScreenshot(golden));
      return;
    }
    // The kit decodes the kept picture; drawn opaque at (0, 0) it fills the
    // back buffer with its own pixels.
    const int image = LoadImageFile(golden.c_str(), 0);
    ASSERT_GT(image, 0) << "missing " << golden << " (RAIMEI_UPDATE_GOLDEN=1 writes it)";
    SetDrawTint(255, 255, 255);
    ClearDrawTarget();
    DrawImage(0, 0, image, 0);
    Frame expected = BackBuffer();
    DeleteImage(image, 0);
    int differences = 0, textDifferences = 0;
    for (int y = 0; y < headless::kHeight; ++y) {
      for (int x = 0; x < headless::kWidth; ++x) {
        const std::uint32_t p = expected[static_cast<std::size_t>(y) * headless::kWidth + x];
        const std::uint32_t q = actual[static_cast<std::size_t>(y) * headless::kWidth + x];
        int worst = 0;
        for (int shift : {16, 8, 0}) {
          int d = static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff);
          worst = std::max(worst, d < 0 ? -d : d);
        }
        if (worst == 0) continue;
        if (InText(x, y) && worst <= 48) {
          ++textDifferences;
          continue;
        }
        if (++differences <= 5) {
          ADD_FAILURE() << name << ": pixel (" << x << ", " << y << ") is " << std::hex << (q & 0xffffff)
                        << ", the kept picture has " << (p & 0xffffff);
        }
      }
    }
    EXPECT_EQ(differences, 0) << name << " (see " << outDir << ")";
    EXPECT_LE(textDifferences, 400) << name;
  }

  std::string previousFolder_;
};

TEST_F(GoldenTest, BusyMidHand) {
  board_states::BusyMidHand();
  ClearDrawTarget();
  DrawBoard();
  ExpectGolden("busy_mid_hand");
}

TEST_F(GoldenTest, SeatingDraw) {
  board_states::SeatingDraw();
  g_mouseX = 200 + 24 * 10 + 3;  // over the middle lot
  g_mouseY = 520;
  ClearDrawTarget();
  DrawBoard();
  ExpectGolden("seating_draw");
}

TEST_F(GoldenTest, GreyedBehindTheWinScreen) {
  board_states::WinBeingPaid();
  SetDefaultFontSize(16);
  for (int frame = 0; frame < 30; ++frame) {
    ClearDrawTarget();
    SetDrawTint(130, 130, 130);
    DrawBoard();
    SetDrawTint(255, 255, 255);
  }
  EXPECT_EQ(g_points[0], 24300 - 3000);
  EXPECT_EQ(g_points[1], 41800 + 3000);
  ExpectGolden("greyed_win_paid");
}

// The layout is made for pictures of these sizes: tiles 24 x 34 upright and
// 32 x 24 sideways, digit cells of 15 x 20, and the furniture at the sizes the
// places leave room for. Read from the stand-in files' PNG headers.
TEST(StandInPictures, FitTheTableLayout) {
  const std::string folder = kBuildFolder + "/image/";
  if (!Exists(folder + ".raimei-stand-in")) GTEST_SKIP() << "no stand-in image folder";
  struct Size { std::string file; int w; int h; };
  std::vector<Size> sizes = {
      {"haiura.png", 24, 34}, {"yhaiura.png", 32, 24}, {"suu.png", 150, 20},
      {"tetuori.png", 24, 34}, {"bg.png", 800, 600}, {"wakua1.png", 800, 60},
      {"wakua2.png", 800, 60}, {"co8.png", 70, 40}};
  std::vector<std::string> tiles;
  for (const char* suit : {"man", "pin", "sou"}) {
    for (int rank = 1; rank <= 9; ++rank) tiles.push_back(suit + std::to_string(rank));
  }
  for (const char* honour : {"haku", "hatu", "tyun", "ton", "nan", "sha", "pei"}) tiles.push_back(honour);
  for (const std::string& tile : tiles) {
    sizes.push_back({tile + ".png", 24, 34});
    sizes.push_back({"y" + tile + ".png", 32, 24});
  }
  // Buttons, lit and unlit: the click rectangles are 70 x 40.
  for (int k = 1; k <= 7; ++k) {
    sizes.push_back({"co" + std::to_string(k) + ".png", 70, 40});
    sizes.push_back({"co" + std::to_string(k) + "2.png", 70, 40});
  }
  for (const Size& want : sizes) {
    SCOPED_TRACE(want.file);
    std::FILE* f = std::fopen((folder + want.file).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[24] = {};
    const std::size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    ASSERT_EQ(got, sizeof head);
    const int w = head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19];
    const int h = head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23];
    EXPECT_EQ(w, want.w);
    EXPECT_EQ(h, want.h);
  }
}

}  // namespace
}  // namespace board_test
