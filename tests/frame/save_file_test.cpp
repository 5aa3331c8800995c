// save_file_test.cpp -- "save.bin": byte layout, short and long files, safe rewrite
// (through links, keeping the permissions, as far as the file and its folder
// let a player write); the bonus text export.
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "frame/save_file.h"
#include "frame_test_files.h"
#include "platform/headless.h"

namespace {

using frame_test::ReadFileBytes;
using frame_test::WorkFolder;
using frame_test::WriteFileBytes;

// The 21 fields in file order, read back from the globals.
std::vector<int> SavedFields() {
  return {g_clearState,        g_seVolume,          g_bgmVolume,        g_textWait,
          g_storyProgress[0],  g_storyProgress[1],  g_storyProgress[2], g_totalPointsNormal,
          g_totalPointsAbility, g_ruleKuitan,       g_ruleManeman,      g_ruleRenkou,
          g_ruleDaiminkanPao,  g_ruleUraDora,       g_ruleKanDora,      g_ruleKanUraDora,
          g_ruleDoubleRon,     g_ruleKuikae,        g_ruleChanceYaku,   g_ruleTwoHanMinimum,
          g_timeLimit};
}

void SetFields(const std::vector<int>& v) {
  int* const fields[21] = {&g_clearState,       &g_seVolume,          &g_bgmVolume,
                           &g_textWait,         &g_storyProgress[0],  &g_storyProgress[1],
                           &g_storyProgress[2], &g_totalPointsNormal, &g_totalPointsAbility,
                           &g_ruleKuitan,       &g_ruleManeman,       &g_ruleRenkou,
                           &g_ruleDaiminkanPao, &g_ruleUraDora,       &g_ruleKanDora,
                           &g_ruleKanUraDora,   &g_ruleDoubleRon,     &g_ruleKuikae,
                           &g_ruleChanceYaku,   &g_ruleTwoHanMinimum, &g_timeLimit};
  for (int i = 0; i < 21; ++i) *fields[i] = v[static_cast<std::size_t>(i)];
}

// The file as written by hand: each value as 4 little-endian bytes.
std::string LittleEndianBytes(const std::vector<int>& values) {
  std::string out;
  for (int v : values) {
    const unsigned int u = static_cast<unsigned int>(v);
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((u >> (8 * k)) & 0xff));
  }
  return out;
}

const std::vector<int> kStartValues = {0, 80, 80, 10, 0, 0, 100, 0, 0, 1, 1,
                                       1, 1,  1,  1, 1, 1, 0,   1, 1, 300};
const std::vector<int> kMissingFileValues = {0, 80, 80, 1, 0, 0, 100, 0, 0, 1, 1,
                                             1, 1,  1,  1, 1, 1, 0,   1, 1, 300};

// The one line a save that could not be written at all leaves on standard error.
std::string CannotSaveLine(const char* name, int error) {
  return std::string("raimei: cannot save ") + name + ": " + std::strerror(error) + "\n";
}

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetGameStateForTest();
  }
};

// ---- Round trip ----------------------------------------------------------------

struct RoundTripCase {
  const char* name;
  std::vector<int> values;
};

std::vector<int> Filled(int v) { return std::vector<int>(21, v); }

std::vector<int> Ascending() {
  std::vector<int> v;
  for (int i = 0; i < 21; ++i) v.push_back(0x01020304 * (i + 1) - 7 * i);
  return v;
}

const RoundTripCase kRoundTrips[] = {
    {"start values", kStartValues},
    {"free play counted (101 in slot 2)",
     {2, 255, 0, 90, 15, 12, 101, -3000, 45000, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 570}},
    {"unchecked values pass (volume 300, progress -5, rule 5)",
     {7, 300, -1, 1000, -5, 99, 100, INT_MAX, INT_MIN, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, -30}},
    {"all -1", Filled(-1)},
    {"all INT_MIN", Filled(INT_MIN)},
    {"all INT_MAX", Filled(INT_MAX)},
    {"a different value in every byte", Ascending()},
};

