// headless.h -- control of the headless back-end, for tests, tools and benchmarks.
//
// The headless back-end has no window and no audio device. Frames are counted
// by PresentBackBuffer; a virtual clock advances on waits, blocking sounds and
// the movie; mouse input and the window's close come from a script keyed by
// the presented-frame count; every kit call can be logged.
//
// The game itself never includes this header.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headless {

// Chooses the headless back-end. Call before StartupLibrary (or at any time in
// tests that never call it: the kit then works on the headless back-end).
void Enable();

// Back to a fresh process: every handle deleted (numbering goes on, handles are
// never reused), settings (tint, blend, key, fonts, archive use, load mode) at
// their start values (tint 255,255,255, blend 0, colour key white, default font
// type 0 size 16 thickness 0, archives off with extension "dat", load mode 0),
// the script, log, clock and frame count cleared, the
// window open, injected failures removed. The back-end stays headless.
void Reset();

// ---- Decoded pictures and sounds -------------------------------------------
// What a cache of decoded files holds and how it has done.
struct CacheStats {
  long long hits;
  long long misses;  // decodes, failed ones included
  long long entries;  // pictures or sounds kept
  std::size_t bytes;
  std::size_t limit;
};

// Loading a picture whose file bytes and colour key match one decoded before
// shares that one's pixels instead of decoding again (the handle is new as
// ever). The cache outlives Reset; it holds at most `limit` bytes (file bytes
// plus pixels), the least recently used pictures going first.
inline constexpr std::size_t kDefaultPictureCacheBytes = 160u << 20;
CacheStats PictureCache();
void SetPictureCacheLimit(std::size_t bytes);
// Empties the cache and zeroes its counts.
void ClearPictureCache();

// Loading a sound whose file bytes match one loaded before in the same load
// mode reuses what was made of them: the samples of a decoded sound, the
// length of a streamed one (the handle is new as ever). A streamed sound also
// keeps one unplayed stream ready for its next play. The cache outlives
// Reset; it holds at most `limit` bytes (file bytes plus samples; the spare
// streams' decoders, one per streamed sound, come on top), the least recently
// used sounds going first.
inline constexpr std::size_t kDefaultSoundCacheBytes = 64u << 20;
CacheStats SoundCache();
void SetSoundCacheLimit(std::size_t bytes);
// Empties the cache and zeroes its counts.
void ClearSoundCache();

// ---- Input script ----------------------------------------------------------
// The pointer and the buttons held (1 left, 2 right, 4 middle) from now on.
// As in the window, GetMouseButtons also reports a button pressed since its
// last call: a press and a release before the next poll read as one short
// click, held for that one poll, with the pointer where it was pressed.
void SetMouse(int x, int y, int buttons);
// Events applied when the presented-frame count reaches `frame` (the state of
// frame n is what the game polls after its n-th PresentBackBuffer).
void QueueMouse(int frame, int x, int y, int buttons);
void QueueClose(int frame);
// Closes the window now: ProcessMessage returns -1 from now on.
void CloseWindow();
bool IsWindowClosed();
// Called after every PresentBackBuffer with the new frame count; may set the
// mouse or close the window. Pass an empty function to remove it.
void SetFrameHook(std::function<void(int frame)> hook);
// A safety net for tests: the window closes by itself at this frame (0 = never).
void SetAutoCloseFrame(int frame);
// The window closes during the `calls`-th ProcessMessage from now, which
// returns -1 (for a stop in the middle of a frame); 0 removes it.
void CloseOnPump(int calls);

// ---- Counters --------------------------------------------------------------
int FrameCount();        // PresentBackBuffer calls since Reset
long long ClockMs();     // the virtual clock

// ---- Framebuffer -----------------------------------------------------------
inline constexpr int kWidth = 800;
inline constexpr int kHeight = 600;
// 0x00RRGGBB, row-major, kWidth x kHeight: the frame being drawn (the back
// buffer). The pointer holds until the next present.
const std::uint32_t* Framebuffer();
std::uint32_t Pixel(int x, int y);
// The last presented frame (what the window shows); the pointer holds until
// the next present.
const std::uint32_t* PresentedFrame();
// Writes the back buffer (or, with presented = true, the last presented frame)
// as an 800 x 600 RGB PNG. False on a write failure.
bool SaveScreenshot(const std::string& path, bool presented = false);

// ---- Call log --------------------------------------------------------------
struct KitCall {
  std::string op;             // the operation's name, e.g. "PlaySoundHandle"
  std::vector<double> args;   // its numeric arguments in order
  std::string detail;         // path behind a handle, a loaded path, or text bytes
  int tintR = 255, tintG = 255, tintB = 255;  // the tint in force at the call
  int blendMode = 0, blendParam = 255;        // the blend in force at the call
};
// Logging is off after Reset. Draw calls (DrawImage*, DrawRect, DrawText*,
// ClearDrawTarget) are logged only when `draws` is true as well.
void SetCallLogging(bool on, bool draws = false);
const std::vector<KitCall>& CallLog();
void ClearCallLog();
// The path an image or sound handle was loaded from ("" when unknown).
std::string HandlePath(int handle);
// Tint and blend in force, as the log records them for draw calls.
void CurrentTint(int* r, int* g, int* b);
void CurrentBlend(int* mode, int* param);

// ---- Sound -----------------------------------------------------------------
// Mixes the next `frames` frames (16-bit stereo, 44100 Hz) of every sound
// playing, as the audio device pulls them in the window. Headless there is no
// device, so plays move on only through this.
void MixAudio(std::int16_t* out, int frames);

// ---- Failure injection -----------------------------------------------------
// The named start-up operation ("ChangeWindowMode", "SetScreenMode",
// "StartupLibrary", ...) returns -1 from now until Reset. A failed start
// prints its one line on standard error, as in the window; the window
// back-end's causes are "StartupLibrary:no-display", "StartupLibrary:window"
// and "StartupLibrary:running" (another copy holds the window's title).
void FailOperation(const std::string& op);

}  // namespace headless
