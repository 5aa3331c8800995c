// probe_board.cpp -- probe pictures for the board tests and the checks on
// the frames drawn with them.
#include "probe_board.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "board/board.h"
#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace board_test {
namespace {

// ---- A small PNG writer: RGB, 8 bits, stored (uncompressed) deflate blocks.

std::uint32_t Crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
  static std::uint32_t table[256];
  static bool ready = false;
  // The table is built on the first call and reused afterwards. Entry i is what the byte i leaves
  // after eight shifts through the reflected polynomial, so the loop below can take a whole byte
  // per step.
  if (!ready) {
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    ready = true;
  }
  // The running value is inverted on entry and again on return. Passing an earlier result as crc
  // therefore continues that checksum, and with n 0 the function returns crc unchanged.
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

// PNG stores its integers most significant byte first: 0x01020304 is appended as 01 02 03 04.
void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// The length field counts the body alone, while the checksum covers the four type letters and the
// body, hence the joined copy. The type must have at least four characters.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
  PutBe32(out, static_cast<std::uint32_t>(body.size()));
  std::vector<std::uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBe32(out, Crc32(typed.data(), typed.size()));
}

bool WritePng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& rgb) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(h) * (w * 3 + 1));
  for (int y = 0; y < h; ++y) {
    // Each row starts with its own filter byte, so a row takes w * 3 + 1 bytes: 73 for a picture
    // 24 wide.
    raw.push_back(0);  // filter: none
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = rgb[static_cast<std::size_t>(y) * w + x];
      raw.push_back(static_cast<std::uint8_t>(p >> 16));
      raw.push_back(static_cast<std::uint8_t>(p >> 8));
      raw.push_back(static_cast<std::uint8_t>(p));
    }
  }
  // The zlib header: deflate with a 32K window. The two bytes read as one big-endian number must
  // be a multiple of 31, so neither can be changed alone.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  // The Adler-32 sums run over the raw bytes, not over the stored blocks. Taking the remainder at
  // each step keeps both within 16 bits, so they can be packed into one word below.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  std::size_t pos = 0;
  do {
    // A stored block gives its length in 16 bits, so longer data is split: 150000 bytes become
    // blocks of 65535, 65535 and 18930, and only the last carries the final flag.
    std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
    bool last = pos + len == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(len));
    z.push_back(static_cast<std::uint8_t>(len >> 8));
    // The format wants the length repeated as its one's complement, low byte first like the length
    // itself; a decoder rejects the block if the two disagree.
    z.push_back(static_cast<std::uint8_t>(~len));
    z.push_back(static_cast<std::uint8_t>(~len >> 8));
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
    pos += len;
  } while (pos < raw.size());
  PutBe32(z, (b << 16) | a);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> ihdr;
  PutBe32(ihdr, static_cast<std::uint32_t>(w));
  PutBe32(ihdr, static_cast<std::uint32_t>(h));
  // Bit depth 8 and colour type 2 (RGB without a palette or alpha), then the standard compression
  // and filter methods and no interlacing. WritePng's three bytes per pixel depend on these
  // values.
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  PutChunk(png, "IHDR", ihdr);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // fclose comes first in the condition so that the file is closed even after a short write. It
  // also reports errors that only show when buffered data is flushed.
  return std::fclose(f) == 0 && ok;
}

// The tile files by TileCode, without the sideways "y".
const char* TileFile(int tile) {
  static const char* const kHonours[] = {"haku", "hatu", "tyun", "ton", "nan", "sha", "pei"};
  static const int kHonourCodes[] = {41, 49, 51, 59, 61, 69, 71};
  // The result for a suit tile points into this shared buffer, and the next suit tile overwrites
  // it. TileId copies the name into a string at once.
  static char buffer[8];
  if (tile >= 11 && tile <= 39 && tile % 10 != 0) {
    static const char* const kSuits[] = {"man", "pin", "sou"};
    // The tens digit picks the suit and the units digit the number: 25 gives kSuits[1] and 5, so
    // "pin5". The test above keeps out 20 and 30, which have no units digit.
    std::snprintf(buffer, sizeof buffer, "%s%d", kSuits[tile / 10 - 1], tile % 10);
    return buffer;
  }
  for (int i = 0; i < 7; ++i) {
    if (kHonourCodes[i] == tile) return kHonours[i];
  }
  return nullptr;
}

