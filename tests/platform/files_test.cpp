// Files: host paths, the case fallback, Shift-JIS names, archives before plain
// files, read handles, and the atomic replace of plain files.
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/plain_file.h"
#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Picture;
using kit_test::Px;
using kit_test::ReadBytes;
using kit_test::WriteBytes;

std::vector<std::uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// A zip archive with the given members, stored uncompressed.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& members) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, data] : members) {
    void* copy = std::malloc(data.size() + 1);
    std::memcpy(copy, data.data(), data.size());
    zip_source_t* src = zip_source_buffer(z, copy, data.size(), 1);
    ASSERT_NE(src, nullptr);
    zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
    ASSERT_GE(index, 0);
    // Stored, so that a test can damage a member's data at a known place.
    zip_set_file_compression(z, index, ZIP_CM_STORE, 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

// Reads a whole kit file through OpenReadFile; "" with ok = false when it fails.
std::string ReadKit(const char* path, bool* ok) {
  int h = OpenReadFile(path, 0);
  *ok = h > 0;
  if (h <= 0) return "";
  std::string out;
  char buf[3];
  int n;
  while ((n = ReadFromFile(buf, sizeof buf, h)) > 0) out.append(buf, n);
  EXPECT_EQ(n, 0);
  CloseReadFile(h);
  return out;
}

class FilesTest : public KitTest {
 protected:
  void ArchivesOn() {
    SetUseArchiveFiles(1);
    SetArchiveExtension("dat");
  }
};

TEST_F(FilesTest, BackslashesAndCaseFallback) {
  WriteBytes("Image/Suu.PNG", Text("x"));
  EXPECT_EQ(ResolvePlainPath("image\\suu.png"), "Image/Suu.PNG");
  bool ok;
  EXPECT_EQ(ReadKit("image\\suu.png", &ok), "x");
  EXPECT_TRUE(ok);
  // The exact name wins over a case variant.
  WriteBytes("image/opening.png", Text("lower"));
  WriteBytes("image/Opening.png", Text("upper"));
  EXPECT_EQ(ReadKit("image\\Opening.png", &ok), "upper");
  EXPECT_EQ(ReadKit("image\\opening.png", &ok), "lower");
  // A missing file is still missing.
  EXPECT_EQ(OpenReadFile("image\\none.png", 0), -1);
  EXPECT_EQ(OpenReadFile("", 0), -1);
  EXPECT_EQ(OpenReadFile(nullptr, 0), -1);
}

TEST_F(FilesTest, ShiftJisNamesBecomeUtf8) {
  // The literal is Shift-JIS at run time; the file on disk is named in UTF-8.
  ASSERT_TRUE(ReplacePlainFile("おまけ.txt", "bonus", 5));
  EXPECT_EQ(ReadBytes("\xE3\x81\x8A\xE3\x81\xBE\xE3\x81\x91.txt"), Text("bonus"));
  std::FILE* f = OpenPlainFile("おまけ.txt", "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  WriteBytes("chara1/Chara.TXT", Text("c"));
  f = OpenPlainFile("chara1\\chara.txt", "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
}

TEST_F(FilesTest, ArchiveMemberComesBeforeThePlainFile) {
  WriteBytes("image/a.txt", Text("plain"));
  WriteBytes("image/only.txt", Text("only plain"));
  WriteZip("image.dat", {{"a.txt", "archived"}, {"sub/b.txt", "deep"}});
  bool ok;
  // Archives off: the plain file.
  EXPECT_EQ(ReadKit("image\\a.txt", &ok), "plain");
  ArchivesOn();
  EXPECT_EQ(ReadKit("image\\a.txt", &ok), "archived");
  EXPECT_EQ(ReadKit("image\\sub\\b.txt", &ok), "deep");
  // A member that is missing falls back to the plain file, else fails.
  EXPECT_EQ(ReadKit("image\\only.txt", &ok), "only plain");
  EXPECT_EQ(OpenReadFile("image\\none.txt", 0), -1);
  // Images come through the same lookup.
  Picture red(2, 2, 0xFF0000), blue(2, 2, 0x0000FF);
  WriteBytes("image/p.png", kit_test::PngBytes(red));
  std::vector<std::uint8_t> bluePng = kit_test::PngBytes(blue);
  WriteZip("image.dat", {{"p.png", std::string(bluePng.begin(), bluePng.end())}});
  int h = LoadImageFile("image\\p.png", 0);
  ASSERT_GT(h, 0);
  DrawImage(0, 0, h, 0);
  EXPECT_EQ(Px(0, 0), 0x0000FFu);
}

TEST_F(FilesTest, BrokenArchivesCountAsMissing) {
  WriteBytes("image/a.txt", Text("plain"));
  WriteZip("good.zip", {{"a.txt", std::string(4000, 'z')}});
  std::vector<std::uint8_t> zip = ReadBytes("good.zip");
  ArchivesOn();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"garbage", Text("this is not a zip file at all")},
      {"empty", {}},
      {"truncated", std::vector<std::uint8_t>(zip.begin(), zip.begin() + zip.size() / 2)},
      {"cutDirectory", std::vector<std::uint8_t>(zip.begin(), zip.end() - 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("image.dat", c.bytes);
    bool ok;
    EXPECT_EQ(ReadKit("image\\a.txt", &ok), "plain");
    EXPECT_EQ(OpenReadFile("image\\b.txt", 0), -1);
  }
  // A member whose data is damaged (CRC mismatch) is missing too.
  std::vector<std::uint8_t> bad = zip;
  std::size_t at = 30 + 5 + 100;  // inside the first member's data
  ASSERT_LT(at, bad.size());
  bad[at] ^= 0x55;
  WriteBytes("image.dat", bad);
  bool ok;
  EXPECT_EQ(ReadKit("image\\a.txt", &ok), "plain");
}

TEST_F(FilesTest, ReadFromFileLeavesTheRestOfTheBuffer) {
  WriteBytes("d/f.bin", Text("abc"));
  int h = OpenReadFile("d\\f.bin", 0);
  ASSERT_GT(h, 0);
  char buf[8];
  std::memset(buf, '#', sizeof buf);
  EXPECT_EQ(ReadFromFile(buf, 8, h), 3);
  EXPECT_EQ(std::string(buf, 8), "abc#####");
  EXPECT_EQ(ReadFromFile(buf, 8, h), 0);
  EXPECT_EQ(ReadFromFile(buf, -1, h), -1);
  EXPECT_EQ(CloseReadFile(h), 0);
  EXPECT_EQ(ReadFromFile(buf, 8, h), -1);  // closed
  EXPECT_EQ(CloseReadFile(h), -1);
  int h2 = OpenReadFile("d\\f.bin", 0);
  EXPECT_GT(h2, h);  // never reused
}

// A folder where the file should be does not open, for reading either, so a
// reader takes its missing-file path rather than reading nothing.
TEST_F(FilesTest, OnlyAPlainFileOpens) {
  std::filesystem::create_directories("save.bin");
  std::filesystem::create_directories("chara1/Chara.txt");
  for (const char* mode : {"rb", "r", "wb"}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(OpenPlainFile("save.bin", mode), nullptr);
    EXPECT_EQ(OpenPlainFile("chara1\\chara.txt", mode), nullptr);
  }
  // Nor is a pipe or a device read (the first would block, the second never end).
  ASSERT_EQ(::mkfifo("pipe.bin", 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", "zero.bin"), 0);
  EXPECT_EQ(OpenPlainFile("pipe.bin", "rb"), nullptr);
  EXPECT_EQ(OpenPlainFile("zero.bin", "rb"), nullptr);
}

TEST_F(FilesTest, ReplacePlainFileKeepsTheOldFileOnFailure) {
  ASSERT_TRUE(ReplacePlainFile("save.bin", "0123", 4));
  EXPECT_EQ(ReadBytes("save.bin"), Text("0123"));
  ASSERT_TRUE(ReplacePlainFile("save.bin", "ab", 2));
  EXPECT_EQ(ReadBytes("save.bin"), Text("ab"));
  // A folder that does not exist: false, nothing written, and the cause told.
  std::string cause;
  EXPECT_FALSE(ReplacePlainFile("nofolder\\save.bin", "x", 1, &cause));
  EXPECT_EQ(cause, std::strerror(ENOENT));
  // A target that cannot be replaced (a folder in its place): the folder stays.
  std::filesystem::create_directories("blocked/inner");
  EXPECT_FALSE(ReplacePlainFile("blocked", "x", 1, &cause));
  EXPECT_EQ(cause, std::strerror(EISDIR));
  EXPECT_TRUE(std::filesystem::is_directory("blocked/inner"));
  // Saved through SavePlainFile, the same failure is one line on standard error.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SavePlainFile("blocked", "x", 1));
  EXPECT_TRUE(SavePlainFile("save.bin", "ab", 2));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string("raimei: cannot save blocked: ") + std::strerror(EISDIR) + "\n");
  // No temporary file is left behind.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(".")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

}  // namespace
