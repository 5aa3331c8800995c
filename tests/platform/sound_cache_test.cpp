// The decoded-sound cache: a file loaded again plays the same samples without
// a second decode, in either load mode; a changed file (plain or archived) is
// never played stale; a streamed sound's spare stream starts every play from
// the beginning, as a stream opened anew would; handles stay new and
// independent; and the held bytes stay under the limit.
#include <zip.h>

#include <cstdlib>
#include <cstring>

#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::ReadBytes;
using kit_test::WriteBytes;

const std::string kFixtures = std::string(RAIMEI_FIXTURES) + "/platform/";

void Put16(std::vector<std::uint8_t> &b, int v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t> &b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A mono 16-bit WAV at 44100 Hz (no resampling) holding the given samples.
std::vector<std::uint8_t> WavOf(const std::vector<int> &samples) {
  std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F'};
  Put32(b, 36 + 2 * static_cast<std::uint32_t>(samples.size()));
  for (char c : std::string("WAVEfmt "))
    b.push_back(c);
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, 1);
  Put32(b, 44100);
  Put32(b, 44100 * 2);
  Put16(b, 2);
  Put16(b, 16);
  for (char c : std::string("data"))
    b.push_back(c);
  Put32(b, 2 * static_cast<std::uint32_t>(samples.size()));
  for (int v : samples)
    Put16(b, v & 0xFFFF);
  return b;
}

void WriteZip(const std::string &path, const std::string &name,
              const std::vector<std::uint8_t> &data) {
  int err = 0;
  zip_t *z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  void *copy = std::malloc(data.size());
  std::memcpy(copy, data.data(), data.size());
  zip_source_t *src = zip_source_buffer(z, copy, data.size(), 1);
  ASSERT_NE(src, nullptr);
  ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
  ASSERT_EQ(zip_close(z), 0);
}

// The left channel of a stereo mix.
std::vector<int> Left(const std::vector<std::int16_t> &stereo) {
  std::vector<int> out;
  for (std::size_t i = 0; i < stereo.size(); i += 2)
    out.push_back(stereo[i]);
  return out;
}

struct ModeCase {
  const char *name;
  int loadMode; // 0 decoded at load, 3 streamed
};
const ModeCase kModes[] = {{"decoded", 0}, {"streamed", 3}};
void PrintTo(const ModeCase &c, std::ostream *os) { *os << c.name; }

class SoundCacheTest : public KitTest,
                       public testing::WithParamInterface<ModeCase> {
protected:
  void SetUp() override {
    KitTest::SetUp();
    headless::ClearSoundCache();
  }
  void TearDown() override {
    headless::SetSoundCacheLimit(headless::kDefaultSoundCacheBytes);
    headless::ClearSoundCache();
    KitTest::TearDown();
  }
  int Load(const char *path, int mode) {
    SetSoundLoadMode(mode);
    const int h = LoadSoundFile(path, 3, -1);
    SetSoundLoadMode(0);
    return h;
  }
  // The first `frames` frames (left channel) of a play of the handle, with
  // nothing else playing (a delete stops a handle's plays).
  std::vector<int> Played(int sound, int frames) {
    EXPECT_EQ(PlaySoundHandle(sound, 1, 1), 0);
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 0x7777);
    headless::MixAudio(out.data(), frames);
    return Left(out);
  }
};

TEST_P(SoundCacheTest, SecondLoadReusesTheSoundUnderANewHandle) {
  WriteBytes("se/a.wav", WavOf({100, 200, 300}));
  const int first = Load("se\\a.wav", GetParam().loadMode);
  const int second = Load("se\\a.wav", GetParam().loadMode);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, first);
  const headless::CacheStats st = headless::SoundCache();
  EXPECT_EQ(st.misses, 1);
  EXPECT_EQ(st.hits, 1);
  EXPECT_EQ(headless::HandlePath(second), "se\\a.wav");
  EXPECT_EQ(Played(second, 4), (std::vector<int>{100, 200, 300, 0}));
  DeleteSound(second, 0);
  EXPECT_EQ(Played(first, 4), (std::vector<int>{100, 200, 300, 0}));
  // Another path with the same bytes plays them under its own name.
  WriteBytes("se/copy.wav", WavOf({100, 200, 300}));
  const int copy = Load("se\\copy.wav", GetParam().loadMode);
  EXPECT_EQ(headless::SoundCache().hits, 2);
  EXPECT_EQ(headless::HandlePath(copy), "se\\copy.wav");
}

