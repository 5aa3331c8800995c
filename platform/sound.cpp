// sound.cpp -- the sound handle table, the voices and our own mixer, which
// the back-end's audio device pulls (the decoders are in sound_decode.cpp).
//
// Every sound plays as 16-bit stereo at 44100 Hz. Load mode 0 decodes the whole
// sound at load; mode 3 keeps the file's bytes and decodes while it plays, on
// the audio thread. Without an audio device every sound is silent, and a
// blocking play lasts the sound's length.
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/lru_cache.h"
#include "platform/sound_decode.h"

namespace kit {
namespace {

constexpr int kRate = kMixRate;
constexpr int kMaxVoices = 64;

using Bytes = SoundBytes;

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
  std::shared_ptr<const Bytes> file;   // the bytes the stream reads
  unsigned long long started = 0;
};

std::mutex g_mix;  // guards the sound table and the voices
std::vector<std::unique_ptr<Sound>> g_sounds;  // index n - 1 holds handle base + n
Voice g_voices[kMaxVoices];
unsigned long long g_playCounter = 0;
int g_loadMode = 0;
int g_fileSound = 0;  // the shared handle of PlaySoundFromFile

// ---- Decoded sounds ----------------------------------------------------------
// A file loaded before is not decoded again: its bytes are read on every load
// and pick what was made of them, so a changed file (or archive member) is
// always seen. A decoded sound keeps its samples; a streamed one keeps its
// length, and a stream opened over its bytes but never played yet, ready for
// the next play (opening an Ogg stream reads all its codebooks). The least
// recently used go once the held bytes pass the limit. Guarded by g_mix.
struct KnownSound {
  bool streamed = false;
  std::shared_ptr<const Bytes> file;
  std::shared_ptr<const std::vector<std::int16_t>> pcm;  // decoded sounds
  long long frames = 0;
  std::unique_ptr<Converter> spare;  // streamed sounds: unplayed, may be null
  std::uint64_t lastUse = 0;
  std::size_t Held() const { return file->size() + (pcm ? pcm->size() * sizeof(std::int16_t) : 0); }
};

LruCache<KnownSound> g_known(headless::kDefaultSoundCacheBytes);

// The known streamed sound of the file's bytes (the same bytes, not a copy).
KnownSound* StreamedOfLocked(const std::shared_ptr<const Bytes>& file) {
  return g_known.Peek([&](const KnownSound& k) { return k.streamed && k.file == file; });
}

// Ends the voice's play and lets go of its stream and its file's bytes. A
// play that ended before any of it was mixed leaves its stream as new: it
// becomes the spare of its sound's bytes again when they have none.
void EndVoiceLocked(Voice& v) {
  v.sound = 0;
  if (v.stream && v.stream->Untouched()) {
    KnownSound* k = StreamedOfLocked(v.file);
    if (k && !k->spare) k->spare = std::move(v.stream);
  }
  v.stream.reset();
  v.file.reset();
}

Sound* FindSoundLocked(int handle) {
  if (handle <= kSoundBase || handle >= kSoundBase + kKindSpan) return nullptr;
  std::size_t n = static_cast<std::size_t>(handle - kSoundBase);
  if (n > g_sounds.size()) return nullptr;
  return g_sounds[n - 1].get();
}

void StopVoicesLocked(int handle) {
  for (Voice& v : g_voices) {
    if (v.sound == handle) EndVoiceLocked(v);
  }
}

bool VoiceActiveLocked(int handle) {
  for (const Voice& v : g_voices)
    if (v.sound == handle) return true;
  return false;
}

// Mixes every voice into out, clamped; takes the mixer lock.
void MixVoices(std::int16_t* out, int frames) {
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
        EndVoiceLocked(v);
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
          EndVoiceLocked(v);
          break;
        }
        v.pos = 0;
      }
    }
  }
  for (int i = 0; i < frames * 2; ++i) out[i] = static_cast<std::int16_t>(std::clamp(acc[i], -32768, 32767));
}

int AddSound(std::unique_ptr<Sound> s) {
  std::lock_guard<std::mutex> lock(g_mix);
  if (g_sounds.size() >= static_cast<std::size_t>(kKindSpan - 1)) return -1;
  g_sounds.push_back(std::move(s));
  return kSoundBase + static_cast<int>(g_sounds.size());
}

