// sound_decode.cpp -- the decoders: WAV (PCM 8/16-bit), OGG Vorbis
// (vorbisfile) and MP3 (mpg123), each reading the file's bytes from memory.
#include "platform/sound_decode.h"

#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace kit {
namespace {

using Bytes = SoundBytes;

// The top byte is widened to unsigned before its shift, since 0x80 or more shifted by 24 would not
// fit a signed int. Bytes 44 AC 00 00 (hex) give 0xAC44, 44100.
std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Open walks the RIFF chunks once and notes where the samples lie; Read then computes each frame's
// address from at_, so rewinding is just setting that to 0.
class WavStream : public Stream {
 public:
  static std::unique_ptr<Stream> Open(std::shared_ptr<const Bytes> bytes) {
    const Bytes& b = *bytes;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
      return nullptr;
    auto s = std::make_unique<WavStream>();
    bool haveFmt = false, haveData = false;
    std::size_t pos = 12;
    // Eight bytes are a chunk's id and length. Requiring them here keeps the subtraction for avail
    // from wrapping below zero.
    while (pos + 8 <= b.size()) {
      std::uint32_t len = Le32(b.data() + pos + 4);
      std::size_t body = pos + 8;
      std::size_t avail = b.size() - body;
      if (std::memcmp(b.data() + pos, "fmt ", 4) == 0) {
        if (len < 16 || avail < 16) return nullptr;
        const std::uint8_t* f = b.data() + body;
        int format = Le16(f);
        s->channels = Le16(f + 2);
        s->rate = static_cast<int>(Le32(f + 4));
        s->block_ = Le16(f + 12);
        s->bits_ = Le16(f + 14);
        // The extensible format keeps its real format code in the first two bytes of the
        // sub-format field, 24 bytes into the chunk.
        if (format == 0xFFFE && len >= 26 && avail >= 26) format = Le16(f + 24);
        s->float_ = format == 3;
        if (format != 1 && format != 3) return nullptr;
        haveFmt = true;
      } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
        s->start_ = body;
        s->size_ = std::min<std::size_t>(len, avail);  // a cut file plays what is there
        haveData = true;
        // The walk ends at the first data chunk, so a fmt chunk that comes after it is not seen
        // and the file is refused.
        break;
      }
      if (len > avail) break;
      // RIFF chunks are padded to an even length: a body at 20 with len 5 puts the next chunk at
      // 26.
      pos = body + len + (len & 1);
    }
    if (!haveFmt || !haveData) return nullptr;
    int bytesPer = s->bits_ / 8;
    bool okBits = s->float_ ? s->bits_ == 32 : (s->bits_ == 8 || s->bits_ == 16 || s->bits_ == 24 || s->bits_ == 32);
    // Read steps by block_ and picks channels by bits_ / 8, so the two must agree. With at least
    // one channel and 8 bits, this also keeps block_ from being zero in the division below.
    if (!okBits || s->channels < 1 || s->channels > 8 || s->rate < 1000 || s->rate > 384000 ||
        s->block_ != bytesPer * s->channels)
      return nullptr;
    // A partial frame at the end is dropped: 10 bytes of 4-byte frames make 2 frames.
    s->frames_ = static_cast<long long>(s->size_ / s->block_);
    s->bytes_ = std::move(bytes);
    // Of more than two channels the first two are kept. block_ still spans all of the file's
    // channels, so the stride in Read stays right.
    s->outChannels_ = std::min(s->channels, 2);
    s->channels = s->outChannels_;
    return s;
  }
  long Read(std::int16_t* out, long frames) override {
    long n = static_cast<long>(std::min<long long>(frames, frames_ - at_));
    const std::uint8_t* base = bytes_->data() + start_;
    for (long i = 0; i < n; ++i, ++at_) {
      const std::uint8_t* fr = base + at_ * block_;
      for (int c = 0; c < outChannels_; ++c) out[i * outChannels_ + c] = Sample(fr + c * (bits_ / 8));
    }
    return n;
  }
  bool Rewind() override {
    at_ = 0;
    return true;
  }
  long long Total() override { return frames_; }

