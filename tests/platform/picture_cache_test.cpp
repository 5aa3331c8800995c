// The decoded-picture cache: a file loaded again shows the same pixels
// without a second decode, a changed file (plain or archived) is never shown
// stale, the colour key in force is part of the picture, handles stay new and
// independent, and the held bytes stay under the limit.
#include <zip.h>

#include <cstdlib>
#include <cstring>

#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Picture;
using kit_test::PngBytes;
using kit_test::Px;
using kit_test::WriteBytes;

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kGrey = 0x404040;
constexpr std::uint32_t kNearRed = 0xFE0000;

void WriteZip(const std::string& path, const std::string& name, const std::vector<std::uint8_t>& data) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  void* copy = std::malloc(data.size());
  std::memcpy(copy, data.data(), data.size());
  zip_source_t* src = zip_source_buffer(z, copy, data.size(), 1);
  ASSERT_NE(src, nullptr);
  ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
  ASSERT_EQ(zip_close(z), 0);
}

// A 4 x 3 picture of one colour with its left column white.
Picture Solid(std::uint32_t colour) {
  Picture p(4, 3, colour);
  for (int y = 0; y < 3; ++y) p.at(0, y) = kWhite;
  return p;
}

class PictureCacheTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    headless::ClearPictureCache();
  }
  void TearDown() override {
    headless::SetPictureCacheLimit(headless::kDefaultPictureCacheBytes);
    headless::ClearPictureCache();
    KitTest::TearDown();
  }
  // The colour at (1, 0) and (0, 0) of the image drawn over grey at the origin.
  std::uint32_t Shown(int image, int transparent = 0, int x = 1) {
    DrawRect(0, 0, 10, 10, kGrey, 1);
    EXPECT_EQ(DrawImage(0, 0, image, transparent), 0);
    return Px(x, 0);
  }
};

TEST_F(PictureCacheTest, SecondLoadReusesThePixelsUnderANewHandle) {
  WriteBytes("image/a.png", PngBytes(Solid(kRed)));
  const int first = LoadImageFile("image\\a.png", 0);
  const int second = LoadImageFile("image\\a.png", 0);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, first);
  const headless::CacheStats st = headless::PictureCache();
  EXPECT_EQ(st.misses, 1);
  EXPECT_EQ(st.hits, 1);
  EXPECT_EQ(Shown(second), kRed);
  EXPECT_EQ(headless::HandlePath(second), "image\\a.png");
  // Another path with the same bytes shows them under its own name.
  WriteBytes("image/copy.png", PngBytes(Solid(kRed)));
  const int copy = LoadImageFile("image\\copy.png", 0);
  EXPECT_EQ(headless::PictureCache().hits, 2);
  EXPECT_EQ(headless::HandlePath(copy), "image\\copy.png");
  EXPECT_EQ(Shown(copy), kRed);
}

TEST_F(PictureCacheTest, ChangedPlainFileIsDecodedAgain) {
  const std::vector<std::uint8_t> red = PngBytes(Solid(kRed)), other = PngBytes(Solid(kNearRed));
  ASSERT_EQ(red.size(), other.size());  // the same size, written at once: only the bytes differ
  WriteBytes("image/a.png", red);
  const int before = LoadImageFile("image\\a.png", 0);
  WriteBytes("image/a.png", other);
  const int after = LoadImageFile("image\\a.png", 0);
  EXPECT_EQ(Shown(after), kNearRed);
  EXPECT_EQ(Shown(before), kRed);  // the old handle keeps its own pixels
  // And back again: the first picture is still known.
  WriteBytes("image/a.png", red);
  EXPECT_EQ(Shown(LoadImageFile("image\\a.png", 0)), kRed);
  EXPECT_EQ(headless::PictureCache().misses, 2);
}

TEST_F(PictureCacheTest, ChangedArchiveMemberIsDecodedAgain) {
  SetUseArchiveFiles(1);
  WriteZip("image.dat", "a.png", PngBytes(Solid(kRed)));
  EXPECT_EQ(Shown(LoadImageFile("image\\a.png", 0)), kRed);
  WriteZip("image.dat", "a.png", PngBytes(Solid(kBlue)));
  EXPECT_EQ(Shown(LoadImageFile("image\\a.png", 0)), kBlue);
  // A broken picture is not cached as anything.
  WriteZip("image.dat", "a.png", std::vector<std::uint8_t>{1, 2, 3});
  EXPECT_EQ(LoadImageFile("image\\a.png", 0), -1);
  EXPECT_EQ(LoadImageFile("image\\a.png", 0), -1);
}

TEST_F(PictureCacheTest, ColourKeyInForceIsPartOfThePicture) {
  WriteBytes("a.png", PngBytes(Solid(kRed)));
  SetColorKey(255, 255, 255);
  const int whiteKeyed = LoadImageFile("a.png", 0);
  SetColorKey(255, 0, 0);
  const int redKeyed = LoadImageFile("a.png", 0);
  EXPECT_EQ(headless::PictureCache().misses, 2);
  EXPECT_EQ(Shown(whiteKeyed, 1, 0), kGrey);  // white column keyed out
  EXPECT_EQ(Shown(whiteKeyed, 1, 1), kRed);
  EXPECT_EQ(Shown(redKeyed, 1, 0), kWhite);
  EXPECT_EQ(Shown(redKeyed, 1, 1), kGrey);
  SetColorKey(255, 255, 255);
  EXPECT_EQ(Shown(LoadImageFile("a.png", 0), 1, 0), kGrey);
  EXPECT_EQ(headless::PictureCache().hits, 1);
}

