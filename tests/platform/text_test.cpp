// Text: Shift-JIS strings drawn with the Japanese font, the edged type, font
// handles and bounded formatting.
#include <string>
#include <vector>

#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Px;

struct Box {
  int count = 0, x0 = 9999, y0 = 9999, x1 = -1, y1 = -1;
};

// The pixels of the back buffer that hold `colour` exactly (or any non-black
// pixel with colour 0xFFFFFFFF).
Box Find(std::uint32_t colour) {
  Box b;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      std::uint32_t p = Px(x, y);
      if (colour == 0xFFFFFFFFu ? p != 0 : p == colour) {
        ++b.count;
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
    }
  return b;
}

class TextTest : public KitTest {};

TEST_F(TextTest, JapaneseTextPutsPixelsInsideItsLineBox) {
  SetDefaultFontType(3);
  SetDefaultFontSize(24);
  DrawRect(0, 0, 800, 600, 0x3060A0, 1);
  DrawTextAt(100, 200, "雷鳴の卓", 0xFFFFFF, 0x000000);
  Box white = Find(0xFFFFFF), black = Find(0x000000);
  EXPECT_GT(white.count, 100);
  EXPECT_GT(black.count, 50);  // the 1-pixel edge
  // Four full-width characters: 96 pixels wide, 24 high, plus the edge.
  EXPECT_GE(white.x0, 99);
  EXPECT_LE(white.x1, 100 + 96);
  EXPECT_GE(white.y0, 199);
  EXPECT_LE(white.y1, 200 + 24);
  EXPECT_GE(black.x0, 98);
  EXPECT_LE(black.x1, 100 + 96 + 1);
  EXPECT_GT(white.x1 - white.x0, 70);
  // Kept in the test's folder for a look.
  DrawTextAt(100, 260, "東南西北 12000点 ABCxyz", 0xFFFFFF, 0x000000);
  SetDefaultFontSize(12);
  DrawTextAt(100, 300, "特殊能力：立直一発ツモ　～データなし～", 0xFFFF32, 0x000000);
  SetDefaultFontType(0);
  DrawTextAt(100, 320, "type 0: 雷鳴の卓", 0xFFFFFF, 0x000000);
  EXPECT_TRUE(headless::SaveScreenshot("text.png"));
}

TEST_F(TextTest, HalfWidthAdvancesHalfTheSize) {
  SetDefaultFontSize(20);
  DrawTextAt(0, 0, "ll", 0xFFFFFF, 0);
  Box two = Find(0xFFFFFFFFu);
  ClearDrawTarget();
  DrawTextAt(0, 0, "l", 0xFFFFFF, 0);
  Box one = Find(0xFFFFFFFFu);
  ASSERT_GT(one.count, 0);
  EXPECT_EQ(two.x1 - one.x1, 10);
  ClearDrawTarget();
  DrawTextAt(0, 0, "日日", 0xFFFFFF, 0);
  Box wide2 = Find(0xFFFFFFFFu);
  ClearDrawTarget();
  DrawTextAt(0, 0, "日", 0xFFFFFF, 0);
  Box wide1 = Find(0xFFFFFFFFu);
  EXPECT_EQ(wide2.x1 - wide1.x1, 20);
}

TEST_F(TextTest, FontHandlesCarryTheirOwnSize) {
  int small = CreateFontToHandle(nullptr, 12, 0, 3, -1, -1, 0, -1, -1);
  int large = CreateFontToHandle(nullptr, 40, 0, 3, -1, -1, 0, -1, -1);
  ASSERT_GT(small, 0);
  ASSERT_GT(large, small);
  DrawTextWithFont(10, 10, "卓", 0xFFFFFF, small, 0, 0);
  Box s = Find(0xFFFFFF);
  ClearDrawTarget();
  DrawTextWithFont(10, 10, "卓", 0xFFFFFF, large, 0, 0);
  Box l = Find(0xFFFFFF);
  EXPECT_GT(l.y1 - l.y0, 2 * (s.y1 - s.y0));
  EXPECT_EQ(DeleteFontHandle(large), 0);
  ClearDrawTarget();
  EXPECT_EQ(DrawTextWithFont(10, 10, "卓", 0xFFFFFF, large, 0, 0), -1);
  EXPECT_EQ(Find(0xFFFFFFFFu).count, 0);
}

TEST_F(TextTest, TextFollowsTintAndBlend) {
  SetDefaultFontType(0);  // no anti-aliasing: every pixel is fully covered
  SetDefaultFontSize(16);
  SetDrawTint(255, 0, 255);
  DrawTextAt(0, 0, "A", 0xFFFFFF, 0);
  EXPECT_GT(Find(0xFF00FF).count, 10);
  EXPECT_EQ(Find(0xFFFFFF).count, 0);
  ClearDrawTarget();
  SetDrawTint(255, 255, 255);
  SetBlendMode(1, 128);
  DrawTextAt(0, 0, "A", 0xFFFFFF, 0);
  EXPECT_GT(Find(0x808080).count, 10);
}

