// A free-play walk through the real game on the headless back-end: the title,
// the main menu's free-play row, the mode select, four characters and a change
// of the battle music on the character select, then the match, which starts
// with those characters and plays the chosen music.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/codes.h"
#include "frame/game_main.h"
#include "frame/game_state.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/character_select_internal.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBuild = test_files::BuildFolder();

enum Phase { kTitle, kMenu, kSelect, kMatch, kDone };

// Drives the game from the frame hook: each screen is recognised by what it
// loads, and the mouse script of a screen counts frames from its start.
struct Walk {
  Phase phase = kTitle;
  int phaseStart = 0;
  size_t seen = 0;  // log entries already looked at
  int seatsAtMatchStart[kSeatCount] = {};
  int musicAtMatchStart = -1;
  std::vector<std::string> musicLoads;  // streamed loads after the character select

  void Enter(Phase p, int frame) {
    phase = p;
    phaseStart = frame;
  }

  void Scan(int frame) {
    const auto& log = headless::CallLog();
    for (; seen < log.size(); ++seen) {
      const headless::KitCall& c = log[seen];
      if (phase == kTitle && c.op == "LoadImageFile" && c.detail == "image\\uraselect1.png") {
        Enter(kMenu, frame);
      } else if (phase == kMenu && c.op == "LoadImageFile" && c.detail == "image\\taisenura.png") {
        Enter(kSelect, frame);
      } else if (phase == kSelect && c.op == "DeleteSound" && c.detail == "image\\charasele.ogg") {
        Enter(kMatch, frame);
        std::copy(g_seatCharacter, g_seatCharacter + kSeatCount, seatsAtMatchStart);
        musicAtMatchStart = g_battleMusic;
      } else if (phase == kMatch && c.op == "LoadSoundFile" && c.args.size() > 2 && c.args[2] == 3) {
        musicLoads.push_back(c.detail);
        if (c.detail == "chara1\\music.mp3") Enter(kDone, frame);
      }
    }
  }

  void Act(int frame) {
    const int d = frame - phaseStart;
    auto cell = [](int k, int buttons) {
      headless::SetMouse(screens::CellLeft(k) + 15, screens::CellTop(k) + 15, buttons);
    };
    switch (phase) {
      case kTitle:  // a click every ten frames until the menu comes
        headless::SetMouse(400, 300, frame % 10 < 3 ? 1 : 0);
        break;
      case kMenu:  // the free-play row once the rows have slid in, then the first mode
        if (d == 1) headless::SetMouse(100, 140, 0);
        if (d == 45) headless::SetMouse(100, 140, 1);
        if (d == 48) headless::SetMouse(200, 230, 0);  // the mode select's first entry
        if (d == 56) headless::SetMouse(200, 230, 1);
        if (d == 59) headless::SetMouse(200, 230, 0);
        break;
      case kSelect: {
        // Characters 3, 7, 12 and 2; between the second and the third the music button.
        struct Step {
          int at;
          int k;  // 0: the music button
          int buttons;
        };
        static const Step kSteps[] = {{2, 3, 0},  {5, 3, 1},  {7, 3, 0},  {9, 7, 0},  {12, 7, 1},
                                      {14, 7, 0}, {16, 0, 1}, {18, 0, 0}, {20, 12, 0}, {23, 12, 1},
                                      {25, 12, 0}, {27, 2, 0}, {30, 2, 1}, {32, 2, 0}};
        for (const Step& s : kSteps) {
          if (s.at != d) continue;
          if (s.k == 0) headless::SetMouse(500, 10, s.buttons);
          else cell(s.k, s.buttons);
        }
        break;
      }
      case kMatch:  // the seating draw: the lots in hand slots 8-12 in turn, as often as offered
        headless::SetMouse(200 + 24 * (8 + d / 6 % 5) + 12, 517, d % 6 < 2 ? 1 : 0);
        break;
      case kDone:
        headless::CloseWindow();
        break;
    }
  }
};

class CharacterSelectWalk : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kBuild / "image" / ".raimei-stand-in")) GTEST_SKIP() << "no stand-in images";
    folder_.emplace("game/character_select_walk", test_files::WorkFolderOptions{.images = true, .keep = true});
    headless::Reset();
    ResetGameStateForTest();
    headless::SetCallLogging(true);
    headless::SetAutoCloseFrame(6000);  // a lost click must not hang the test
  }
  void TearDown() override {
    headless::SetFrameHook({});
    headless::Reset();
    folder_.reset();
  }
  std::optional<test_files::WorkFolder> folder_;
};

TEST_F(CharacterSelectWalk, FreePlayMatchStartsWithTheChosenCharactersAndMusic) {
  Walk walk;
  headless::SetFrameHook([&walk](int frame) {
    walk.Scan(frame);
    walk.Act(frame);
  });
  GameMain();
  ASSERT_EQ(walk.phase, kDone) << "stopped in phase " << walk.phase << " at frame "
                               << headless::FrameCount() << "; music " << walk.musicAtMatchStart
                               << ", loads " << walk.musicLoads.size() << ", seats "
                               << walk.seatsAtMatchStart[0] << " " << walk.seatsAtMatchStart[1] << " "
                               << walk.seatsAtMatchStart[2] << " " << walk.seatsAtMatchStart[3]
                               << ", wind " << g_seatWind[0] << ", hand " << g_handNumber;
  const int chosen[kSeatCount] = {30, 70, 120, 20};
  EXPECT_TRUE(std::equal(chosen, chosen + kSeatCount, walk.seatsAtMatchStart));
  EXPECT_EQ(walk.musicAtMatchStart, 3);
  EXPECT_EQ(g_abilityMode, 1);
  // The seating draw may move the characters between the seats, never change them.
  std::vector<int> now(g_seatCharacter, g_seatCharacter + kSeatCount);
  std::vector<int> want(chosen, chosen + kSeatCount);
  std::sort(now.begin(), now.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(now, want);
  // The first music of the match is the first user character's theme.
  ASSERT_FALSE(walk.musicLoads.empty());
  EXPECT_EQ(walk.musicLoads.front(), "chara1\\music.mp3");
}

}  // namespace
