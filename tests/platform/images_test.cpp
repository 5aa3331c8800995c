// Images: PNG and JPEG loading, grids, broken files, and the handle rules
// (silent no-ops, disjoint kinds, never reused).
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <sys/resource.h>

#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Picture;
using kit_test::Px;
using kit_test::WriteBytes;

std::vector<std::uint8_t> JpegBytes(int w, int h, std::uint32_t colour, bool progressive = false) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 100, TRUE);
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(w * 3);
  for (int x = 0; x < w; ++x) {
    row[x * 3] = colour >> 16;
    row[x * 3 + 1] = colour >> 8;
    row[x * 3 + 2] = colour;
  }
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::vector<std::uint8_t> out(mem, mem + size);
  free(mem);
  return out;
}

class ImagesTest : public KitTest {};

TEST_F(ImagesTest, JpegLoads) {
  WriteBytes("a.jpg", JpegBytes(16, 8, 0x2040C0));
  int h = LoadImageFile("a.jpg", 0);
  ASSERT_GT(h, 0);
  DrawImage(0, 0, h, 0);
  std::uint32_t p = Px(5, 5);
  EXPECT_NEAR(int(p >> 16 & 0xFF), 0x20, 3);
  EXPECT_NEAR(int(p >> 8 & 0xFF), 0x40, 3);
  EXPECT_NEAR(int(p & 0xFF), 0xC0, 3);
  EXPECT_EQ(Px(16, 5), 0u);
  EXPECT_EQ(Px(5, 8), 0u);
}

// The process's peak resident memory in KiB so far.
long PeakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// A progressive JPEG holds every coefficient of the picture while it decodes,
// so a header that claims a huge size is refused before the decoder sets up:
// a 30000 x 30000 claim would otherwise take gigabytes (and seconds) first.
// The largest side still loads, progressive or not.
TEST_F(ImagesTest, HugeJpegHeadersAreRefusedBeforeDecoding) {
  for (bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    std::vector<std::uint8_t> jpg = JpegBytes(16, 16, 0x406080, progressive);
    bool patched = false;
    for (std::size_t i = 2; i + 9 <= jpg.size() && !patched; ++i) {
      if (jpg[i] == 0xFF && (jpg[i + 1] == 0xC0 || jpg[i + 1] == 0xC2)) {
        for (int k : {5, 7}) {  // height, then width: 30000
          jpg[i + k] = 30000 >> 8;
          jpg[i + k + 1] = 30000 & 0xFF;
        }
        patched = true;
      }
    }
    ASSERT_TRUE(patched);
    WriteBytes("huge.jpg", jpg);
    const long before = PeakKiB();
    EXPECT_EQ(LoadImageFile("huge.jpg", 0), -1);
    EXPECT_LT(PeakKiB() - before, 1L << 20);  // well under a gigabyte more

    WriteBytes("largest.jpg", JpegBytes(4096, 4096, 0x406080, progressive));
    const int largest = LoadImageFile("largest.jpg", 0);
    EXPECT_GT(largest, 0);
    // Its far corner drawn at (9, 9): 4096 pixels a side, no more.
    ClearDrawTarget();
    DrawImage(10 - 4096, 10 - 4096, largest, 0);
    EXPECT_NE(Px(9, 9), 0u);
    EXPECT_EQ(Px(10, 10), 0u);
    DeleteImage(largest, 0);
  }
}

