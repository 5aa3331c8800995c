// The whole game from a fresh folder, played by a random player: seeded
// clicks of both buttons, mostly on what the screen on show can be clicked
// on (menu rows, save files, option rows and arrows, character cells, the
// match's lit targets), short clicks, long holds and now and then a closed
// window. Each seed plays a few sessions one after the other in its own
// folder, each in a process of its own, as a player who starts the game
// again. After every session: the game has ended (no crash, within a bound
// of frames past the window's close), "save.bin" is missing or loads with
// every value in its range, and no temporary file of a save is left. Over
// a run of three seeds or more, with the default frames or more, the players
// must have got somewhere: a story match begun, hands dealt, the story's
// talks and an ending (every third seed's folder holds a save whose story
// files stand at an ending).
//
// RAIMEI_GAME_SOAK_SEEDS sets the number of seeds (a few by default, so the
// test takes seconds), RAIMEI_GAME_SOAK_FIRST the first seed (a failure
// names its seed) and RAIMEI_GAME_SOAK_FRAMES the frames after which the
// window closes by itself.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/random.h"
#include "frame/save_file.h"
#include "match/match_harness.h"
#include "platform/headless.h"
#include "screens/character_select_internal.h"
#include "screens/screens_internal.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBuild = test_files::BuildFolder();
const fs::path kCharaFixtures = fs::path(RAIMEI_FIXTURES) / "chara";

int EnvInt(const char* name, int fallback, int least) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  const int n = std::atoi(text);
  return n >= least ? n : fallback;
}

constexpr int kSessionsPerSeed = 2;
// Once the window is closed every screen returns within this many frames (a
// fixed animation may still finish drawing).
constexpr int kFramesAfterClose = 600;

// ---- Where the screens take clicks ------------------------------------------
struct Target {
  screens::Rect r;
  int weight;
};

std::vector<Target> ScreenTargets() {
  std::vector<Target> t;
  // The main menu's rows; quitting seldom, so that the sessions get somewhere.
  for (const screens::MainMenuRow& row : screens::kMainMenuRows)
    t.push_back({row.hover, row.scene == Scene::Quit ? 1 : 8});
  // The save-file and mode select's two entries.
  t.push_back({{180, 210, 330, 250}, 8});
  t.push_back({{180, 250, 330, 290}, 8});
  // The options' main page: rows 0-6 and the back row (row 10).
  for (int row : {0, 1, 2, 3, 4, 5, 6, 10}) t.push_back({{0, 85 + 32 * row, 250, 117 + 32 * row}, 2});
  // The three value editors' arrows.
  for (const screens::OptionsRowLine& line : screens::kOptionsRows) {
    if (line.editor.value == nullptr) continue;
    t.push_back({line.editor.minus, 2});
    t.push_back({line.editor.plus, 2});
  }
  // The rules page: eleven switches, the time, the reset and the back row.
  for (int n = 0; n < 13; ++n) t.push_back({{30, 85 + 32 * n, 450, 117 + 32 * n}, 1});
  t.push_back({{30, 560, 450, 600}, 2});
  // The erase page's four rows.
  for (int n = 0; n < 4; ++n) t.push_back({{30, 250 + 30 * n, 500, 270 + 30 * n}, 2});
  // Character select: the sixteen cells and the battle-music button.
  for (int k = 1; k <= screens::kGridCells; ++k)
    t.push_back({{screens::CellLeft(k), screens::CellTop(k), screens::CellLeft(k) + 30,
                  screens::CellTop(k) + 30},
                 3});
  t.push_back({{480, 0, 522, 24}, 2});
  // The win screen's end-of-match prompt.
  t.push_back({{300, 250, 500, 270}, 2});
  t.push_back({{300, 280, 500, 300}, 2});
  return t;
}

// ---- The random player ----------------------------------------------------------
// A gesture: the pointer moves to a place, rests there a few frames (the
// menus choose the row under the pointer before the press), then a button is
// pressed and held for some frames (0: pressed and let go within one frame).
class RandomPlayer {
 public:
  RandomPlayer(unsigned seed, int wild) : rng_(seed), wild_(wild), targets_(ScreenTargets()) {
    for (const Target& t : targets_) totalWeight_ += t.weight;
  }

