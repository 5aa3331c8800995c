// Presenting on the headless back-end: the presented frame is a picture of
// the back buffer at the present, and the back buffer goes on holding what
// was drawn (the next frame draws over it unless it clears first).
#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Px;

constexpr std::uint32_t kGreen = 0x00FF00, kBlue = 0x0000FF, kRed = 0xFF0000;

std::uint32_t Shown(int x, int y) { return headless::PresentedFrame()[y * headless::kWidth + x]; }

class PresentTest : public KitTest {};

TEST_F(PresentTest, BackBufferKeepsItsPictureAcrossPresents) {
  DrawRect(0, 0, 400, 600, kGreen, 1);
  PresentBackBuffer();
  EXPECT_EQ(Px(10, 10), kGreen);
  EXPECT_EQ(Shown(10, 10), kGreen);
  // Drawn over without a clear: the old picture stays under the new rectangle.
  DrawRect(300, 0, 800, 100, kBlue, 1);
  EXPECT_EQ(Px(10, 10), kGreen);
  EXPECT_EQ(Px(350, 50), kBlue);
  EXPECT_EQ(Px(350, 150), kGreen);
  EXPECT_EQ(Px(500, 150), 0u);
  EXPECT_EQ(Shown(350, 50), kGreen);  // the presented frame is not touched
  PresentBackBuffer();
  EXPECT_EQ(Shown(350, 50), kBlue);
  EXPECT_EQ(Shown(10, 10), kGreen);
  // A third frame over the second: again nothing lost.
  DrawRect(0, 500, 10, 510, kRed, 1);
  PresentBackBuffer();
  EXPECT_EQ(Shown(350, 50), kBlue);
  EXPECT_EQ(Shown(5, 505), kRed);
  EXPECT_EQ(Shown(10, 10), kGreen);
  EXPECT_EQ(Px(350, 50), kBlue);
}

TEST_F(PresentTest, PresentingAgainWithoutDrawingShowsTheSameFrame) {
  DrawRect(0, 0, 800, 600, kGreen, 1);
  PresentBackBuffer();
  PresentBackBuffer();
  PresentBackBuffer();
  EXPECT_EQ(Shown(799, 599), kGreen);
  EXPECT_EQ(Px(799, 599), kGreen);
  EXPECT_EQ(headless::FrameCount(), 3);
}

TEST_F(PresentTest, ClearAfterPresentLeavesTheShownFrame) {
  DrawRect(0, 0, 800, 600, kGreen, 1);
  PresentBackBuffer();
  ClearDrawTarget();
  DrawRect(0, 0, 1, 1, kBlue, 1);
  EXPECT_EQ(Px(0, 0), kBlue);
  EXPECT_EQ(Px(1, 0), 0u);
  EXPECT_EQ(Shown(1, 0), kGreen);
  PresentBackBuffer();
  EXPECT_EQ(Shown(1, 0), 0u);
  EXPECT_EQ(Shown(0, 0), kBlue);
  // Cleared after a present and presented at once: a black frame.
  ClearDrawTarget();
  PresentBackBuffer();
  EXPECT_EQ(Shown(0, 0), 0u);
}

TEST_F(PresentTest, ScreenshotsOfBothFramesAfterAPresent) {
  DrawRect(0, 0, 800, 600, kGreen, 1);
  PresentBackBuffer();
  ASSERT_TRUE(headless::SaveScreenshot("back.png"));  // nothing drawn yet: the same picture
  DrawRect(0, 0, 800, 300, kBlue, 1);
  ASSERT_TRUE(headless::SaveScreenshot("back2.png"));
  ASSERT_TRUE(headless::SaveScreenshot("shown.png", true));
  const int back = LoadImageFile("back.png", 0), back2 = LoadImageFile("back2.png", 0),
            shown = LoadImageFile("shown.png", 0);
  ASSERT_GT(back, 0);
  ASSERT_GT(back2, 0);
  ASSERT_GT(shown, 0);
  DrawImage(0, 0, back, 0);
  EXPECT_EQ(Px(10, 10), kGreen);
  DrawImage(0, 0, back2, 0);
  EXPECT_EQ(Px(10, 10), kBlue);
  EXPECT_EQ(Px(10, 400), kGreen);
  DrawImage(0, 0, shown, 0);
  EXPECT_EQ(Px(10, 10), kGreen);
}

