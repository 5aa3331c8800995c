// kit_internal.h -- state and helpers shared by the kit's own source files.
// Nothing outside platform/ (and the kit's own tests) includes this.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace kit {

// ---- Handles ---------------------------------------------------------------
// Every kind counts up from 1 inside its own range; a handle is base + n.
inline constexpr int kImageBase = 0x01000000;
inline constexpr int kSoundBase = 0x02000000;
inline constexpr int kFontBase = 0x03000000;
inline constexpr int kFileBase = 0x04000000;
inline constexpr int kKindSpan = 0x01000000;

// ---- Framebuffer -----------------------------------------------------------
inline constexpr int kWidth = 800;
inline constexpr int kHeight = 600;
inline constexpr int kPixels = kWidth * kHeight;
// Two frames: the one being drawn and the last one presented. Both back-ends
// present by swapping them; the frame being drawn then still holds
// an older picture and owes the presented one. A clear makes it owe black.
// What is owed is paid only when something draws on the frame or reads it,
// and not at all when a draw covers every pixel first (the table picture).
// Each frame also knows where it may hold anything but black (its ink, one
// bit per 16-pixel band of each row), so that paying a clear or a copy
// touches only those bands.
enum class Owed { Nothing, ShownPicture, Black };
inline constexpr int kBandWidth = 16;
inline constexpr int kBands = kWidth / kBandWidth;
static_assert(kWidth % kBandWidth == 0 && kBands <= 64);
inline constexpr std::uint64_t kAllBands = ~std::uint64_t{0} >> (64 - kBands);
extern std::uint32_t* g_drawing;
extern std::uint32_t* g_shown;
extern std::uint64_t* g_drawingInk;  // kHeight rows of band bits
extern Owed g_drawingOwed;
void PayDrawingFrame();
// The frame being drawn, up to date, for reading only.
inline const std::uint32_t* FrameToRead() {
  if (g_drawingOwed != Owed::Nothing) PayDrawingFrame();
  return g_drawing;
}
// The frame being drawn, up to date, for a draw that writes only inside the
// box x0 <= x < x1, y0 <= y < y1 (clipped to the frame, not empty).
inline std::uint32_t* BackBufferFor(int x0, int y0, int x1, int y1) {
  FrameToRead();
  const std::uint64_t bands =
      (kAllBands >> (kBands - 1 - (x1 - 1) / kBandWidth)) & (kAllBands << (x0 / kBandWidth));
  for (int y = y0; y < y1; ++y) g_drawingInk[y] |= bands;
  return g_drawing;
}
// The frame being drawn, for a draw that writes every one of its pixels.
std::uint32_t* FrameToOverwrite();
// The frame being drawn is black from now on.
void BlankBackBuffer();
// The frame being drawn, made all black now.
std::uint32_t* ClearBackBuffer();
// Presenting swaps the two: g_shown is then the frame just presented.
void SwapPresented();
// Both frames black (only the bands their ink marks are cleared).
void ResetFrames();

// Drawing state.
extern int g_tintR, g_tintG, g_tintB;
extern int g_blendMode, g_blendParam;
extern int g_keyR, g_keyG, g_keyB;

// Text: a w x h coverage map (0..255) at (x, y) in `colour`, through tint and
// blend (coverage scales the alpha), clipped.
void DrawCoverage(int x, int y, int w, int h, const std::uint8_t* cov, std::uint32_t colour);

// ---- Images ----------------------------------------------------------------
// Pixels are 0x00RRGGBB; a pixel that matched the colour key at load time
// carries kKeyedBit so that a transparent draw skips it.
inline constexpr std::uint32_t kKeyedBit = 0x01000000u;
// The pixels never change once decoded, so handles loaded from the same
// decoded picture share them (with the decoded-picture cache too).
struct Image {
  int w = 0, h = 0;
  std::shared_ptr<const std::vector<std::uint32_t>> pixels;
  bool anyKeyed = true;  // false: no pixel carries kKeyedBit
  std::string path;
  // Small pictures drawn a quarter turn round keep each turned picture once
  // made (rows of the picture as it shows), index turns + 4 when mirrored.
  mutable std::shared_ptr<const std::vector<std::uint32_t>> turned[8];
  const std::uint32_t* px() const { return pixels->data(); }
};
const Image* FindImage(int handle);
void ResetImages();