 private:
  std::int16_t Sample(const std::uint8_t* p) const {
    if (float_) {
      float f;
      std::uint32_t u = Le32(p);
      std::memcpy(&f, &u, 4);
      // NaN is the one value unequal to itself; clamp would let it through, and converting it to
      // an integer is undefined.
      if (!(f == f)) f = 0;
      return static_cast<std::int16_t>(std::clamp(f, -1.0f, 1.0f) * 32767);
    }
    switch (bits_) {
      // 8-bit WAV is unsigned with silence at 128: 0 becomes -32768, 128 becomes 0, 255 becomes
      // 32512.
      case 8: return static_cast<std::int16_t>((p[0] - 128) << 8);
      case 16: return static_cast<std::int16_t>(Le16(p));
      // The lowest byte is skipped; the upper two already form the signed 16-bit sample.
      case 24: return static_cast<std::int16_t>(p[1] | (p[2] << 8));
      default: return static_cast<std::int16_t>(p[2] | (p[3] << 8));
    }
  }
  std::shared_ptr<const Bytes> bytes_;
  std::size_t start_ = 0, size_ = 0;
  int block_ = 0, bits_ = 0, outChannels_ = 0;
  bool float_ = false;
  long long frames_ = 0, at_ = 0;
};

// vorbisfile pulls the file through the callbacks below, with this object as its data source. The
// object must therefore stay at one address while vf_ is open.
class VorbisStream : public Stream {
 public:
  static std::unique_ptr<Stream> Open(std::shared_ptr<const Bytes> bytes) {
    if (bytes->size() < 4 || std::memcmp(bytes->data(), "OggS", 4) != 0) return nullptr;
    auto s = std::make_unique<VorbisStream>();
    s->bytes_ = std::move(bytes);
    if (!s->Start()) return nullptr;
    return s;
  }
  ~VorbisStream() override {
    if (open_) ov_clear(&vf_);
  }
  long Read(std::int16_t* out, long frames) override {
    long got = 0;
    int srcCh = srcChannels_;
    while (got < frames) {
      char buf[8192];
      long want = std::min<long>((frames - got) * srcCh * 2, sizeof buf);
      int section = 0;
      long n = ov_read(&vf_, buf, static_cast<int>(want), 0, 2, 1, &section);
      // A hole is a gap in the data, not the end; the next call carries on after it.
      if (n == OV_HOLE) continue;
      if (n <= 0) break;
      vorbis_info* vi = ov_info(&vf_, -1);
      if (!vi || vi->channels != srcCh || vi->rate != rate) break;  // chained streams stop here
      long fr = n / (2 * srcCh);
      const std::int16_t* in = reinterpret_cast<const std::int16_t*>(buf);
      for (long i = 0; i < fr; ++i) {
        for (int c = 0; c < channels; ++c) out[(got + i) * channels + c] = in[i * srcCh + c];
      }
      got += fr;
    }
    return got;
  }
  // Opens the stream anew from byte 0 instead of seeking within the old one.
  bool Rewind() override {
    if (open_) ov_clear(&vf_);
    open_ = false;
    return Start();
  }
  long long Total() override {
    // A negative total is an error code; -1 makes StreamFrames count the frames by reading.
    ogg_int64_t t = ov_pcm_total(&vf_, -1);
    return t >= 0 ? t : -1;
  }

