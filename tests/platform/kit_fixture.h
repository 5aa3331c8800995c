// kit_fixture.h -- shared set-up of the kit tests: a fresh kit state and a
// fresh working folder per test, and small image and sound files made here.
#pragma once
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"

namespace kit_test {

// An RGB picture in memory: 0x00RRGGBB, row-major.
struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  Picture(int width, int height, std::uint32_t fill = 0) : w(width), h(height), px(width * height, fill) {}
  // Row-major and unchecked: x must be below w, or the index slips into the next row. In a 7 x 5
  // picture, at(6, 4) is 4 * 7 + 6 = 34, the last of 35.
  std::uint32_t& at(int x, int y) { return px[y * w + x]; }
};

inline std::vector<std::uint8_t> PngBytes(const Picture& p) {
  std::vector<std::uint8_t> rgb(p.px.size() * 3);
  for (std::size_t i = 0; i < p.px.size(); ++i) {
    rgb[i * 3] = static_cast<std::uint8_t>(p.px[i] >> 16);
    rgb[i * 3 + 1] = static_cast<std::uint8_t>(p.px[i] >> 8);
    rgb[i * 3 + 2] = static_cast<std::uint8_t>(p.px[i]);
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = p.w;
  img.height = p.h;
  img.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With no buffer this call only reports the size needed; the second call then writes into a
  // buffer of that size. Rows are packed, so the stride is w * 3 bytes.
  png_image_write_to_memory(&img, nullptr, &size, 0, rgb.data(), p.w * 3, nullptr);
  std::vector<std::uint8_t> out(size);
  png_image_write_to_memory(&img, out.data(), &size, 0, rgb.data(), p.w * 3, nullptr);
  // The second call sets size to the bytes really written, so any spare tail is cut off.
  out.resize(size);
  png_image_free(&img);
  return out;
}

// Returns void because ASSERT_NE leaves by a plain return; a failed open ends this helper but not
// the test that called it.
inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  // An empty vector still leaves a file of zero bytes, replacing any older content.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

inline void WritePng(const std::string& path, const Picture& p) { WriteBytes(path, PngBytes(p)); }

// A file that can't be opened gives the same empty result as an empty file.
inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::vector<std::uint8_t> out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  std::uint8_t buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return out;
}

// Every test starts from a fresh kit in its own empty folder.
class KitTest : public testing::Test {
 protected:
  // A fixture that overrides this must call it before writing files, or they land in the folder
  // the test run started from.
  void SetUp() override {
    headless::Reset();
    old_ = std::filesystem::current_path();
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their names, which would otherwise become nested
    // folders.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ = std::filesystem::path(RAIMEI_TEST_OUTPUT) / "platform" / name;
    // Clears what an earlier run of the same test left behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    // Goes back so that the next SetUp saves the starting folder again, not this test's own.
    std::filesystem::current_path(old_);
    headless::Reset();
  }
  // An image loaded from a picture written into the working folder.
  int Load(const Picture& p, const std::string& name = "pic.png") {
    WritePng(name, p);
    return LoadImageFile(name.c_str(), 0);
  }
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

// Reads the frame being drawn on, which after a present and a new draw can differ from the
// presented one.
inline std::uint32_t Px(int x, int y) { return headless::Pixel(x, y); }

}  // namespace kit_test