TEST_F(SaveFileTest, WritesTheLittleEndianBytesAndReadsThemBack) {
  WorkFolder folder("save-roundtrip");
  for (const RoundTripCase& c : kRoundTrips) {
    SCOPED_TRACE(c.name);
    SetFields(c.values);
    EXPECT_EQ(WriteSaveFile(), 0);
    EXPECT_EQ(ReadFileBytes("save.bin"), LittleEndianBytes(c.values));
    ResetGameStateForTest();
    EXPECT_EQ(ReadSaveFile(), 0);
    EXPECT_EQ(SavedFields(), c.values);
  }
}

// ---- Short, empty, long and missing files ----------------------------------------

struct LengthCase {
  int length;  // -1: no file
  std::vector<int> expected;
};

// What reading a file of `length` bytes taken from `fileValues` gives, over the start values.
std::vector<int> Expected(int length, const std::vector<int>& fileValues) {
  std::vector<int> v = kStartValues;
  for (int i = 0; i < 21 && 4 * (i + 1) <= length; ++i) v[i] = fileValues[i];
  return v;
}

TEST_F(SaveFileTest, ShortFilesKeepTheFieldsPastTheirEnd) {
  // Values unlike every start value, so each field shows where it came from.
  const std::vector<int> fileValues = {2,  200, 150, 40, 7,  9,  101, -1200, 3400, 0,  0,
                                       0,  0,   0,   0,  0,  0,  1,   0,     0,    510};
  std::string fileBytes = LittleEndianBytes(fileValues);
  const std::string tail = "EXTRA BYTES NOT READ";  // the bytes of a 100-byte file past 84
  const int lengths[] = {-1, 0, 3, 4, 16, 20, 83, 84, 100};
  for (int length : lengths) {
    SCOPED_TRACE("length " + std::to_string(length));
    WorkFolder folder("save-length");
    ResetGameStateForTest();
    std::string bytes = fileBytes + tail.substr(0, 16);
    if (length >= 0) WriteFileBytes("save.bin", bytes.substr(0, static_cast<std::size_t>(length)));
    ReadSaveFile();
    const std::vector<int> expected = length < 0 ? kMissingFileValues : Expected(length, fileValues);
    EXPECT_EQ(SavedFields(), expected);
    if (length < 0) {
      EXPECT_FALSE(frame_test::FileExists("save.bin")) << "reading must not create the file";
    }
  }
}

// A folder named "save.bin" cannot be read: the defaults of a missing file,
// and a write leaves the folder alone and says so.
TEST_F(SaveFileTest, AFolderNamedSaveBinReadsAsMissing) {
  WorkFolder folder("save-folder");
  std::filesystem::create_directories("save.bin/inner");
  ReadSaveFile();
  EXPECT_EQ(SavedFields(), kMissingFileValues);
  testing::internal::CaptureStderr();
  EXPECT_EQ(WriteSaveFile(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), CannotSaveLine("save.bin", EISDIR));
  EXPECT_TRUE(std::filesystem::is_directory("save.bin/inner"));
}

TEST_F(SaveFileTest, SixteenByteFileTakesFourFields) {
  WorkFolder folder("save-16");
  WriteFileBytes("save.bin", LittleEndianBytes({1, 33, 44, 20}));
  ReadSaveFile();
  EXPECT_EQ(g_clearState, 1);
  EXPECT_EQ(g_seVolume, 33);
  EXPECT_EQ(g_bgmVolume, 44);
  EXPECT_EQ(g_textWait, 20);
  EXPECT_EQ(g_storyProgress[2], 100);
  EXPECT_EQ(g_ruleKuikae, 0);
  EXPECT_EQ(g_timeLimit, 300);
}

TEST_F(SaveFileTest, CutFieldKeepsItsValue) {
  WorkFolder folder("save-cut");
  // 3 whole fields, then 2 bytes of the text wait.
  std::string bytes = LittleEndianBytes({2, 11, 12, 0x7f7f7f7f}).substr(0, 14);
  WriteFileBytes("save.bin", bytes);
  g_textWait = 55;
  ReadSaveFile();
  EXPECT_EQ(g_clearState, 2);
  EXPECT_EQ(g_bgmVolume, 12);
  EXPECT_EQ(g_textWait, 55);
}

