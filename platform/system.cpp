// system.cpp -- start-up and shut-down, the frame operations, the mouse, and
// the choice between the SDL window and the headless back-end.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

// ShutdownText is defined in text.cpp and declared by hand here, so a change to its parameters
// there has to be repeated on this line.
void ShutdownText();
void SetSdlIcon(int resourceId);
bool HeadlessEnabled();

namespace {

bool g_sdlActive = false;  // the SDL window is up
// Stays set once the window has closed: ProcessMessage and WaitMilliseconds then answer -1 until
// StartupLibrary brings up a window again or headless::Reset clears it.
bool g_closed = false;
bool g_runInactive = true;
std::string g_title = "raimei";

// A failed start says why, in one line on standard error: the game itself
// shows nothing and quits.
void ReportStartupFailure(const std::string& why) {
  std::fprintf(stderr, "raimei: cannot start: %s\n", why.c_str());
  std::fflush(stderr);
}

// Cause first, then the back-end's detail after a colon when there is one: NoWindow with detail
// "x" gives "the window could not be made: x".
std::string FailureText(StartupFailure cause, const std::string& detail) {
  std::string text;
  switch (cause) {
    case StartupFailure::NoDisplay:
      text = "no display (DISPLAY is not set, or its X server does not answer)";
      break;
    case StartupFailure::NoWindow: text = "the window could not be made"; break;
    case StartupFailure::AlreadyRunning: text = "another copy of the game is running"; break;
    case StartupFailure::None: break;
  }
  if (!detail.empty()) text += ": " + detail;
  return text;
}

// A cause injected by a test, as the window back-end would give it.
StartupFailure InjectedStartupFailure() {
  if (Injected("StartupLibrary:no-display")) return StartupFailure::NoDisplay;
  if (Injected("StartupLibrary:window")) return StartupFailure::NoWindow;
  if (Injected("StartupLibrary:running")) return StartupFailure::AlreadyRunning;
  return StartupFailure::None;
}

}  // namespace

// Every frame, mouse and audio-closing call goes through here, so until the SDL start has
// succeeded, and again after shut-down, they reach the headless back-end.
const Backend& Current() { return g_sdlActive ? Sdl() : Headless(); }
bool WindowClosed() { return g_closed; }
void MarkWindowClosed() { g_closed = true; }
bool RunWhileInactive() { return g_runInactive; }

}  // namespace kit

using namespace kit;

int ChangeWindowMode(int windowed) {
  LogCall("ChangeWindowMode", {double(windowed)});
  if (Injected("ChangeWindowMode")) {
    ReportStartupFailure("the window mode could not be set");
    return -1;
  }
  return 0;
}

int SetScreenMode(int width, int height, int colourBits, int refreshRate) {
  LogCall("SetScreenMode", {double(width), double(height), double(colourBits), double(refreshRate)});
  if (Injected("SetScreenMode")) {
    ReportStartupFailure("the screen mode could not be set");
    return -1;
  }
  // The target is always 800 x 600; another size falls back to it.
  return width == kWidth && height == kHeight ? 0 : 1;
}

// The title arrives in CP932 and is kept as UTF-8 until StartupLibrary hands it to the window, so
// it has to be set before that call to show there. Null keeps the earlier title.
int SetWindowTitle(const char* title) {
  LogCall("SetWindowTitle", {}, title ? title : "");
  if (Injected("SetWindowTitle")) return -1;
  if (title) g_title = Cp932ToUtf8(title);
  return 0;
}

int SetLogFileOutput(int enable) {
  LogCall("SetLogFileOutput", {double(enable)});
  if (Injected("SetLogFileOutput")) return -1;
  return 0;
}

int StartupLibrary() {
  LogCall("StartupLibrary", {});
  if (Injected("StartupLibrary")) {
    ReportStartupFailure("the game kit could not start");
    return -1;
  }
  // A second start with the window already up succeeds without opening another.
  if (g_sdlActive) return 0;
  const char* env = std::getenv("RAIMEI_HEADLESS");
  if (env && std::strcmp(env, "1") == 0) headless::Enable();
  std::string detail;
  StartupFailure cause = InjectedStartupFailure();
  // An injected cause is looked at before the headless exit, so a test can see each start-up
  // failure without a display. A headless start leaves g_sdlActive false, which keeps Current() on
  // the headless back-end.
  if (cause == StartupFailure::None && HeadlessEnabled()) return 0;
  if (cause == StartupFailure::None) cause = Sdl().startup(g_title, &detail);
  if (cause != StartupFailure::None) {
    ReportStartupFailure(FailureText(cause, detail));
    return -1;
  }
  g_sdlActive = true;
  g_closed = false;
  Sdl().openAudio(MixFrames);
  return 0;
}

int SetWindowIconResource(int resourceId) {
  LogCall("SetWindowIconResource", {double(resourceId)});
  if (Injected("SetWindowIconResource")) return -1;
  if (g_sdlActive) SetSdlIcon(resourceId);
  return 0;
}

int SetRunWhileInactive(int enable) {
  LogCall("SetRunWhileInactive", {double(enable)});
  if (Injected("SetRunWhileInactive")) return -1;
  g_runInactive = enable != 0;
  return 0;
}

int ShutdownLibrary() {
  LogCall("ShutdownLibrary", {});
  // Audio closes before the sounds are dropped, because the SDL back-end was given MixFrames as
  // its source. The flag falls only after the SDL shut-down, and a later StartupLibrary can then
  // open a window again.
  Current().closeAudio();
  ResetSounds();
  ResetImages();
  ResetFiles();
  ShutdownText();
  if (g_sdlActive) {
    Sdl().shutdown();
    g_sdlActive = false;
  }
  return 0;
}

int ProcessMessage() {
  if (LoggingDraws()) LogCall("ProcessMessage", {});
  if (g_closed) return -1;
  if (!Current().pump()) g_closed = true;
  return g_closed ? -1 : 0;
}

int PresentBackBuffer() {
  LogCall("PresentBackBuffer", {});
  Current().present();
  return 0;
}

int WaitMilliseconds(int ms) {
  LogCall("WaitMilliseconds", {double(ms)});
  if (g_closed) return -1;
  if (ms > 0) Current().wait(ms);
  // Read again because the window may have been marked closed during the wait.
  return g_closed ? -1 : 0;
}

int GetMousePosition(int* x, int* y) {
  int mx = 0, my = 0;
  Current().mouse(&mx, &my);
  if (LoggingDraws()) LogCall("GetMousePosition", {double(mx), double(my)});
  if (x) *x = mx;
  if (y) *y = my;
  return 0;
}

int GetMouseButtons() {
  int b = Current().buttons();
  if (LoggingDraws()) LogCall("GetMouseButtons", {double(b)});
  return b;
}

namespace headless {

// Puts state back between runs without a restart: ResetText, unlike ShutdownText, keeps the loaded
// face and the rendered glyphs. The window title and the choice of back-end are left alone.
void Reset() {
  ResetSounds();
  ResetImages();
  ResetText();
  ResetFiles();
  g_tintR = g_tintG = g_tintB = 255;
  g_blendMode = 0;
  g_blendParam = 255;
  g_keyR = g_keyG = g_keyB = 255;
  ResetHeadlessState();
  g_closed = false;
  g_runInactive = true;
  ResetFrames();
}

}  // namespace headless
