// Sounds and the movie: loading in both modes, broken files, blocking plays on
// the virtual clock, the shared file handle, and movie playback headless.
#include <cstring>
#include <filesystem>

#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::ReadBytes;
using kit_test::WriteBytes;

const std::string kFixtures = std::string(RAIMEI_FIXTURES) + "/platform/";

// Appends the low 16 bits, low byte first as RIFF wants. Masking also handles negative samples:
// -2000 is 0xF830 and goes out as 0x30, 0xF8.
void Put16(std::vector<std::uint8_t>& b, int v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A 16-bit mono WAV of `frames` frames at `rate`.
std::vector<std::uint8_t> Wav(int rate, int frames, int bits = 16, int channels = 1) {
  std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F'};
  // Bytes per frame across all channels: 16-bit mono and 8-bit stereo both give 2. The byte rate
  // and both sizes in the header are derived from it.
  int block = bits / 8 * channels;
  // The RIFF size leaves out its own 8-byte chunk header, so the 44-byte header counts as 36 here.
  Put32(b, 36 + frames * block);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * block);
  Put16(b, block);
  Put16(b, bits);
  for (char c : std::string("data")) b.push_back(c);
  Put32(b, frames * block);
  // A fixed byte pattern stands in for sound. Tests using this data check loading and length, not
  // sample values.
  for (int i = 0; i < frames * block; ++i) b.push_back(static_cast<std::uint8_t>(i * 37));
  return b;
}

class SoundTest : public KitTest {
 protected:
  void CopyFixture(const std::string& name, const std::string& to) {
    WriteBytes(to, ReadBytes(kFixtures + name));
    // A fatal assertion in a helper returns from the helper alone. The calling test carries on, so
    // a missing fixture can also show up as later failures there.
    ASSERT_FALSE(ReadBytes(to).empty()) << name;
  }
};

TEST_F(SoundTest, EveryFormatLoadsInBothModes) {
  WriteBytes("se/a.wav", Wav(22050, 11025));
  // 8-bit stereo at a low rate, so the loader also meets a sample size and channel count other
  // than those of the first file.
  WriteBytes("se/b.wav", Wav(8000, 800, 8, 2));
  CopyFixture("tone.ogg", "se/c.ogg");
  CopyFixture("tone.mp3", "se/d.mp3");
  for (int mode : {0, 3}) {
    SetSoundLoadMode(mode);
    for (const char* path : {"se\\a.wav", "se\\b.wav", "se\\c.ogg", "se\\d.mp3"}) {
      SCOPED_TRACE(testing::Message() << path << " mode " << mode);
      int h = LoadSoundFile(path, 3, -1);
      EXPECT_GT(h, 0);
      EXPECT_EQ(PlaySoundHandle(h, 1, 1), 0);
      EXPECT_EQ(PlaySoundHandle(h, 3, 1), 0);
      // 300 is above the full volume of 255 and must still be accepted.
      EXPECT_EQ(SetSoundVolume(300, h), 0);
      EXPECT_EQ(DeleteSound(h, 0), 0);
      // The first delete makes the handle stale, so a second one has to report failure.
      EXPECT_EQ(DeleteSound(h, 0), -1);
    }
  }
}

TEST_F(SoundTest, BlockingPlayAdvancesTheClockByTheLength) {
  WriteBytes("a.wav", Wav(22050, 11025));  // half a second
  CopyFixture("tone.ogg", "c.ogg");        // a quarter second
  int wav = LoadSoundFile("a.wav", 3, -1);
  ASSERT_GT(wav, 0);
  EXPECT_EQ(PlaySoundHandle(wav, 0, 1), 0);
  // 11025 frames at 22050 Hz last 500 ms, and play type 0 adds that length to the virtual clock.
  EXPECT_NEAR(headless::ClockMs(), 500, 2);
  SetSoundLoadMode(3);
  int ogg = LoadSoundFile("c.ogg", 3, -1);
  SetSoundLoadMode(0);
  ASSERT_GT(ogg, 0);
  PlaySoundHandle(ogg, 0, 1);
  // The clock is cumulative: 500 ms from the WAV plus about 250 ms from the streamed Ogg. The
  // tolerance is wider because two lengths add up.
  EXPECT_NEAR(headless::ClockMs(), 750, 5);
  // Background plays and loops do not wait.
  PlaySoundHandle(wav, 1, 1);
  PlaySoundHandle(ogg, 3, 1);
  EXPECT_NEAR(headless::ClockMs(), 750, 5);
  // Neither does a stale handle.
  DeleteSound(wav, 0);
  EXPECT_EQ(PlaySoundHandle(wav, 0, 1), -1);
  EXPECT_NEAR(headless::ClockMs(), 750, 5);
}