TEST_F(ImagesTest, BrokenImagesGiveMinusOne) {
  Picture p(8, 8, 0x123456);
  std::vector<std::uint8_t> png = kit_test::PngBytes(p);
  std::vector<std::uint8_t> jpg = JpegBytes(8, 8, 0x123456);
  std::vector<std::uint8_t> badCrc = png;
  badCrc[40] ^= 0xFF;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"pngSignatureOnly", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
      {"pngTruncated", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
      {"pngDamaged", badCrc},
      {"jpegTruncated", std::vector<std::uint8_t>(jpg.begin(), jpg.begin() + 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("bad.png", c.bytes);
    EXPECT_EQ(LoadImageFile("bad.png", 0), -1);
    int out[4] = {7, 7, 7, 7};
    EXPECT_EQ(LoadImageGrid("bad.png", 4, 2, 2, 2, 2, out, 0), -1);
    for (int v : out) EXPECT_EQ(v, -1);
  }
  EXPECT_EQ(LoadImageFile("missing.png", 0), -1);
}

TEST_F(ImagesTest, GridCutsCellsRowByRow) {
  Picture p(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) p.at(x, y) = 0x100000u * (1 + (y / 2) * 3 + x / 2);
  kit_test::WritePng("grid.png", p);
  int out[6] = {0, 0, 0, 0, 0, 99};
  ASSERT_EQ(LoadImageGrid("grid.png", 5, 3, 2, 2, 2, out, 0), 0);
  EXPECT_EQ(out[5], 99);  // nothing past count
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GT(out[i], 0);
    if (i > 0) {
      EXPECT_NE(out[i], out[i - 1]);
    }
    ClearDrawTarget();
    DrawImage(10, 10, out[i], 0);
    EXPECT_EQ(Px(10, 10), 0x100000u * (1 + i));
    EXPECT_EQ(Px(11, 11), 0x100000u * (1 + i));
    EXPECT_EQ(Px(12, 10), 0u);  // each cell is 2 x 2
  }
  // Cells go with DeleteAllImages.
  DeleteAllImages(0);
  ClearDrawTarget();
  DrawImage(10, 10, out[0], 0);
  EXPECT_EQ(Px(10, 10), 0u);
}

TEST_F(ImagesTest, GridOnATooSmallImageFailsWhole) {
  kit_test::WritePng("small.png", Picture(5, 4, 0x777777));
  struct Case {
    int count, xnum, ynum, w, h;
  } cases[] = {{6, 3, 2, 2, 2}, {4, 2, 3, 2, 2}, {1, 1, 1, 6, 1}, {1, 1, 1, 1, 5}, {3, 1, 2, 2, 2},
               {2, 0, 1, 2, 2}, {2, 1, 1, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " " << c.xnum << "x" << c.ynum << " of " << c.w << "x" << c.h);
    int out[8];
    for (int& v : out) v = 5;
    EXPECT_EQ(LoadImageGrid("small.png", c.count, c.xnum, c.ynum, c.w, c.h, out, 0), -1);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(out[i], -1);
    for (int i = c.count; i < 8; ++i) EXPECT_EQ(out[i], 5);
  }
  int out[4];
  EXPECT_EQ(LoadImageGrid("small.png", 4, 2, 2, 2, 2, out, 0), 0);
}

TEST_F(ImagesTest, HandlesAreNeverReusedAndStaleOnesAreIgnored) {
  Picture p(4, 4, 0xFF0000);
  int a = Load(p, "a.png");
  int b = Load(p, "b.png");
  ASSERT_GT(a, 0);
  EXPECT_GT(b, a);
  EXPECT_EQ(DeleteImage(a, 0), 0);
  int c = Load(p, "c.png");
  EXPECT_GT(c, b);
  EXPECT_NE(c, a);
  headless::Reset();  // numbering goes on even after a reset
  int d = Load(p, "d.png");
  EXPECT_GT(d, c);
  // Stale, zero, minus one and foreign handles: nothing happens anywhere.
  int font = CreateFontToHandle(nullptr, 12, 0, 3, -1, -1, 0, -1, -1);
  ASSERT_GT(font, 0);
  for (int h : {a, b, c, 0, -1, font, d + 1, 12345, font + 1}) {
    SCOPED_TRACE(h);
    DrawImage(0, 0, h, 0);
    DrawImage(0, 0, h, 1);
    DrawImageMirrored(0, 0, h, 0);
    DrawImageStretched(0, 0, 10, 10, h, 0);
    DrawImageRotated(5, 5, 1.0, 0.5, h, 0, 0);
    DeleteImage(h, 0);
    SetSoundVolume(100, h);
    PlaySoundHandle(h, 0, 1);
    PlaySoundHandle(h, 3, 1);
    DeleteSound(h, 0);
    if (h != font) DeleteFontHandle(h);
    DrawTextWithFont(0, 0, "x", 0xFFFFFF, h == font ? 0 : h, 0, 0);
    char buf[4];
    EXPECT_EQ(ReadFromFile(buf, 4, h), -1);
    CloseReadFile(h);
  }
  int lit = 0;
  for (int i = 0; i < 800 * 600; ++i) lit += headless::Framebuffer()[i] != 0;
  EXPECT_EQ(lit, 0);
  // The live image survived all of that.
  DrawImage(0, 0, d, 0);
  EXPECT_EQ(Px(0, 0), 0xFF0000u);
  // Deleting twice is harmless.
  EXPECT_EQ(DeleteImage(d, 0), 0);
  EXPECT_EQ(DeleteImage(d, 0), -1);
  // The four kinds never share a number.
  EXPECT_NE(font, a);
  EXPECT_GT(font, d);
}

}  // namespace
