// Quarter-turned and stretched blits against a plain per-pixel rendering of
// the same draw: every target pixel works out its source pixel by division,
// goes through the colour key, the tint and the blend, and the whole screen
// must come out the same, clipped edges included.
#include <cmath>
#include <string>

#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Picture;

// The screen size shared by both renderings. Every loop here clips against it, and ExpectScreen
// reads kW * kH pixels of the framebuffer, so it must match the real back buffer.
constexpr int kW = 800, kH = 600;

// A picture with distinct pixels and a keyed (white) stripe pattern.
Picture Patterned(int w, int h) {
  Picture p(w, h);
  // 7 and 13 are odd, so their multiples modulo 256 do not repeat for sides up to 256 and a wrong
  // source pixel shows up as a wrong colour. With red fixed at 0x40 no other pixel can equal the
  // key: (1, 0) is 0x400700, while (1, 2) gives 1 + 4 = 5 and is white.
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u)
      p.at(u, v) = (u + 2 * v) % 5 == 0 ? 0xFFFFFFu : (0x400000u | ((u * 7) & 0xFF) << 8 | ((v * 13) & 0xFF));
  return p;
}

// The background every draw lands on, so that blends and keyed holes show.
std::uint32_t Background(int x, int y) { return ((x * 3) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | 0x33; }

struct Look {
  int tr = 255, tg = 255, tb = 255;
  int alpha = 255;  // the blend parameter; 255 writes
};

// Tints the source s, then blends it over the target d, cutting off fractions at each division.
// Under the tint 128, 200, 64 the pixel 0x400700 becomes 64 * 128 / 255 = 32 and 7 * 200 / 255 =
// 5, so 0x200500.
std::uint32_t Through(const Look& k, std::uint32_t s, std::uint32_t d) {
  unsigned r = (s >> 16 & 0xFF) * k.tr / 255, g = (s >> 8 & 0xFF) * k.tg / 255, b = (s & 0xFF) * k.tb / 255;
  if (k.alpha >= 255) return r << 16 | g << 8 | b;
  unsigned a = k.alpha, na = 255 - a;
  // The weights a and na add up to 255, so a channel cannot spill into its neighbour. Red 64 at
  // alpha 100 over 30 gives (6400 + 4650) / 255 = 43.
  r = (r * a + (d >> 16 & 0xFF) * na) / 255;
  g = (g * a + (d >> 8 & 0xFF) * na) / 255;
  b = (b * a + (d & 0xFF) * na) / 255;
  return r << 16 | g << 8 | b;
}

// The expected screen, row by row. It starts as the same background that PaintBackground draws, so
// a fresh one belongs to each repaint.
struct Screen {
  std::vector<std::uint32_t> px = std::vector<std::uint32_t>(kW * kH);
  Screen() {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) px[y * kW + x] = Background(x, y);
  }
};

// The quarter-turned draw, one division per pixel.
void ReferenceQuarter(Screen* out, const Picture& im, int cx, int cy, double scale, int turns,
                      bool trans, bool mirror, const Look& k) {
  const int rw = turns % 2 ? im.h : im.w, rh = turns % 2 ? im.w : im.h;
  // lround takes halves away from zero; the rounded sides, not the scale, then drive the sampling
  // below.
  const int sw = static_cast<int>(std::lround(rw * scale)), sh = static_cast<int>(std::lround(rh * scale));
  const int left = cx - sw / 2, top = cy - sh / 2;
  // Only the loop bounds are clipped. Offsets are still taken from the unclipped left and top, so
  // a cut-off draw shows the same source pixels as a whole one.
  for (int y = std::max(top, 0); y < std::min(top + sh, kH); ++y)
    for (int x = std::max(left, 0); x < std::min(left + sw, kW); ++x) {
      // x - left stays below sw, so ri stays below rw. At scale 2 a side of 13 becomes 26: offsets
      // 0 and 1 read pixel 0, and offset 25 reads 325 / 26 = 12.
      const int ri = static_cast<int>(static_cast<long long>(x - left) * rw / sw);
      const int rj = static_cast<int>(static_cast<long long>(y - top) * rh / sh);
      int u, v;
      // Goes backwards from the turned box to the source, for clockwise turns. With a 13 x 9
      // picture and one turn, the box's top-left shows (0, 8) and its top-right, ri = 8, shows (0,
      // 0).
      switch (turns) {
        case 0: u = ri; v = rj; break;
        case 1: u = rj; v = im.h - 1 - ri; break;
        case 2: u = im.w - 1 - ri; v = im.h - 1 - rj; break;
        default: u = im.w - 1 - rj; v = ri; break;
      }
      // The flip is applied to the source column after the turn is undone, so the picture is
      // mirrored along its own width whatever the turn.
      if (mirror) u = im.w - 1 - u;
      const std::uint32_t s = im.px[v * im.w + u];
      // The key is compared with the untinted source; after a tint white would no longer match.
      if (trans && s == 0xFFFFFFu) continue;
      std::uint32_t& d = out->px[y * kW + x];
      d = Through(k, s, d);
    }
}

