// sound.cpp -- sound loading (WAV, OGG Vorbis, MP3), the sound handle table and
// our own mixer on the SDL audio device.
//
// Every sound plays as 16-bit stereo at 44100 Hz. Load mode 0 decodes the whole
// sound at load; mode 3 keeps the file's bytes and decodes while it plays, on
// the audio thread. Without an audio device every sound is silent, and a
// blocking play lasts the sound's length.
#include <SDL.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {
namespace {

constexpr int kRate = 44100;
constexpr int kMaxVoices = 64;
constexpr long long kMaxDecodedFrames = 44100LL * 60 * 20;  // 20 minutes

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// ---- Decoders: interleaved 16-bit frames at the file's own rate -------------
class Stream {
 public:
  virtual ~Stream() = default;
  int rate = 0, channels = 0;
  // Up to `frames` frames into out (channels per frame); 0 at the end.
  virtual long Read(std::int16_t* out, long frames) = 0;
  virtual bool Rewind() = 0;
  // Frames in the whole sound, -1 when not known.
  virtual long long Total() { return -1; }
};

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
        if (format == 0xFFFE && len >= 26 && avail >= 26) format = Le16(f + 24);
        s->float_ = format == 3;
        if (format != 1 && format != 3) return nullptr;
        haveFmt = true;
      } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
        s->start_ = body;
        s->size_ = std::min<std::size_t>(len, avail);  // a cut file plays what is there
        haveData = true;
        break;
      }
      if (len > avail) break;
      pos = body + len + (len & 1);
    }
    if (!haveFmt || !haveData) return nullptr;
    int bytesPer = s->bits_ / 8;
    bool okBits = s->float_ ? s->bits_ == 32 : (s->bits_ == 8 || s->bits_ == 16 || s->bits_ == 24 || s->bits_ == 32);
    if (!okBits || s->channels < 1 || s->channels > 8 || s->rate < 1000 || s->rate > 384000 ||
        s->block_ != bytesPer * s->channels)
      return nullptr;
    s->frames_ = static_cast<long long>(s->size_ / s->block_);
    s->bytes_ = std::move(bytes);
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
      if (!(f == f)) f = 0;
      return static_cast<std::int16_t>(std::clamp(f, -1.0f, 1.0f) * 32767);
    }
    switch (bits_) {
      case 8: return static_cast<std::int16_t>((p[0] - 128) << 8);
      case 16: return static_cast<std::int16_t>(Le16(p));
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
  bool Rewind() override {
    if (open_) ov_clear(&vf_);
    open_ = false;
    return Start();
  }
  long long Total() override {
    ogg_int64_t t = ov_pcm_total(&vf_, -1);
    return t >= 0 ? t : -1;
  }

 private:
  static size_t ReadCb(void* ptr, size_t size, size_t n, void* src) {
    auto* s = static_cast<VorbisStream*>(src);
    size_t want = size * n;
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
    if (p < 0 || p > static_cast<long long>(s->bytes_->size())) return -1;
    s->pos_ = static_cast<size_t>(p);
    return 0;
  }
  static long TellCb(void* src) { return static_cast<long>(static_cast<VorbisStream*>(src)->pos_); }
  bool Start() {
    pos_ = 0;
    ov_callbacks cb{ReadCb, SeekCb, nullptr, TellCb};
    if (ov_open_callbacks(this, &vf_, nullptr, 0, cb) != 0) return false;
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
    pending_.resize(pending_.size() - pending_.size() % channels);
    pendingAt_ = 0;
  }
  bool Start() {
    if (mh_) mpg123_delete(mh_);
    mh_ = mpg123_new(nullptr, nullptr);
    if (!mh_) return false;
    mpg123_param(mh_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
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
  size_t pendingAt_ = 0;
  bool ended_ = false;
};

std::unique_ptr<Stream> OpenStream(std::shared_ptr<const Bytes> bytes) {
  if (bytes->size() >= 12 && std::memcmp(bytes->data(), "RIFF", 4) == 0) return WavStream::Open(bytes);
  if (bytes->size() >= 4 && std::memcmp(bytes->data(), "OggS", 4) == 0) return VorbisStream::Open(bytes);
  return Mp3Stream::Open(bytes);
}

// Stereo frames at 44100 Hz from a stream at any rate (linear interpolation).
class Converter {
 public:
  explicit Converter(std::unique_ptr<Stream> s) : s_(std::move(s)) {
    step_ = static_cast<double>(s_->rate) / kRate;
  }
  // Up to `frames` output frames into out (stereo); fewer only at the end.
  long Pull(std::int16_t* out, long frames) {
    long got = 0;
    while (got < frames) {
      while (frac_ >= 1.0) {
        if (!Next()) return got;
        frac_ -= 1.0;
      }
      if (!primed_) {
        if (!Next() || !Next()) return got;
        primed_ = true;
      }
      for (int c = 0; c < 2; ++c) {
        double v = prev_[c] + (cur_[c] - prev_[c]) * frac_;
        out[got * 2 + c] = static_cast<std::int16_t>(v);
      }
      ++got;
      frac_ += step_;
    }
    return got;
  }
  bool Rewind() {
    primed_ = false;
    frac_ = 0;
    have_ = at_ = 0;
    ended_ = any_ = tail_ = false;
    return s_->Rewind();
  }
  Stream& stream() { return *s_; }

 private:
  // Moves one source frame on: prev := cur, cur := the next frame.
  bool Next() {
    if (at_ >= have_) {
      if (ended_) return false;
      have_ = s_->Read(buf_, kChunk);
      at_ = 0;
      if (have_ <= 0) {
        ended_ = true;
        have_ = 0;
        // The last frame still gets its own step: it is held for one frame.
        if (!any_ || tail_) return false;
        tail_ = true;
        prev_[0] = cur_[0];
        prev_[1] = cur_[1];
        return true;
      }
    }
    prev_[0] = cur_[0];
    prev_[1] = cur_[1];
    int ch = s_->channels;
    cur_[0] = buf_[at_ * ch];
    cur_[1] = buf_[at_ * ch + (ch > 1 ? 1 : 0)];
    ++at_;
    any_ = true;
    return true;
  }
  static constexpr long kChunk = 2048;
  std::unique_ptr<Stream> s_;
  std::int16_t buf_[kChunk * 2];
  long have_ = 0, at_ = 0;
  bool ended_ = false, primed_ = false, any_ = false, tail_ = false;
  double step_ = 1, frac_ = 0;
  int prev_[2] = {0, 0}, cur_[2] = {0, 0};
};

// ---- Handles and voices ------------------------------------------------------
struct Sound {
  std::string path;
  int volume = 255;
  int voices = 1;  // how many plays may overlap
  std::shared_ptr<const std::vector<std::int16_t>> pcm;  // decoded, stereo 44100
  std::shared_ptr<const Bytes> file;                     // streamed: the file's bytes
  long long frames = 0;                                  // length at 44100 Hz
};

struct Voice {
  int sound = 0;  // handle; 0 = free
  bool loop = false;
  long long pos = 0;                   // decoded sounds: next frame
  std::unique_ptr<Converter> stream;   // streamed sounds
  unsigned long long started = 0;
};

std::mutex g_mix;  // guards the sound table and the voices
std::vector<std::unique_ptr<Sound>> g_sounds;  // index n - 1 holds handle base + n
Voice g_voices[kMaxVoices];
unsigned long long g_playCounter = 0;
int g_loadMode = 0;
int g_fileSound = 0;  // the shared handle of PlaySoundFromFile
SDL_AudioDeviceID g_device = 0;

Sound* FindSoundLocked(int handle) {
  if (handle <= kSoundBase || handle >= kSoundBase + kKindSpan) return nullptr;
  std::size_t n = static_cast<std::size_t>(handle - kSoundBase);
  if (n > g_sounds.size()) return nullptr;
  return g_sounds[n - 1].get();
}

void StopVoicesLocked(int handle) {
  for (Voice& v : g_voices) {
    if (v.sound == handle) {
      v.sound = 0;
      v.stream.reset();
    }
  }
}

bool VoiceActiveLocked(int handle) {
  for (const Voice& v : g_voices)
    if (v.sound == handle) return true;
  return false;
}

void Mix(void*, Uint8* stream, int len) {
  int frames = len / 4;
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  static std::vector<int> acc;
  static std::vector<std::int16_t> tmp;
  acc.assign(static_cast<std::size_t>(frames) * 2, 0);
  tmp.resize(static_cast<std::size_t>(frames) * 2);
  {
    std::lock_guard<std::mutex> lock(g_mix);
    for (Voice& v : g_voices) {
      if (!v.sound) continue;
      Sound* s = FindSoundLocked(v.sound);
      if (!s) {
        v.sound = 0;
        v.stream.reset();
        continue;
      }
      int vol = s->volume;
      long done = 0;
      int emptyRewinds = 0;
      while (done < frames && v.sound) {
        long n = 0;
        if (v.stream) {
          n = v.stream->Pull(tmp.data() + done * 2, frames - done);
        } else if (s->pcm) {
          n = static_cast<long>(std::min<long long>(frames - done, s->frames - v.pos));
          if (n > 0) std::memcpy(tmp.data() + done * 2, s->pcm->data() + v.pos * 2, n * 4);
          v.pos += n;
        }
        for (long i = done * 2; i < (done + n) * 2; ++i) acc[i] += tmp[i] * vol / 255;
        done += n;
        if (done >= frames) break;
        // The end of the sound: a loop starts over, else the voice stops.
        if (!v.loop || (n == 0 && ++emptyRewinds > 1) || (v.stream && !v.stream->Rewind())) {
          v.sound = 0;
          v.stream.reset();
          break;
        }
        v.pos = 0;
      }
    }
  }
  for (int i = 0; i < frames * 2; ++i) out[i] = static_cast<std::int16_t>(std::clamp(acc[i], -32768, 32767));
}

// Decodes a whole sound to stereo 44100.
bool DecodeAll(std::shared_ptr<const Bytes> bytes, std::vector<std::int16_t>* pcm) {
  std::unique_ptr<Stream> s = OpenStream(std::move(bytes));
  if (!s) return false;
  Converter conv(std::move(s));
  std::int16_t buf[4096 * 2];
  for (;;) {
    long n = conv.Pull(buf, 4096);
    pcm->insert(pcm->end(), buf, buf + n * 2);
    if (n < 4096) break;
    if (static_cast<long long>(pcm->size() / 2) > kMaxDecodedFrames) return false;
  }
  return !pcm->empty();
}

long long StreamFrames(const std::shared_ptr<const Bytes>& bytes) {
  std::unique_ptr<Stream> s = OpenStream(bytes);
  if (!s) return 0;
  long long total = s->Total();
  int rate = s->rate;
  if (total < 0) {
    total = 0;
    std::vector<std::int16_t> buf(4096 * 2);
    long n;
    while ((n = s->Read(buf.data(), 4096)) > 0 && total < kMaxDecodedFrames) total += n;
  }
  return rate > 0 ? total * kRate / rate : 0;
}

int AddSound(std::unique_ptr<Sound> s) {
  std::lock_guard<std::mutex> lock(g_mix);
  if (g_sounds.size() >= static_cast<std::size_t>(kKindSpan - 1)) return -1;
  g_sounds.push_back(std::move(s));
  return kSoundBase + static_cast<int>(g_sounds.size());
}

int LoadSound(const char* path, int buffers, int mode) {
  if (!path) return -1;
  auto bytes = std::make_shared<Bytes>();
  if (!ReadKitFile(path, bytes.get())) return -1;
  auto s = std::make_unique<Sound>();
  s->path = path;
  s->voices = std::clamp(buffers, 1, 8);
  std::shared_ptr<const Bytes> file = std::move(bytes);
  if (mode == 3) {
    // Streamed: the file must open as a sound and give some frames.
    std::unique_ptr<Stream> probe = OpenStream(file);
    if (!probe) return -1;
    std::int16_t buf[64 * 2];
    if (probe->Read(buf, 64) <= 0) return -1;
    s->file = file;
    s->frames = StreamFrames(file);
    s->voices = 1;
  } else {
    auto pcm = std::make_shared<std::vector<std::int16_t>>();
    if (!DecodeAll(file, pcm.get())) return -1;
    s->frames = static_cast<long long>(pcm->size() / 2);
    s->pcm = std::move(pcm);
  }
  return AddSound(std::move(s));
}

// Starts a play; returns the sound's length in ms (for a blocking play), or -1.
// Headless, a blocking play is over once it returns, so it takes no voice.
long long StartPlay(int handle, int mode, int fromStart) {
  std::lock_guard<std::mutex> lock(g_mix);
  Sound* s = FindSoundLocked(handle);
  if (!s) return -1;
  long long ms = s->frames * 1000 / kRate;
  if (mode == 0 && UsingHeadless()) return ms;
  if (!fromStart && VoiceActiveLocked(handle)) return ms;
  int active = 0;
  Voice* oldest = nullptr;
  for (Voice& v : g_voices) {
    if (v.sound != handle) continue;
    ++active;
    if (!oldest || v.started < oldest->started) oldest = &v;
  }
  Voice* slot = nullptr;
  if (active >= s->voices) {
    slot = oldest;
  } else {
    for (Voice& v : g_voices)
      if (!v.sound) {
        slot = &v;
        break;
      }
  }
  if (!slot) return ms;  // every voice busy: this play stays silent
  slot->stream.reset();
  if (s->file) {
    std::unique_ptr<Stream> st = OpenStream(s->file);
    if (!st) return -1;
    slot->stream = std::make_unique<Converter>(std::move(st));
  }
  slot->sound = handle;
  slot->loop = mode == 3;
  slot->pos = 0;
  slot->started = ++g_playCounter;
  return ms;
}

bool IsPlaying(int handle) {
  std::lock_guard<std::mutex> lock(g_mix);
  return VoiceActiveLocked(handle);
}

void DeleteLocked(int handle) {
  StopVoicesLocked(handle);
  g_sounds[static_cast<std::size_t>(handle - kSoundBase) - 1].reset();
}

// Stops every voice and frees every sound; the mixer lock is held.
void DeleteAllLocked() {
  for (Voice& v : g_voices) {
    v.sound = 0;
    v.stream.reset();
  }
  for (auto& s : g_sounds) s.reset();
  g_fileSound = 0;
}

}  // namespace

void ResetSounds() {
  std::lock_guard<std::mutex> lock(g_mix);
  DeleteAllLocked();
  g_loadMode = 0;
}

bool OpenAudioDevice() {
  if (g_device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Mix;
  g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!g_device) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(g_device, 0);
  return true;
}

void CloseAudioDevice() {
  if (!g_device) return;
  SDL_CloseAudioDevice(g_device);
  g_device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDeviceOpen() { return g_device != 0; }

std::string SoundPath(int handle) {
  std::lock_guard<std::mutex> lock(g_mix);
  Sound* s = FindSoundLocked(handle);
  return s ? s->path : "";
}

}  // namespace kit

using namespace kit;

void headless::MixAudio(std::int16_t* out, int frames) {
  if (out && frames > 0) Mix(nullptr, reinterpret_cast<Uint8*>(out), frames * 4);
}

int SetSoundLoadMode(int mode) {
  LogCall("SetSoundLoadMode", {double(mode)});
  g_loadMode = mode == 3 ? 3 : 0;
  return 0;
}

int LoadSoundFile(const char* path, int buffers, int reserved) {
  LogCall("LoadSoundFile", {double(buffers), double(reserved), double(g_loadMode)}, path ? path : "");
  if (Injected("LoadSoundFile")) return -1;
  return LoadSound(path, buffers, g_loadMode);
}

int SetSoundVolume(int volume, int sound) {
  LogCall("SetSoundVolume", {double(volume), double(sound)}, SoundPath(sound));
  std::lock_guard<std::mutex> lock(g_mix);
  Sound* s = FindSoundLocked(sound);
  if (!s) return -1;
  s->volume = std::clamp(volume, 0, 255);
  return 0;
}

// A blocking play waits for the end: in the window while pumping messages
// (returning early on a close), headless on the virtual clock.
static int PlayAndMaybeWait(int sound, int mode, int fromStart) {
  long long ms = StartPlay(sound, mode, fromStart);
  if (ms < 0) return -1;
  if (mode != 0) return 0;
  if (UsingHeadless()) {
    AdvanceClock(ms);
    return 0;
  }
  if (!AudioDeviceOpen()) {
    Current().wait(ms);
    return 0;
  }
  while (IsPlaying(sound) && !WindowClosed()) Current().wait(10);
  return 0;
}

int PlaySoundHandle(int sound, int mode, int fromStart) {
  LogCall("PlaySoundHandle", {double(sound), double(mode), double(fromStart)}, SoundPath(sound));
  if (mode != 0 && mode != 1 && mode != 3) mode = 1;
  return PlayAndMaybeWait(sound, mode, fromStart);
}

int DeleteSound(int sound, int flags) {
  LogCall("DeleteSound", {double(sound), double(flags)}, SoundPath(sound));
  std::lock_guard<std::mutex> lock(g_mix);
  if (!FindSoundLocked(sound)) return -1;
  DeleteLocked(sound);
  return 0;
}

int DeleteAllSounds(int flags) {
  LogCall("DeleteAllSounds", {double(flags)});
  std::lock_guard<std::mutex> lock(g_mix);
  DeleteAllLocked();
  return 0;
}

int PlaySoundFromFile(const char* path, int mode) {
  LogCall("PlaySoundFromFile", {double(mode)}, path ? path : "");
  {
    std::lock_guard<std::mutex> lock(g_mix);
    if (FindSoundLocked(g_fileSound)) DeleteLocked(g_fileSound);
    g_fileSound = 0;
  }
  int h = LoadSound(path, 1, 0);
  if (h < 0) return -1;
  g_fileSound = h;
  return PlayAndMaybeWait(h, mode == 0 ? 0 : mode == 3 ? 3 : 1, 1);
}
