// sound_fuzz.cpp -- any bytes as a sound file (WAV, OGG or MP3, told apart by
// their first bytes), decoded into memory and streamed: the load fails cleanly
// or the sound plays, loops and mixes without reading out of bounds.
#include <cstdint>

#include "fuzz_kit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_kit::Fresh();
  fuzz_kit::WriteFile("image/f.wav", data, size);
  std::int16_t out[2 * 2048];
  for (int mode : {0, 3}) {
    SetSoundLoadMode(mode);
    const int sound = LoadSoundFile("image\\f.wav", 3, -1);
    SetSoundLoadMode(0);
    if (sound != -1 && sound <= 0) std::abort();
    SetSoundVolume(200, sound);
    PlaySoundHandle(sound, 3, 1);  // looped: the end wraps to the start
    for (int i = 0; i < 4; ++i) headless::MixAudio(out, 2048);
    PlaySoundHandle(sound, 1, 1);
    headless::MixAudio(out, 1024);
    DeleteSound(sound, 0);
  }
  return 0;
}
