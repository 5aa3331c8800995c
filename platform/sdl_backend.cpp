// sdl_backend.cpp -- the window back-end: an SDL2 window showing the
// framebuffer as a streaming texture, the mouse in framebuffer pixels, a frame
// timer at 60 Hz, and one running instance per window title.
#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/kit_internal.h"

namespace kit {

// x11_title.cpp: the window's older title property in a form every X client reads.
void SetLegacyWindowTitle(SDL_Window* window, const std::string& titleUtf8);

namespace {

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
int g_lockFd = -1;
bool g_active = true;  // focused and not minimised
int g_mouseX = 0, g_mouseY = 0;
ButtonLatch g_buttons;     // held now and pressed since the last poll
bool g_closeSeen = false;  // the window's close, met while reading the input
Uint64 g_nextFrame = 0;
int g_presses = 0;  // key and mouse-button presses (the movie stops on one)

// One instance per title: an exclusive lock on a file named after the title,
// in the temporary folder ($TMPDIR, else /tmp).
bool TakeInstanceLock(const std::string& title) {
  std::size_t h = std::hash<std::string>{}(title);
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = tmp && *tmp ? tmp : "/tmp";
  char file[48];
  std::snprintf(file, sizeof file, "/raimei-%016zx.lock", h);
  const std::string name = folder + file;
  int fd = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock file possible: do not refuse to run
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  g_lockFd = fd;
  return true;
}

void ReleaseInstanceLock() {
  if (g_lockFd >= 0) {
    close(g_lockFd);
    g_lockFd = -1;
  }
}

// While SDL tries its video and audio drivers one after another, the libraries
// behind them (the Wayland client, ALSA, ...) print their own complaints on
// standard error for every driver that does not fit this machine. The game
// says in its own words what came of the start, so standard error points at
// /dev/null for as long as one of these lives. Only the game thread runs then.
class LibraryMessagesOff {
 public:
  LibraryMessagesOff() {
    std::fflush(stderr);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet < 0) return;
    saved_ = fcntl(2, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && dup2(quiet, 2) < 0) {
      close(saved_);
      saved_ = -1;
    }
    close(quiet);
  }
  ~LibraryMessagesOff() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
  }
  LibraryMessagesOff(const LibraryMessagesOff&) = delete;
  LibraryMessagesOff& operator=(const LibraryMessagesOff&) = delete;

 private:
  int saved_ = -1;
};

// Shows the last presented frame again, as it stands in the texture: for a
// window uncovered while the game waits (paused while inactive, or in a long
// wait), with no frame of the game drawn.
void RepaintLastFrame() {
  if (!g_texture) return;
  SDL_RenderClear(g_renderer);
  SDL_RenderCopy(g_renderer, g_texture, nullptr, nullptr);
  SDL_RenderPresent(g_renderer);
}

// The kit's bit for an SDL button: 1 left, 2 right, 4 middle, 0 for others.
int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

// Handles one event; false when it closes the window.
bool HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return false;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: g_active = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: g_active = true; break;
        case SDL_WINDOWEVENT_EXPOSED: RepaintLastFrame(); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      ++g_presses;
      break;
    case SDL_MOUSEBUTTONDOWN:
      ++g_presses;
      g_mouseX = e.button.x;
      g_mouseY = e.button.y;
      g_buttons.Set(g_buttons.Held() | ButtonBit(e.button.button), g_mouseX, g_mouseY);
      break;
    case SDL_MOUSEBUTTONUP:
      g_mouseX = e.button.x;
      g_mouseY = e.button.y;
      g_buttons.Set(g_buttons.Held() & ~ButtonBit(e.button.button), g_mouseX, g_mouseY);
      break;
    case SDL_MOUSEMOTION:
      // With a logical size set, SDL already gives the pointer in framebuffer
      // pixels, however large the window is shown.
      g_mouseX = e.motion.x;
      g_mouseY = e.motion.y;
      break;
    default:
      break;
  }
  return true;
}

// Whether SDL's video started, with the libraries' own messages kept off the
// terminal: without a display the game's one line says so.
bool StartVideo() {
  LibraryMessagesOff quiet;
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

StartupFailure SStartup(const std::string& title, std::string* detail) {
  if (!StartVideo()) return StartupFailure::NoDisplay;
  // The display first, then the lock: without a display no copy can run.
  if (!TakeInstanceLock(title)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return StartupFailure::AlreadyRunning;
  }
  // Without a display SDL falls back to a window nobody sees; that counts as
  // no display unless such a driver was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(asked && std::strstr(asked, driver))) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ReleaseInstanceLock();
    return StartupFailure::NoDisplay;
  }
  g_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kWidth, kHeight, SDL_WINDOW_SHOWN);
  if (g_window) {
    g_renderer = SDL_CreateRenderer(g_window, -1, 0);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (g_renderer) {
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  kWidth, kHeight);
  }
  if (!g_texture) {
    *detail = SDL_GetError();
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    if (g_window) SDL_DestroyWindow(g_window);
    g_renderer = nullptr;
    g_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ReleaseInstanceLock();
    return StartupFailure::NoWindow;
  }
  SDL_RenderSetLogicalSize(g_renderer, kWidth, kHeight);
  // After the renderer: making it may make the X window anew.
  SetLegacyWindowTitle(g_window, title);
  g_active = true;
  g_nextFrame = 0;
  g_buttons.Reset();
  g_closeSeen = false;
  return StartupFailure::None;
}