// The pictures the board draws (and the faces and names of four seats).
const char* const kBoardFiles[] = {
    "haiura.png", "yhaiura.png", "suu.png",    "co1.png",   "co12.png",   "co2.png",
    "co22.png",   "co3.png",     "co32.png",   "co4.png",   "co42.png",   "co5.png",
    "co52.png",   "co6.png",     "co62.png",   "co7.png",   "co72.png",   "co8.png",
    "1000t.png",  "1000ts.png",  "itaton.png", "itanan.png", "itasya.png", "itape.png",
    "wakuk.png",  "name1.png",   "name2.png",  "name3.png", "name4.png",  "wakua1.png",
    "wakua2.png", "tetuori.png", "bg.png",     "rizok1.png", "rizok2.png", "rizok3.png",
    "beluk1.png", "beluk2.png",  "beluk3.png", "dexak1.png", "dexak2.png", "dexak3.png",
    "fuvok1.png", "fuvok2.png",  "fuvok3.png",
};

// Building a path goes through ProbeFolder, so the first path asked for also causes the pictures
// to be written before anything tries to load them.
std::string Path(const char* file) { return ProbeFolder() + "/" + file; }

// The check is not fatal: a picture that fails to load is reported by name and the remaining ones
// are still loaded.
int Load(const char* file) {
  int handle = LoadImageFile(Path(file).c_str(), 0);
  EXPECT_GT(handle, 0) << file;
  return handle;
}

void WriteProbe(const probe::ProbeImage& p) {
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(p.width) * p.height);
  for (int v = 0; v < p.height; ++v) {
    for (int u = 0; u < p.width; ++u) rgb[static_cast<std::size_t>(v) * p.width + u] = probe::Encode(p, u, v);
  }
  // Test processes run side by side and share the folder: each writes its own
  // temporary file and renames it into place, so no reader sees half a picture.
  const std::string path = Path(p.file);
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  if (!WritePng(temp, p.width, p.height, rgb) || std::rename(temp.c_str(), path.c_str()) != 0)
    ADD_FAILURE() << "cannot write " << p.file;
}

// Gives the colour in hex and, if it decodes to a probe picture, the file and the place inside it.
// Id 0 means no picture, so Find is not asked for it.
std::string Describe(std::uint32_t px) {
  probe::ProbeHit hit = probe::Decode(px);
  std::ostringstream s;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06x", px & 0xffffff);
  s << "#" << hex;
  if (hit.id != 0) s << " (" << probe::Find(hit.id)->file << " u " << hit.u << " v " << hit.v << ")";
  return s.str();
}

}  // namespace

int ProbeId(const char* file) {
  int id = probe::IdOf(file);
  EXPECT_NE(id, 0) << file;
  return id;
}

// Unlike ProbeId this reports no failure and just returns 0. The null check has to come before the
// file name is built. TileId(25, true) looks up "ypin5.png".
int TileId(int tile, bool sideways) {
  const char* name = IsTileCode(tile) ? TileFile(tile) : nullptr;
  if (name == nullptr) return 0;
  std::string file = std::string(sideways ? "y" : "") + name + ".png";
  return probe::IdOf(file);
}