  void OnFrame() {
    switch (phase_) {
      case Phase::Rest:
        if (--frames_ > 0) return;
        Choose();
        headless::SetMouse(x_, y_, 0);
        phase_ = Phase::Aim;
        frames_ = 1 + static_cast<int>(rng_() % 3);
        return;
      case Phase::Aim:
        if (--frames_ > 0) return;
        if (buttons_ == 0) {
          Rest();
        } else if (hold_ == 0) {
          headless::SetMouse(x_, y_, buttons_);
          headless::SetMouse(x_, y_, 0);
          Rest();
        } else {
          headless::SetMouse(x_, y_, buttons_);
          phase_ = Phase::Hold;
          frames_ = hold_;
        }
        return;
      case Phase::Hold:
        if (--frames_ > 0) return;
        headless::SetMouse(x_, y_, 0);
        Rest();
        return;
    }
  }

 private:
  enum class Phase { Rest, Aim, Hold };

  void Rest() {
    phase_ = Phase::Rest;
    frames_ = 1 + static_cast<int>(rng_() % 3);
  }

  bool MatchWaitsForThePlayer() const {
    for (int t = 0; t < kUiTargets; ++t)
      if (g_uiState[t] != 0) return true;
    return false;
  }

  void Choose() {
    const int r = static_cast<int>(rng_() % 100);
    hold_ = r % 7 == 0 ? 0 : r % 7 == 1 ? 2 + static_cast<int>(rng_() % 60) : 1;
    if (MatchWaitsForThePlayer()) {
      match_test::MouseAction a = match_test::RandomMatchAction(rng_, wild_);
      x_ = a.x;
      y_ = a.y;
      buttons_ = a.buttons;
      // A question let pass: mostly at once with the right button.
      if (buttons_ == 0 && rng_() % 10 < 7) buttons_ = 2;
      return;
    }
    if (r < 10) {  // the right button anywhere: backs out, skips, cancels
      buttons_ = 2;
      x_ = static_cast<int>(rng_() % 800);
      y_ = static_cast<int>(rng_() % 600);
      return;
    }
    buttons_ = 1;
    if (r < 15) {  // anywhere
      x_ = static_cast<int>(rng_() % 800);
      y_ = static_cast<int>(rng_() % 600);
      return;
    }
    int pick = static_cast<int>(rng_() % static_cast<unsigned>(totalWeight_));
    for (const Target& t : targets_) {
      pick -= t.weight;
      if (pick >= 0) continue;
      x_ = t.r.x1 + static_cast<int>(rng_() % static_cast<unsigned>(t.r.x2 - t.r.x1));
      y_ = t.r.y1 + static_cast<int>(rng_() % static_cast<unsigned>(t.r.y2 - t.r.y1));
      return;
    }
  }

  std::mt19937 rng_;
  int wild_;
  std::vector<Target> targets_;
  int totalWeight_ = 0;
  Phase phase_ = Phase::Rest;
  int frames_ = 1;
  int x_ = 400, y_ = 300, buttons_ = 0, hold_ = 1;
};

// ---- One session in a process of its own ----------------------------------------
struct SessionPlan {
  unsigned seed = 0;
  int frameBudget = 0;  // the window closes by itself here
  int closeFrame = 0;   // 0: the player never closes the window
  bool closeMidFrame = false;
  int wild = 0;
  // A lucky player: at its first turn of each match one computer seat falls
  // below zero (its points moved to the player), which ends the match with
  // the player first, so that the story moves on to its talks and endings.
  bool lucky = false;
};

struct SessionReport {
  int frames = 0;
  int endFrame = 0;     // the frame at which the window was closed (0: the player quit)
  int matchFrames = 0;  // frames in which a match waited for the player
  // What the session went through, by the pictures and music the screens load.
  int options = 0, characterSelects = 0, storySteps = 0, hands = 0, gameOvers = 0, endings = 0;
  // Seating draws begun (the lots laid in the player's hand row), in the
  // story and in free play.
  int storyMatches = 0, freeMatches = 0;
};

// The seating draw's lots lie in the player's hand row as codes above 71.
bool LotsInThePlayersRow() {
  for (int i = 0; i < kHandSlots; ++i)
    if (g_hand[0][i] > 71) return true;
  return false;
}