// A new stream over the bytes of a streamed sound that was loaded before:
// its spare when it has one (then gone until a play gives one back).
std::unique_ptr<Converter> SpareStreamLocked(const std::shared_ptr<const Bytes>& file) {
  KnownSound* k = StreamedOfLocked(file);
  return k ? std::move(k->spare) : nullptr;
}

int LoadSound(const char* path, int buffers, int mode) {
  if (!path) return -1;
  auto bytes = std::make_shared<Bytes>();
  if (!ReadKitFile(path, bytes.get())) return -1;
  auto s = std::make_unique<Sound>();
  s->path = path;
  s->voices = std::clamp(buffers, 1, 8);
  const bool streamed = mode == 3;
  if (streamed) s->voices = 1;
  bool known = false;
  {
    std::lock_guard<std::mutex> lock(g_mix);
    if (const KnownSound* k = g_known.Find(
            [&](const KnownSound& e) { return e.streamed == streamed && *e.file == *bytes; })) {
      known = true;
      s->file = streamed ? k->file : nullptr;
      s->pcm = k->pcm;
      s->frames = k->frames;
    }
  }
  if (known) return AddSound(std::move(s));

  std::shared_ptr<const Bytes> file = std::move(bytes);
  auto k = std::make_unique<KnownSound>();
  k->streamed = streamed;
  k->file = file;
  if (streamed) {
    // Streamed: the file must open as a sound and give some frames. The same
    // stream tells the length and, rewound, is kept for the first play, so
    // that play opens nothing under the mixer lock.
    std::unique_ptr<Stream> probe = OpenStream(file);
    if (!probe) return -1;
    std::int16_t buf[64 * 2];
    const long read = probe->Read(buf, 64);
    if (read <= 0) return -1;
    s->file = file;
    s->frames = StreamFrames(*probe, read);
    if (probe->Rewind()) k->spare = std::make_unique<Converter>(std::move(probe));
  } else {
    auto pcm = std::make_shared<std::vector<std::int16_t>>();
    if (!DecodeAll(file, pcm.get())) return -1;
    s->frames = static_cast<long long>(pcm->size() / 2);
    s->pcm = std::move(pcm);
    k->pcm = s->pcm;
  }
  k->frames = s->frames;
  {
    std::lock_guard<std::mutex> lock(g_mix);
    g_known.Keep(k);  // not kept when too big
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
  if (mode == 0 && !Current().realTime) return ms;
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
  EndVoiceLocked(*slot);
  if (s->file) {
    slot->stream = SpareStreamLocked(s->file);
    if (!slot->stream) {
      std::unique_ptr<Stream> st = OpenStream(s->file);
      if (!st) return -1;
      slot->stream = std::make_unique<Converter>(std::move(st));
    }
    slot->file = s->file;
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
  for (Voice& v : g_voices) EndVoiceLocked(v);
  for (auto& s : g_sounds) s.reset();
  g_fileSound = 0;
}

}  // namespace

void MixFrames(std::int16_t* out, int frames) {
  if (out && frames > 0) MixVoices(out, frames);
}

bool SoundPlaying(int handle) { return IsPlaying(handle); }

void ResetSounds() {
  std::lock_guard<std::mutex> lock(g_mix);
  DeleteAllLocked();
  g_loadMode = 0;
}

std::string SoundPath(int handle) {
  std::lock_guard<std::mutex> lock(g_mix);
  Sound* s = FindSoundLocked(handle);
  return s ? s->path : "";
}

}  // namespace kit

using namespace kit;

void headless::MixAudio(std::int16_t* out, int frames) { MixFrames(out, frames); }

headless::CacheStats headless::SoundCache() {
  std::lock_guard<std::mutex> lock(g_mix);
  return g_known.Stats();
}

void headless::SetSoundCacheLimit(std::size_t bytes) {
  std::lock_guard<std::mutex> lock(g_mix);
  g_known.SetLimit(bytes);
}

void headless::ClearSoundCache() {
  std::lock_guard<std::mutex> lock(g_mix);
  g_known.Clear();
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

// A blocking play waits for the end, as the back-end keeps time: in the
// window while pumping messages (returning early on a close), headless on the
// virtual clock.
static int PlayAndMaybeWait(int sound, int mode, int fromStart) {
  long long ms = StartPlay(sound, mode, fromStart);
  if (ms < 0) return -1;
  if (mode != 0) return 0;
  Current().waitForSound(sound, ms);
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
