// sound_decode.h -- the kit's sound decoders (WAV, OGG Vorbis, MP3) and the
// rate converter to the mixer's 16-bit stereo at 44100 Hz. Inside platform/
// only: the mixer and the handle table are in sound.cpp.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace kit {

inline constexpr int kMixRate = 44100;
inline constexpr long long kMaxDecodedFrames = 44100LL * 60 * 20;  // 20 minutes

using SoundBytes = std::vector<std::uint8_t>;

// A decoder: interleaved 16-bit frames at the file's own rate.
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

// The decoder for the bytes, told apart by content (RIFF WAV, Ogg, else
// MP3); null when they do not open as a sound.
std::unique_ptr<Stream> OpenStream(std::shared_ptr<const SoundBytes> bytes);

// Stereo frames at 44100 Hz from a stream at any rate (linear interpolation).
class Converter {
 public:
  explicit Converter(std::unique_ptr<Stream> s) : s_(std::move(s)) {
    step_ = static_cast<double>(s_->rate) / kMixRate;
  }
  // Up to `frames` output frames into out (stereo); fewer only at the end.
  long Pull(std::int16_t* out, long frames) {
    touched_ = true;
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
    touched_ = true;
    primed_ = false;
    frac_ = 0;
    have_ = at_ = 0;
    ended_ = any_ = tail_ = false;
    return s_->Rewind();
  }
  // Neither pulled nor rewound yet: as good as a new converter of a new stream.
  bool Untouched() const { return !touched_; }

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
  bool ended_ = false, primed_ = false, any_ = false, tail_ = false, touched_ = false;
  double step_ = 1, frac_ = 0;
  int prev_[2] = {0, 0}, cur_[2] = {0, 0};
};

// Decodes a whole sound to stereo 44100; false when it does not decode or is
// longer than kMaxDecodedFrames.
bool DecodeAll(std::shared_ptr<const SoundBytes> bytes, std::vector<std::int16_t>* pcm);
// A streamed sound's length in frames at 44100 Hz, from its stream that has
// given its first `read` frames: the stream's own total when it knows it, else
// read on to the end (up to kMaxDecodedFrames). The stream is left wherever
// that reading ends.
long long StreamFrames(Stream& s, long long read);

}  // namespace kit