// Counts the screens that the calls logged since the last frame opened.
void CountScreens(SessionReport* r) {
  struct Mark {
    const char* op;
    const char* detail;
    int SessionReport::*count;
  };
  static const Mark kMarks[] = {
      {"LoadImageFile", "image\\optiongamen.png", &SessionReport::options},
      {"LoadImageFile", "image\\taisenura.png", &SessionReport::characterSelects},
      {"LoadImageFile", "image\\dexaie.png", &SessionReport::storySteps},
      {"LoadSoundFile", "image\\battle1.ogg", &SessionReport::hands},
      {"LoadImageFile", "image\\gameover1.png", &SessionReport::gameOvers},
      {"LoadImageFile", "image\\logo.png", &SessionReport::endings},
  };
  for (const headless::KitCall& c : headless::CallLog())
    for (const Mark& m : kMarks)
      if (c.op == m.op && c.detail == m.detail) ++(r->*m.count);
  headless::ClearCallLog();
}

// At the player's own turn: one computer seat's points and 100 more moved to
// the player, the seat holding character 2 (code 20) when there is one.
void BustAComputerSeat(std::mt19937& rng) {
  if (g_turn != 0 || g_uiState[ActionButton::Tsumo] == 0) return;
  for (int s = 0; s < kSeatCount; ++s)
    if (g_points[s] < 0) return;
  int seat = 1 + static_cast<int>(rng() % 3);
  for (int s = 1; s < kSeatCount; ++s)
    if (g_seatCharacter[s] == 20 && rng() % 4 != 0) seat = s;
  const int moved = g_points[seat] + 100;
  g_points[seat] -= moved;
  g_points[0] += moved;
}

// In the child: plays the session and writes its report to `fd`.
[[noreturn]] void PlaySession(const SessionPlan& plan, int fd) {
  headless::Reset();
  ResetGameStateForTest();
  ResetAssetHandlesForTest();
  g_mouseX = g_mouseY = 0;
  g_mouseButtons = g_mouseButtonsPrev = 0;
  FixRandomSeed(plan.seed);
  headless::SetAutoCloseFrame(plan.frameBudget);
  headless::SetCallLogging(true);
  RandomPlayer player(plan.seed * 2654435761u + 17u, plan.wild);
  std::mt19937 luck(plan.seed);
  SessionReport report;
  bool lotsShown = false;
  headless::SetFrameHook([&](int frame) {
    if (headless::IsWindowClosed()) {
      if (report.endFrame == 0) report.endFrame = frame;
      return;
    }
    if (frame == plan.closeFrame) {
      if (plan.closeMidFrame) {
        headless::CloseOnPump(1 + frame % 5);
      } else {
        headless::CloseWindow();
      }
    }
    for (int t = 0; t < kUiTargets; ++t) {
      if (g_uiState[t] == 0) continue;
      ++report.matchFrames;
      break;
    }
    CountScreens(&report);
    const bool lots = LotsInThePlayersRow();
    if (lots && !lotsShown) {
      const bool story = g_saveSlot >= 0 && g_saveSlot < 3 &&
                         g_storyProgress[g_saveSlot] < screens::kStoryStepCount;
      ++(story ? report.storyMatches : report.freeMatches);
    }
    lotsShown = lots;
    if (plan.lucky) BustAComputerSeat(luck);
    player.OnFrame();
  });
  GameMain();
  headless::SetFrameHook({});
  report.frames = headless::FrameCount();
  if (headless::IsWindowClosed() && report.endFrame == 0) report.endFrame = report.frames;
  const bool written = write(fd, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
  _exit(written ? 0 : 99);
}

// ---- The folder afterwards ------------------------------------------------------------
int Field(const std::string& bytes, int index) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[4 * index + i]);
  return static_cast<int>(v);
}

