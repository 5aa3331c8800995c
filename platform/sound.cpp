// sound.cpp -- placeholder until the mixer lands: loads fail, plays do nothing.
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {
void ResetSounds() {}
bool OpenAudioDevice() { return false; }
void CloseAudioDevice() {}
bool AudioDeviceOpen() { return false; }
std::string SoundPath(int) { return ""; }
}  // namespace kit

using namespace kit;
int SetSoundLoadMode(int mode) { LogCall("SetSoundLoadMode", {double(mode)}); return 0; }
int LoadSoundFile(const char* path, int buffers, int reserved) {
  LogCall("LoadSoundFile", {double(buffers), double(reserved)}, path ? path : "");
  return -1;
}
int SetSoundVolume(int volume, int sound) { LogCall("SetSoundVolume", {double(volume), double(sound)}); return 0; }
int PlaySoundHandle(int sound, int mode, int fromStart) {
  LogCall("PlaySoundHandle", {double(sound), double(mode), double(fromStart)});
  return -1;
}
int DeleteSound(int sound, int flags) { LogCall("DeleteSound", {double(sound), double(flags)}); return -1; }
int DeleteAllSounds(int flags) { LogCall("DeleteAllSounds", {double(flags)}); return 0; }
int PlaySoundFromFile(const char* path, int mode) {
  LogCall("PlaySoundFromFile", {double(mode)}, path ? path : "");
  return -1;
}
int PlayMovieFile(const char* path, int scale, int flags) {
  LogCall("PlayMovieFile", {double(scale), double(flags)}, path ? path : "");
  return -1;
}