// A w or h of 0 means the picture's full size, which needs an id that the probe table knows. Odd
// turns swap the sides of the box: a 24 by 34 picture turned once around (100, 100) fills a box 34
// by 24 with its corner at (83, 88).
Placement Centred(int id, int cx, int cy, int turns, int u0, int v0, int w, int h) {
  const probe::ProbeImage* p = probe::Find(id);
  if (w == 0) w = p->width;
  if (h == 0) h = p->height;
  int boxW = turns % 2 == 0 ? w : h;
  int boxH = turns % 2 == 0 ? h : w;
  return {id, cx - boxW / 2, cy - boxH / 2, turns, u0, v0, w, h};
}

const std::string& ProbeFolder() {
  static const std::string folder = [] {
    // mkdir makes one level at a time, so the parent comes first. Its result is ignored because
    // the folder usually exists from an earlier run or another test process.
    std::string dir = std::string(RAIMEI_TEST_OUTPUT);
    ::mkdir(dir.c_str(), 0755);
    dir += "/board_probe";
    ::mkdir(dir.c_str(), 0755);
    return dir;
  }();
  static bool written = false;
  if (!written) {
    // Set before the writing starts, because WriteProbe calls Path, which calls this function
    // again. Set afterwards, the nested call would start writing anew and never end.
    written = true;
    for (int tile : kTileKinds) {
      for (bool sideways : {false, true}) WriteProbe(*probe::Find(TileId(tile, sideways)));
    }
    for (const char* file : kBoardFiles) WriteProbe(*probe::Find(ProbeId(file)));
  }
  return folder;
}

void BoardTest::LoadProbeImages() {
  for (int tile : kTileKinds) {
    g_tileImage[tile] = Load(probe::Find(TileId(tile, false))->file);
    g_tileImageSideways[tile] = Load(probe::Find(TileId(tile, true))->file);
  }
  g_tileBack = Load("haiura.png");
  g_tileBackSideways = Load("yhaiura.png");
  // Ten digit cells of 15 by 20 in one row. ReadScore divides u by 15 to get the digit back, so
  // the cell width must agree there.
  EXPECT_EQ(LoadImageGrid(Path("suu.png").c_str(), 10, 10, 1, 15, 20, g_digitImage, 0), 0);
  // co1 Pon, co2 Chi, co3 Kan, co4 Riichi, co5 Tsumo, co6 Ron, co7 Cancel.
  static const int kButtonOfFile[7] = {ActionButton::Pon,  ActionButton::Chi,    ActionButton::Kan,
                                       ActionButton::Riichi, ActionButton::Tsumo, ActionButton::Ron,
                                       ActionButton::Cancel};
  for (int k = 0; k < 7; ++k) {
    std::string lit = "co" + std::to_string(k + 1) + ".png";
    // The trailing 2 marks the unlit picture and is not part of a number: for k 0 the pair is
    // co1.png and co12.png, both stored under Pon.
    std::string off = "co" + std::to_string(k + 1) + "2.png";
    g_buttonImage[kButtonOfFile[k]] = Load(lit.c_str());
    g_buttonImageOff[kButtonOfFile[k]] = Load(off.c_str());
  }
  g_nineTerminalsImage = Load("co8.png");
  g_riichiStickImage = Load("1000t.png");
  g_potStickImage = Load("1000ts.png");
  static const char* const kPlates[4] = {"itaton.png", "itanan.png", "itasya.png", "itape.png"};
  for (int w = 0; w < 4; ++w) g_firstDealerMarker[w] = Load(kPlates[w]);
  g_namePlateFrameImage = Load("wakuk.png");
  g_bottomFrameImage[0] = Load("wakua1.png");
  g_bottomFrameImage[1] = Load("wakua2.png");
  g_dealInMarkImage = Load("tetuori.png");
  g_tableImage = Load("bg.png");
  // The order is by seat and must match the same list in ShownFace.
  static const char* const kFacePrefix[4] = {"rizok", "beluk", "dexak", "fuvok"};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int f = 0; f < 3; ++f) {
      std::string file = std::string(kFacePrefix[seat]) + std::to_string(f + 1) + ".png";
      g_seatFace[seat][f] = Load(file.c_str());
    }
    std::string name = "name" + std::to_string(seat + 1) + ".png";
    g_seatNameImage[seat] = Load(name.c_str());
  }
}

