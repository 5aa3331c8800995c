// Drawing on the framebuffer: colour key, rectangles, clipping, rotation,
// stretching, mirroring, tint and blend.
#include <cmath>

#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Picture;
using kit_test::Px;

constexpr std::uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF, kNearWhite = 0xFEFFFF;

// A picture whose pixel (u, v) is (R = 10, G = u, B = v): one screen pixel tells
// which source pixel landed there.
Picture Probe(int w, int h) {
  Picture p(w, h);
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) p.at(u, v) = 0x0A0000u | (u << 8) | v;
  return p;
}
std::uint32_t ProbePx(int u, int v) { return 0x0A0000u | (u << 8) | v; }

// Counts the pixels of the back buffer that are not black.
int LitPixels() {
  int n = 0;
  const std::uint32_t* fb = headless::Framebuffer();
  for (int i = 0; i < headless::kWidth * headless::kHeight; ++i) n += fb[i] != 0;
  return n;
}

class DrawTest : public KitTest {};

TEST_F(DrawTest, ColourKeyIsExactOnDecodedValues) {
  SetColorKey(255, 255, 255);
  Picture p(3, 1);
  p.at(0, 0) = kWhite;
  p.at(1, 0) = kNearWhite;
  p.at(2, 0) = 0xFFFFFE;
  int h = Load(p);
  ASSERT_GT(h, 0);
  DrawRect(0, 0, 800, 600, kRed, 1);
  DrawImage(10, 10, h, 1);
  EXPECT_EQ(Px(10, 10), kRed);        // pure white is transparent
  EXPECT_EQ(Px(11, 10), kNearWhite);  // (254, 255, 255) is drawn
  EXPECT_EQ(Px(12, 10), 0xFFFFFEu);
  // Without the transparent flag the white pixel is drawn.
  DrawImage(10, 20, h, 0);
  EXPECT_EQ(Px(10, 20), kWhite);
}

TEST_F(DrawTest, ColourKeyIsCapturedAtLoad) {
  Picture p(2, 1);
  p.at(0, 0) = kWhite;
  p.at(1, 0) = kRed;
  SetColorKey(255, 0, 0);
  int keyedRed = Load(p, "a.png");
  SetColorKey(255, 255, 255);  // later loads only
  DrawImage(0, 0, keyedRed, 1);
  EXPECT_EQ(Px(0, 0), kWhite);
  EXPECT_EQ(Px(1, 0), 0u);
  int keyedWhite = Load(p, "b.png");
  DrawImage(0, 5, keyedWhite, 1);
  EXPECT_EQ(Px(0, 5), 0u);
  EXPECT_EQ(Px(1, 5), kRed);
}

TEST_F(DrawTest, RectanglesAreHalfOpen) {
  DrawRect(10, 20, 13, 22, kRed, 1);
  for (int y = 18; y < 25; ++y)
    for (int x = 8; x < 16; ++x) {
      bool inside = x >= 10 && x < 13 && y >= 20 && y < 22;
      EXPECT_EQ(Px(x, y), inside ? kRed : 0u) << x << "," << y;
    }
  // Empty and inverted boxes draw nothing.
  DrawRect(50, 50, 50, 60, kRed, 1);
  DrawRect(70, 60, 60, 70, kRed, 1);
  EXPECT_EQ(LitPixels(), 6);
  // The whole screen.
  DrawRect(0, 0, 801, 601, kWhite, 1);
  EXPECT_EQ(LitPixels(), 800 * 600);
}

TEST_F(DrawTest, OutlineIsOnePixelInsideTheBox) {
  SetBlendMode(1, 128);  // a pixel painted twice would come out brighter
  DrawRect(10, 10, 15, 14, kWhite, 0);
  SetBlendMode(0, 0);
  std::uint32_t edge = 0x808080;
  for (int y = 9; y < 16; ++y)
    for (int x = 9; x < 17; ++x) {
      bool in = x >= 10 && x < 15 && y >= 10 && y < 14;
      bool border = in && (x == 10 || x == 14 || y == 10 || y == 13);
      EXPECT_EQ(Px(x, y), border ? edge : 0u) << x << "," << y;
    }
}