// A line cut by an edge of the screen shows exactly its part of the same
// line drawn whole, for every font type and paint (plain, tinted, blended):
// the clear parts of a line's box are passed over, never misplaced.
TEST_F(TextTest, LineCutByTheEdgesMatchesTheWholeLine) {
  constexpr std::uint32_t kBackground = 0x204060;
  constexpr int kRefX = 300, kRefY = 280;  // well inside the screen
  constexpr int kBoxW = 300, kBoxH = 60;   // the line with its edge and overhang
  const char* text = "雷鳴の卓 12000点 Agy";
  struct Paint {
    const char* what;
    int tintG;  // 255: no tint
    int blend;  // 0: no blend
  };
  const Paint paints[] = {{"plain", 255, 0}, {"tinted", 90, 0}, {"blended", 255, 128}};
  const int places[][2] = {{-37, kRefY}, {-150, kRefY}, {kRefX, -9},  {kRefX, -20},
                           {800 - 50, kRefY}, {kRefX, 600 - 11}, {-23, -7}, {790, 596}};
  for (int type = 0; type < 4; ++type) {
    for (const Paint& paint : paints) {
      SCOPED_TRACE(std::string("type ") + std::to_string(type) + " " + paint.what);
      SetDefaultFontType(type);
      SetDefaultFontSize(24);
      auto draw = [&](int x, int y) {
        SetDrawTint(255, 255, 255);
        SetBlendMode(0, 255);
        DrawRect(0, 0, 800, 600, kBackground, 1);
        SetDrawTint(255, paint.tintG, 255);
        if (paint.blend != 0) SetBlendMode(1, paint.blend);
        DrawTextAt(x, y, text, 0xFFE040, 0x000000);
      };
      draw(kRefX, kRefY);
      std::vector<std::uint32_t> whole(static_cast<std::size_t>(kBoxW) * kBoxH);
      int inked = 0;
      for (int v = 0; v < kBoxH; ++v) {
        for (int u = 0; u < kBoxW; ++u) {
          whole[v * kBoxW + u] = Px(kRefX - 20 + u, kRefY - 20 + v);
          inked += whole[v * kBoxW + u] != kBackground;
        }
      }
      ASSERT_GT(inked, 200);
      for (const auto& place : places) {
        draw(place[0], place[1]);
        int differing = 0;
        for (int v = 0; v < kBoxH; ++v) {
          for (int u = 0; u < kBoxW; ++u) {
            const int x = place[0] - 20 + u, y = place[1] - 20 + v;
            if (x < 0 || x >= 800 || y < 0 || y >= 600) continue;
            differing += Px(x, y) != whole[v * kBoxW + u];
          }
        }
        EXPECT_EQ(differing, 0) << "at " << place[0] << ", " << place[1];
      }
    }
  }
  SetDrawTint(255, 255, 255);
  SetBlendMode(0, 255);
}

TEST_F(TextTest, OddStringsAreSafe) {
  SetDefaultFontSize(16);
  // A lead byte right before the end, invalid bytes, an empty string, null.
  const char cut[] = {'A', static_cast<char>(0x88), 0};
  EXPECT_EQ(DrawTextAt(0, 0, cut, 0xFFFFFF, 0), 0);
  const char odd[] = {static_cast<char>(0xFF), static_cast<char>(0xA0), static_cast<char>(0x81),
                      static_cast<char>(0x20), 'z', 0};
  EXPECT_EQ(DrawTextAt(0, 30, odd, 0xFFFFFF, 0), 0);
  DrawTextAt(0, 60, "", 0xFFFFFF, 0);
  DrawTextAt(0, 60, nullptr, 0xFFFFFF, 0);
  // Text wholly or partly off-screen.
  DrawTextAt(-5000, -5000, "雷鳴の卓", 0xFFFFFF, 0);
  DrawTextAt(790, 595, "雷鳴の卓", 0xFFFFFF, 0);
  DrawTextAt(-10, -8, "雷鳴の卓", 0xFFFFFF, 0);
  SUCCEED();
}

TEST_F(TextTest, FormattedTextIsBounded) {
  SetDefaultFontSize(12);
  std::string big(5000, 'x');
  EXPECT_EQ(DrawFormattedText(0, 0, 0xFFFFFF, "%s%d", big.c_str(), 42), 0);
  ClearDrawTarget();
  headless::SetCallLogging(true, true);
  DrawFormattedText(0, 0, 0xFFFFFF, "%d点", 8000);
  ASSERT_EQ(headless::CallLog().size(), 1u);
  EXPECT_EQ(headless::CallLog()[0].detail, "8000点");
  EXPECT_GT(Find(0xFFFFFFFFu).count, 20);
}

}  // namespace