TEST_P(SoundCacheTest, ChangedPlainFileIsLoadedAgain) {
  const std::vector<std::uint8_t> first = WavOf({100, 200, 300}),
                                  other = WavOf({100, 200, 301});
  ASSERT_EQ(first.size(), other.size()); // the same size: only the bytes differ
  WriteBytes("a.wav", first);
  const int before = Load("a.wav", GetParam().loadMode);
  WriteBytes("a.wav", other);
  const int after = Load("a.wav", GetParam().loadMode);
  EXPECT_EQ(Played(after, 3), (std::vector<int>{100, 200, 301}));
  DeleteSound(after, 0);
  EXPECT_EQ(Played(before, 3),
            (std::vector<int>{100, 200, 300})); // the old handle keeps its own
  DeleteSound(before, 0);
  // And back again: the first sound is still known.
  WriteBytes("a.wav", first);
  EXPECT_EQ(Played(Load("a.wav", GetParam().loadMode), 3),
            (std::vector<int>{100, 200, 300}));
  EXPECT_EQ(headless::SoundCache().misses, 2);
  EXPECT_EQ(headless::SoundCache().hits, 1);
}

TEST_P(SoundCacheTest, ChangedArchiveMemberIsLoadedAgain) {
  SetUseArchiveFiles(1);
  WriteZip("se.dat", "a.wav", WavOf({100, 200}));
  const int a = Load("se\\a.wav", GetParam().loadMode);
  EXPECT_EQ(Played(a, 2), (std::vector<int>{100, 200}));
  DeleteSound(a, 0);
  WriteZip("se.dat", "a.wav", WavOf({-100, -200}));
  EXPECT_EQ(Played(Load("se\\a.wav", GetParam().loadMode), 2),
            (std::vector<int>{-100, -200}));
  // A broken sound is not cached as anything.
  WriteZip("se.dat", "a.wav", std::vector<std::uint8_t>{1, 2, 3});
  EXPECT_EQ(Load("se\\a.wav", GetParam().loadMode), -1);
  EXPECT_EQ(Load("se\\a.wav", GetParam().loadMode), -1);
  EXPECT_EQ(headless::SoundCache().entries, 2);
}

TEST_P(SoundCacheTest, DeletesAndResetsTouchOnlyTheHandles) {
  WriteBytes("a.wav", WavOf({7, 8}));
  const int a = Load("a.wav", GetParam().loadMode),
            b = Load("a.wav", GetParam().loadMode);
  ASSERT_EQ(DeleteSound(a, 0), 0);
  EXPECT_EQ(PlaySoundHandle(a, 1, 1), -1);
  EXPECT_EQ(Played(b, 2), (std::vector<int>{7, 8}));
  DeleteAllSounds(0);
  EXPECT_EQ(PlaySoundHandle(b, 1, 1), -1);
  const int c = Load("a.wav", GetParam().loadMode);
  EXPECT_GT(c, b);
  EXPECT_EQ(Played(c, 2), (std::vector<int>{7, 8}));
  // A reset of the kit deletes the handles; the sounds are still known.
  headless::Reset();
  const int d = Load("a.wav", GetParam().loadMode);
  EXPECT_GT(d, c);
  EXPECT_EQ(Played(d, 2), (std::vector<int>{7, 8}));
  EXPECT_EQ(headless::SoundCache().misses, 1);
}

