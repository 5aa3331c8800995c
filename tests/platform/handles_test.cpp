// Handles of every kind: counted up in their own range, never handed out
// again after a delete, and ignored by the deletes of the other kinds.
#include <functional>

#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;
using kit_test::Picture;
using kit_test::WriteBytes;
using kit_test::WritePng;

// A short 16-bit mono WAV.
std::vector<std::uint8_t> TinyWav() {
  std::vector<std::uint8_t> b;
  // Appends the low bytes of v, lowest first, as WAV fields need: put(22050, 4) adds 22 56 00 00
  // in hex.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  for (char c : std::string("RIFF")) b.push_back(c);
  // The RIFF size counts everything after this field: 36 more header bytes and the 200 data bytes,
  // so it changes with the data length below.
  put(36 + 200, 4);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(22050, 4);
  // Bytes per second: 22050 samples of 2 bytes each.
  put(44100, 4);
  put(2, 2);
  put(16, 2);
  for (char c : std::string("data")) b.push_back(c);
  put(200, 4);
  // The cast wraps at 256, so i = 20 gives 260 - 256 = 4.
  for (int i = 0; i < 200; ++i) b.push_back(static_cast<std::uint8_t>(i * 13));
  return b;
}

struct Kind {
  const char* name;
  std::function<int()> load;
  std::function<int(int)> remove;  // 0 when it deleted a live handle, else -1
};

class HandlesTest : public KitTest {
 protected:
  // Writes the files into the current folder, so call it after SetUp has moved there; the loaders
  // open them by relative path on each call.
  std::vector<Kind> Kinds() {
    WritePng("pic.png", Picture(2, 2, 0x123456));
    WriteBytes("tone.wav", TinyWav());
    WriteBytes("data.txt", {'a', 'b'});
    return {
        {"image", [] { return LoadImageFile("pic.png", 0); },
         [](int h) { return DeleteImage(h, 0); }},
        {"sound", [] { return LoadSoundFile("tone.wav", 3, -1); },
         [](int h) { return DeleteSound(h, 0); }},
        {"font", [] { return CreateFontToHandle(nullptr, 12, 0, 3, -1, -1, 0, -1, -1); },
         [](int h) { return DeleteFontHandle(h); }},
        {"file", [] { return OpenReadFile("data.txt", 0); }, [](int h) { return CloseReadFile(h); }},
    };
  }
};

TEST_F(HandlesTest, EachKindCountsUpAndNeverHandsOutADeletedHandle) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    const int a = k.load();
    const int b = k.load();
    ASSERT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_EQ(k.remove(a), 0);
    EXPECT_EQ(k.remove(a), -1) << "a second delete finds nothing";
    const int c = k.load();
    EXPECT_GT(c, b) << "the deleted number is not handed out again";
    // Drops b and c, which were still live; the files stay on disk, so load works again.
    headless::Reset();
    const int d = k.load();
    EXPECT_GT(d, c) << "numbering goes on after a reset";
    // Of these, b and c are refused only because of the reset, and d + 1 has not been handed out
    // yet.
    for (int stale : {0, -1, a, b, c, d + 1}) EXPECT_EQ(k.remove(stale), -1) << stale;
    // Succeeds only if none of the stale deletes above hit the live d.
    EXPECT_EQ(k.remove(d), 0);
  }
}

TEST_F(HandlesTest, ADeleteOfOneKindNeverTouchesAnother) {
  const std::vector<Kind> kinds = Kinds();
  std::vector<int> live;
  // One handle of each kind is live before the first delete, so a delete that reached across kinds
  // would find a target.
  for (const Kind& k : kinds) live.push_back(k.load());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    for (std::size_t j = 0; j < kinds.size(); ++j) {
      // A kind's own delete would succeed and use up the handle that the last loop needs.
      if (i == j) continue;
      SCOPED_TRACE(std::string(kinds[j].name) + " delete on a live " + kinds[i].name);
      EXPECT_EQ(kinds[j].remove(live[i]), -1);
    }
  }
  // Every handle is still alive: its own delete finds it.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(kinds[i].remove(live[i]), 0) << kinds[i].name;
  }
}

}  // namespace
