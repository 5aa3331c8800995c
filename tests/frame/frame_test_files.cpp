// frame_test_files.cpp -- small PNG and WAV files for the frame tests.
#include "frame_test_files.h"

namespace frame_test {

namespace fs = std::filesystem;

bool FileExists(const std::string& path) { return fs::exists(fs::path(path)); }

namespace {

// Bitwise CRC-32 in the reflected form PNG uses. The loop takes unsigned chars because a
// sign-extended byte such as 0x89 would flip the upper 24 bits too.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char c : bytes) {
    crc ^= c;
    // 0 - (crc & 1) is all ones when the bit about to be shifted out is 1, else zero, so the
    // polynomial is mixed in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

void PutBigEndian(std::string* out, std::uint32_t v) {
  out->push_back(static_cast<char>(v >> 24));
  out->push_back(static_cast<char>(v >> 16));
  out->push_back(static_cast<char>(v >> 8));
  out->push_back(static_cast<char>(v));
}

void PutLittle(std::string* out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>(v >> (8 * i)));
}

// The length counts the data alone, while the CRC covers type and data; hence the two are joined
// before the sum is taken.
void PutChunk(std::string* png, const char* type, const std::string& data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  png->append(body);
  PutBigEndian(png, Crc32(body));
}

}  // namespace

void WritePng(const std::string& path, int w, int h, std::uint8_t r, std::uint8_t g,
              std::uint8_t b) {
  std::string raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back('\0');  // filter: none
    for (int x = 0; x < w; ++x) {
      raw.push_back(static_cast<char>(r));
      raw.push_back(static_cast<char>(g));
      raw.push_back(static_cast<char>(b));
    }
  }
  // zlib stream of stored blocks
  std::string z = "\x78\x01";
  std::size_t pos = 0;
  // A stored block has a 16-bit length, so longer data is split: 200 x 200 pixels give 120200 raw
  // bytes, written as 65535 and then 54665 with the last-block flag.
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    z.push_back(last ? '\x01' : '\x00');
    PutLittle(&z, static_cast<std::uint32_t>(n), 2);
    // The length is repeated with its bits inverted, as the deflate format requires.
    PutLittle(&z, static_cast<std::uint32_t>(~n & 0xffff), 2);
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  // Adler-32 over the unpacked bytes, filter bytes included; it is stored high byte first, unlike
  // the block lengths.
  std::uint32_t a = 1, bsum = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    bsum = (bsum + a) % 65521;
  }
  PutBigEndian(&z, (bsum << 16) | a);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  PutBigEndian(&ihdr, static_cast<std::uint32_t>(w));
  PutBigEndian(&ihdr, static_cast<std::uint32_t>(h));
  // The explicit count keeps the zero bytes, at which a plain literal would end. 8 bits per
  // channel, colour type 2 (RGB).
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  PutChunk(&png, "IHDR", ihdr);
  PutChunk(&png, "IDAT", z);
  PutChunk(&png, "IEND", "");
  WriteFileBytes(path, png);
}

void WriteWav(const std::string& path) {
  const int samples = 64;
  std::string wav = "RIFF";
  // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data header,
  // then the samples; 164 here.
  PutLittle(&wav, 36 + samples * 2, 4);
  wav += "WAVEfmt ";
  PutLittle(&wav, 16, 4);
  PutLittle(&wav, 1, 2);      // PCM
  PutLittle(&wav, 1, 2);      // mono
  PutLittle(&wav, 22050, 4);  // rate
  PutLittle(&wav, 44100, 4);  // bytes per second
  PutLittle(&wav, 2, 2);
  PutLittle(&wav, 16, 2);
  wav += "data";
  PutLittle(&wav, samples * 2, 4);
  wav.append(static_cast<std::size_t>(samples * 2), '\0');
  WriteFileBytes(path, wav);
}

}  // namespace frame_test