TEST_P(SoundCacheTest, HandlesKeepTheirSoundWhenTheCacheLetsGo) {
  WriteBytes("a.wav", WavOf({5, 6, 7}));
  const int a = Load("a.wav", GetParam().loadMode),
            b = Load("a.wav", GetParam().loadMode);
  headless::ClearSoundCache();
  EXPECT_EQ(Played(a, 3), (std::vector<int>{5, 6, 7}));
  DeleteSound(a, 0);
  headless::SetSoundCacheLimit(0);
  const int c = Load("a.wav", GetParam().loadMode); // loaded, not kept
  EXPECT_EQ(headless::SoundCache().entries, 0);
  EXPECT_EQ(Played(b, 3), (std::vector<int>{5, 6, 7}));
  DeleteSound(b, 0);
  EXPECT_EQ(Played(c, 3), (std::vector<int>{5, 6, 7}));
}

TEST_P(SoundCacheTest, HeldBytesStayUnderTheLimit) {
  // Each sound of 256 frames holds about 2.5 KiB decoded (file plus
  // samples), about 0.5 KiB streamed.
  const std::size_t limit = GetParam().loadMode == 3 ? 1400 : 6000;
  headless::SetSoundCacheLimit(limit);
  for (int n = 1; n <= 6; ++n) {
    const std::string name = std::string("s").append(std::to_string(n)).append(".wav");
    WriteBytes(name, WavOf(std::vector<int>(256, n)));
    const int h = Load(name.c_str(), GetParam().loadMode);
    EXPECT_EQ(Played(h, 1), (std::vector<int>{n}));
    DeleteSound(h, 0);
    EXPECT_LE(headless::SoundCache().bytes, limit);
  }
  const headless::CacheStats st = headless::SoundCache();
  EXPECT_GE(st.entries, 2);
  EXPECT_LT(st.entries, 6);
  // The oldest went first; the newest is still there.
  Load("s6.wav", GetParam().loadMode);
  EXPECT_EQ(headless::SoundCache().hits, 1);
  Load("s1.wav", GetParam().loadMode);
  EXPECT_EQ(headless::SoundCache().hits, 1);
  // A sound bigger than the whole limit loads and is not kept.
  WriteBytes("big.wav", WavOf(std::vector<int>(4096, 9)));
  const long long kept = headless::SoundCache().entries;
  for (int i = 0; i < 2; ++i) {
    const int big = Load("big.wav", GetParam().loadMode);
    EXPECT_EQ(Played(big, 1), (std::vector<int>{9}));
    DeleteSound(big, 0);
  }
  EXPECT_EQ(headless::SoundCache().entries, kept);
  // Lowering the limit drops sounds at once.
  headless::SetSoundCacheLimit(0);
  EXPECT_EQ(headless::SoundCache().entries, 0);
  EXPECT_EQ(headless::SoundCache().bytes, 0u);
}

INSTANTIATE_TEST_SUITE_P(BothLoadModes, SoundCacheTest,
                         testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<ModeCase> &info) {
                           return info.param.name;
                         });

// ---- One file in both modes, and the streamed sound's spare stream ---------

class SoundCacheStreamTest : public KitTest {
protected:
  void SetUp() override {
    KitTest::SetUp();
    headless::ClearSoundCache();
  }
  void TearDown() override {
    headless::ClearSoundCache();
    KitTest::TearDown();
  }
  int LoadStreamed(const char *path) {
    SetSoundLoadMode(3);
    const int h = LoadSoundFile(path, 3, -1);
    SetSoundLoadMode(0);
    return h;
  }
  std::vector<std::int16_t> Mix(int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 0x7777);
    headless::MixAudio(out.data(), frames);
    return out;
  }
};