TEST_F(SoundTest, BrokenSoundsGiveMinusOne) {
  std::vector<std::uint8_t> wav = Wav(22050, 1000);
  std::vector<std::uint8_t> ogg = ReadBytes(kFixtures + "tone.ogg");
  std::vector<std::uint8_t> mp3 = ReadBytes(kFixtures + "tone.mp3");
  // The tone followed by a second stream's first page that is not Vorbis:
  // the decoder library refuses the chain while it searches for the links.
  std::vector<std::uint8_t> oggChained = ReadBytes(kFixtures + "second_stream_not_vorbis.ogg");
  ASSERT_FALSE(ogg.empty());
  ASSERT_FALSE(mp3.empty());
  ASSERT_FALSE(oggChained.empty());
  std::vector<std::uint8_t> badFmt = wav;
  // Offset 20 is the low byte of the format tag: 12 bytes of RIFF header, then 8 of the fmt
  // chunk's own header.
  badFmt[20] = 0x55;  // an unknown sample format
  std::vector<std::uint8_t> oggBody = ogg;
  // An Ogg page header has 27 fixed bytes followed by its segment table. Leaving the first 28
  // bytes intact keeps the file recognisable as Ogg while everything after them is junk.
  for (std::size_t i = 28; i < oggBody.size(); ++i) oggBody[i] = static_cast<std::uint8_t>(i * 131);
  std::vector<std::uint8_t> mp3Junk(600);
  for (std::size_t i = 0; i < mp3Junk.size(); ++i) mp3Junk[i] = static_cast<std::uint8_t>(i * 7 + 3);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}},
      {"wavHeaderCut", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 30)},
      {"wavNoData", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 36)},
      {"wavBadFormat", badFmt},
      {"oggCut", std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + 40)},
      {"oggDamaged", oggBody},
      {"oggSecondStreamNotVorbis", oggChained},
      {"mp3Cut", std::vector<std::uint8_t>(mp3.begin(), mp3.begin() + 3)},
      {"mp3Junk", mp3Junk},
  };
  for (const Case& c : cases) {
    for (int mode : {0, 3}) {
      SCOPED_TRACE(testing::Message() << c.name << " mode " << mode);
      // Each case overwrites the same file, so every load has to judge the bytes now on disk
      // rather than the name.
      WriteBytes("bad.snd", c.bytes);
      SetSoundLoadMode(mode);
      EXPECT_EQ(LoadSoundFile("bad.snd", 3, -1), -1);
    }
  }
  SetSoundLoadMode(0);
  EXPECT_EQ(PlaySoundFromFile("bad.snd", 0), -1);
}

TEST_F(SoundTest, StreamedLoadOfAMissingFileFails) {
  SetSoundLoadMode(3);
  EXPECT_EQ(LoadSoundFile("image\\none.ogg", 3, -1), -1);
  SetSoundLoadMode(0);
  EXPECT_EQ(LoadSoundFile("image\\none.ogg", 3, -1), -1);
  EXPECT_EQ(PlaySoundFromFile("image\\none.wav", 1), -1);
}

TEST_F(SoundTest, PlaySoundFromFileWaitsAndReplacesItsHandle) {
  WriteBytes("v/1.wav", Wav(10000, 2000));  // 200 ms
  WriteBytes("v/2.wav", Wav(10000, 3000));  // 300 ms
  // Play type 0 waits out the 200 ms, type 1 returns with the clock unmoved, and the last waiting
  // play adds its full 300 ms although the same file was just started in the background: 200 + 300
  // = 500.
  EXPECT_EQ(PlaySoundFromFile("v\\1.wav", 0), 0);
  EXPECT_NEAR(headless::ClockMs(), 200, 2);
  EXPECT_EQ(PlaySoundFromFile("v\\2.wav", 1), 0);
  EXPECT_NEAR(headless::ClockMs(), 200, 2);
  EXPECT_EQ(PlaySoundFromFile("v\\2.wav", 0), 0);
  EXPECT_NEAR(headless::ClockMs(), 500, 2);
  // PlaySoundFromFile returns a status and not a handle, so the test has nothing to pass to
  // DeleteSound and clears everything.
  DeleteAllSounds(0);
}

TEST_F(SoundTest, MissingMovieFailsAtOnce) {
  EXPECT_EQ(PlayMovieFile("image\\zanka.avi", 1, 0), -1);
  // A bare RIFF/AVI header with no chunks after it. The file now exists but still cannot be
  // played, and neither failure may use up time or frames.
  WriteBytes("image/zanka.avi", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '});
  EXPECT_EQ(PlayMovieFile("image\\zanka.avi", 1, 0), -1);
  EXPECT_EQ(headless::ClockMs(), 0);
  EXPECT_EQ(headless::FrameCount(), 0);
}

TEST_F(SoundTest, MoviesPlayHeadlessOnTheClock) {
  for (const char* name : {"clip.avi", "clip.ogv"}) {
    SCOPED_TRACE(name);
    // Puts the clock back to zero; otherwise the second clip's time would be added to the first's.
    headless::Reset();
    // Both clips are stored under the .avi name, so the Ogg one plays only if the container is
    // recognised by its contents.
    CopyFixture(name, "image/zanka.avi");
    EXPECT_EQ(PlayMovieFile("image\\zanka.avi", 1, 0), 0);
    EXPECT_NEAR(headless::ClockMs(), 500, 150);
  }
}

}  // namespace