TEST_F(SaveFileTest, LongFileIsCutTo84BytesByTheNextWrite) {
  WorkFolder folder("save-long");
  const std::vector<int> values = Filled(3);
  WriteFileBytes("save.bin", LittleEndianBytes(values) + std::string(40, 'x'));
  ReadSaveFile();
  EXPECT_EQ(SavedFields(), values);
  WriteSaveFile();
  EXPECT_EQ(ReadFileBytes("save.bin"), LittleEndianBytes(values));
}

// A disk that fills up in the middle of the write: the size limit makes every
// write past 64 bytes fail (root is not exempt, unlike a read-only folder);
// the line on standard error is shorter than that.
TEST_F(SaveFileTest, FailedWriteLeavesTheOldFileByteForByte) {
  WorkFolder folder("save-full");
  const std::string oldBytes = LittleEndianBytes(Filled(42));
  WriteFileBytes("save.bin", oldBytes);
  SetFields(Filled(7));

  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  testing::internal::CaptureStderr();
  const int result = WriteSaveFile();
  const std::string err = testing::internal::GetCapturedStderr();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadFileBytes("save.bin"), oldBytes);
  // The lost save is not silent.
  EXPECT_EQ(err, CannotSaveLine("save.bin", EFBIG));
}

TEST_F(SaveFileTest, WriteLeavesNoTemporaryFileBehind) {
  WorkFolder folder("save-clean");
  WriteSaveFile();
  WriteSaveFile();
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(".")) {
    ++entries;
    EXPECT_EQ(e.path().filename().string(), "save.bin");
  }
  EXPECT_EQ(entries, 1);
}

// ---- Links and permissions -------------------------------------------------------

mode_t PermissionBits(const char* path) {
  struct stat st;
  if (::stat(path, &st) != 0) return 07777 + 1;
  return st.st_mode & 07777;
}

bool IsSymlink(const char* path) {
  struct stat st;
  return ::lstat(path, &st) == 0 && S_ISLNK(st.st_mode);
}

