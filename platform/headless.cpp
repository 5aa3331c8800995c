// headless.cpp -- the back-end without window or audio device, and its control
// from tests (headless.h): scripted mouse, virtual clock, screenshots, call log,
// injected failures.
#include "platform/headless.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

// Time here moves only when something asks for it: presents advance the frame count, while waits,
// sleeps and blocking sounds advance a separate millisecond clock. Each present swaps the frame,
// counts it, then runs the script in ApplyFrameScript, so scripted input is in place before the
// next poll. The `headless` functions edit the same file-level state that the back-end functions
// read through the kHeadless table. LogCall and Injected serve the kit's operations, recording
// calls and answering whether a named one is to fail.
bool g_logCalls = false;
bool g_logDraws = false;

namespace {

struct MouseEvent {
  int frame;
  int x, y, buttons;  // buttons -1: a window close
};

bool g_enabled = false;
int g_frames = 0;
long long g_clock = 0;
int g_mouseX = 0, g_mouseY = 0;
ButtonLatch g_buttons;
std::vector<MouseEvent> g_queue;
std::function<void(int)> g_hook;
int g_autoClose = 0;
int g_pumpsBeforeClose = 0;  // 0: no close scripted on the pump
std::vector<headless::KitCall> g_log;
std::set<std::string> g_failures;

// Queue order wins over frame order: if two due events set the mouse, the one queued last decides
// the final pointer. Events still ahead are collected in `later` and keep their relative order.
void ApplyDue() {
  // Events in the order they were queued, each once its frame has come.
  std::vector<MouseEvent> later;
  for (const MouseEvent& e : g_queue) {
    if (e.frame > g_frames) {
      later.push_back(e);
    } else if (e.buttons < 0) {
      MarkWindowClosed();
    } else {
      g_mouseX = e.x;
      g_mouseY = e.y;
      g_buttons.Set(e.buttons, e.x, e.y);
    }
  }
  g_queue.swap(later);
}

StartupFailure HStartup(const std::string&, std::string*) { return StartupFailure::None; }
void HShutdown() {}
bool HPump() {
  // The countdown closes on the pump that reaches zero: with 3 set, two pumps pass and the third
  // returns false. At zero the first test stops further counting.
  if (g_pumpsBeforeClose > 0 && --g_pumpsBeforeClose == 0) MarkWindowClosed();
  return !WindowClosed();
}
void HPresent() {
  SwapPresented();
  ++g_frames;
  ApplyFrameScript();
}
// Zero and negative waits are ignored, so the clock never runs backwards.
void HWait(long long ms) {
  if (ms > 0) g_clock += ms;
}
void HMouse(int* x, int* y) {
  // A short press reports its own position; otherwise the current pointer is given.
  if (g_buttons.ShortPressAt(x, y)) return;
  *x = g_mouseX;
  *y = g_mouseY;
}
int HButtons() { return g_buttons.Read(); }
bool HOpenAudio(void (*)(std::int16_t*, int)) { return false; }
void HCloseAudio() {}
// A blocking play is over once it starts: it takes no voice, and the clock
// moves on by its length.
void HWaitForSound(int, long long ms) { HWait(ms); }
unsigned long long HClockMs() { return static_cast<unsigned long long>(g_clock); }
void HSleepMs(int ms) { HWait(ms); }
int HPresses() { return 0; }

// Filled by position, so the entries must stay in the order of Backend's fields.
const Backend kHeadless{HStartup,   HShutdown,   HPump,         HPresent, HWait,
                        HMouse,     HButtons,    false,         HOpenAudio, HCloseAudio,
                        HWaitForSound, HClockMs, HSleepMs,      HPresses};

bool WritePng(const std::string& path, const std::uint32_t* px) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    // The top byte is dropped: 0x00123456 becomes the bytes 0x12, 0x34, 0x56.
    rgb[i * 3] = static_cast<std::uint8_t>(px[i] >> 16);
    rgb[i * 3 + 1] = static_cast<std::uint8_t>(px[i] >> 8);
    rgb[i * 3 + 2] = static_cast<std::uint8_t>(px[i]);
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = kWidth;
  img.height = kHeight;
  img.format = PNG_FORMAT_RGB;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = png_image_write_to_stdio(&img, f, 0, rgb.data(), kWidth * 3, nullptr) != 0;
  png_image_free(&img);
  // Buffered data may reach the disk only at the close, so a failing close fails the save too.
  if (std::fclose(f) != 0) ok = false;
  return ok;
}

}  // namespace