namespace {

using kit_test::KitTest;
using kit_test::WriteBytes;

// A mono 16-bit WAV at 44100 Hz (no resampling) holding the given samples.
std::vector<std::uint8_t> WavOf(const std::vector<int>& samples) {
  // A zero-frame file is exactly the 44-byte header. The samples are appended to it, and the two
  // size fields are patched to match.
  std::vector<std::uint8_t> b = Wav(44100, 0);
  b.resize(44);
  auto set32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  // Offset 4 holds the RIFF size and offset 40 the data size. Three samples give 42 and 6.
  set32(4, 36 + 2 * samples.size());
  set32(40, 2 * samples.size());
  for (int v : samples) Put16(b, v & 0xFFFF);
  return b;
}

class MixerTest : public KitTest {
 protected:
  std::vector<std::int16_t> Mix(int frames) {
    // The filler is neither silence nor a sample used here, so any position the mixer leaves
    // unwritten shows up in the comparison.
    std::vector<std::int16_t> out(frames * 2, 0x7777);
    headless::MixAudio(out.data(), frames);
    return out;
  }
};

TEST_F(MixerTest, PlaysScaledByVolumeThenStops) {
  WriteBytes("a.wav", WavOf({1000, -2000, 3000, 4000}));
  int h = LoadSoundFile("a.wav", 3, -1);
  ASSERT_GT(h, 0);
  EXPECT_EQ(Mix(2), (std::vector<std::int16_t>{0, 0, 0, 0}));  // nothing playing
  PlaySoundHandle(h, 1, 1);
  // Set after the play has started, so the volume must reach a play already under way.
  SetSoundVolume(128, h);
  std::vector<std::int16_t> out = Mix(6);
  // Mono samples go to both channels, and integer division truncates toward zero: 1000 becomes 501
  // and -2000 becomes -1003. The last two of the six frames lie past the end and are silent.
  std::vector<std::int16_t> want = {1000 * 128 / 255, 1000 * 128 / 255, -2000 * 128 / 255,
                                    -2000 * 128 / 255, 3000 * 128 / 255, 3000 * 128 / 255,
                                    4000 * 128 / 255, 4000 * 128 / 255, 0, 0, 0, 0};
  EXPECT_EQ(out, want);
  EXPECT_EQ(Mix(2), (std::vector<std::int16_t>{0, 0, 0, 0}));
}

TEST_F(MixerTest, LoopsAndStreamsGiveTheSameSamples) {
  WriteBytes("a.wav", WavOf({100, 200, 300}));
  int mem = LoadSoundFile("a.wav", 3, -1);
  SetSoundLoadMode(3);
  int streamed = LoadSoundFile("a.wav", 3, -1);
  SetSoundLoadMode(0);
  for (int h : {mem, streamed}) {
    SCOPED_TRACE(h == mem ? "decoded" : "streamed");
    ASSERT_GT(h, 0);
    PlaySoundHandle(h, 3, 1);
    // Seven frames cover two full passes of the three samples and the start of a third, so a gap
    // or a repeated sample at the loop point would show.
    std::vector<std::int16_t> out = Mix(7);
    std::vector<std::int16_t> want = {100, 100, 200, 200, 300, 300, 100, 100,
                                      200, 200, 300, 300, 100, 100};
    EXPECT_EQ(out, want);
    DeleteSound(h, 0);  // stops it
    EXPECT_EQ(Mix(1), (std::vector<std::int16_t>{0, 0}));
  }
}

TEST_F(MixerTest, OverlappingPlaysAreCappedAndClipped) {
  WriteBytes("a.wav", WavOf({20000, 20000, 20000, 20000}));
  int h = LoadSoundFile("a.wav", 2, -1);  // two plays may overlap
  PlaySoundHandle(h, 1, 1);
  PlaySoundHandle(h, 1, 1);
  PlaySoundHandle(h, 1, 1);  // restarts the oldest
  std::vector<std::int16_t> out = Mix(1);
  // Two plays of 20000 sum to 40000, which must saturate; wrapping to 16 bits would give -25536.
  EXPECT_EQ(out[0], 32767);  // 40000 clipped
  // Resuming without fromStart leaves a running play alone.
  int g = LoadSoundFile("a.wav", 1, -1);
  PlaySoundHandle(g, 1, 1);
  Mix(2);
  PlaySoundHandle(g, 1, 0);
  // Silences the other sound so that the next mix holds g alone.
  DeleteSound(h, 0);
  out = Mix(3);
  // Two of g's four frames were used up by the earlier mix, so two remain before silence. A
  // restart would have put 20000 in the third frame as well.
  EXPECT_EQ(out, (std::vector<std::int16_t>{20000, 20000, 20000, 20000, 0, 0}));
}

}  // namespace
