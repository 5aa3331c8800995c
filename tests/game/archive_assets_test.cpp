// The asset archive: with the stand-in files packed into "image.dat" and no
// "image" folder at all, the common and the character assets load and the
// bonus text is exported from the archive.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "frame/save_file.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

namespace fs = std::filesystem;

const fs::path kImageFolder = fs::path(RAIMEI_TEST_OUTPUT) / ".." / ".." / "image";

// A file that cannot be opened gives an empty string, so a missing export shows up in the caller's
// size check.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Packs every file of `folder` into the zip `archive` under its plain name.
bool Pack(const fs::path& folder, const fs::path& archive) {
  int err = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (z == nullptr) return false;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    zip_source_t* src = zip_source_file(z, e.path().c_str(), 0, -1);
    if (src == nullptr || zip_file_add(z, e.path().filename().c_str(), src, 0) < 0) {
      // libzip takes over the source only when zip_file_add succeeds; after a failure it is still
      // ours to free.
      if (src != nullptr) zip_source_free(src);
      zip_discard(z);
      return false;
    }
  }
  // The archive is written only here, so the adds above succeeding does not yet mean there is a
  // zip on disk.
  return zip_close(z) == 0;
}

class ArchiveAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kImageFolder / ".raimei-stand-in")) {
      GTEST_SKIP() << "no stand-in image folder in the build folder";
    }
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(RAIMEI_TEST_OUTPUT) / "game" / (std::string("archive-") + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ASSERT_TRUE(Pack(kImageFolder, folder_ / "image.dat"));
    previous_ = fs::current_path();
    fs::current_path(folder_);
    headless::Reset();
    ResetGameStateForTest();
    ResetAssetHandlesForTest();
    // InitSystem is not called in these tests, so the archive settings and the colour key are made
    // by hand.
    SetUseArchiveFiles(1);
    SetArchiveExtension("dat");
    SetColorKey(255, 255, 255);
  }
  void TearDown() override {
    headless::Reset();
    ResetAssetHandlesForTest();
    // previous_ is still empty when SetUp skipped or the packing failed; TearDown runs even then,
    // with no folder to return to.
    if (!previous_.empty()) fs::current_path(previous_);
  }
  fs::path folder_;
  fs::path previous_;
};

TEST_F(ArchiveAssetsTest, NoImageFolderIsNeeded) {
  ASSERT_FALSE(fs::exists("image"));
  LoadCommonAssets();
  for (int d = 0; d < 10; ++d) EXPECT_GT(g_digitImage[d], 0) << "digit " << d;
  for (int tile : kTileKinds) {
    EXPECT_GT(g_tileImage[tile], 0) << "tile " << tile;
    EXPECT_GT(g_tileImageSideways[tile], 0) << "sideways tile " << tile;
  }
  EXPECT_GT(g_tableImage, 0);
  EXPECT_GT(g_seDiscard, 0);
  EXPECT_GT(g_resultPanelImage, 0);
  // The archive's picture is the one drawn: the table fills the screen.
  DrawImage(0, 0, g_tableImage, 0);
  EXPECT_NE(headless::Pixel(400, 300), 0u);

  LoadMatchAssets();
  for (int s = 0; s < kSeatCount; ++s) {
    SCOPED_TRACE("seat " + std::to_string(s));
    EXPECT_GT(g_seatFace[s][0], 0);
    EXPECT_GT(g_voiceRon[s], 0);
    EXPECT_GT(g_seatNameImage[s], 0);
  }
  // Music streams from the archive too.
  SetSoundLoadMode(3);
  const int music = LoadSoundFile("image\\select.ogg", 3, -1);
  SetSoundLoadMode(0);
  EXPECT_GT(music, 0);
}

TEST_F(ArchiveAssetsTest, BonusTextIsExportedFromTheArchive) {
  ExportBonusText();
  const std::string exported = ReadAll("\xE3\x81\x8A\xE3\x81\xBE\xE3\x81\x91.txt");  // おまけ.txt
  ASSERT_EQ(exported.size(), 2762u);
  // The export must equal the first 2762 bytes of the source text; a shorter source would make
  // substr return less and fail here.
  EXPECT_EQ(exported, ReadAll(kImageFolder / "omake.txt").substr(0, 2762));
}

}  // namespace
