// The game in a real window: an X server of its own (Xvfb), the SDL back-end,
// a synthetic click (xdotool), screenshots taken by the X server's own tool
// (xwd) and compared with the headless runner's frames of the same screens,
// and the window's close. Skipped, saying why, where no X server can run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_files.h"
#include "x_close.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBuild = test_files::BuildFolder();
// The window title "雷鳴の卓" in UTF-8, as the X server holds it.
const char kTitleUtf8[] = "\xe9\x9b\xb7\xe9\xb3\xb4\xe3\x81\xae\xe5\x8d\x93";
constexpr int kW = 800, kH = 600;

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

void Pause(int ms) {
  const timespec t{ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, nullptr);
}

bool OnPath(const char* tool) {
  const std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// Runs a shell command; its standard output, and its status in *status.
std::string Capture(const std::string& cmd, int* status = nullptr) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int st = pclose(p);
  if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

// An 800 x 600 picture, 0x00RRGGBB.
using Frame = std::vector<std::uint32_t>;

bool ReadPng(const fs::path& path, Frame* out) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  img.format = PNG_FORMAT_BGRA;
  if (img.width != kW || img.height != kH) {
    png_image_free(&img);
    return false;
  }
  out->assign(kW * kH, 0);
  const bool ok = png_image_finish_read(&img, nullptr, out->data(), 0, nullptr) != 0;
  for (std::uint32_t& p : *out) p &= 0xffffff;
  return ok;
}

void WritePng(const fs::path& path, const Frame& f) {
  std::vector<std::uint32_t> px(f.begin(), f.end());
  for (std::uint32_t& p : px) p |= 0xff000000u;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = kW;
  img.height = kH;
  img.format = PNG_FORMAT_BGRA;
  png_image_write_to_file(&img, path.c_str(), 0, px.data(), 0, nullptr);
}

// An xwd dump of a 24- or 32-bit TrueColor window into 0x00RRGGBB.
bool DecodeXwd(const std::string& d, Frame* out) {
  auto be32 = [&](std::size_t at) -> std::uint32_t {
    return (std::uint32_t(std::uint8_t(d[at])) << 24) | (std::uint32_t(std::uint8_t(d[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(d[at + 2])) << 8) | std::uint32_t(std::uint8_t(d[at + 3]));
  };
  if (d.size() < 100) return false;
  const std::uint32_t headerSize = be32(0), width = be32(16), height = be32(20);
  const std::uint32_t byteOrder = be32(28), bpp = be32(44), bytesPerLine = be32(48);
  const std::uint32_t redMask = be32(56), greenMask = be32(60), blueMask = be32(64);
  const std::uint32_t colours = be32(76);
  if (width != kW || height != kH || bpp != 32) return false;
  const std::size_t data = headerSize + static_cast<std::size_t>(colours) * 12;
  if (d.size() < data + static_cast<std::size_t>(bytesPerLine) * height) return false;
  auto channel = [](std::uint32_t v, std::uint32_t mask) {
    if (mask == 0) return 0u;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    return ((v & mask) >> shift) & 0xffu;
  };
  out->assign(kW * kH, 0);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = data + y * bytesPerLine + x * 4;
      const std::uint8_t* b = reinterpret_cast<const std::uint8_t*>(d.data() + at);
      const std::uint32_t v = byteOrder == 0 ? (b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24))
                                             : ((std::uint32_t(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3]);
      (*out)[y * kW + x] = (channel(v, redMask) << 16) | (channel(v, greenMask) << 8) | channel(v, blueMask);
    }
  }
  return true;
}

// The share of pixels whose channels differ by more than 8.
double Mismatch(const Frame& a, const Frame& b) {
  std::size_t off = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int s = 0; s < 24; s += 8) {
      const int da = static_cast<int>((a[i] >> s) & 0xff) - static_cast<int>((b[i] >> s) & 0xff);
      if (da > 8 || da < -8) {
        ++off;
        break;
      }
    }
  }
  return static_cast<double>(off) / static_cast<double>(a.size());
}

// The sound set-up a game is started with: SDL's audio driver and ALSA's
// device, each unset when empty.
struct Sound {
  std::string driver = "dummy", device;
};

class RealWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwd", "xprop"}) {
      if (!OnPath(tool))
        GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it): the real-window "
                     << "smoke test did not run";
    }
    // A folder of each test's own: the tests may run at once.
    dir_ = fs::path(RAIMEI_TEST_OUTPUT) / "window" / testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "headless");
    fs::create_directories(dir_ / "window");
    for (const char* sub : {"headless", "window"}) {
      fs::create_directory_symlink(kBuild / "image", dir_ / sub / "image");
    }
    if (!StartXServer()) GTEST_SKIP() << "no X server could be started here (Xvfb): " << xError_;
  }
  void TearDown() override {
    for (const pid_t other : others_) {
      kill(other, SIGKILL);
      waitpid(other, nullptr, 0);
    }
    if (game_ > 0) {
      kill(game_, SIGKILL);
      waitpid(game_, nullptr, 0);
    }
    if (xserver_ > 0) {
      kill(xserver_, SIGTERM);
      waitpid(xserver_, nullptr, 0);
    }
  }

  // Xvfb on the first free display, which it names on a pipe.
  bool StartXServer() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string log = (dir_ / "xvfb.log").string();
    xserver_ = fork();
    if (xserver_ == 0) {
      close(fds[0]);
      const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (logFd >= 0) {
        dup2(logFd, 1);
        dup2(logFd, 2);
      }
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const double deadline = Now() + 20;
    while (Now() < deadline && number.find('\n') == std::string::npos) {
      if (poll(&p, 1, 200) > 0) {
        char c[16];
        const ssize_t n = read(fds[0], c, sizeof c);
        if (n <= 0) break;
        number.append(c, static_cast<std::size_t>(n));
      }
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      xError_ = test_files::ReadFileBytes(log);
      return false;
    }
    display_ = ":";
    display_.append(number, 0, number.find('\n'));
    return true;
  }

  // The real game in `folder` on the X server, as a player starts it.
  void StartGame(const fs::path& folder, const Sound& sound = {}) {
    game_ = fork();
    if (game_ == 0) {
      if (chdir(folder.c_str()) != 0) _exit(126);
      unsetenv("RAIMEI_HEADLESS");
      unsetenv("WAYLAND_DISPLAY");
      setenv("DISPLAY", display_.c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      for (const auto& [name, value] : {std::pair{"SDL_AUDIODRIVER", sound.driver}, std::pair{"AUDIODEV", sound.device}}) {
        if (value.empty()) unsetenv(name);
        else setenv(name, value.c_str(), 1);
      }
      setenv("TMPDIR", folder.c_str(), 1);  // its one-copy lock, apart from any other game
      // Under the sanitizers: SDL's video start-up (D-Bus, Xlib) keeps memory
      // to the end, which is not the game's.
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      const std::string err = (folder / "stderr.txt").string();
      const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) dup2(fd, 2);
      const std::string game = (kBuild / "raimei").string();
      execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  std::string X(const std::string& args, int* status = nullptr) {
    return Capture("DISPLAY=" + display_ + " timeout 20 " + args + " 2>/dev/null", status);
  }

  // The first line of an answer (a window id).
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

  // The headless runner's frames of `script` in the folder "headless".
  void RunHeadless(const std::string& script) {
    std::ofstream(dir_ / "headless" / "script.txt") << script;
    int status = 0;
    const std::string runner = (kBuild / "raimei-headless").string();
    Capture("cd '" + (dir_ / "headless").string() + "' && RAIMEI_HEADLESS=1 SDL_AUDIODRIVER=dummy '" +
                runner + "' script.txt >/dev/null 2>&1",
            &status);
    ASSERT_EQ(status, 0);
  }

  // The title screen's two pictures, with the prompt off and lit.
  void HeadlessTitle(Frame* dark, Frame* lit) {
    ASSERT_NO_FATAL_FAILURE(RunHeadless("at 20 shot title_dark.png\nat 70 shot title_lit.png\n"));
    ASSERT_TRUE(ReadPng(dir_ / "headless" / "title_dark.png", dark));
    ASSERT_TRUE(ReadPng(dir_ / "headless" / "title_lit.png", lit));
    ASSERT_GT(Mismatch(*dark, *lit), 0.0) << "the title's prompt does not blink";
  }

  // The game in the folder "window", its window in window_.
  void StartGameWindow(const Sound& sound = {}) {
    StartGame(dir_ / "window", sound);
    window_ = FirstLine(X("xdotool search --sync --onlyvisible --pid " + std::to_string(game_)));
    ASSERT_FALSE(window_.empty()) << "no window of the game appeared: "
                                  << test_files::ReadFileBytes(dir_ / "window" / "stderr.txt");
  }

  // Another X client's window (xmessage) at `geometry`, named `name`; its id,
  // empty when none appeared.
  std::string StartOtherWindow(const std::string& name, const std::string& geometry) {
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("DISPLAY", display_.c_str(), 1);
      const int quiet = open("/dev/null", O_WRONLY);
      if (quiet >= 0) dup2(quiet, 2);
      execlp("xmessage", "xmessage", "-name", name.c_str(), "-geometry", geometry.c_str(),
             "another program's window", static_cast<char*>(nullptr));
      _exit(127);
    }
    others_.push_back(pid);
    return FirstLine(X("xdotool search --sync --onlyvisible --classname " + name));
  }

  // The keyboard focus to `window`, as a window manager gives it on a click.
  void Focus(const std::string& window) { X("xdotool windowfocus --sync " + window); }

  bool Screenshot(Frame* out) {
    const fs::path file = dir_ / "window" / "shot.xwd";
    int status = 0;
    X("xwd -silent -id " + window_ + " -out '" + file.string() + "'", &status);
    return status == 0 && DecodeXwd(test_files::ReadFileBytes(file), out);
  }

  // Takes screenshots until one matches any of `wanted` (bounded); the last
  // one taken in *last.
  bool WaitForScreen(const std::vector<Frame>& wanted, Frame* last, double seconds = 30) {
    const double deadline = Now() + seconds;
    while (Now() < deadline) {
      if (Screenshot(last)) {
        for (const Frame& f : wanted) {
          if (Mismatch(*last, f) < 0.01) return true;
        }
      }
      Pause(100);
    }
    return false;
  }

  // What a window manager's close button sends.
  bool CloseWindow() { return SendWindowClose(display_, std::stoul(window_)); }

  // Closes the window; the game must end within 30 s with status 0.
  void CloseAndWaitForTheEnd() {
    ASSERT_TRUE(CloseWindow());
    int gameStatus = -1;
    const double deadline = Now() + 30;
    while (Now() < deadline) {
      if (waitpid(game_, &gameStatus, WNOHANG) == game_) {
        game_ = -1;
        break;
      }
      Pause(50);
    }
    ASSERT_EQ(game_, -1) << "the game did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(gameStatus));
    EXPECT_EQ(WEXITSTATUS(gameStatus), 0) << test_files::ReadFileBytes(dir_ / "window" / "stderr.txt");
  }

  // Screenshots every 100 ms for `seconds`; false, the first one unlike `still`
  // in *moved, as soon as one differs from it.
  // Starts the game in its window, waits for the title, then gives the focus
  // to another program's window beside it (not over it) and takes the frame
  // the paused game shows, saved as window/<name>.
  void PauseOnTheTitle(Frame* titleDark, Frame* titleLit, Frame* still, const char* name) {
    Frame shot;
    ASSERT_NO_FATAL_FAILURE(HeadlessTitle(titleDark, titleLit));
    ASSERT_NO_FATAL_FAILURE(StartGameWindow());
    ASSERT_TRUE(WaitForScreen({*titleDark, *titleLit}, &shot)) << "the window never showed the title";
    Focus(window_);
    const std::string other = StartOtherWindow("raimei-other", "-0-0");
    ASSERT_FALSE(other.empty()) << "the other program's window did not appear";
    Focus(other);
    Pause(300);  // the frame being drawn is still shown
    ASSERT_TRUE(Screenshot(still));
    WritePng(dir_ / "window" / name, *still);
  }

  bool StaysAs(const Frame& still, double seconds, Frame* moved) {
    const double deadline = Now() + seconds;
    while (Now() < deadline) {
      if (Screenshot(moved) && Mismatch(*moved, still) > 0) return false;
      Pause(100);
    }
    return true;
  }

  fs::path dir_;
  std::string display_, window_, xError_;
  pid_t xserver_ = -1, game_ = -1;
  std::vector<pid_t> others_;  // other X clients
};

