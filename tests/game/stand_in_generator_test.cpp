// The build step that writes the stand-in "image" folder: it writes into a
// missing folder or one it wrote itself -- also after the build's clean has
// removed its output marker -- and never into real assets.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "test_files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kGenerator = test_files::BuildFolder() / "raimei-make-assets";

// Runs the generator with --if-absent on `folder`; its exit status.
int RunIfAbsent(const fs::path& folder) {
  const std::string exe = kGenerator.string(), flag = "--if-absent", dir = folder.string();
  char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(flag.c_str()),
                  const_cast<char*>(dir.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void Touch(const fs::path& p, const char* text = "x") { std::ofstream(p) << text; }

TEST(StandInGenerator, WritesOnlyIntoAMissingFolderOrItsOwn) {
  if (!fs::exists(kGenerator)) GTEST_SKIP() << "raimei-make-assets is not built";
  struct Case {
    const char* name;
    bool stale_marker;  // the folder holds a stand-in written before
    bool cleaned;       // ... whose output marker the build's clean removed
    bool real_file;     // the folder holds a real asset and no marker at all
    bool archive;       // "<folder>.dat" lies beside it
    bool written;
  };
  const Case kCases[] = {
      {"missing folder", false, false, false, false, true},
      {"own folder", true, false, false, false, true},
      {"own folder after a clean", true, true, false, false, true},
      {"real assets", false, false, true, false, false},
      {"archive beside it", false, false, false, true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path root = fs::path(RAIMEI_TEST_OUTPUT) / "game" / "generator";
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path folder = root / "image";
    if (c.stale_marker) {
      ASSERT_EQ(RunIfAbsent(folder), 0);
      fs::remove(folder / "suu.png");
      if (c.cleaned) fs::remove(folder / ".raimei-stand-in");
    }
    if (c.real_file) {
      fs::create_directories(folder);
      Touch(folder / "bg.png", "real");
    }
    if (c.archive) Touch(root / "image.dat");
    ASSERT_EQ(RunIfAbsent(folder), 0);
    EXPECT_EQ(fs::exists(folder / "suu.png"), c.written);
    EXPECT_EQ(fs::exists(folder / ".raimei-stand-in"), c.written);
    if (c.real_file) {
      std::ifstream in(folder / "bg.png");
      std::string text;
      in >> text;
      EXPECT_EQ(text, "real");
    }
  }
}

}  // namespace