// Tests also call this between cases without reloading pictures, so the image globals have to
// survive it. The mouse is put far off the screen so that it points at nothing on the table.
void BoardTest::QuietTable() {
  ResetGameStateForTest();
  g_mouseX = -1000;
  g_mouseY = -1000;
  g_colorWhite = MakeColor(255, 255, 255);
}

// The platform is reset first, so each test starts from its own settings. The colour key is set
// before any picture is loaded.
void BoardTest::SetUp() {
  headless::Reset();
  SetColorKey(255, 255, 255);
  SetDefaultFontType(3);
  SetDefaultFontSize(14);
  QuietTable();
  LoadProbeImages();
}

void BoardTest::TearDown() { headless::Reset(); }

// Returns a copy, row by row with pixel (x, y) at y * kWidth + x, so a frame kept by a test does
// not change when the next one is drawn.
Frame BoardTest::CurrentFrame() {
  const std::uint32_t* fb = headless::Framebuffer();
  return Frame(fb, fb + headless::kWidth * headless::kHeight);
}

// Tests draw a quiet frame, change the state and draw again; the clearing keeps leftovers of the
// first drawing out of the second.
Frame BoardTest::DrawFrame() {
  ClearDrawTarget();
  DrawBoard();
  return CurrentFrame();
}

// The base is taken by value, so the caller's frame stays as it was. Later placements overwrite
// earlier ones, so their order must follow the drawing order. Every pixel of a box is written,
// with no transparent colour. An unknown id fails the test and is skipped.
Frame BoardTest::Paste(Frame base, const std::vector<Placement>& placements) {
  for (const Placement& pl : placements) {
    const probe::ProbeImage* p = probe::Find(pl.id);
    if (p == nullptr) {
      ADD_FAILURE() << "no probe picture " << pl.id;
      continue;
    }
    const int w = pl.w != 0 ? pl.w : p->width;
    const int h = pl.h != 0 ? pl.h : p->height;
    const int boxW = pl.turns % 2 == 0 ? w : h;
    const int boxH = pl.turns % 2 == 0 ? h : w;
    for (int by = 0; by < boxH; ++by) {
      for (int bx = 0; bx < boxW; ++bx) {
        int x = pl.x + bx, y = pl.y + by;
        // Parts of a box beyond the screen edge are dropped, as the index below would otherwise
        // land in another row or outside the frame.
        if (x < 0 || y < 0 || x >= headless::kWidth || y >= headless::kHeight) continue;
        // Works backwards from a box pixel to its source pixel. With w 24, h 34 and one turn, box
        // corner (0, 0) takes u 0, v 33, and (33, 0) takes u 0, v 0: the picture's top left ends
        // up at the top right, a clockwise turn. Turns must be 0 to 3.
        int u = bx, v = by;
        switch (pl.turns) {
          case 1: u = by; v = h - 1 - bx; break;
          case 2: u = w - 1 - bx; v = h - 1 - by; break;
          case 3: u = w - 1 - by; v = bx; break;
          default: break;
        }
        base[static_cast<std::size_t>(y) * headless::kWidth + x] = probe::Encode(*p, pl.u0 + u, pl.v0 + v);
      }
    }
  }
  return base;
}

