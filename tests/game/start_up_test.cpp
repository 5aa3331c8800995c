// The real game started where it cannot run: without a display, and while
// another copy holds the window's title. Each start prints one line naming
// its cause on standard error and ends with status 1.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/kit_internal.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// The game sits in the build folder.
const fs::path kGame = test_files::BuildFolder() / "raimei";
// The window title "雷鳴の卓" as the window back-end takes it (UTF-8).
const char kTitleUtf8[] = "\xe9\x9b\xb7\xe9\xb3\xb4\xe3\x81\xae\xe5\x8d\x93";

class StartUpTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGame)) << kGame << " is missing: build the whole tree first";
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    folder_.emplace(std::string("game/") + info->name(), test_files::WorkFolderOptions{.keep = true});
  }
  // Runs the game in its folder with `env` (the window back-end: no
  // RAIMEI_HEADLESS); its status, and its standard error in *err. Under the
  // sanitizers the leak check is off for it: SDL's video start-up keeps a
  // D-Bus buffer to the end, which is not the game's.
  int RunGame(const std::string& env, std::string* err) {
    const fs::path& dir = folder_->path();
    const fs::path errFile = dir / "stderr.txt";
    const std::string cmd = "cd '" + dir.string() + "' && env -u RAIMEI_HEADLESS -u WAYLAND_DISPLAY TMPDIR='" +
                            dir.string() + "' SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + env + " timeout 60 '" +
                            kGame.string() + "' </dev/null >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(cmd.c_str());
    *err = test_files::ReadFileBytes(errFile, "");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::optional<test_files::WorkFolder> folder_;
};

TEST_F(StartUpTest, WithoutADisplayItSaysSoAndFails) {
  // Nothing but the game's own line: no library's message before it.
  const struct {
    const char* what;
    const char* env;
  } kCases[] = {
      {"no DISPLAY (nor a Wayland session)", "env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR"},
      {"an X display nobody serves", "env -u SDL_VIDEODRIVER DISPLAY=:59999"},
      {"an X display nobody serves, the X driver named", "DISPLAY=:59999 SDL_VIDEODRIVER=x11"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string err;
    EXPECT_EQ(RunGame(c.env, &err), 1);
    EXPECT_EQ(err, "raimei: cannot start: no display (DISPLAY is not set, or its X server does not answer)\n");
  }
}

TEST_F(StartUpTest, ASecondCopyQuitsAtOnceSayingWhy) {
  // This test holds the window's title, as a running copy does, on SDL's
  // dummy video driver; the game is started with the same temporary folder.
  const char* oldTmp = std::getenv("TMPDIR");
  const std::string savedTmp = oldTmp ? oldTmp : "";
  const char* oldDriver = std::getenv("SDL_VIDEODRIVER");
  const std::string savedDriver = oldDriver ? oldDriver : "";
  setenv("TMPDIR", folder_->path().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // The running copy is saving: its temporary file is not yet renamed.
  const std::filesystem::path temporary = folder_->path() / "save.bin.tmpQ7w8E9";
  test_files::WriteFileBytes(temporary, "another game's save, half written");
  std::string why;
  const bool held = kit::Sdl().startup(kTitleUtf8, &why) == kit::StartupFailure::None;
  std::string err;
  const int status = held ? RunGame("SDL_VIDEODRIVER=dummy", &err) : -1;
  if (held) kit::Sdl().shutdown();
  if (oldTmp) setenv("TMPDIR", savedTmp.c_str(), 1);
  else unsetenv("TMPDIR");
  if (oldDriver) setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
  if (!held) GTEST_SKIP() << "SDL's dummy video driver is not available: " << why;
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "raimei: cannot start: another copy of the game is running\n");
  // The copy that could not start left the running copy's save alone.
  EXPECT_EQ(test_files::ReadFileBytes(temporary), "another game's save, half written");
}

}  // namespace