// A "save.bin" that is a link to the real file (kept elsewhere, say in a
// synced folder): the write goes to the file the link names, and the link stays.
TEST_F(SaveFileTest, SaveThroughASymbolicLinkUpdatesItsTarget) {
  struct Case {
    const char* name;
    const char* linkText;  // what "save.bin" points to
    const char* target;    // that file, from the work folder
  };
  const Case cases[] = {
      {"relative, beside", "real.bin", "real.bin"},
      {"relative, in a folder", "saves/real.bin", "saves/real.bin"},
      {"link to a link", "second.lnk", "saves/real.bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkFolder folder("save-symlink");
    std::filesystem::create_directories("saves");
    WriteFileBytes(c.target, LittleEndianBytes(Filled(42)));
    if (std::string(c.linkText) == "second.lnk") {
      ASSERT_EQ(::symlink("saves/real.bin", "second.lnk"), 0);
    }
    ASSERT_EQ(::symlink(c.linkText, "save.bin"), 0);
    SetFields(Filled(7));
    EXPECT_EQ(WriteSaveFile(), 0);
    EXPECT_TRUE(IsSymlink("save.bin"));
    EXPECT_EQ(ReadFileBytes(c.target), LittleEndianBytes(Filled(7)));
    ResetGameStateForTest();
    ReadSaveFile();
    EXPECT_EQ(SavedFields(), Filled(7));
    // Nothing but the files of the set-up is left, here or beside the target.
    for (const char* dir : {".", "saves"}) {
      for (const auto& e : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
      }
    }
  }
}

// The rewritten file keeps the old one's permission bits, through a link too;
// a new file gets what the umask leaves of 0666.
TEST_F(SaveFileTest, RewriteKeepsThePermissionBits) {
  struct Case {
    mode_t before;
    bool throughLink;
  };
  const Case cases[] = {{0600, false}, {0640, false}, {0604, false}, {0600, true}, {0644, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + (c.throughLink ? " through a link" : ""));
    WorkFolder folder("save-mode");
    const char* file = c.throughLink ? "real.bin" : "save.bin";
    WriteFileBytes(file, LittleEndianBytes(Filled(42)));
    ASSERT_EQ(::chmod(file, c.before), 0);
    if (c.throughLink) {
      ASSERT_EQ(::symlink("real.bin", "save.bin"), 0);
    }
    SetFields(Filled(7));
    WriteSaveFile();
    EXPECT_EQ(ReadFileBytes(file), LittleEndianBytes(Filled(7)));
    EXPECT_EQ(PermissionBits(file), c.before);
  }
  WorkFolder folder("save-mode-new");
  const mode_t mask = ::umask(022);
  WriteSaveFile();
  ::umask(mask);
  EXPECT_EQ(PermissionBits("save.bin"), mode_t{0644});
}

// A link whose file is missing: the save is made as a new file where the link
// points, the link kept. A link into a missing folder, or a circle of links,
// cannot be written: it fails with nothing changed.
TEST_F(SaveFileTest, DanglingLinkGetsItsFileOrIsLeftAsItWas) {
  {
    WorkFolder folder("save-dangling");
    std::filesystem::create_directories("saves");
    ASSERT_EQ(::symlink("saves/new.bin", "save.bin"), 0);
    SetFields(Filled(7));
    WriteSaveFile();
    EXPECT_TRUE(IsSymlink("save.bin"));
    EXPECT_EQ(ReadFileBytes("saves/new.bin"), LittleEndianBytes(Filled(7)));
  }
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // (link, what it points to)
    int error;                                               // the cause reported
  };
  const Case cases[] = {
      {"into a missing folder", {{"save.bin", "nofolder/real.bin"}}, ENOENT},
      {"a link to itself", {{"save.bin", "save.bin"}}, ELOOP},
      {"a circle of two", {{"save.bin", "other.lnk"}, {"other.lnk", "save.bin"}}, ELOOP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkFolder folder("save-dangling-bad");
    for (const auto& [link, to] : c.links) ASSERT_EQ(::symlink(to, link), 0);
    SetFields(Filled(7));
    testing::internal::CaptureStderr();
    EXPECT_EQ(WriteSaveFile(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), CannotSaveLine("save.bin", c.error));
    EXPECT_FALSE(std::filesystem::exists("nofolder"));
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
      ++entries;
      EXPECT_TRUE(IsSymlink(e.path().c_str())) << e.path();
    }
    EXPECT_EQ(entries, static_cast<int>(c.links.size()));
    for (const auto& [link, to] : c.links) {
      std::error_code ec;
      EXPECT_EQ(std::filesystem::read_symlink(link, ec).string(), to);
    }
  }
}

// Only a plain file is replaced: a folder or a pipe in the place of
// "save.bin", or at the end of its link, stays as it is.
TEST_F(SaveFileTest, OnlyAPlainFileIsReplaced) {
  struct Case {
    const char* name;
    bool pipe;         // the thing is a pipe (else a folder)
    bool throughLink;  // "save.bin" links to it
  };
  const Case cases[] = {
      {"a pipe", true, false},
      {"a link to a pipe", true, true},
      {"a link to a folder", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkFolder folder("save-not-a-file");
    const char* thing = c.throughLink ? "thing" : "save.bin";
    if (c.pipe) {
      ASSERT_EQ(::mkfifo(thing, 0600), 0);
    } else {
      std::filesystem::create_directories(thing);
    }
    if (c.throughLink) {
      ASSERT_EQ(::symlink("thing", "save.bin"), 0);
    }
    SetFields(Filled(7));
    testing::internal::CaptureStderr();
    EXPECT_EQ(WriteSaveFile(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, c.pipe ? "raimei: cannot save save.bin: not a plain file\n"
                          : CannotSaveLine("save.bin", EISDIR));
    struct stat st;
    ASSERT_EQ(::lstat(thing, &st), 0);
    EXPECT_EQ(c.pipe ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode), true);
    EXPECT_EQ(IsSymlink("save.bin"), c.throughLink);
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
      (void)e;
      ++entries;
    }
    EXPECT_EQ(entries, c.throughLink ? 2 : 1);
  }
}