const Backend& Headless() { return kHeadless; }

void ApplyFrameScript() {
  ApplyDue();
  // The hook runs after the queued events, so a mouse state it sets overrides theirs for this
  // frame.
  if (g_hook) g_hook(g_frames);
  if (g_autoClose > 0 && g_frames >= g_autoClose) MarkWindowClosed();
}

bool HeadlessEnabled() { return g_enabled; }

// Tint and blend are copied at the call, so later changes do not alter an entry. g_logDraws is not
// tested here.
void LogCall(const char* op, std::initializer_list<double> args, const std::string& detail) {
  if (!g_logCalls) return;
  headless::KitCall c;
  c.op = op;
  c.args.assign(args.begin(), args.end());
  c.detail = detail;
  c.tintR = g_tintR;
  c.tintG = g_tintG;
  c.tintB = g_tintB;
  c.blendMode = g_blendMode;
  c.blendParam = g_blendParam;
  g_log.push_back(std::move(c));
}

// The name must match exactly, and a hit is not used up: the operation keeps failing until the
// reset.
bool Injected(const char* op) { return !g_failures.empty() && g_failures.count(op) > 0; }

// g_enabled is left alone, so the chosen back-end survives.
void ResetHeadlessState() {
  g_frames = 0;
  g_clock = 0;
  g_mouseX = g_mouseY = 0;
  g_buttons.Reset();
  g_queue.clear();
  g_hook = nullptr;
  g_autoClose = 0;
  g_pumpsBeforeClose = 0;
  g_log.clear();
  g_logCalls = g_logDraws = false;
  g_failures.clear();
}

}  // namespace kit

namespace headless {

using namespace kit;

void Enable() { g_enabled = true; }

void SetMouse(int x, int y, int buttons) {
  g_mouseX = x;
  g_mouseY = y;
  g_buttons.Set(buttons, x, y);
}

void QueueMouse(int frame, int x, int y, int buttons) {
  // Negative buttons are raised to 0, since -1 in the queue means a window close. Applying at once
  // lets an event for a frame already reached take effect without waiting for a present.
  g_queue.push_back({frame, x, y, std::max(buttons, 0)});
  ApplyDue();
}

void QueueClose(int frame) {
  g_queue.push_back({frame, 0, 0, -1});
  ApplyDue();
}

void CloseWindow() { MarkWindowClosed(); }
bool IsWindowClosed() { return WindowClosed(); }
void SetFrameHook(std::function<void(int frame)> hook) { g_hook = std::move(hook); }
void SetAutoCloseFrame(int frame) { g_autoClose = frame; }
void CloseOnPump(int calls) { g_pumpsBeforeClose = calls > 0 ? calls : 0; }

int FrameCount() { return g_frames; }
long long ClockMs() { return g_clock; }

const std::uint32_t* Framebuffer() { return FrameToRead(); }
std::uint32_t Pixel(int x, int y) {
  // Outside the frame the result is 0, which cannot be told from a black pixel.
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
  return FrameToRead()[y * kWidth + x];
}
const std::uint32_t* PresentedFrame() { return g_shown; }

bool SaveScreenshot(const std::string& path, bool presented) {
  return WritePng(path, presented ? g_shown : FrameToRead());
}

void SetCallLogging(bool on, bool draws) {
  g_logCalls = on;
  // Asking for draws with logging off leaves both flags off; entries already logged stay.
  g_logDraws = on && draws;
}
const std::vector<KitCall>& CallLog() { return g_log; }
void ClearCallLog() { g_log.clear(); }

std::string HandlePath(int handle) {
  if (const Image* im = FindImage(handle)) return im->path;
  return SoundPath(handle);
}

void CurrentTint(int* r, int* g, int* b) {
  if (r) *r = g_tintR;
  if (g) *g = g_tintG;
  if (b) *b = g_tintB;
}

void CurrentBlend(int* mode, int* param) {
  if (mode) *mode = g_blendMode;
  if (param) *param = g_blendParam;
}

void FailOperation(const std::string& op) { g_failures.insert(op); }

}  // namespace headless
