// raimei-headless from outside: the real game runs from a script in its own
// folder and leaves screenshots there; bad scripts and crashes give non-zero
// exit statuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The tools sit in the build folder, two levels above the tests' output folder
// (<build>/tests/output).
std::string BuildFolder() {
  // Each pass of the loop cuts off the last path component, so "/b/tests/output" becomes
  // "/b/tests" and then "/b". A trailing slash in the macro would use up one of the two passes.
  std::string p = RAIMEI_TEST_OUTPUT;
  for (int i = 0; i < 2; ++i) p = p.substr(0, p.find_last_of('/'));
  return p;
}
const std::string kBuild = BuildFolder();
// Namespace-scope objects in one file are initialised from top to bottom, so this has to stay
// below kBuild.
const std::string kRunner = kBuild + "/raimei-headless";

// The results of mkdir are ignored because the folders normally exist from an earlier run. mkdir
// makes one level only, hence the parent first. Files from earlier runs stay in the folder, so a
// test that looks for an output has to delete the old one before it starts the runner.
std::string MakeFolder(const std::string& name) {
  mkdir(RAIMEI_TEST_OUTPUT, 0755);
  const std::string dir = std::string(RAIMEI_TEST_OUTPUT) + "/" + name;
  mkdir(dir.c_str(), 0755);
  return dir;
}

void WriteFile(const std::string& path, const std::string& text) {
  // Truncating replaces the script of an earlier run. The stream closes when the function returns,
  // so the text is on disk before the runner starts.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A file that cannot be opened gives an empty string, not an error. PngSize then fails on the
// length, and the seed test checks for empty results itself.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the runner in `dir` with `args`; returns its exit status, stderr in *err.
int RunRunner(const std::string& dir, const std::string& args, std::string* err) {
  // The cd makes the script name and the screenshots relative to the test's own folder. `args`
  // goes into the command unquoted so that it can hold several words; a caller quotes a value
  // itself where that matters, as the bad seed test does for the empty one.
  const std::string errFile = dir + "/stderr.txt";
  const std::string cmd =
      "cd '" + dir + "' && RAIMEI_HEADLESS=1 SDL_AUDIODRIVER=dummy '" + kRunner + "' " + args +
      " >/dev/null 2>'" + errFile + "'";
  // system returns a wait status, not the exit code, so it has to be unpacked below. A command
  // that did not exit normally gives -1, which matches no status expected here and so fails the
  // test.
  const int status = std::system(cmd.c_str());
  if (err != nullptr) *err = ReadFile(errFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Width and height from a PNG's header, or false when it is not a PNG.
bool PngSize(const std::string& path, int* w, int* h) {
  const std::string d = ReadFile(path);
  // The 24 bytes are the signature (0-7), the chunk length (8-11), "IHDR" (12-15), the width
  // (16-19) and the height (20-23). The length test must come first: compare throws when its start
  // lies beyond the end of the string.
  if (d.size() < 24 || d.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || d.compare(12, 4, "IHDR") != 0)
    return false;
  // PNG stores numbers with the high byte first: 00 00 03 20 gives 3 * 256 + 32 = 800. Without the
  // unsigned char casts a byte of 0x80 or more would be sign-extended and spoil the higher bits.
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(d[at]) << 24) | (static_cast<unsigned char>(d[at + 1]) << 16) |
           (static_cast<unsigned char>(d[at + 2]) << 8) | static_cast<unsigned char>(d[at + 3]);
  };
  *w = be32(16);
  *h = be32(20);
  return true;
}

class RunnerEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so an unbuilt runner gives this
    // message instead of a row of odd exit statuses.
    ASSERT_EQ(access(kRunner.c_str(), X_OK), 0)
        << kRunner << " is missing: build the whole tree (the default target) first";
  }
};

TEST_F(RunnerEndToEnd, AScriptWithAShotLeavesAPngOfTheWindow) {
  const std::string dir = MakeFolder("runner_shot");
  // The game's folder: the build's stand-in assets.
  const std::string image = dir + "/image";
  // symlink fails when the name exists, so the link of an earlier run goes first. unlink removes
  // only the link, not the build's folder behind it.
  unlink(image.c_str());
  ASSERT_EQ(symlink((kBuild + "/image").c_str(), image.c_str()), 0);
  // With the old screenshots gone, a PNG found afterwards can only come from this run.
  unlink((dir + "/first.png").c_str());
  unlink((dir + "/second.png").c_str());
  // The click presses at frame 5 and releases at frame 7, well before the second shot. There is no
  // close line, yet the run has to end with status 0.
  WriteFile(dir + "/script.txt",
            "# two screenshots, a click between them\n"
            "at 2 shot first.png\n"
            "at 5 click 400 300\n"
            "at 12 shot second.png\n");
  std::string err;
  EXPECT_EQ(RunRunner(dir, "script.txt", &err), 0) << err;
  for (const char* shot : {"first.png", "second.png"}) {
    SCOPED_TRACE(shot);
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(dir + "/" + shot, &w, &h)) << err;
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
  }
}

