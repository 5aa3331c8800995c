// stand_in_pictures_test.cpp -- the build's stand-in pictures read as the
// screens draw them: the options arrow points at its caption, and no speech
// bubble's tail covers a story portrait's name.
#include <cstdint>
#include <memory>
#include <string>

#include "screens/screens_internal.h"
#include "screens_support.h"

using namespace screens_test;

namespace {

class StandInPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder in " << BuildFolder().string();
    EnterTestFolder(folder_, "stand_in_" + TestName(), true);
  }
  std::unique_ptr<WorkFolder> folder_;
};

bool NearWhite(std::uint32_t p) {
  return ((p >> 16) & 0xFF) > 235 && ((p >> 8) & 0xFF) > 235 && (p & 0xFF) > 235;
}
bool Yellowish(std::uint32_t p) {
  return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 150 && (p & 0xFF) < 120;
}

// The mean row of the pixels of [x1, x2) x [y1, y2) that `match`, or -1.
template <typename Match>
double CentroidY(int x1, int x2, int y1, int y2, Match match) {
  const std::uint32_t* px = headless::Framebuffer();
  double sum = 0;
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (match(px[y * headless::kWidth + x])) sum += y, ++n;
  return n == 0 ? -1 : sum / n;
}

// The arrow rests at (-2, 77 + 32n) beside row n, whose caption is part of
// the main page's picture; its tip has to point at the caption's middle.
TEST_F(StandInPictures, TheOptionsArrowPointsAtTheMiddleOfItsCaption) {
  const int background = LoadImageFile("image\\imageselectmode.png", 0);
  const int page = LoadImageFile("image\\optiongamen.png", 0);
  const int arrow = LoadImageFile("image\\yajirusi4.png", 0);
  ASSERT_GT(arrow, 0);
  g_menuBackground = background;
  for (int row : {0, 3, 6, 10}) {
    SCOPED_TRACE(row);
    screens::DrawOptionsMainPage(page);
    DrawImage(-2, 77 + 32 * row, arrow, 1);
    const int top = 77 + 32 * row;
    const double tip = CentroidY(0, 30, top, top + 32, Yellowish);
    const double caption = CentroidY(40, 250, 85 + 32 * row, 117 + 32 * row, NearWhite);
    ASSERT_GT(tip, 0);
    ASSERT_GT(caption, 0);
    EXPECT_NEAR(tip, caption, 2.0);
    ClearDrawTarget();
  }
}

// Whatever the slot (1 at x -100, 3 at 200, 4 at 400, all at y 130), the tail
// of the speaking slot stands at x 150 more than the slot and y 336, 40 x 40:
// over x 150-190, y 206-246 of the portrait. The name has to be outside it.
TEST_F(StandInPictures, NoSpeechBubbleTailCoversAStoryPortraitsName) {
  for (const char* name : {"rizo00", "belu00", "belu01", "belu02", "belu03", "dexa00", "dexa01",
                           "fuvo01", "gile00", "gile02", "pima01", "wecu01", "lobi01", "mosu00",
                           "mosu01", "qaro01", "zeti00", "zeti01", "vino00"}) {
    SCOPED_TRACE(name);
    const int portrait = LoadImageFile(("image\\" + std::string(name) + ".png").c_str(), 0);
    ASSERT_GT(portrait, 0);
    ClearDrawTarget();
    DrawImage(0, 0, portrait, 1);
    EXPECT_GT(CentroidY(0, 300, 0, 270, NearWhite), 0) << "the name is written";
    EXPECT_EQ(CentroidY(150, 190, 206, 246, NearWhite), -1) << "a letter lies under the tail";
    DeleteImage(portrait, 0);
  }
}

}  // namespace