void SShutdown() {
  if (g_texture) SDL_DestroyTexture(g_texture);
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_window) SDL_DestroyWindow(g_window);
  g_texture = nullptr;
  g_renderer = nullptr;
  g_window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_Quit();
  ReleaseInstanceLock();
}

// Handles every event waiting; a close is kept for the next pump.
void DrainEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (!HandleEvent(e)) g_closeSeen = true;
  }
}

bool SPump() {
  DrainEvents();
  if (g_closeSeen) return false;
  // While inactive the whole game waits here, unless told to run on.
  SDL_Event e;
  while (!g_active && !RunWhileInactive()) {
    if (SDL_WaitEventTimeout(&e, 100) && !HandleEvent(e)) {
      g_closeSeen = true;
      return false;
    }
  }
  return true;
}

void SPresent() {
  if (!g_texture) return;
  SwapPresented();
  SDL_UpdateTexture(g_texture, nullptr, g_shown, kWidth * 4);
  SDL_RenderClear(g_renderer);
  SDL_RenderCopy(g_renderer, g_texture, nullptr, nullptr);
  SDL_RenderPresent(g_renderer);
  // A frame timer keeps the game at 60 frames a second.
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 frame = freq / 60;
  Uint64 now = SDL_GetPerformanceCounter();
  if (g_nextFrame == 0 || now > g_nextFrame + frame * 4) g_nextFrame = now;
  g_nextFrame += frame;
  while ((now = SDL_GetPerformanceCounter()) < g_nextFrame) {
    Uint64 left = (g_nextFrame - now) * 1000 / freq;
    if (left > 1) SDL_Delay(static_cast<Uint32>(left - 1));
  }
}

void SWait(long long ms) {
  Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(ms);
  while (!WindowClosed()) {
    if (!SPump()) {
      MarkWindowClosed();
      break;
    }
    Uint64 now = SDL_GetTicks64();
    if (now >= end) break;
    SDL_Delay(static_cast<Uint32>(std::min<Uint64>(end - now, 5)));
  }
}

// The poll reads the position first and the buttons right after: the events
// are taken in here, so that both answers come from the same events. A click
// already let go reports where it was pressed.
void SMouse(int* x, int* y) {
  DrainEvents();
  if (g_buttons.ShortPressAt(x, y)) return;
  *x = g_mouseX;
  *y = g_mouseY;
}

// Held now or pressed since the last call (a click shorter than a frame reads
// as held once), from the events taken in by the pumps, the waits and SMouse.
int SButtons() { return g_buttons.Read(); }

// ---- Sound and movie timing ---------------------------------------------------
SDL_AudioDeviceID g_audio = 0;
void (*g_mix)(std::int16_t*, int) = nullptr;

void AudioCallback(void*, Uint8* stream, int len) { g_mix(reinterpret_cast<std::int16_t*>(stream), len / 4); }

// The sound device, with the sound libraries' own messages kept off the
// terminal (a machine without a sound card has ALSA complain line after line).
SDL_AudioDeviceID OpenAudioDevice() {
  LibraryMessagesOff quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioCallback;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

// Without a sound device the game plays on in silence, and says so once.
bool SOpenAudio(void (*mix)(std::int16_t*, int)) {
  if (g_audio) return true;
  g_mix = mix;
  g_audio = OpenAudioDevice();
  if (!g_audio) {
    std::fprintf(stderr, "raimei: no sound device found; the game plays silent\n");
    std::fflush(stderr);
    return false;
  }
  SDL_PauseAudioDevice(g_audio, 0);
  return true;
}

void SCloseAudio() {
  if (!g_audio) return;
  SDL_CloseAudioDevice(g_audio);
  g_audio = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Without a device the play lasts its length; with one, until the mixer has
// played it out.
void SWaitForSound(int sound, long long ms) {
  if (!g_audio) {
    SWait(ms);
    return;
  }
  while (SoundPlaying(sound) && !WindowClosed()) SWait(10);
}

unsigned long long SClockMs() { return SDL_GetTicks64(); }
void SSleepMs(int ms) { SDL_Delay(static_cast<Uint32>(ms)); }
int SPresses() { return g_presses; }

const Backend kSdl{SStartup,   SShutdown,     SPump,    SPresent, SWait,      SMouse,
                   SButtons,   true,          SOpenAudio, SCloseAudio, SWaitForSound,
                   SClockMs,   SSleepMs,      SPresses};

}  // namespace

const Backend& Sdl() { return kSdl; }

// The program's icon: a small mahjong tile drawn here (ivory face, green back,
// a red dot), as there is no resource file on this host.
void SetSdlIcon(int) {
  if (!g_window) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  auto* px = static_cast<Uint32*>(s->pixels);
  int pitch = s->pitch / 4;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      Uint32 c = 0x00000000;
      if (x >= 6 && x < 26 && y >= 2 && y < 30) c = 0xFF1F7A3A;      // back
      if (x >= 6 && x < 24 && y >= 2 && y < 28) c = 0xFFF4EED8;      // face
      int dx = x - 15, dy = y - 15;
      if (dx * dx + dy * dy <= 25) c = 0xFFC8242C;                   // dot
      px[y * pitch + x] = c;
    }
  }
  SDL_SetWindowIcon(g_window, s);
  SDL_FreeSurface(s);
}

}  // namespace kit