::testing::AssertionResult BoardTest::SameFrame(const Frame& expected, const Frame& actual) {
  int differences = 0;
  std::ostringstream report;
  for (int y = 0; y < headless::kHeight; ++y) {
    for (int x = 0; x < headless::kWidth; ++x) {
      std::size_t i = static_cast<std::size_t>(y) * headless::kWidth + x;
      if ((expected[i] & 0xffffff) == (actual[i] & 0xffffff)) continue;
      // All differing pixels are counted but only the first eight, from the top row down, are
      // described, which keeps the report readable when a whole picture is misplaced.
      if (++differences <= 8) {
        report << "\n  at (" << x << ", " << y << ") expected " << Describe(expected[i]) << ", got "
               << Describe(actual[i]);
      }
    }
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences << " pixels differ:" << report.str();
}

::testing::AssertionResult BoardTest::Shows(const Frame& frame, const Placement& p) {
  // Pasting onto a copy of the frame itself leaves everything outside the box equal, so any
  // difference found lies inside it.
  Frame expected = Paste(frame, {p});
  // Only the box matters here: compare it alone.
  return SameFrame(expected, frame);
}

::testing::AssertionResult BoardTest::ShowsAt(const Frame& frame, const Placement& p,
                                              const std::vector<std::pair<int, int>>& points) {
  // A point outside the box is compared with itself and passes, so the points must be chosen
  // inside it. They must also be on the screen, since the index is not checked.
  Frame expected = Paste(frame, {p});
  std::ostringstream report;
  bool ok = true;
  for (auto [x, y] : points) {
    std::size_t i = static_cast<std::size_t>(y) * headless::kWidth + x;
    if (expected[i] == frame[i]) continue;
    ok = false;
    report << "\n  at (" << x << ", " << y << ") expected " << Describe(expected[i]) << ", got "
           << Describe(frame[i]);
  }
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "picture " << p.id << " not shown:" << report.str();
}

probe::ProbeHit BoardTest::Hit(const Frame& frame, int x, int y) {
  return probe::Decode(frame[static_cast<std::size_t>(y) * headless::kWidth + x]);
}

}  // namespace board_test

namespace board_test {

// Walks from the units digit in steps of 15 pixels: leftwards for seat 0, down for seat 1,
// rightwards for seat 2 and up for seat 3, as each seat's digits are turned towards it.
int ReadScore(const Frame& frame, int seat) {
  const int suu = probe::IdOf("suu.png");
  int value = 0, scale = 1, digits = 0;
  for (int k = 0; k < 10; ++k) {
    int x = 0, y = 0;
    switch (seat) {
      case 0: x = 420 - 15 * k + 7; y = 462 + 10; break;
      case 1: x = 715; y = 250 + 15 * k; break;
      case 2: x = 450 + 15 * k; y = 75; break;
      default: x = 105; y = 350 - 15 * k; break;
    }
    if (x < 0 || y < 0 || x >= headless::kWidth || y >= headless::kHeight) break;
    probe::ProbeHit hit = probe::Decode(frame[static_cast<std::size_t>(y) * headless::kWidth + x]);
    // The first cell that shows something other than a digit ends the number.
    if (hit.id != suu) break;
    // Decode gives the place in the source picture, so the turn on screen does not matter: u 105
    // to 119 is a 7. For 25000 the cells read 0, 0, 0, 5, 2 and add 5000 and then 20000.
    value += hit.u / 15 * scale;
    scale *= 10;
    ++digits;
  }
  // Keeps a shown 0 apart from no digits at all, which gives -1.
  return digits == 0 ? -1 : value;
}

// Only one pixel, near the middle of the portrait, is looked at. Anything drawn over that point
// makes the result 0 even if the rest of the face is visible.
int ShownFace(const Frame& frame, int seat) {
  static const int kCentre[4][2] = {{505, 405}, {685, 190}, {390, 105}, {135, 410}};
  static const char* const kFacePrefix[4] = {"rizok", "beluk", "dexak", "fuvok"};
  const int x = kCentre[seat][0], y = kCentre[seat][1];
  probe::ProbeHit hit = probe::Decode(frame[static_cast<std::size_t>(y) * headless::kWidth + x]);
  for (int f = 1; f <= 3; ++f) {
    std::string file = std::string(kFacePrefix[seat]) + std::to_string(f) + ".png";
    if (hit.id == probe::IdOf(file)) return f;
  }
  return 0;
}

}  // namespace board_test
