// raimei-headless -- runs the real game on the headless back-end from a script
// of timed mouse events, writing screenshots at the frames the script names.
//
//   raimei-headless [-C <folder>] [--timeout <seconds>] [--seed <n>|time] <script>
//
// The game's random generator is seeded with <n> (default 1), so a script is
// a replay: the same script and seed give the same run. "--seed time" seeds
// it from the clock, as the game itself does.
//
// The game's folder ("image", "save.bin", "chara1".."chara4") is the current
// folder (or the one given with -C). The run stops at the end of the script
// (the window is closed one frame after the last event) or when the game
// quits. The game runs in a child process: a crash is reported with its signal
// and gives a non-zero exit status.
//
// Exit status: 0 when the game ended normally, 2 for a bad command line or
// script, 3 when the game ran past the timeout, 128 + signal when it crashed,
// else the game's own non-zero result.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/game_main.h"
#include "frame/random.h"
#include "platform/headless.h"
#include "tools/runner_script.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: raimei-headless [-C <folder>] [--timeout <seconds>] [--seed <n>|time] "
               "<script>\n");
  return 2;
}

// State of the run inside the child.
runner::ParseResult g_script;
size_t g_next = 0;
int g_x = 0, g_y = 0, g_buttons = 0;
int g_lastFrame = 0;
int g_shotsTaken = 0;

// Applies every event due at `frame`; screenshots show the frame just presented.
void ApplyDue(int frame) {
  while (g_next < g_script.events.size() && g_script.events[g_next].frame <= frame) {
    const runner::Event& e = g_script.events[g_next++];
    switch (e.action) {
      case runner::Action::Shot:
        if (headless::SaveScreenshot(e.file, /*presented=*/frame > 0)) {
          ++g_shotsTaken;
          std::printf("raimei-headless: frame %d: %s\n", frame, e.file.c_str());
        } else {
          std::fprintf(stderr, "raimei-headless: frame %d: cannot write %s\n", frame,
                       e.file.c_str());
        }
        break;
      case runner::Action::Close:
        headless::CloseWindow();
        break;
      default:
        // Each event reaches the kit on its own, so that a press and a
        // release in one frame read as one short click.
        runner::ApplyMouse(e, &g_x, &g_y, &g_buttons);
        headless::SetMouse(g_x, g_y, g_buttons);
        break;
    }
  }
  // The end of the script: the game sees the last state for one frame, then
  // its window closes.
  if (frame > g_lastFrame && !headless::IsWindowClosed()) headless::CloseWindow();
}

// The seed of a replay when none is given.
constexpr unsigned int kDefaultSeed = 1;

// Parses "--seed" values: a number 0..4294967295, or "time" (no fixed seed).
bool ParseSeed(const std::string& text, bool* fixed, unsigned int* seed) {
  if (text == "time") {
    *fixed = false;
    return true;
  }
  if (text.empty() || text.size() > 10) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
  if (v > 0xffffffffULL) return false;
  *fixed = true;
  *seed = static_cast<unsigned int>(v);
  return true;
}

[[noreturn]] void RunChild(bool seedFixed, unsigned int seed) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  headless::Enable();
  if (seedFixed) FixRandomSeed(seed);
  g_lastFrame = g_script.events.empty() ? 0 : g_script.events.back().frame;
  ApplyDue(0);
  headless::SetFrameHook([](int frame) { ApplyDue(frame); });
  const int result = GameMain();
  const size_t shots = [] {
    size_t n = 0;
    for (const runner::Event& e : g_script.events) n += e.action == runner::Action::Shot;
    return n;
  }();
  if (g_next < g_script.events.size()) {
    std::fprintf(stderr,
                 "raimei-headless: the game ended at frame %d, before the script's event on "
                 "line %d (frame %d)\n",
                 headless::FrameCount(), g_script.events[g_next].line,
                 g_script.events[g_next].frame);
  }
  if (static_cast<size_t>(g_shotsTaken) < shots)
    std::fprintf(stderr, "raimei-headless: %zu of %zu screenshots not taken\n",
                 shots - static_cast<size_t>(g_shotsTaken), shots);
  std::fflush(stdout);
  std::exit(result == 0 ? 0 : (result & 0xff ? result & 0xff : 1));
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder, scriptPath;
  long timeout = 600;
  bool crashCheck = false;
  bool seedFixed = true;
  unsigned int seed = kDefaultSeed;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-C" && i + 1 < argc) {
      folder = argv[++i];
    } else if (a == "--timeout" && i + 1 < argc) {
      char* end = nullptr;
      timeout = std::strtol(argv[++i], &end, 10);
      if (end == nullptr || *end != '\0' || timeout <= 0) return Usage();
    } else if (a == "--seed" && i + 1 < argc) {
      if (!ParseSeed(argv[++i], &seedFixed, &seed)) return Usage();
    } else if (a == "--crash-check") {
      // Crashes the child on purpose: a check of the crash report.
      crashCheck = true;
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else if (scriptPath.empty()) {
      scriptPath = a;
    } else {
      return Usage();
    }
  }
  if (scriptPath.empty()) return Usage();

  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "raimei-headless: cannot read %s\n", scriptPath.c_str());
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  g_script = runner::ParseScript(text.str());
  if (!g_script.ok) {
    std::fprintf(stderr, "raimei-headless: %s: %s\n", scriptPath.c_str(), g_script.error.c_str());
    return 2;
  }
  if (!folder.empty() && chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "raimei-headless: cannot enter %s: %s\n", folder.c_str(),
                 std::strerror(errno));
    return 2;
  }

  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) {
    std::fprintf(stderr, "raimei-headless: fork failed: %s\n", std::strerror(errno));
    return 1;
  }
  if (child == 0) {
    if (crashCheck) {
      signal(SIGSEGV, SIG_DFL);  // a sanitizer build has its own handler
      raise(SIGSEGV);
    }
    RunChild(seedFixed, seed);
  }

  // Wait for the game, with a wall-clock limit against a game that never
  // presents a frame again.
  // (<chrono> is avoided: its headers do not build with the game's CP932 literals.)
  auto now = [] {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
  };
  const double deadline = now() + static_cast<double>(timeout);
  int status = 0;
  for (;;) {
    const pid_t r = waitpid(child, &status, WNOHANG);
    if (r == child) break;
    if (r < 0 && errno != EINTR) {
      std::fprintf(stderr, "raimei-headless: waitpid failed: %s\n", std::strerror(errno));
      return 1;
    }
    if (now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      std::fprintf(stderr, "raimei-headless: the game ran longer than %ld s; stopped\n", timeout);
      return 3;
    }
    const timespec pause{0, 5000000};
    nanosleep(&pause, nullptr);
  }
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    std::fprintf(stderr, "raimei-headless: the game crashed: signal %d (%s)\n", sig,
                 strsignal(sig));
    return 128 + sig;
  }
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  if (code != 0) std::fprintf(stderr, "raimei-headless: the game ended with status %d\n", code);
  return code;
}