 private:
  static size_t ReadCb(void* ptr, size_t size, size_t n, void* src) {
    auto* s = static_cast<VorbisStream*>(src);
    size_t want = size * n;
    // Cannot wrap: SeekCb refuses positions past the end, and reads advance by no more than what
    // is left.
    size_t left = s->bytes_->size() - s->pos_;
    size_t take = std::min(want, left);
    std::memcpy(ptr, s->bytes_->data() + s->pos_, take);
    s->pos_ += take;
    return size ? take / size : 0;
  }
  static int SeekCb(void* src, ogg_int64_t off, int whence) {
    auto* s = static_cast<VorbisStream*>(src);
    long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(s->pos_)
                                                                 : static_cast<long long>(s->bytes_->size());
    long long p = base + off;
    // The end itself is a valid position, as vorbisfile seeks there to learn the file's size. A
    // refused seek leaves pos_ as it was.
    if (p < 0 || p > static_cast<long long>(s->bytes_->size())) return -1;
    s->pos_ = static_cast<size_t>(p);
    return 0;
  }
  static long TellCb(void* src) { return static_cast<long>(static_cast<VorbisStream*>(src)->pos_); }
  bool Start() {
    pos_ = 0;
    // No close callback: the bytes belong to the shared pointer, not to vorbisfile.
    ov_callbacks cb{ReadCb, SeekCb, nullptr, TellCb};
    if (ov_open_callbacks(this, &vf_, nullptr, 0, cb) != 0) return false;
    // Set before the format check, so that a stream refused there is still cleared by the
    // destructor.
    open_ = true;
    vorbis_info* vi = ov_info(&vf_, -1);
    if (!vi || vi->channels < 1 || vi->rate < 1000 || vi->rate > 384000) return false;
    srcChannels_ = vi->channels;
    channels = std::min(vi->channels, 2);
    rate = static_cast<int>(vi->rate);
    return true;
  }
  std::shared_ptr<const Bytes> bytes_;
  size_t pos_ = 0;
  OggVorbis_File vf_{};
  bool open_ = false;
  int srcChannels_ = 0;
};

// mpg123 gets the whole file at once and hands back blocks of its own size; pending_ holds the
// current block until Read has given it all out. Start decodes the first block, because the format
// is not known before that.
class Mp3Stream : public Stream {
 public:
  static std::unique_ptr<Stream> Open(std::shared_ptr<const Bytes> bytes) {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    auto s = std::make_unique<Mp3Stream>();
    s->bytes_ = std::move(bytes);
    if (!s->Start()) return nullptr;
    return s;
  }
  ~Mp3Stream() override {
    if (mh_) mpg123_delete(mh_);
  }
  long Read(std::int16_t* out, long frames) override {
    long got = 0;
    while (got < frames) {
      if (pendingAt_ < pending_.size()) {
        long fr = std::min<long>(frames - got, static_cast<long>((pending_.size() - pendingAt_) / channels));
        std::memcpy(out + got * channels, pending_.data() + pendingAt_, fr * channels * 2);
        pendingAt_ += fr * channels;
        got += fr;
        continue;
      }
      // Tested after pending_ is drained, since the last block may arrive together with the end.
      if (ended_) break;
      unsigned char buf[16384];
      size_t done = 0;
      int r = mpg123_read(mh_, buf, sizeof buf, &done);
      if (r == MPG123_NEW_FORMAT) {
        long rt;
        int ch, enc;
        mpg123_getformat(mh_, &rt, &ch, &enc);
        if (rt != rate || ch != channels) {
          ended_ = true;  // a change of format mid-file ends the sound
          break;
        }
      }
      TakeBlock(buf, done);
      // Asking for more data also means the end here, as the whole file was fed in Start.
      if (r != MPG123_OK && r != MPG123_NEW_FORMAT) ended_ = true;
    }
    return got;
  }
  bool Rewind() override { return Start(); }