TEST_F(RunnerEndToEnd, AMalformedScriptIsRefusedWithItsLine) {
  const std::string dir = MakeFolder("runner_bad");
  WriteFile(dir + "/script.txt", "at 1 move 2 3\nat 2 hover 4 5\n");
  std::string err;
  EXPECT_EQ(RunRunner(dir, "script.txt", &err), 2);
  EXPECT_NE(err.find("line 2: unknown event \"hover\""), std::string::npos) << err;
}

TEST_F(RunnerEndToEnd, AMissingScriptIsRefused) {
  const std::string dir = MakeFolder("runner_missing");
  std::string err;
  EXPECT_EQ(RunRunner(dir, "no-such-script.txt", &err), 2);
  EXPECT_NE(err.find("cannot read"), std::string::npos) << err;
}

TEST_F(RunnerEndToEnd, ACrashIsReportedWithItsSignal) {
  const std::string dir = MakeFolder("runner_crash");
  WriteFile(dir + "/script.txt", "at 1 close\n");
  std::string err;
  // The script is valid and only closes the window, so the failure comes from the option. The
  // status follows the shell's convention of 128 plus the signal number: 128 + 11 = 139.
  EXPECT_EQ(RunRunner(dir, "--crash-check script.txt", &err), 128 + SIGSEGV);
  EXPECT_NE(err.find("crashed: signal 11"), std::string::npos) << err;
}

// A script that plays into a match: the title, free play, normal mahjong, four
// characters, the seating lot, then the first turns. The seating draw, the
// wall and the computers' play come from the game's random generator.
const char kIntoAMatch[] =
    "at 5 click 400 300\n"
    "at 50 move 195 140\n"
    "at 60 click 195 140\n"
    "at 110 move 240 272\n"
    "at 120 click 240 272\n"
    "at 300 click 355 515\n"
    "at 330 click 385 515\n"
    "at 360 click 415 515\n"
    "at 390 click 445 515\n"
    "at 720 click 404 505\n"
    "at 760 click 404 505\n"
    "at 900 shot table.png\n"
    "at 1100 shot later.png\n";

TEST_F(RunnerEndToEnd, OneScriptAndOneSeedReplayByteForByte) {
  struct Run {
    const char* folder;
    const char* seedArgs;
  };
  // The comparisons below go by index: 0 with 1, 3 with 4, and 0 with 2. A new run belongs at the
  // end, with the array sizes and the loop bound raised to match.
  const Run runs[] = {{"runner_seed_7a", "--seed 7"},
                      {"runner_seed_7b", "--seed 7"},
                      {"runner_seed_8", "--seed 8"},
                      {"runner_seed_default_a", ""},
                      {"runner_seed_default_b", "--seed 1"}};
  std::string shots[5][2];
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(runs[i].folder);
    const std::string dir = MakeFolder(runs[i].folder);
    const std::string image = dir + "/image";
    unlink(image.c_str());
    ASSERT_EQ(symlink((kBuild + "/image").c_str(), image.c_str()), 0);
    unlink((dir + "/table.png").c_str());
    unlink((dir + "/later.png").c_str());
    WriteFile(dir + "/script.txt", kIntoAMatch);
    std::string err;
    ASSERT_EQ(RunRunner(dir, std::string(runs[i].seedArgs) + " script.txt", &err), 0) << err;
    shots[i][0] = ReadFile(dir + "/table.png");
    shots[i][1] = ReadFile(dir + "/later.png");
    // Two missing files would both read as empty strings and compare equal, so the comparisons
    // mean something only after these checks.
    ASSERT_FALSE(shots[i][0].empty());
    ASSERT_FALSE(shots[i][1].empty());
  }
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "table.png" : "later.png");
    // Comparing inside EXPECT_TRUE keeps a failure from printing the raw bytes of two PNG files.
    EXPECT_TRUE(shots[0][k] == shots[1][k]) << "one seed, two runs: the screenshots differ";
    EXPECT_TRUE(shots[3][k] == shots[4][k]) << "no seed given is seed 1";
  }
  // Another seed deals another match.
  EXPECT_FALSE(shots[0][1] == shots[2][1]) << "seeds 7 and 8 gave the same table";
}

TEST_F(RunnerEndToEnd, ABadSeedIsRefused) {
  const std::string dir = MakeFolder("runner_bad_seed");
  WriteFile(dir + "/script.txt", "at 1 close\n");
  // 4294967296 is 2^32, one more than a 32-bit unsigned number holds; 4294967295 is accepted
  // below. The quotes in the command keep the empty seed as an argument of its own; without them
  // the script's name would be taken for the seed.
  for (const char* seed : {"-1", "x", "4294967296", "", "12a"}) {
    SCOPED_TRACE(seed);
    std::string err;
    EXPECT_EQ(RunRunner(dir, std::string("--seed '") + seed + "' script.txt", &err), 2);
    EXPECT_NE(err.find("usage:"), std::string::npos) << err;
  }
  std::string err;
  // The word "time" is the one seed in this test that is accepted without being a number.
  EXPECT_EQ(RunRunner(dir, "--seed time script.txt", &err), 0) << err;
  EXPECT_EQ(RunRunner(dir, "--seed 4294967295 script.txt", &err), 0) << err;
}

}  // namespace