// What is wrong with the save file ("" when it is missing or sound).
std::string CheckSaveFile(const fs::path& folder) {
  const fs::path save = folder / "save.bin";
  if (!fs::exists(save)) return "";
  const std::string bytes = test_files::ReadFileBytes(save, "");
  if (bytes.size() != static_cast<size_t>(kSaveFileSize))
    return "save.bin holds " + std::to_string(bytes.size()) + " bytes";
  struct Range {
    const char* name;
    int lo, hi, step;
  };
  // In the order of the file's fields.
  static const Range kRanges[kSaveFieldCount] = {
      {"clear state", 0, 2, 1},      {"effect volume", 0, 255, 1}, {"music volume", 0, 255, 1},
      {"text wait", 0, 90, 1},       {"story file 1", 0, 15, 1},   {"story file 2", 0, 15, 1},
      {"free play", 100, 101, 1},    {"normal total", INT32_MIN, INT32_MAX, 1},
      {"ability total", INT32_MIN, INT32_MAX, 1},
      {"kuitan", 0, 1, 1},           {"maneman", 0, 1, 1},         {"renkou", 0, 1, 1},
      {"daiminkan pao", 0, 1, 1},    {"ura dora", 0, 1, 1},        {"kan dora", 0, 1, 1},
      {"kan ura dora", 0, 1, 1},     {"double ron", 0, 1, 1},      {"kuikae", 0, 1, 1},
      {"chance yaku", 0, 1, 1},      {"two han minimum", 0, 1, 1}, {"answer time", 0, 570, 30},
  };
  std::string out;
  for (int i = 0; i < kSaveFieldCount; ++i) {
    const int v = Field(bytes, i);
    const Range& r = kRanges[i];
    if (v < r.lo || v > r.hi || (static_cast<long long>(v) - r.lo) % r.step != 0)
      out += std::string(r.name) + " " + std::to_string(v) + "; ";
  }
  return out;
}

// The files of the folder that the game must not leave: anything beside the
// pictures, the user characters, "save.bin" and the exported bonus text.
std::string LeftOverFiles(const fs::path& folder) {
  std::string out;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name == "image" || name == "save.bin" || name.rfind("chara", 0) == 0) continue;
    if (name == "\xe3\x81\x8a\xe3\x81\xbe\xe3\x81\x91.txt") continue;  // "おまけ.txt"
    out += name + " ";
  }
  return out;
}

// A save file that a player further on might hold: story files anywhere (or
// both at `storyStep` when it is not -1), the clear state, the settings and
// the rules in range.
void WriteSaveOfAPlayerFurtherOn(const fs::path& folder, std::mt19937& rng, int storyStep = -1) {
  int v[kSaveFieldCount];
  v[0] = static_cast<int>(rng() % 3);
  v[1] = static_cast<int>(rng() % 256);
  v[2] = static_cast<int>(rng() % 256);
  v[3] = 10 * static_cast<int>(rng() % 10);
  v[4] = static_cast<int>(rng() % 16);
  v[5] = static_cast<int>(rng() % 16);
  if (storyStep >= 0) v[4] = v[5] = storyStep;
  v[6] = 100;
  v[7] = static_cast<int>(rng() % 200001) - 100000;
  v[8] = static_cast<int>(rng() % 200001) - 100000;
  for (int i = 9; i < 20; ++i) v[i] = static_cast<int>(rng() % 2);
  v[20] = 30 * static_cast<int>(rng() % 20);
  std::string bytes;
  for (int x : v)
    for (int k = 0; k < 4; ++k) bytes += static_cast<char>((static_cast<std::uint32_t>(x) >> (8 * k)) & 0xff);
  std::ofstream(folder / "save.bin", std::ios::binary) << bytes;
}

// User characters from the parser's fixtures, some valid and some not.
void PutUserCharacters(const fs::path& folder, std::mt19937& rng) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::directory_iterator(kCharaFixtures))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  if (files.empty()) return;
  std::sort(files.begin(), files.end());
  for (int k = 1; k <= 4; ++k) {
    if (rng() % 2 == 0) continue;
    const fs::path dir = folder / ("chara" + std::to_string(k));
    fs::create_directories(dir);
    fs::copy_file(files[rng() % files.size()], dir / "chara.txt", fs::copy_options::overwrite_existing);
  }
}

class WholeGameSoak : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kBuild / "image" / ".raimei-stand-in")) GTEST_SKIP() << "no stand-in images";
  }
};