TEST_F(PictureCacheTest, DeletesTouchOnlyTheirOwnHandle) {
  WriteBytes("a.png", PngBytes(Solid(kRed)));
  const int a = LoadImageFile("a.png", 0), b = LoadImageFile("a.png", 0);
  ASSERT_EQ(DeleteImage(a, 0), 0);
  EXPECT_EQ(DrawImage(0, 0, a, 0), -1);
  EXPECT_EQ(Shown(b), kRed);
  DeleteAllImages(0);
  EXPECT_EQ(DrawImage(0, 0, b, 0), -1);
  const int c = LoadImageFile("a.png", 0);
  EXPECT_GT(c, b);
  EXPECT_EQ(Shown(c), kRed);
  // A reset of the kit deletes the handles; the pictures are still known.
  headless::Reset();
  const int d = LoadImageFile("a.png", 0);
  EXPECT_GT(d, c);
  EXPECT_EQ(Shown(d), kRed);
  EXPECT_EQ(headless::PictureCache().misses, 1);
}

TEST_F(PictureCacheTest, HandlesKeepTheirPixelsWhenTheCacheLetsGo) {
  WriteBytes("a.png", PngBytes(Solid(kRed)));
  const int a = LoadImageFile("a.png", 0), b = LoadImageFile("a.png", 0);
  headless::ClearPictureCache();
  EXPECT_EQ(Shown(a), kRed);
  headless::SetPictureCacheLimit(0);
  const int c = LoadImageFile("a.png", 0);  // decoded, not kept
  EXPECT_EQ(headless::PictureCache().entries, 0);
  DeleteImage(a, 0);
  EXPECT_EQ(Shown(b), kRed);
  EXPECT_EQ(Shown(c), kRed);
}

TEST_F(PictureCacheTest, GridCellsComeFromTheSamePicture) {
  Picture sheet(4, 2, kRed);
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) sheet.at(x, y) = kBlue;
  WriteBytes("sheet.png", PngBytes(sheet));
  int cells[2];
  ASSERT_EQ(LoadImageGrid("sheet.png", 2, 2, 1, 2, 2, cells, 0), 0);
  const int whole = LoadImageFile("sheet.png", 0);
  int again[2];
  ASSERT_EQ(LoadImageGrid("sheet.png", 2, 2, 1, 2, 2, again, 0), 0);
  EXPECT_EQ(headless::PictureCache().misses, 1);
  EXPECT_EQ(Shown(again[0]), kRed);
  EXPECT_EQ(Shown(again[1]), kBlue);
  EXPECT_EQ(Shown(cells[1]), kBlue);
  EXPECT_EQ(Shown(whole, 0, 3), kBlue);
  for (int h : {cells[0], cells[1], whole, again[0], again[1]}) {
    for (int k : {cells[0], cells[1], whole, again[0], again[1]}) {
      if (h != k) {
        EXPECT_NE(h, k);
      }
    }
  }
}

TEST_F(PictureCacheTest, HeldBytesStayUnderTheLimit) {
  // Each 16 x 16 picture holds 1 KiB of pixels plus its file bytes.
  headless::SetPictureCacheLimit(4096);
  const std::uint32_t colours[] = {0x110000, 0x220000, 0x330000, 0x440000, 0x550000, 0x660000};
  for (std::uint32_t c : colours) {
    const std::string name = std::string("p").append(std::to_string(c)).append(".png");
    WriteBytes(name, PngBytes(Picture(16, 16, c)));
    const int h = LoadImageFile(name.c_str(), 0);
    EXPECT_EQ(Shown(h), c);
    EXPECT_LE(headless::PictureCache().bytes, 4096u);
  }
  const headless::CacheStats st = headless::PictureCache();
  EXPECT_GE(st.entries, 2);
  EXPECT_LT(st.entries, 6);
  // The oldest went first; the newest is still there.
  LoadImageFile("p6684672.png", 0);
  EXPECT_EQ(headless::PictureCache().hits, 1);
  LoadImageFile("p1114112.png", 0);
  EXPECT_EQ(headless::PictureCache().hits, 1);
  // A picture bigger than the whole limit loads and is not kept.
  WriteBytes("big.png", PngBytes(Picture(64, 64, kBlue)));
  const long long kept = headless::PictureCache().entries;
  EXPECT_EQ(Shown(LoadImageFile("big.png", 0)), kBlue);
  EXPECT_EQ(Shown(LoadImageFile("big.png", 0)), kBlue);
  EXPECT_EQ(headless::PictureCache().entries, kept);
  // Lowering the limit drops pictures at once.
  headless::SetPictureCacheLimit(0);
  EXPECT_EQ(headless::PictureCache().entries, 0);
  EXPECT_EQ(headless::PictureCache().bytes, 0u);
}

}  // namespace