TEST_F(RealWindowTest, TitleClickMenuAndCloseAsInTheHeadlessRun) {
  // The headless frames of the same screens: the title with and without its
  // blinking prompt, and the main menu at rest after a click on the title.
  ASSERT_NO_FATAL_FAILURE(RunHeadless("at 20 shot title_dark.png\n"
                                      "at 70 shot title_lit.png\n"
                                      "at 100 click 400 300\n"
                                      "at 200 shot menu.png\n"));
  Frame titleDark, titleLit, menu;
  ASSERT_TRUE(ReadPng(dir_ / "headless" / "title_dark.png", &titleDark));
  ASSERT_TRUE(ReadPng(dir_ / "headless" / "title_lit.png", &titleLit));
  ASSERT_TRUE(ReadPng(dir_ / "headless" / "menu.png", &menu));
  ASSERT_GT(Mismatch(titleDark, menu), 0.05) << "the title and the menu look alike";

  ASSERT_NO_FATAL_FAILURE(StartGameWindow());
  // The title as window managers, taskbars and tools read it: the older
  // property and the newer one, and a search by the name finds the window.
  EXPECT_EQ(X("xprop -notype -id " + window_ + " WM_NAME _NET_WM_NAME"),
            std::string("WM_NAME = \"") + kTitleUtf8 + "\"\n_NET_WM_NAME = \"" + kTitleUtf8 + "\"\n");
  EXPECT_EQ(X(std::string("xdotool search --onlyvisible --name '^") + kTitleUtf8 + "$'"), window_ + "\n");
  EXPECT_NE(X("xdotool getwindowgeometry " + window_).find("Geometry: 800x600"), std::string::npos);

  // The opening movie plays first; then the title stays until a click.
  Frame shot;
  const bool title = WaitForScreen({titleDark, titleLit}, &shot);
  WritePng(dir_ / "window" / "title.png", shot);
  ASSERT_TRUE(title) << "the window never showed the title (last screenshot: window/title.png)";

  // A click as a tap gives it: press and release back to back.
  X("xdotool mousemove --window " + window_ + " 400 300 click 1");
  const bool leftTitle = WaitForScreen({menu}, &shot);
  WritePng(dir_ / "window" / "menu.png", shot);
  EXPECT_TRUE(leftTitle) << "the click did not lead to the main menu as in the headless run "
                         << "(last screenshot: window/menu.png, mismatch " << Mismatch(shot, menu) << ")";

  // The close button ends the game normally.
  ASSERT_NO_FATAL_FAILURE(CloseAndWaitForTheEnd());
}

