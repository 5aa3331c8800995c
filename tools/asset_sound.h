// asset_sound.h -- synthesized sounds of the stand-in asset generator.
#pragma once
#include <string>
#include <vector>

namespace assets {

inline constexpr int kSampleRate = 22050;

struct Note {
  double hz;       // 0 = a rest
  double seconds;
};

// Mono samples in -1..1 for a sequence of notes with a soft attack and decay.
// `bright` adds upper harmonics (0..1).
std::vector<float> Synthesize(const std::vector<Note>& notes, double bright, double level);

// 16-bit PCM mono WAV at kSampleRate.
bool WriteWav(const std::string& path, const std::vector<float>& samples);
// Ogg Vorbis, mono at kSampleRate (libvorbisenc).
bool WriteOgg(const std::string& path, const std::vector<float>& samples);

}  // namespace assets