// ---- Temporary files left by a write cut short ----------------------------------

// What a kill between the temporary file and its rename leaves is removed at
// start-up: only the names the writer makes, only plain files, beside the file
// a link points to as well. Everything else stays.
TEST_F(SaveFileTest, StaleTemporarySavesAreRemovedAndNothingElse) {
  struct Case {
    const char* name;
    bool removed;
  };
  const Case cases[] = {
      {"save.bin.tmpAb3xZ9", true},
      {"save.bin.tmp000000", true},
      {"\xE3\x81\x8A\xE3\x81\xBE\xE3\x81\x91.txt.tmpQwErTy", true},  // おまけ.txt
      {"saves/real.bin.tmpK2k2K2", true},  // beside the file "save.bin" links to
      {"save.bin.tmp", false},
      {"save.bin.tmpAb3xZ", false},
      {"save.bin.tmpAb3xZ99", false},
      {"save.bin.tmpAb-xZ9", false},
      {"save.bin.tmp.bak00", false},
      {"Save.bin.tmpAb3xZ9", false},
      {"other.bin.tmpAb3xZ9", false},
      {"saves/save.bin.tmpAb3xZ9", false},
      {"chara1/chara.txt.tmpAb3xZ9", false},
  };
  WorkFolder folder("save-stale");
  std::filesystem::create_directories("saves");
  WriteFileBytes("saves/real.bin", LittleEndianBytes(Filled(42)));
  ASSERT_EQ(::symlink("saves/real.bin", "save.bin"), 0);
  for (const Case& c : cases) WriteFileBytes(c.name, "half a save");
  // A folder and a link of a stale name are not the writer's.
  std::filesystem::create_directories("save.bin.tmpFolder");
  ASSERT_EQ(::symlink("saves/real.bin", "save.bin.tmpLinked"), 0);

  RemoveStaleTemporarySaves();
  for (const Case& c : cases) {
    EXPECT_EQ(frame_test::FileExists(c.name), !c.removed) << c.name;
  }
  EXPECT_TRUE(std::filesystem::is_directory("save.bin.tmpFolder"));
  EXPECT_TRUE(IsSymlink("save.bin.tmpLinked"));
  EXPECT_EQ(ReadFileBytes("saves/real.bin"), LittleEndianBytes(Filled(42)));
  EXPECT_TRUE(IsSymlink("save.bin"));
}