// Decodes PNG or JPEG bytes to 0x00RRGGBB (keyed pixels marked against the
// current colour key). False when the bytes are not a decodable image.
bool DecodeImage(const std::vector<std::uint8_t>& bytes, Image* out);

// ---- Text ------------------------------------------------------------------
void ResetText();
// CP932 bytes to code points; stops at the NUL and at a dangling lead byte.
std::u32string DecodeCp932(const char* text);
// CP932 to UTF-8 (for file names and the window title).
std::string Cp932ToUtf8(const char* text);

// ---- Sound -----------------------------------------------------------------
void ResetSounds();
std::string SoundPath(int handle);
// The mixer: the next `frames` frames (16-bit stereo, 44100 Hz) of every
// voice playing. The audio device pulls them on its own thread.
void MixFrames(std::int16_t* out, int frames);
// Whether a play of the handle still sounds.
bool SoundPlaying(int handle);

// ---- Files -----------------------------------------------------------------
// Reads a kit file: with archives on, "F\name" comes from member "name" of
// "F.<ext>" first; else the plain file. False when neither can be read.
bool ReadKitFile(const char* gamePath, std::vector<std::uint8_t>* out);
// The plain host path of a kit file that exists as a plain file, "" if none
// (the movie, which is read from disk when it is not in an archive).
std::string PlainKitPath(const char* gamePath);
void ResetFiles();
extern bool g_useArchives;
extern std::string g_archiveExt;

// ---- Mouse buttons ---------------------------------------------------------
// The buttons as the game's once-a-frame poll reads them, fed by either
// back-end with the buttons held now: a button reads as held when it is held
// now or was pressed since the poll before, so a click shorter than a frame
// reads as held for exactly one poll. A button held across polls reads as
// held, as it is.
class ButtonLatch {
 public:
  // The buttons held now (1 left, 2 right, 4 middle); a new press is
  // recorded at (x, y).
  void Set(int held, int x, int y);
  int Held() const { return held_; }
  // The word for this poll; clears the presses.
  int Read();
  // A press the next poll reports that is no longer held: where it was made.
  bool ShortPressAt(int* x, int* y) const;
  void Reset() { *this = ButtonLatch{}; }

 private:
  int held_ = 0;
  int pressed_ = 0;  // pressed since the last poll
  int pressX_ = 0, pressY_ = 0;
};

// ---- Back-end --------------------------------------------------------------
// The operations that differ between the SDL window and the headless run.
// Why a back-end could not start.
enum class StartupFailure { None, NoDisplay, NoWindow, AlreadyRunning };
struct Backend {
  // StartupFailure::None when it started; else the cause, with the library's
  // own words in *detail when it gave any.
  StartupFailure (*startup)(const std::string& titleUtf8, std::string* detail);
  void (*shutdown)();
  // Pumps window events; false once the window is closed.
  bool (*pump)();
  void (*present)();
  // Sleeps while pumping; returns early when the window closes.
  void (*wait)(long long ms);
  void (*mouse)(int* x, int* y);
  int (*buttons)();

  // Sound and the movie. The window plays them on the wall clock; headless
  // there is no device, the movie is not shown and both only move the
  // virtual clock on.
  bool realTime;
  // Opens the audio device, which pulls its frames from `mix`; false without
  // one, and every sound is then silent.
  bool (*openAudio)(void (*mix)(std::int16_t* out, int frames));
  void (*closeAudio)();
  // A blocking play of `sound`, `ms` long: returns once it has ended (or the
  // window closed), pumping the window's events meanwhile.
  void (*waitForSound)(int sound, long long ms);
  // The movie's clock in ms, a short sleep, and the key and mouse-button
  // presses seen so far (a press stops the movie).
  unsigned long long (*clockMs)();
  void (*sleepMs)(int ms);
  int (*presses)();
};
const Backend& Headless();
const Backend& Sdl();
// The back-end in use now (headless when enabled or never started).
const Backend& Current();
bool WindowClosed();
void MarkWindowClosed();
bool RunWhileInactive();
void ApplyFrameScript();  // after each headless present

// ---- Call log --------------------------------------------------------------
extern bool g_logCalls;
extern bool g_logDraws;
void LogCall(const char* op, std::initializer_list<double> args, const std::string& detail = "");
inline bool LoggingDraws() { return g_logCalls && g_logDraws; }
// A start-up failure injected by a test.
bool Injected(const char* op);
void ResetHeadlessState();

}  // namespace kit
