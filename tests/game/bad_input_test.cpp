// bad_input_test.cpp -- the stand-in files damaged in every way a user's
// folder may hold them: cut, empty, random bytes, one kind's bytes under
// another's name, headers that claim enormous sizes, and a folder, a pipe or a
// link in the file's place. Every loader fails cleanly (or, for a file that
// still decodes, gives something that draws or plays), never crashes, never
// blocks; a broken "image.dat" counts as missing and the plain file is read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const fs::path kImageFolder = test_files::BuildFolder() / "image";
const fs::path kFixtures = fs::path(RAIMEI_FIXTURES) / "platform";

Bytes ReadAll(const fs::path& p) {
  const std::string bytes = test_files::ReadFileBytes(p, "");
  return Bytes(bytes.begin(), bytes.end());
}

// Writes a plain file, taking away whatever held the name before (a link
// would be written through).
void WriteAll(const fs::path& p, const Bytes& b) {
  std::error_code ec;
  fs::remove_all(p, ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

void Put32le(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4 && at + k < b.size(); ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

void Put32be(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4 && at + k < b.size(); ++k) b[at + k] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
}

// A PNG whose header claims a picture of w x h, its check sum made right so
// that the reader gets as far as the size.
Bytes HugePng(Bytes png, std::uint32_t w, std::uint32_t h) {
  if (png.size() < 33) return png;
  Put32be(png, 16, w);
  Put32be(png, 20, h);
  Put32be(png, 29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
  return png;
}

// A JPEG whose frame header (baseline, extended or progressive) claims w x h:
// a progressive decoder would hold gigabytes of coefficients for it.
Bytes HugeJpeg(Bytes jpeg, std::uint16_t w, std::uint16_t h) {
  for (std::size_t i = 2; i + 9 <= jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] >= 0xC0 && jpeg[i + 1] <= 0xC2) {
      jpeg[i + 5] = static_cast<std::uint8_t>(h >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(h);
      jpeg[i + 7] = static_cast<std::uint8_t>(w >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(w);
      break;
    }
  }
  return jpeg;
}

// A WAV whose chunks claim gigabytes of data and 65535 channels.
Bytes HugeWav(Bytes wav) {
  Put32le(wav, 4, 0xFFFFFFF0u);
  for (std::size_t i = 12; i + 8 <= wav.size(); ++i) {
    if (std::memcmp(&wav[i], "fmt ", 4) == 0 && i + 12 <= wav.size()) {
      wav[i + 10] = 0xFF;
      wav[i + 11] = 0xFF;
    }
    if (std::memcmp(&wav[i], "data", 4) == 0) Put32le(wav, i + 4, 0xFFFFFFF0u);
  }
  return wav;
}

// RIFF files (WAV, AVI) with their outer size and every list size enormous.
Bytes HugeRiff(Bytes riff) {
  Put32le(riff, 4, 0xFFFFFFF0u);
  for (std::size_t i = 12; i + 8 <= riff.size(); ++i) {
    if (std::memcmp(&riff[i], "LIST", 4) == 0) Put32le(riff, i + 4, 0x7FFFFFF0u);
  }
  return riff;
}

Bytes Cut(const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + std::min(n, b.size())); }

Bytes Random(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes b(n);
  for (auto& x : b) x = static_cast<std::uint8_t>(rng());
  return b;
}

// Bytes flipped at a few places in the middle, the header left whole.
Bytes Damaged(Bytes b, unsigned seed) {
  std::mt19937 rng(seed);
  for (int k = 0; k < 8 && b.size() > 64; ++k) b[32 + rng() % (b.size() - 32)] ^= 0x5A;
  return b;
}

// What takes the file's place.
enum class Place { Bytes, Folder, Pipe, DanglingLink, LinkToZero };

struct Damage {
  const char* name;
  Place place;
  std::function<Bytes(const Bytes& good, const Bytes& other)> make;
  bool mustFail;  // false: the loader may also take what is left
};

std::vector<Damage> Damages(std::function<Bytes(const Bytes&)> huge) {
  return {
      {"empty", Place::Bytes, [](const Bytes&, const Bytes&) { return Bytes{}; }, true},
      {"header only", Place::Bytes, [](const Bytes& g, const Bytes&) { return Cut(g, 12); }, true},
      {"cut in half", Place::Bytes, [](const Bytes& g, const Bytes&) { return Cut(g, g.size() / 2); }, false},
      {"last byte gone", Place::Bytes, [](const Bytes& g, const Bytes&) { return Cut(g, g.size() - 1); }, false},
      {"random bytes", Place::Bytes, [](const Bytes& g, const Bytes&) { return Random(g.size(), 7); }, true},
      {"damaged inside", Place::Bytes, [](const Bytes& g, const Bytes&) { return Damaged(g, 11); }, false},
      {"another kind's bytes", Place::Bytes, [](const Bytes&, const Bytes& o) { return o; }, true},
      {"oversized header", Place::Bytes, [huge](const Bytes& g, const Bytes&) { return huge(g); }, true},
      {"a folder", Place::Folder, nullptr, true},
      {"a pipe", Place::Pipe, nullptr, true},
      {"a dangling link", Place::DanglingLink, nullptr, true},
      {"a link to a device", Place::LinkToZero, nullptr, true},
  };
}

class BadInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kImageFolder / ".raimei-stand-in")) {
      GTEST_SKIP() << "no stand-in image folder in the build folder";
    }
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    folder_.emplace(std::string("game/bad-") + info->name(), test_files::WorkFolderOptions{.keep = true});
    fs::create_directory("image");
    headless::Reset();
  }
  void TearDown() override {
    folder_.reset();
    headless::Reset();
  }

  // Puts the damaged form of `good` at `path` (a host path under the folder).
  void Place(const Damage& d, const fs::path& path, const Bytes& good, const Bytes& other) {
    std::error_code ec;
    fs::remove_all(path, ec);
    switch (d.place) {
      case Place::Bytes: WriteAll(path, d.make(good, other)); break;
      case Place::Folder: fs::create_directories(path / "inner"); break;
      case Place::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
      case Place::DanglingLink: fs::create_symlink("nowhere.bin", path); break;
      case Place::LinkToZero: fs::create_symlink("/dev/zero", path); break;
    }
  }

  std::optional<test_files::WorkFolder> folder_;
};