// Files as the game leaves them, kept in the fixtures.
TEST_F(SaveFileTest, StoredFilesReadAsWritten) {
  struct Case {
    const char* file;
    std::vector<int> values;
  };
  const Case cases[] = {
      {"fresh.bin", kMissingFileValues},
      {"true_end_rules_changed.bin",
       {2, 200, 40, 30, 12, 15, 101, -12300, 45600, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 570}},
      {"short_16.bin", Expected(16, {1, 33, 44, 20, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0,  0,  0,  0, 0, 0, 0, 0, 0})},
      {"long_100.bin", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WorkFolder folder("save-fixture");
    const std::string bytes = ReadFileBytes(std::string(RAIMEI_FIXTURES) + "/save/" + c.file);
    WriteFileBytes("save.bin", bytes);
    ResetGameStateForTest();
    ReadSaveFile();
    EXPECT_EQ(SavedFields(), c.values);
    // Written again, a whole file comes back byte for byte (a long one cut to 84).
    WriteSaveFile();
    if (bytes.size() >= 84) {
      EXPECT_EQ(ReadFileBytes("save.bin"), bytes.substr(0, 84));
    }
  }
}

// ---- Bonus text ----------------------------------------------------------------

class BonusTextTest : public SaveFileTest {};

std::string Pattern(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
  return s;
}

// The exported file's host name: "おまけ.txt" in UTF-8.
const char* const kBonusHostName = "\xE3\x81\x8A\xE3\x81\xBE\xE3\x81\x91.txt";

TEST_F(BonusTextTest, CopiesExactly2762Bytes) {
  struct Case {
    std::size_t sourceBytes;
    std::size_t copied;  // bytes of the source in the export; the rest are zeros
  };
  const Case cases[] = {{5000, 2762}, {2762, 2762}, {100, 100}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("source of " + std::to_string(c.sourceBytes) + " bytes");
    WorkFolder folder("bonus");
    const std::string source = Pattern(c.sourceBytes);
    WriteFileBytes("image/omake.txt", source);
    ExportBonusText();
    const std::string expected = source.substr(0, c.copied) + std::string(2762 - c.copied, '\0');
    EXPECT_EQ(ReadFileBytes(kBonusHostName), expected);
  }
}

TEST_F(BonusTextTest, NoSourceMakesNoFile) {
  WorkFolder folder("bonus-none");
  ExportBonusText();
  EXPECT_FALSE(frame_test::FileExists(kBonusHostName));
}

// ---- Permissions, as a player meets them -------------------------------------------

// Root writes through every permission bit, so each write runs in a child
// process as a player would: root (as under CI) takes uid and gid 65534
// there, any other user writes as itself.
constexpr uid_t kPlayerId = 65534;
constexpr int kCannotDropExit = 77;

bool RunningAsRoot() { return ::geteuid() == 0; }

// Runs `write` in a child process as the player. Returns the child's exit
// status (kCannotDropExit when root could not become the player); `err` gets
// what the child printed on standard error.
int RunAsPlayer(const std::function<void()>& write, std::string* err) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return -1;
  }
  if (pid == 0) {
    ::close(fds[0]);
    ::dup2(fds[1], STDERR_FILENO);
    ::close(fds[1]);
    if (RunningAsRoot()) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kPlayerId) != 0 || ::setuid(kPlayerId) != 0 ||
          ::geteuid() != kPlayerId) {
        ::_exit(kCannotDropExit);
      }
    }
    write();
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(fds[1]);
  char buf[512];
  for (;;) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    err->append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Hands a path the set-up made to the player (root only; a user owns them already).
void GiveToPlayer(const char* path) {
  if (RunningAsRoot()) {
    ASSERT_EQ(::lchown(path, kPlayerId, kPlayerId), 0) << path;
  }
}

// Makes every folder under `path` writable again, so that it can be removed.
void MakeFoldersWritable(const std::filesystem::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  ::chmod(path.c_str(), 0755);
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(path, ec)) MakeFoldersWritable(e.path());
}