 private:
  // A decoded block becomes the samples still to hand out, whole frames only.
  void TakeBlock(const unsigned char* buf, size_t bytes) {
    const std::int16_t* samples = reinterpret_cast<const std::int16_t*>(buf);
    pending_.assign(samples, samples + bytes / 2);
    // Five stereo samples become four, so pendingAt_ stays on a frame boundary and the division in
    // Read is exact.
    pending_.resize(pending_.size() - pending_.size() % channels);
    pendingAt_ = 0;
  }
  bool Start() {
    if (mh_) mpg123_delete(mh_);
    mh_ = mpg123_new(nullptr, nullptr);
    if (!mh_) return false;
    mpg123_param(mh_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Every rate mpg123 offers is allowed, but just 16-bit output, because TakeBlock reads the
    // bytes as such samples. Bringing the rate to 44100 is left to Converter.
    mpg123_format_none(mh_);
    const long* rates;
    size_t nrates;
    mpg123_rates(&rates, &nrates);
    for (size_t i = 0; i < nrates; ++i) mpg123_format(mh_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(mh_) != MPG123_OK) return false;
    if (mpg123_feed(mh_, bytes_->data(), bytes_->size()) != MPG123_OK) return false;
    ended_ = false;
    pending_.clear();
    pendingAt_ = 0;
    // The first decoded block tells the format; a file without one is not MP3.
    for (int tries = 0; tries < 64; ++tries) {
      unsigned char buf[16384];
      size_t done = 0;
      int r = mpg123_read(mh_, buf, sizeof buf, &done);
      if (r == MPG123_NEW_FORMAT) {
        long rt;
        int ch, enc;
        if (mpg123_getformat(mh_, &rt, &ch, &enc) != MPG123_OK || ch < 1 || ch > 2) return false;
        rate = static_cast<int>(rt);
        channels = ch;
        continue;
      }
      // The end codes pass this test because a short file can deliver its samples along with them.
      if (r != MPG123_OK && r != MPG123_DONE && r != MPG123_NEED_MORE) return false;
      if (channels > 0 && done > 0) {
        TakeBlock(buf, done);
        if (r != MPG123_OK) ended_ = true;
        return !pending_.empty();
      }
      if (r != MPG123_OK) return false;
    }
    return false;
  }
  std::shared_ptr<const Bytes> bytes_;
  mpg123_handle* mh_ = nullptr;
  std::vector<std::int16_t> pending_;
  // Counts samples, not frames: 10 stereo frames move it by 20.
  size_t pendingAt_ = 0;
  bool ended_ = false;
};

}  // namespace

// The first bytes choose the decoder, not the file's name. Data with neither mark is tried as MP3,
// and refused if no block decodes. A RIFF file that WavStream refuses is not tried further.
std::unique_ptr<Stream> OpenStream(std::shared_ptr<const Bytes> bytes) {
  if (bytes->size() >= 12 && std::memcmp(bytes->data(), "RIFF", 4) == 0) return WavStream::Open(bytes);
  if (bytes->size() >= 4 && std::memcmp(bytes->data(), "OggS", 4) == 0) return VorbisStream::Open(bytes);
  return Mp3Stream::Open(bytes);
}

// Decodes a whole sound to stereo 44100.
bool DecodeAll(std::shared_ptr<const Bytes> bytes, std::vector<std::int16_t>* pcm) {
  std::unique_ptr<Stream> s = OpenStream(std::move(bytes));
  if (!s) return false;
  Converter conv(std::move(s));
  std::int16_t buf[4096 * 2];
  for (;;) {
    long n = conv.Pull(buf, 4096);
    // Appended before the length test, so the short last piece is kept.
    pcm->insert(pcm->end(), buf, buf + n * 2);
    if (n < 4096) break;
    // A sound past the limit fails as a whole rather than being cut; LoadSound then returns -1.
    if (static_cast<long long>(pcm->size() / 2) > kMaxDecodedFrames) return false;
  }
  return !pcm->empty();
}

// The length in frames at kMixRate; `read` is what the caller has already taken from the stream.
// Where the total is unknown the rest is read to count it, so the caller must rewind before
// playing.
long long StreamFrames(Stream& s, long long read) {
  long long total = s.Total();
  if (total < 0) {
    total = read;
    // Room for 4096 frames of two channels, the most a stream here puts out.
    std::vector<std::int16_t> buf(4096 * 2);
    long n;
    while ((n = s.Read(buf.data(), 4096)) > 0 && total < kMaxDecodedFrames) total += n;
  }
  // 11025 frames at 22050 Hz become 22050 at 44100 Hz.
  return s.rate > 0 ? total * kMixRate / s.rate : 0;
}

}  // namespace kit
