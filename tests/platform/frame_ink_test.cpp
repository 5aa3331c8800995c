// Clears and the presented-frame copy touch only where a frame may hold
// anything but black: for every kind of draw, a frame that was drawn on all
// over, presented, cleared and drawn again shows exactly what the same draws
// show on a frame that was never drawn on, and a frame drawn on after a
// present without a clear starts as the presented one.
#include <vector>

#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Picture;

using Frame = std::vector<std::uint32_t>;

Frame BackFrame() {
  const std::uint32_t *px = headless::Framebuffer();
  return Frame(px, px + headless::kWidth * headless::kHeight);
}
Frame ShownFrame() {
  const std::uint32_t *px = headless::PresentedFrame();
  return Frame(px, px + headless::kWidth * headless::kHeight);
}

// One kind of draw at (x, y); `image` is a 7 x 5 picture with keyed pixels.
struct DrawCase {
  const char *name;
  void (*draw)(int x, int y, int image);
};

const DrawCase kDraws[] = {
    {"Image", [](int x, int y, int im) { DrawImage(x, y, im, 0); }},
    {"ImageTransparent", [](int x, int y, int im) { DrawImage(x, y, im, 1); }},
    {"ImageBlended",
     [](int x, int y, int im) {
       SetBlendMode(1, 128);
       DrawImage(x, y, im, 0);
       SetBlendMode(0, 255);
     }},
    {"Mirrored", [](int x, int y, int im) { DrawImageMirrored(x, y, im, 1); }},
    {"QuarterTurn",
     [](int x, int y, int im) {
       DrawImageRotated(x, y, 1.0, 1.5707963267948966, im, 1, 0);
     }},
    {"QuarterTurnScaled",
     [](int x, int y, int im) {
       DrawImageRotated(x, y, 3.0, -1.5707963267948966, im, 0, 0);
     }},
    {"FreeTurn",
     [](int x, int y, int im) { DrawImageRotated(x, y, 2.0, 0.5, im, 1, 0); }},
    {"Stretched",
     [](int x, int y, int im) {
       DrawImageStretched(x, y, x + 37, y + 3, im, 1);
     }},
    {"FilledRect",
     [](int x, int y, int) { DrawRect(x, y, x + 19, y + 11, 0x336699, 1); }},
    {"RectOutline",
     [](int x, int y, int) { DrawRect(x, y, x + 33, y + 17, 0xFFCC00, 0); }},
    {"Text", [](int x, int y, int) { DrawTextAt(x, y, "Ab", 0xFFFFFF, 0); }},
};

void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.name; }

// Places on and around the frame's edges and the 16-pixel bands.
const int kPlaces[][2] = {{-5, -3},   {0, 0},     {15, 7},    {16, 40},
                          {31, 300},  {390, 295}, {795, 2},   {799, 597},
                          {-20, 590}, {640, -2},  {400, 599}, {783, 333}};

class FrameInkTest : public KitTest,
                     public testing::WithParamInterface<DrawCase> {
protected:
  void SetUp() override {
    KitTest::SetUp();
    LoadPicture();
  }
  void LoadPicture() {
    Picture p(7, 5, 0xC04010);
    for (int x = 0; x < 7; ++x)
      p.at(x, 2) = 0xFFFFFF; // keyed row
    p.at(6, 4) = 0x10E0A0;
    image_ = Load(p);
    ASSERT_GT(image_, 0);
  }
  void DrawAt(int place) {
    GetParam().draw(kPlaces[place][0], kPlaces[place][1], image_);
  }
  int image_ = 0;
};

TEST_P(FrameInkTest, ClearedFramesShowOnlyTheirOwnDraws) {
  // What the draws show on frames never drawn on.
  DrawAt(2);
  DrawAt(7);
  const Frame want = BackFrame();
  headless::Reset();
  LoadPicture();

  // Both frames drawn on everywhere the draw can reach, one after the other.
  for (int frame = 0; frame < 2; ++frame) {
    for (int place = 0; place < static_cast<int>(std::size(kPlaces)); ++place) {
      if ((place + frame) % 2 == 0)
        DrawAt(place);
    }
    PresentBackBuffer();
    ClearDrawTarget();
  }
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    DrawAt(2);
    DrawAt(7);
    EXPECT_TRUE(BackFrame() == want);
    PresentBackBuffer();
    EXPECT_TRUE(ShownFrame() == want);
    ClearDrawTarget();
  }
}

TEST_P(FrameInkTest, DrawingAfterAPresentStartsFromThePresentedFrame) {
  for (int place = 0; place < static_cast<int>(std::size(kPlaces)); ++place) {
    DrawAt(place);
    PresentBackBuffer();
    // The frame now drawn on is the one presented two frames ago, brought up
    // to date with the one just presented.
    DrawRect(0, 0, 1, 1, 0x010203, 1);
    Frame want = ShownFrame();
    want[0] = 0x010203;
    EXPECT_TRUE(BackFrame() == want) << "after place " << place;
    if (place % 3 == 2)
      ClearDrawTarget();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDraw, FrameInkTest, testing::ValuesIn(kDraws),
                         [](const testing::TestParamInfo<DrawCase> &info) {
                           return info.param.name;
                         });

} // namespace