TEST_F(WholeGameSoak, RandomPlayersEndEverySessionAndLeaveASoundSave) {
  const int first = EnvInt("RAIMEI_GAME_SOAK_FIRST", 0, 0);
  const int seeds = EnvInt("RAIMEI_GAME_SOAK_SEEDS", 3, 1);
  const int budget = EnvInt("RAIMEI_GAME_SOAK_FRAMES", 2000, 100);
  long long frames = 0;
  long long matchFrames = 0;
  int sessions = 0, quits = 0, closes = 0, saves = 0;
  SessionReport seen;
  for (int s = first; s < first + seeds; ++s) {
    const unsigned seed = 77000u + static_cast<unsigned>(s);
    std::mt19937 rng(seed);
    const fs::path folder = fs::path(RAIMEI_TEST_OUTPUT) / "game" / ("soak-" + std::to_string(s));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_directory_symlink(kBuild / "image", folder / "image");
    // Every third seed a player at one of the two endings (the Normal End's
    // step 13 or the True End's 15); the others start fresh or further on.
    if ((s - first) % 3 == 0)
      WriteSaveOfAPlayerFurtherOn(folder, rng, rng() % 2 == 0 ? 13 : 15);
    else if (rng() % 3 == 0)
      WriteSaveOfAPlayerFurtherOn(folder, rng);
    if (rng() % 4 == 0) PutUserCharacters(folder, rng);
    for (int session = 0; session < kSessionsPerSeed; ++session) {
      SCOPED_TRACE(testing::Message() << "seed " << s << " (RAIMEI_GAME_SOAK_FIRST=" << s
                                      << " RAIMEI_GAME_SOAK_SEEDS=1), session " << session);
      SessionPlan plan;
      plan.seed = seed * 31u + static_cast<unsigned>(session);
      plan.frameBudget = budget;
      if (rng() % 4 == 0) plan.closeFrame = 1 + static_cast<int>(rng() % static_cast<unsigned>(budget));
      plan.closeMidFrame = rng() % 2 == 0;
      plan.wild = 4 * static_cast<int>(rng() % 3);
      plan.lucky = rng() % 3 == 0;

      int fds[2];
      ASSERT_EQ(pipe(fds), 0);
      const fs::path previous = fs::current_path();
      fs::current_path(folder);
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        PlaySession(plan, fds[1]);
      }
      fs::current_path(previous);
      close(fds[1]);
      ASSERT_GT(pid, 0);
      // A guard against a game that stops presenting frames: far beyond what
      // any session needs, even under the sanitizers.
      int status = 0;
      bool hung = true;
      for (int waited = 0; waited < 600 * 50; ++waited) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
          hung = false;
          break;
        }
        usleep(20000);
      }
      if (hung) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
      }
      SessionReport report;
      const bool reported = read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
      close(fds[0]);
      ++sessions;
      ASSERT_FALSE(hung) << "the game stopped presenting frames";
      ASSERT_TRUE(WIFEXITED(status)) << "the game died of signal " << WTERMSIG(status);
      ASSERT_EQ(WEXITSTATUS(status), 0);
      ASSERT_TRUE(reported);
      frames += report.frames;
      matchFrames += report.matchFrames;
      seen.options += report.options;
      seen.characterSelects += report.characterSelects;
      seen.storySteps += report.storySteps;
      seen.hands += report.hands;
      seen.gameOvers += report.gameOvers;
      seen.endings += report.endings;
      seen.storyMatches += report.storyMatches;
      seen.freeMatches += report.freeMatches;
      if (report.endFrame == 0) {
        ++quits;
      } else {
        ++closes;
        EXPECT_LE(report.frames, report.endFrame + kFramesAfterClose)
            << "the game went on after the window was closed at frame " << report.endFrame;
      }
      EXPECT_EQ(CheckSaveFile(folder), "");
      EXPECT_EQ(LeftOverFiles(folder), "");
      if (fs::exists(folder / "save.bin")) ++saves;
    }
  }
  std::printf(
      "game soak: %d seeds, %d sessions (%d quit, %d closed, %d left a save), %lld frames (%lld waiting in a "
      "match); seen: %d options, %d character selects, %d story and %d free matches, %d story steps, %d "
      "hands played to the usual battle music, %d game overs, %d endings\n",
      seeds, sessions, quits, closes, saves, frames, matchFrames, seen.options, seen.characterSelects,
      seen.storyMatches, seen.freeMatches, seen.storySteps, seen.hands, seen.gameOvers, seen.endings);
  // The players got somewhere: a change that keeps them from the story's
  // matches, the hands, the talks or the endings is a fault, not a quiet
  // soak. (One or two seeds, or fewer frames than the default, replay a
  // failure and need not get that far.)
  if (seeds >= 3 && budget >= 2000) {
    EXPECT_GT(seen.storyMatches, 0) << "no story match was begun";
    EXPECT_GT(matchFrames, 0) << "no match waited for the player";
    EXPECT_GT(seen.hands, 0) << "no hand was dealt to the usual battle music";
    EXPECT_GT(seen.storySteps, 0) << "no story talk was shown";
    EXPECT_GT(seen.endings, 0) << "no ending was reached";
  }
}

}  // namespace