// Pictures: PNG and JPEG stand-ins and fixtures.
TEST_F(BadInputTest, PicturesFailCleanly) {
  const Bytes wav = ReadAll(kImageFolder / "dahai.wav");
  const fs::path sources[] = {kImageFolder / "haiura.png", kImageFolder / "suu.png",
                              kImageFolder / "opening.png", kFixtures / "small.jpg",
                              kFixtures / "progressive.jpg"};
  for (const fs::path& source : sources) {
    const Bytes good = ReadAll(source);
    ASSERT_FALSE(good.empty()) << source;
    const bool png = source.extension() == ".png";
    WriteAll("image/p.png", good);  // whole, it loads
    const int whole = LoadImageFile("image\\p.png", 0);
    EXPECT_GT(whole, 0) << source;
    DeleteImage(whole, 0);
    for (const Damage& d : Damages([png](const Bytes& g) {
           return png ? HugePng(g, 0x7FFFFFFFu, 0x7FFFFFFFu) : HugeJpeg(g, 30000, 30000);
         })) {
      SCOPED_TRACE(source.filename().string() + ": " + d.name);
      Place(d, "image/p.png", good, wav);
      const int image = LoadImageFile("image\\p.png", 0);
      if (d.mustFail || (png && d.place == Place::Bytes && std::string(d.name) != "damaged inside")) {
        EXPECT_EQ(image, -1);
      }
      DrawImage(0, 0, image, 1);
      DrawImageRotated(400, 300, 2.0, 0.5, image, 1, 0);
      int cells[2];
      LoadImageGrid("image\\p.png", 2, 2, 1, 4, 4, cells, 0);
      if (d.mustFail) {
        EXPECT_EQ(cells[0], -1);
      }
      DeleteImage(image, 0);
      DeleteImage(cells[0], 0);
      DeleteImage(cells[1], 0);
      PresentBackBuffer();
    }
    if (!png) {  // a JPEG start marker alone
      WriteAll("image/p.png", Cut(good, 2));
      EXPECT_EQ(LoadImageFile("image\\p.png", 0), -1) << source;
    }
  }
}

// Sounds: WAV and OGG stand-ins and the MP3 fixture, decoded and streamed.
TEST_F(BadInputTest, SoundsFailCleanlyOrPlay) {
  const Bytes png = ReadAll(kImageFolder / "haiura.png");
  const fs::path sources[] = {kImageFolder / "dahai.wav", kImageFolder / "kawasion.wav",
                              kImageFolder / "select.ogg", kFixtures / "tone.ogg",
                              kFixtures / "tone.mp3"};
  for (const fs::path& source : sources) {
    const Bytes good = ReadAll(source);
    ASSERT_FALSE(good.empty()) << source;
    const bool wav = source.extension() == ".wav";
    WriteAll("image/s.wav", good);  // whole, it loads
    const int whole = LoadSoundFile("image\\s.wav", 3, -1);
    EXPECT_GT(whole, 0) << source;
    DeleteSound(whole, 0);
    for (const Damage& d : Damages([wav](const Bytes& g) { return wav ? HugeWav(g) : Cut(g, 4); })) {
      for (int mode : {0, 3}) {
        SCOPED_TRACE(source.filename().string() + ": " + d.name + (mode ? ", streamed" : ", decoded"));
        Place(d, "image/s.wav", good, png);
        SetSoundLoadMode(mode);
        const int sound = LoadSoundFile("image\\s.wav", 3, -1);
        SetSoundLoadMode(0);
        if (d.mustFail) {
          EXPECT_EQ(sound, -1);
        }
        PlaySoundHandle(sound, 3, 1);
        std::int16_t out[2 * 4096];
        for (int i = 0; i < 3; ++i) headless::MixAudio(out, 4096);
        DeleteSound(sound, 0);
        // A file that cannot be played as a one-shot comes back at once too.
        if (d.mustFail) {
          EXPECT_EQ(PlaySoundFromFile("image\\s.wav", 1), -1);
        }
      }
    }
  }
}