// The box is half-open: x2 and y2 are not drawn. An empty box never enters the loops, so the
// divisions by its sides cannot be by zero.
void ReferenceStretched(Screen* out, const Picture& im, int x1, int y1, int x2, int y2, bool trans,
                        const Look& k) {
  for (int y = std::max(y1, 0); y < std::min(y2, kH); ++y)
    for (int x = std::max(x1, 0); x < std::min(x2, kW); ++x) {
      // A 7 pixel wide picture in a box from -20 to 40 begins on screen at x = 0 with column 20 *
      // 7 / 60 = 2.
      const int u = static_cast<int>(static_cast<long long>(x - x1) * im.w / (x2 - x1));
      const int v = static_cast<int>(static_cast<long long>(y - y1) * im.h / (y2 - y1));
      const std::uint32_t s = im.px[v * im.w + u];
      if (trans && s == 0xFFFFFFu) continue;
      std::uint32_t& d = out->px[y * kW + x];
      d = Through(k, s, d);
    }
}

class BlitExactTest : public KitTest {
 protected:
  // The key is captured when a picture is loaded, so it has to be set before any test calls Load.
  // White is the value the reference functions skip.
  void SetUp() override {
    KitTest::SetUp();
    SetColorKey(255, 255, 255);
  }
  // Draws through DrawRect, which obeys the current tint and blend, so callers must apply the
  // neutral Look first.
  void PaintBackground() {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) DrawRect(x, y, x + 1, y + 1, static_cast<int>(Background(x, y)), 1);
  }
  void Apply(const Look& k) {
    SetDrawTint(k.tr, k.tg, k.tb);
    SetBlendMode(k.alpha >= 255 ? 0 : 1, k.alpha);
  }
  // Counts all differing pixels but keeps the place of the first, so a bad draw gives one message
  // instead of thousands. Index 1605 is reported as 5,2.
  void ExpectScreen(const Screen& want) {
    const std::uint32_t* fb = headless::Framebuffer();
    int wrong = 0, firstX = -1, firstY = -1;
    for (int i = 0; i < kW * kH; ++i) {
      if (fb[i] != want.px[i] && wrong++ == 0) firstX = i % kW, firstY = i / kW;
    }
    EXPECT_EQ(wrong, 0) << "first at " << firstX << "," << firstY;
  }
};

// The centre of the box for rotated draws, but the top-left corner for plain and mirrored ones.
struct Placement {
  int cx, cy;
};

// Inside, on each edge and past a corner.
constexpr Placement kPlacements[] = {{300, 200}, {3, 300}, {797, 300}, {400, 2}, {400, 598}, {-4, -6}, {804, 603}};
// 0.5 and 1.5 bring out the rounding of odd sides: 13 becomes 6.5 and so 7, 9 becomes 13.5 and so
// 14.
constexpr double kScales[] = {1.0, 2.0, 0.5, 1.5, 0.7};
// Neutral, tint alone, blend alone, and both together.
const Look kLooks[] = {Look{}, Look{128, 200, 64, 255}, Look{255, 255, 255, 100}, Look{90, 255, 180, 30}};

TEST_F(BlitExactTest, QuarterTurnsMatchThePerPixelForm) {
  const Picture pic = Patterned(13, 9);
  const int img = Load(pic);
  ASSERT_GT(img, 0);
  for (const Look& k : kLooks)
    for (int turns = 0; turns < 4; ++turns)
      for (int mirror = 0; mirror < 2; ++mirror)
        for (int trans = 0; trans < 2; ++trans) {
          SCOPED_TRACE("tint " + std::to_string(k.tr) + " alpha " + std::to_string(k.alpha) + " turns " +
                       std::to_string(turns) + " mirror " + std::to_string(mirror) + " trans " +
                       std::to_string(trans));
          // The background goes down untinted and unblended, and only then is the look under test
          // set; the other order would tint the background too.
          Apply(Look{});
          PaintBackground();
          Apply(k);
          Screen want;
          for (double scale : kScales)
            for (const Placement& at : kPlacements) {
              // Distinct places per scale so that the draws do not cover each other.
              const int dx = static_cast<int>(scale * 40);
              DrawImageRotated(at.cx + dx, at.cy + dx, scale, turns * M_PI / 2, img, trans, mirror);
              ReferenceQuarter(&want, pic, at.cx + dx, at.cy + dx, scale, turns, trans, mirror, k);
            }
          ExpectScreen(want);
          if (HasFailure()) return;
        }
  Apply(Look{});
}