// After a present and a clear, whole-screen draws of every kind: what they
// leave unpainted (keyed holes, a blend, a tint) shows black, never the
// older frame that the buffer held.
TEST_F(PresentTest, WholeScreenDrawsAfterAClearStartFromBlack) {
  kit_test::Picture full(800, 600, kRed);
  for (int y = 0; y < 600; ++y) full.at(5, y) = 0xFFFFFF;  // a keyed column
  SetColorKey(255, 255, 255);
  const int img = Load(full);
  ASSERT_GT(img, 0);
  struct Draw {
    const char* name;
    int transparent, tint, alpha;
    bool rect;
    std::uint32_t at5, at6;  // pixels (5, 0) and (6, 0) afterwards
  };
  const Draw draws[] = {
      {"opaque", 0, 255, 255, false, 0xFFFFFF, kRed},
      {"keyed", 1, 255, 255, false, 0, kRed},
      {"tinted", 0, 128, 255, false, 0x808080, 0x800000},
      {"blended", 0, 255, 128, false, 0x808080, 0x800000},
      {"rect", 0, 255, 255, true, kBlue, kBlue},
      {"blendedRect", 0, 255, 128, true, 0x000080, 0x000080},
  };
  for (const Draw& d : draws) {
    SCOPED_TRACE(d.name);
    for (int frames = 0; frames < 3; ++frames) {
      DrawRect(0, 0, 800, 600, kGreen, 1);
      PresentBackBuffer();
    }
    ClearDrawTarget();
    SetDrawTint(d.tint, d.tint, d.tint);
    SetBlendMode(d.alpha < 255 ? 1 : 0, d.alpha);
    if (d.rect) {
      DrawRect(0, 0, 800, 600, kBlue, 1);
    } else {
      DrawImage(0, 0, img, d.transparent);
    }
    SetDrawTint(255, 255, 255);
    SetBlendMode(0, 255);
    EXPECT_EQ(Px(5, 0), d.at5);
    EXPECT_EQ(Px(6, 0), d.at6);
    EXPECT_EQ(Px(799, 599), d.at6);
    PresentBackBuffer();
    EXPECT_EQ(Shown(5, 0), d.at5);
  }
  // A clear, a small draw and a present: black around it.
  DrawRect(0, 0, 800, 600, kGreen, 1);
  PresentBackBuffer();
  ClearDrawTarget();
  DrawRect(10, 10, 20, 20, kBlue, 1);
  PresentBackBuffer();
  EXPECT_EQ(Shown(15, 15), kBlue);
  EXPECT_EQ(Shown(0, 0), 0u);
  EXPECT_EQ(Shown(799, 599), 0u);
}

TEST_F(PresentTest, ResetBlanksBothFramesAfterAnyDrawing) {
  auto allBlack = [](const std::uint32_t* f) {
    for (int i = 0; i < headless::kWidth * headless::kHeight; ++i) {
      if (f[i] != 0) return false;
    }
    return true;
  };
  for (int presents = 0; presents < 3; ++presents) {
    SCOPED_TRACE(presents);
    DrawRect(0, 0, 800, 600, kGreen, 1);
    for (int i = 0; i < presents; ++i) {
      PresentBackBuffer();
      DrawRect(0, 0, 800, 300, kBlue, 1);
    }
    headless::Reset();
    EXPECT_TRUE(allBlack(headless::PresentedFrame()));
    EXPECT_TRUE(allBlack(headless::Framebuffer()));
    headless::Reset();  // nothing drawn in between
    EXPECT_TRUE(allBlack(headless::PresentedFrame()));
    EXPECT_TRUE(allBlack(headless::Framebuffer()));
  }
}

}  // namespace