// The opening movie.
TEST_F(BadInputTest, MoviesFailCleanlyOrPlay) {
  // A sound: no picture to show. (A picture's bytes would play as a movie of
  // one frame, which is no fault.)
  const Bytes wav = ReadAll(kImageFolder / "dahai.wav");
  const fs::path sources[] = {kImageFolder / "zanka.avi", kFixtures / "clip.avi", kFixtures / "clip.ogv"};
  for (const fs::path& source : sources) {
    const Bytes good = ReadAll(source);
    ASSERT_FALSE(good.empty()) << source;
    WriteAll("image/m.avi", good);  // whole, it plays
    EXPECT_EQ(PlayMovieFile("image\\m.avi", 1, 0), 0) << source;
    for (const Damage& d : Damages([](const Bytes& g) { return HugeRiff(g); })) {
      SCOPED_TRACE(source.filename().string() + ": " + d.name);
      Place(d, "image/m.avi", good, wav);
      const int result = PlayMovieFile("image\\m.avi", 1, 0);
      if (d.mustFail && std::string(d.name) != "oversized header") {
        EXPECT_EQ(result, -1);
      } else {
        EXPECT_TRUE(result == 0 || result == -1) << result;
      }
    }
  }
}

// Packs `members` (name, bytes) into a zip.
Bytes Zip(const std::vector<std::pair<std::string, Bytes>>& members) {
  const fs::path tmp = "packed.zip";
  int err = 0;
  zip_t* z = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  EXPECT_NE(z, nullptr);
  if (z == nullptr) return {};
  for (const auto& [name, data] : members) {
    void* copy = std::malloc(data.size() + 1);
    if (!data.empty()) std::memcpy(copy, data.data(), data.size());
    zip_source_t* src = zip_source_buffer(z, copy, data.size(), 1);
    zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
  }
  EXPECT_EQ(zip_close(z), 0);
  Bytes b = ReadAll(tmp);
  fs::remove(tmp);
  return b;
}

// An end-of-directory record claiming 65535 entries and a directory of 4 GiB.
Bytes HugeZip(Bytes zip) {
  for (std::size_t i = zip.size() >= 22 ? zip.size() - 22 : 0; i + 22 <= zip.size(); --i) {
    if (zip[i] == 'P' && zip[i + 1] == 'K' && zip[i + 2] == 5 && zip[i + 3] == 6) {
      zip[i + 8] = zip[i + 9] = zip[i + 10] = zip[i + 11] = 0xFF;
      Put32le(zip, i + 12, 0xFFFFFFF0u);
      break;
    }
    if (i == 0) break;
  }
  return zip;
}

// "image.dat": whatever is wrong with it, the plain files are read instead.
TEST_F(BadInputTest, ABrokenArchiveCountsAsMissing) {
  const Bytes png = ReadAll(kImageFolder / "haiura.png");
  const Bytes wav = ReadAll(kImageFolder / "dahai.wav");
  const Bytes good = Zip({{"p.png", png}, {"s.wav", wav}, {"omake.txt", Bytes(3000, 'z')}});
  WriteAll("image/p.png", png);
  WriteAll("image/s.wav", wav);
  WriteAll("image/omake.txt", {'p', 'l', 'a', 'i', 'n'});
  SetUseArchiveFiles(1);
  SetArchiveExtension("dat");
  WriteAll("image.dat", good);  // whole, its member comes first
  {
    const int file = OpenReadFile("image\\omake.txt", 0);
    char text[4] = {};
    EXPECT_EQ(ReadFromFile(text, sizeof text, file), 4);
    EXPECT_EQ(text[0], 'z');
    CloseReadFile(file);
  }
  for (const Damage& d : Damages([](const Bytes& g) { return HugeZip(g); })) {
    SCOPED_TRACE(d.name);
    Place(d, "image.dat", good, png);
    const int file = OpenReadFile("image\\omake.txt", 0);
    char text[16] = {};
    const int got = ReadFromFile(text, sizeof text, file);
    CloseReadFile(file);
    if (d.mustFail) {
      EXPECT_EQ(got, 5);
      EXPECT_EQ(std::string(text, 5), "plain");
    } else {
      // A cut or damaged archive may still give a whole member: then it is the member's.
      EXPECT_TRUE(got == 5 || (got == 16 && text[0] == 'z')) << got;
    }
    const int image = LoadImageFile("image\\p.png", 0);
    EXPECT_GT(image, 0);
    DeleteImage(image, 0);
    const int sound = LoadSoundFile("image\\s.wav", 3, -1);
    EXPECT_GT(sound, 0);
    DeleteSound(sound, 0);
  }
}

}  // namespace