// Started without a sound device the game plays on silent: the sound
// libraries' own complaints stay off the terminal, and the game says so in
// one line at most (none where a device opens).
TEST_F(RealWindowTest, WithoutASoundDeviceItSaysSoInOneLineAtMost) {
  const std::string silent = "raimei: no sound device found; the game plays silent\n";
  const struct {
    const char* what;
    Sound sound;
    bool surelySilent;
  } kCases[] = {
      {"as a player starts it (no audio driver named)", {"", ""}, false},
      {"ALSA with a sound card that is not there", {"alsa", "hw:97"}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(StartGameWindow(c.sound));
    Pause(500);  // the sound device is opened right after the window is made
    ASSERT_NO_FATAL_FAILURE(CloseAndWaitForTheEnd());
    const std::string err = test_files::ReadFileBytes(dir_ / "window" / "stderr.txt");
    if (c.surelySilent) EXPECT_EQ(err, silent);
    else EXPECT_TRUE(err.empty() || err == silent) << err;
  }
}

// While another program has the keyboard focus the game stands still: the
// title's prompt, which blinks 50 frames on and 50 off, shows no new frame for
// three seconds; once the focus is back it blinks again.
TEST_F(RealWindowTest, NoFrameIsShownWhileAnotherWindowHasTheFocus) {
  Frame titleDark, titleLit, still, moved;
  ASSERT_NO_FATAL_FAILURE(PauseOnTheTitle(&titleDark, &titleLit, &still, "paused.png"));
  EXPECT_TRUE(StaysAs(still, 3, &moved)) << "a frame was shown while the game had no focus "
                                         << "(window/paused.png, then window/moved.png)";
  WritePng(dir_ / "window" / "moved.png", moved);

  Focus(window_);
  EXPECT_FALSE(StaysAs(still, 3, &moved)) << "the game did not go on once the focus came back";
  EXPECT_TRUE(Mismatch(moved, titleDark) < 0.01 || Mismatch(moved, titleLit) < 0.01)
      << "after the pause the window shows no title (window/resumed.png)";
  WritePng(dir_ / "window" / "resumed.png", moved);
}

// Uncovered while the game stands still for lack of focus, the window shows
// its last frame again at once, and no frame of the game is run for it.
TEST_F(RealWindowTest, AWindowUncoveredDuringThePauseShowsItsLastFrame) {
  Frame titleDark, titleLit, still;
  ASSERT_NO_FATAL_FAILURE(PauseOnTheTitle(&titleDark, &titleLit, &still, "before_cover.png"));

  // A window over the whole screen, then taken away again.
  const std::string cover = StartOtherWindow("raimei-cover", "1024x768+0+0");
  ASSERT_FALSE(cover.empty()) << "the covering window did not appear";
  Frame covered;
  ASSERT_TRUE(Screenshot(&covered));
  WritePng(dir_ / "window" / "covered.png", covered);
  ASSERT_GT(Mismatch(covered, still), 0.05) << "the covering window does not hide the game";
  X("xdotool windowunmap --sync " + cover);

  Frame uncovered;
  const bool repainted = WaitForScreen({still}, &uncovered, 2);
  WritePng(dir_ / "window" / "uncovered.png", uncovered);
  EXPECT_TRUE(repainted) << "the uncovered window was not painted again (window/uncovered.png, "
                         << "mismatch " << Mismatch(uncovered, still) << ")";
  Frame moved;
  EXPECT_TRUE(StaysAs(still, 2, &moved)) << "a frame of the game ran for the repaint (window/moved.png)";
  WritePng(dir_ / "window" / "moved.png", moved);
}

}  // namespace