// A new folder under /tmp that the player can reach (the build folder's own
// parents may not let uid 65534 through), worked in while the object lives
// and then removed, whatever modes the test left on it.
class PlayerFolder {
 public:
  PlayerFolder() {
    char name[] = "/tmp/raimei-saves-XXXXXX";
    ok_ = ::mkdtemp(name) != nullptr && ::chmod(name, 0755) == 0;
    path_ = name;
    previous_ = std::filesystem::current_path();
    if (ok_) std::filesystem::current_path(path_);
  }
  ~PlayerFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    if (!ok_) return;
    MakeFoldersWritable(path_);
    std::filesystem::remove_all(path_, ec);
  }
  PlayerFolder(const PlayerFolder&) = delete;
  PlayerFolder& operator=(const PlayerFolder&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

struct PermissionCase {
  const char* name;
  mode_t fileMode;    // the file's permission bits; 0: there is no file yet
  mode_t folderMode;  // the bits of the folder that holds the file
  bool throughLink;   // the game's name links to "store/real"; "store" is that folder
  bool othersFile;    // the file and its folder belong to root, not to the player
  bool written;       // the new contents arrive (else everything stays as it was)
};

// A file that cannot be opened for writing is left alone; a file that can be
// is written even where no new file can be made beside it. A save that cannot
// be written at all says so on standard error.
const PermissionCase kPermissionCases[] = {
    {"writable file, writable folder", 0644, 0755, false, false, true},
    {"read-only file, writable folder", 0444, 0755, false, false, false},
    {"writable file, read-only folder", 0644, 0555, false, false, true},
    {"read-only file, read-only folder", 0444, 0555, false, false, false},
    {"new file, writable folder", 0, 0755, false, false, true},
    {"new file, read-only folder", 0, 0555, false, false, false},
    {"link to a writable file, writable folder", 0644, 0755, true, false, true},
    {"link to a read-only file, writable folder", 0444, 0755, true, false, false},
    {"link to a writable file, read-only folder", 0644, 0555, true, false, true},
    {"link to a read-only file, read-only folder", 0444, 0555, true, false, false},
    {"link to a new file, writable folder", 0, 0755, true, false, true},
    {"link to a new file, read-only folder", 0, 0555, true, false, false},
    // A shared folder like /tmp: the player may make files there but not
    // rename over another's file, which is writable for everyone.
    {"another user's writable file in a shared sticky folder", 0666, 01777, false, true, true},
};

struct SaveTarget {
  const char* label;
  const char* hostName;  // the file's name on disk (UTF-8)
  std::string newBytes;  // what the write puts there
  std::function<void()> write;
};

TEST_F(SaveFileTest, WritesFollowTheFileAndFolderPermissions) {
  const std::string bonusSource = Pattern(3000);
  SetFields(Filled(7));
  const SaveTarget targets[] = {
      {"save.bin", "save.bin", LittleEndianBytes(Filled(7)), [] { WriteSaveFile(); }},
      {"bonus text", kBonusHostName, bonusSource.substr(0, 2762), [] { ExportBonusText(); }},
  };
  const std::string oldBytes = "the file as it was";
  for (const SaveTarget& t : targets) {
    for (const PermissionCase& c : kPermissionCases) {
      SCOPED_TRACE(std::string(t.label) + ": " + c.name);
      // Only root can leave a file to another user.
      if (c.othersFile && !RunningAsRoot()) continue;
      PlayerFolder folder;
      ASSERT_TRUE(folder.ok());
      const std::string file = c.throughLink ? "store/real" : t.hostName;
      const char* holder = c.throughLink ? "store" : ".";
      WriteFileBytes("image/omake.txt", bonusSource);
      if (c.throughLink) {
        ASSERT_EQ(::mkdir("store", 0755), 0);
        ASSERT_EQ(::symlink("store/real", t.hostName), 0);
      }
      if (c.fileMode != 0) {
        WriteFileBytes(file, oldBytes);
        ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
      }
      if (!c.othersFile) {
        for (const char* p : {".", "image", "image/omake.txt"}) GiveToPlayer(p);
        if (c.throughLink) {
          GiveToPlayer("store");
          GiveToPlayer(t.hostName);
        }
        if (c.fileMode != 0) GiveToPlayer(file.c_str());
      }
      ASSERT_EQ(::chmod(holder, c.folderMode), 0);

      std::string err;
      const int status = RunAsPlayer(t.write, &err);
      if (status == kCannotDropExit) GTEST_SKIP() << "root cannot take uid " << kPlayerId << " here";
      ASSERT_EQ(status, 0);

      struct stat st;
      const bool exists = ::stat(file.c_str(), &st) == 0;
      if (c.written) {
        EXPECT_EQ(ReadFileBytes(file), t.newBytes);
        EXPECT_EQ(err, "");
        const mode_t expectedMode = c.fileMode != 0 ? c.fileMode : (0666 & ~CurrentUmask());
        EXPECT_TRUE(exists && (st.st_mode & 07777) == expectedMode);
      } else {
        EXPECT_EQ(ReadFileBytes(file), c.fileMode != 0 ? oldBytes : "<missing>");
        EXPECT_EQ(err, CannotSaveLine(t.hostName, EACCES));
        if (c.fileMode != 0) {
          EXPECT_TRUE(exists && (st.st_mode & 07777) == c.fileMode);
        }
      }
      if (c.throughLink) {
        EXPECT_TRUE(IsSymlink(t.hostName));
      }
      // No temporary file is left, beside the name or beside the link's file.
      for (const char* dir : {".", "store"}) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
          EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
        }
      }
    }
  }
}

}  // namespace