struct ClipCase {
  const char* name;
  int x, y;  // top-left of a 10 x 8 probe image
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipTest : public KitTest, public testing::WithParamInterface<ClipCase> {};

// Blits and rectangles crossing each edge (and wholly outside) draw exactly the
// part inside the target and never touch memory outside it.
TEST_P(ClipTest, BlitAndRectClipToTheTarget) {
  const ClipCase& c = GetParam();
  int h = Load(Probe(10, 8));
  ASSERT_GT(h, 0);
  for (int mirrored = 0; mirrored < 2; ++mirrored) {
    SCOPED_TRACE(mirrored ? "mirrored" : "plain");
    ClearDrawTarget();
    if (mirrored) {
      DrawImageMirrored(c.x, c.y, h, 0);
    } else {
      DrawImage(c.x, c.y, h, 0);
    }
    int expected = 0;
    for (int v = 0; v < 8; ++v)
      for (int u = 0; u < 10; ++u) {
        int sx = c.x + u, sy = c.y + v;
        if (sx < 0 || sy < 0 || sx >= 800 || sy >= 600) continue;
        ++expected;
        int su = mirrored ? 9 - u : u;
        ASSERT_EQ(Px(sx, sy), ProbePx(su, v)) << sx << "," << sy;
      }
    EXPECT_EQ(LitPixels(), expected);
  }
  ClearDrawTarget();
  DrawRect(c.x, c.y, c.x + 10, c.y + 8, kRed, 1);
  int inside = 0;
  for (int y = c.y; y < c.y + 8; ++y)
    for (int x = c.x; x < c.x + 10; ++x) inside += x >= 0 && y >= 0 && x < 800 && y < 600;
  EXPECT_EQ(LitPixels(), inside);
  // Stretched and rotated blits clip the same way (their pixel count only).
  ClearDrawTarget();
  DrawImageStretched(c.x, c.y, c.x + 10, c.y + 8, h, 0);
  EXPECT_EQ(LitPixels(), inside);
  ClearDrawTarget();
  DrawImageRotated(c.x + 5, c.y + 4, 1.0, 0.0, h, 0, 0);
  EXPECT_EQ(LitPixels(), inside);
  ClearDrawTarget();
  DrawImageRotated(c.x + 5, c.y + 4, 1.0, 0.3, h, 0, 0);  // a free angle: just no crash
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ClipTest,
    testing::Values(ClipCase{"left", -4, 100}, ClipCase{"right", 795, 100},
                    ClipCase{"top", 300, -5}, ClipCase{"bottom", 300, 596},
                    ClipCase{"topLeft", -3, -3}, ClipCase{"bottomRight", 796, 597},
                    ClipCase{"outsideLeft", -10, 100}, ClipCase{"outsideBelow", 300, 600},
                    ClipCase{"farAway", -100000, 100000}),
    [](const testing::TestParamInfo<ClipCase>& i) { return std::string(i.param.name); });

struct TurnCase {
  const char* name;
  double angle;
  int turns;  // clockwise quarter turns
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class QuarterTurnTest : public KitTest, public testing::WithParamInterface<TurnCase> {};

// A w x h probe turned by quarter turns lands pixel-exact with the box's
// top-left at (cx - W'/2, cy - H'/2).
TEST_P(QuarterTurnTest, LandsPixelExact) {
  const TurnCase& c = GetParam();
  const int w = 6, h = 4, cx = 100, cy = 50;
  int img = Load(Probe(w, h));
  for (int mirror = 0; mirror < 2; ++mirror) {
    SCOPED_TRACE(mirror ? "mirrored" : "plain");
    ClearDrawTarget();
    DrawImageRotated(cx, cy, 1.0, c.angle, img, 0, mirror);
    int rw = c.turns % 2 ? h : w, rh = c.turns % 2 ? w : h;
    int left = cx - rw / 2, top = cy - rh / 2;
    for (int j = 0; j < rh; ++j)
      for (int i = 0; i < rw; ++i) {
        int u, v;  // the source pixel shown at (i, j) of the turned box
        switch (c.turns) {
          case 0: u = i; v = j; break;
          case 1: u = j; v = h - 1 - i; break;
          case 2: u = w - 1 - i; v = h - 1 - j; break;
          default: u = w - 1 - j; v = i; break;
        }
        if (mirror) u = w - 1 - u;
        ASSERT_EQ(Px(left + i, top + j), ProbePx(u, v)) << i << "," << j;
      }
    EXPECT_EQ(LitPixels(), w * h);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, QuarterTurnTest,
    testing::Values(TurnCase{"zero", 0.0, 0}, TurnCase{"quarter", 1.57, 1},
                    TurnCase{"quarterExact", M_PI / 2, 1}, TurnCase{"quarterFine", 1.57079, 1},
                    TurnCase{"half", 3.14, 2}, TurnCase{"minusQuarter", -1.57, 3},
                    TurnCase{"threeQuarters", 3 * M_PI / 2, 3}, TurnCase{"full", 2 * M_PI, 0}),
    [](const testing::TestParamInfo<TurnCase>& i) { return std::string(i.param.name); });

TEST_F(DrawTest, ClockwiseMeansTopGoesRight) {
  // A 9 x 9 picture with one red pixel at the middle of its top row: a
  // clockwise turn moves it toward the right side, at a free angle too.
  Picture p(9, 9, 0x202020);
  p.at(4, 0) = kRed;
  int h = Load(p);
  DrawImageRotated(100, 100, 1.0, 1.2, h, 0, 0);
  int rx = -1, ry = -1;
  for (int y = 80; y < 120; ++y)
    for (int x = 80; x < 120; ++x)
      if (Px(x, y) == kRed) rx = x, ry = y;
  ASSERT_GE(rx, 0);
  EXPECT_GT(rx, 102);
  EXPECT_LT(std::abs(ry - 100), 4);
}

TEST_F(DrawTest, ScaleMultipliesBothSides) {
  int h = Load(Probe(10, 6));
  DrawImageRotated(100, 100, 2.0, 0.0, h, 0, 0);
  EXPECT_EQ(LitPixels(), 20 * 12);
  EXPECT_EQ(Px(90, 94), ProbePx(0, 0));
  EXPECT_EQ(Px(91, 95), ProbePx(0, 0));
  EXPECT_EQ(Px(109, 105), ProbePx(9, 5));
  ClearDrawTarget();
  DrawImageRotated(100, 100, 0.5, 1.5708, h, 0, 0);  // a quarter turn at half size
  EXPECT_EQ(LitPixels(), 3 * 5);
  // Free angles scale their area as well.
  ClearDrawTarget();
  DrawImageRotated(200, 200, 2.0, 0.7, h, 0, 0);
  EXPECT_NEAR(LitPixels(), 20 * 12, 20 * 12 / 8);
}

TEST_F(DrawTest, StretchedCoversTheHalfOpenBoxWithNearestSamples) {
  int h = Load(Probe(4, 2));
  DrawImageStretched(10, 10, 18, 16, h, 0);
  EXPECT_EQ(LitPixels(), 8 * 6);
  EXPECT_EQ(Px(10, 10), ProbePx(0, 0));
  EXPECT_EQ(Px(11, 12), ProbePx(0, 0));
  EXPECT_EQ(Px(12, 13), ProbePx(1, 1));
  EXPECT_EQ(Px(17, 15), ProbePx(3, 1));
  ClearDrawTarget();
  DrawImageStretched(10, 10, 10, 16, h, 0);
  DrawImageStretched(10, 10, 5, 16, h, 0);
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(DrawTest, TintAndBlendFormulas) {
  // Tint: s * t / 255 per channel, on images and rectangles alike.
  Picture p(1, 1, 0xC86432);  // 200, 100, 50
  int h = Load(p);
  SetDrawTint(128, 255, 0);
  DrawImage(0, 0, h, 0);
  EXPECT_EQ(Px(0, 0), static_cast<std::uint32_t>((200 * 128 / 255) << 16 | 100 << 8 | 0));
  DrawRect(1, 0, 2, 1, 0xFFFFFF, 1);
  EXPECT_EQ(Px(1, 0), static_cast<std::uint32_t>(128 << 16 | 255 << 8));
  SetDrawTint(255, 255, 255);
  // Blend 1: (s * a + d * (255 - a)) / 255 with the parameter clamped.
  struct Case {
    int param;
    int alpha;
  } cases[] = {{0, 0}, {1, 1}, {100, 100}, {254, 254}, {255, 255}, {400, 255}, {-5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    SetBlendMode(0, 0);
    DrawRect(0, 10, 1, 11, 0x4080C0, 1);  // destination 64, 128, 192
    SetBlendMode(1, c.param);
    DrawImage(0, 10, h, 0);
    int a = c.alpha;
    std::uint32_t want = static_cast<std::uint32_t>(((200 * a + 64 * (255 - a)) / 255) << 16 |
                                                    ((100 * a + 128 * (255 - a)) / 255) << 8 |
                                                    ((50 * a + 192 * (255 - a)) / 255));
    EXPECT_EQ(Px(0, 10), want);
  }
  // Mode 0 ignores its parameter.
  SetBlendMode(0, 10);
  DrawImage(0, 20, h, 0);
  EXPECT_EQ(Px(0, 20), 0xC86432u);
  // Clearing ignores tint and blend.
  SetDrawTint(10, 10, 10);
  SetBlendMode(1, 100);
  DrawRect(0, 0, 800, 600, kWhite, 1);
  ClearDrawTarget();
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(DrawTest, TintAndBlendTogetherOnAFullScreenFill) {
  SetBlendMode(0, 0);
  DrawRect(0, 0, 801, 601, 0x102030, 1);
  SetDrawTint(255, 0, 255);
  SetBlendMode(1, 51);
  DrawRect(0, 0, 801, 601, 0xFFFFFF, 1);
  std::uint32_t want = static_cast<std::uint32_t>(((255 * 51 + 16 * 204) / 255) << 16 |
                                                  ((0 * 51 + 32 * 204) / 255) << 8 |
                                                  ((255 * 51 + 48 * 204) / 255));
  EXPECT_EQ(Px(0, 0), want);
  EXPECT_EQ(Px(799, 599), want);
}

TEST_F(DrawTest, MakeColorPacksRgb) {
  EXPECT_EQ(MakeColor(0, 0, 0), 0);
  EXPECT_EQ(MakeColor(255, 160, 50), 0xFFA032);
  EXPECT_EQ(MakeColor(300, -1, 255), 0xFF00FF);
}

}  // namespace