TEST_F(SoundCacheStreamTest, DecodedAndStreamedLoadsOfOneFileAreKeptApart) {
  WriteBytes("a.wav", WavOf({1, 2, 3}));
  const int decoded = LoadSoundFile("a.wav", 3, -1);
  const int streamed = LoadStreamed("a.wav");
  EXPECT_EQ(headless::SoundCache().misses, 2);
  // The streamed handle streams: a looping play goes round without end.
  PlaySoundHandle(streamed, 3, 1);
  EXPECT_EQ(Left(Mix(7)), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  DeleteSound(streamed, 0);
  PlaySoundHandle(decoded, 1, 1);
  EXPECT_EQ(Left(Mix(4)), (std::vector<int>{1, 2, 3, 0}));
}

// Every play of a streamed Ogg file starts from its first sample, whether its
// stream is new, the spare of an earlier load, or given back by a play that
// never sounded; a play that did sound never hands on its stream.
TEST_F(SoundCacheStreamTest, EveryPlayStartsFromTheBeginning) {
  WriteBytes("m.ogg", ReadBytes(kFixtures + "tone.ogg"));
  const int frames = 3000;

  const int fresh = LoadStreamed("m.ogg");
  ASSERT_GT(fresh, 0);
  PlaySoundHandle(fresh, 1, 1);
  const std::vector<std::int16_t> want = Mix(frames);
  ASSERT_NE(want, std::vector<std::int16_t>(want.size(), 0));

  struct Step {
    const char *what;
    bool soundBefore; // the play before is mixed a little before it goes
  };
  const Step steps[] = {
      {"after a play that sounded", true},
      {"after a play that never sounded", false},
      {"after another that never sounded", false},
      {"after a sounded one again", true},
  };
  int previous = fresh;
  for (const Step &step : steps) {
    SCOPED_TRACE(step.what);
    if (!step.soundBefore)
      PlaySoundHandle(previous, 1, 1);
    DeleteSound(previous, 0);
    const int h = LoadStreamed("m.ogg");
    ASSERT_GT(h, 0);
    PlaySoundHandle(h, 1, 1);
    if (step.soundBefore) {
      EXPECT_EQ(Mix(frames), want);
      PlaySoundHandle(h, 1, 1); // again from the start, on a stream opened anew
      EXPECT_EQ(Mix(frames), want);
    }
    previous = h;
  }
  // A play that never sounded, restarted on the same handle, then heard.
  PlaySoundHandle(previous, 1, 1);
  EXPECT_EQ(Mix(frames), want);
  // A kit reset gives the unsounded stream back too.
  PlaySoundHandle(previous, 1, 1);
  headless::Reset();
  const int after = LoadStreamed("m.ogg");
  PlaySoundHandle(after, 1, 1);
  EXPECT_EQ(Mix(frames), want);
  EXPECT_EQ(headless::SoundCache().misses, 1);
}

// A new streamed sound has the length of the same file decoded, and its first
// play sounds the decoded samples from the first one on, whether its format
// tells its length or the length is read to the end.
TEST_F(SoundCacheStreamTest, ANewStreamedSoundLastsAndSoundsAsTheDecodedOne) {
  std::vector<int> ramp(300);
  for (std::size_t i = 0; i < ramp.size(); ++i)
    ramp[i] = static_cast<int>(i) * 10 + 1;
  const struct {
    const char *file;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"r.wav", WavOf(ramp)},
      {"t.ogg", ReadBytes(kFixtures + "tone.ogg")},
      {"t.mp3", ReadBytes(kFixtures + "tone.mp3")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_FALSE(c.bytes.empty());
    WriteBytes(c.file, c.bytes);
    const int decoded = LoadSoundFile(c.file, 3, -1);
    const int streamed = LoadStreamed(c.file);
    ASSERT_GT(decoded, 0);
    ASSERT_GT(streamed, 0);
    // Blocking plays take no voice headless; each moves the clock by its length.
    long long before = headless::ClockMs();
    PlaySoundHandle(decoded, 0, 1);
    const long long decodedMs = headless::ClockMs() - before;
    before = headless::ClockMs();
    PlaySoundHandle(streamed, 0, 1);
    EXPECT_NEAR(headless::ClockMs() - before, decodedMs, 1);
    EXPECT_GT(decodedMs, 0);

    const int frames = 3000;
    PlaySoundHandle(decoded, 1, 1);
    const std::vector<std::int16_t> want = Mix(frames);
    ASSERT_NE(want, std::vector<std::int16_t>(want.size(), 0));
    DeleteSound(decoded, 0);
    PlaySoundHandle(streamed, 1, 1);
    EXPECT_EQ(Mix(frames), want);
    DeleteSound(streamed, 0);
  }
}

} // namespace