// A picture too big to keep its turned copies is read across its rows at
// every draw; the same pictures come out.
TEST_F(BlitExactTest, QuarterTurnsOfABigPictureMatchThePerPixelForm) {
  const Picture pic = Patterned(131, 127);
  const int img = Load(pic);
  ASSERT_GT(img, 0);
  for (const Look& k : {Look{}, Look{255, 255, 255, 100}})
    for (int turns = 0; turns < 4; ++turns)
      for (int mirror = 0; mirror < 2; ++mirror) {
        SCOPED_TRACE("alpha " + std::to_string(k.alpha) + " turns " + std::to_string(turns) + " mirror " +
                     std::to_string(mirror));
        Apply(Look{});
        PaintBackground();
        Apply(k);
        Screen want;
        for (const Placement& at : kPlacements) {
          // No offset is added here, so the edges really cut the picture: at cx = 3 the unturned
          // box starts at 3 - 65 = -62 and column 62 is the first one visible.
          DrawImageRotated(at.cx, at.cy, 1.0, turns * M_PI / 2, img, 1, mirror);
          ReferenceQuarter(&want, pic, at.cx, at.cy, 1.0, turns, 1, mirror, k);
        }
        ExpectScreen(want);
        if (HasFailure()) return;
      }
  Apply(Look{});
}

TEST_F(BlitExactTest, StretchedDrawsMatchThePerPixelForm) {
  const Picture pic = Patterned(7, 5);
  const int img = Load(pic);
  ASSERT_GT(img, 0);
  struct Box {
    int x1, y1, x2, y2;
  };
  // In order: the picture's own size, ten times wider, narrower but much taller, across the left
  // edge, across the bottom-right corner, and smaller both ways.
  const Box boxes[] = {{10, 10, 17, 15}, {30, 40, 100, 47}, {200, 100, 203, 180}, {-20, 300, 40, 390},
                       {760, 550, 830, 640}, {500, 20, 504, 22}};
  for (const Look& k : kLooks)
    for (int trans = 0; trans < 2; ++trans) {
      SCOPED_TRACE("tint " + std::to_string(k.tr) + " alpha " + std::to_string(k.alpha) + " trans " +
                   std::to_string(trans));
      Apply(Look{});
      PaintBackground();
      Apply(k);
      Screen want;
      for (const Box& b : boxes) {
        DrawImageStretched(b.x1, b.y1, b.x2, b.y2, img, trans);
        ReferenceStretched(&want, pic, b.x1, b.y1, b.x2, b.y2, trans, k);
      }
      ExpectScreen(want);
      if (HasFailure()) return;
    }
  Apply(Look{});
}

// Walks the source pixels instead of the target, since nothing is scaled, and skips those that
// fall off the screen. Mirroring changes the column read, not the place written.
void ReferencePlain(Screen* out, const Picture& im, int x0, int y0, bool trans, bool mirror, const Look& k) {
  for (int v = 0; v < im.h; ++v)
    for (int u = 0; u < im.w; ++u) {
      const int x = x0 + u, y = y0 + v;
      if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
      const std::uint32_t s = im.px[v * im.w + (mirror ? im.w - 1 - u : u)];
      if (trans && s == 0xFFFFFFu) continue;
      std::uint32_t& d = out->px[y * kW + x];
      d = Through(k, s, d);
    }
}

// Plain and mirrored blits of a picture with keyed pixels and of one without
// any (which is copied straight), in every look, clipped too.
TEST_F(BlitExactTest, PlainDrawsMatchThePerPixelForm) {
  Picture noKey = Patterned(11, 7);
  // With every white pixel replaced nothing matches the key, so both values of trans must give the
  // same screen.
  for (std::uint32_t& v : noKey.px) {
    if (v == 0xFFFFFFu) v = 0x123456u;
  }
  const Picture pictures[] = {Patterned(11, 7), noKey};
  for (const Picture& pic : pictures) {
    const int img = Load(pic, &pic == &pictures[0] ? "keyed.png" : "plain.png");
    ASSERT_GT(img, 0);
    for (const Look& k : kLooks)
      for (int mirror = 0; mirror < 2; ++mirror)
        for (int trans = 0; trans < 2; ++trans) {
          SCOPED_TRACE(std::string(&pic == &pictures[0] ? "keyed" : "plain") + " tint " +
                       std::to_string(k.tr) + " alpha " + std::to_string(k.alpha) + " mirror " +
                       std::to_string(mirror) + " trans " + std::to_string(trans));
          Apply(Look{});
          PaintBackground();
          Apply(k);
          Screen want;
          for (const Placement& at : kPlacements) {
            if (mirror) {
              DrawImageMirrored(at.cx, at.cy, img, trans);
            } else {
              DrawImage(at.cx, at.cy, img, trans);
            }
            ReferencePlain(&want, pic, at.cx, at.cy, trans, mirror, k);
          }
          ExpectScreen(want);
          if (HasFailure()) return;
        }
  }
  Apply(Look{});
}

}  // namespace
