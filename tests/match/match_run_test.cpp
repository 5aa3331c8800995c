// Whole matches from the seating draw to the result: the invariants at every
// turn-loop head, replays, and abortive draws and mane-man from stacked walls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/board.h"
#include "frame/assets.h"
#include "frame/system.h"
#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

using namespace match_test;

namespace {

struct HeadRecord {
  int hand, honba, wall, turn, points[4], pending[4], pot, river[4];
  bool operator==(const HeadRecord&) const = default;
};

HeadRecord Record() {
  HeadRecord r{g_handNumber, g_honba, g_wallRemaining, g_turn, {}, {}, g_riichiPot, {}};
  for (int s = 0; s < 4; ++s) {
    r.points[s] = g_points[s];
    r.pending[s] = g_pendingPoints[s];
    r.river[s] = g_riverCount[s];
  }
  return r;
}

struct MatchRun {
  int result = -1;
  int frames = 0;
  std::vector<HeadRecord> heads;
  long long randoms = 0;
};

MatchRun PlaySeededMatch(unsigned seed, std::function<void()> extra = {}) {
  FreshMatchState(seed);
  auto heads = std::make_shared<std::vector<HeadRecord>>();
  InstallPolicy([](int) { return TsumogiriAction(); });
  ObserveInvariants([heads, extra]() {
    heads->push_back(Record());
    if (extra) extra();
  });
  headless::SetAutoCloseFrame(400000);
  MatchRun run;
  run.result = RunMatch();
  run.frames = headless::FrameCount();
  run.heads = *heads;
  run.randoms = RandomDrawCount();
  return run;
}

TEST(MatchRunTest, SeededMatchesEndAndHoldTheInvariants) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    MatchRun run = PlaySeededMatch(seed);
    EXPECT_FALSE(headless::IsWindowClosed()) << "the match ran into the safety close";
    EXPECT_TRUE(run.result == 0 || run.result == 1);
    EXPECT_GT(run.heads.size(), 16u);
    EXPECT_TRUE(Observed().failures.empty()) << Observed().failures[0];
    EXPECT_EQ(g_waitsWithNoTarget, 0);
    // 12 or 13 values for the seating, then 138 a hand.
    int hands = 0;
    for (size_t i = 0; i < run.heads.size(); ++i)
      if (run.heads[i].wall == 70) ++hands;
    // The wall of a hand that the end test refuses is built too.
    long long seating = (run.randoms - 12) % 138 == 0 ? 12 : 13;
    long long walls = (run.randoms - seating) / 138;
    EXPECT_EQ((run.randoms - seating) % 138, 0) << run.randoms;
    EXPECT_TRUE(walls == hands || walls == hands + 1) << walls << " walls over " << hands << " hands";
  }
}

TEST(MatchRunTest, TheSameSeedReplaysTheSameMatch) {
  MatchRun first = PlaySeededMatch(11);
  MatchRun second = PlaySeededMatch(11);
  EXPECT_EQ(first.result, second.result);
  EXPECT_EQ(first.frames, second.frames);
  ASSERT_EQ(first.heads.size(), second.heads.size());
  EXPECT_TRUE(first.heads == second.heads);
  MatchRun other = PlaySeededMatch(12);
  EXPECT_FALSE(first.heads == other.heads);
}

// The pictures come from the folder named by RAIMEI_MATCH_ASSETS (one that
// holds "image"), else from the build folder's stand-in "image" folder; with
// neither the board is drawn with no pictures.
TEST(MatchRunTest, ScreenshotOfTheBoardMidHand) {
  std::filesystem::create_directories(RAIMEI_TEST_OUTPUT);
  const std::string path = std::string(RAIMEI_TEST_OUTPUT) + "/match_mid_hand.png";
  static const std::string buildFolder = std::string(RAIMEI_TEST_OUTPUT) + "/../..";
  const char* assets = std::getenv("RAIMEI_MATCH_ASSETS");
  if (assets == nullptr && std::filesystem::exists(buildFolder + "/image/.raimei-stand-in"))
    assets = buildFolder.c_str();
  const std::filesystem::path home = std::filesystem::current_path();
  bool saved = false;
  PlaySeededMatch(5, [&saved, path, assets]() {
    static bool loaded = false;
    if (assets != nullptr && !loaded) {
      loaded = true;
      std::filesystem::current_path(assets);
      SetColorKey(255, 255, 255);
      MakeColorTable();
      LoadCommonAssets();
      LoadMatchAssets();
    }
    if (!saved && g_handNumber == 2 && g_wallRemaining <= 40) {
      DrawBoard();
      saved = headless::SaveScreenshot(path);
      ClearDrawTarget();
    }
  });
  std::filesystem::current_path(home);
  EXPECT_TRUE(saved);
}

// The player is the dealer (seat 0); hands[k] is seat k's.
std::vector<int> StackedMatchRandoms(const WallLayout& layout) {
  std::vector<int> raws = SeatingRandoms(0);
  std::vector<int> wall = WallRandoms(BuildWallKinds(layout));
  raws.insert(raws.end(), wall.begin(), wall.end());
  return raws;
}

// Computer hands of four sets and a lone middle tile: each discards what it
// draws while that is a lone wind or terminal.
WallLayout QuietComputers() {
  WallLayout layout;
  layout.hands[1] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 15};
  layout.hands[2] = {12, 13, 14, 16, 17, 18, 32, 33, 34, 36, 37, 38, 25};
  layout.hands[3] = {12, 13, 14, 16, 17, 18, 32, 33, 34, 36, 37, 38, 26};
  return layout;
}

TEST(MatchRunTest, FourSameWindsAsFirstDiscardsAbort) {
  FreshMatchState(3);
  WallLayout layout = QuietComputers();
  layout.draws = {69, 69, 69, 69};
  QueueRandomValues(StackedMatchRandoms(layout));
  std::vector<HeadRecord> heads;
  InstallPolicy([](int) { return TsumogiriAction(); });
  ObserveInvariants([&heads]() {
    heads.push_back(Record());
    if (heads.size() == 6) headless::CloseWindow();
  });
  RunMatch();
  ASSERT_GE(heads.size(), 5u);
  const int walls[4] = {70, 69, 68, 67};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(heads[i].hand, 1);
    EXPECT_EQ(heads[i].wall, walls[i]);
  }
  // The fourth discard ended the hand: the next head is a new deal.
  EXPECT_EQ(heads[4].wall, 70);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(heads[4].river[s], 0);
  EXPECT_TRUE(Observed().failures.empty()) << Observed().failures[0];
}

// Two pairs of seats discard the same five tiles: in each pair the seat with
// the later wind discarded each tile after the other and receives 8000 from
// it, once. The pairs are tested in a fixed order of seat numbers, so which
// of the two is the copier depends on who deals.
TEST(MatchRunTest, ManemanPaysTheCopierOncePerPair) {
  // Computer hands of three runs of 2x beside 34-36, or of 1x and 3x runs:
  // each throws what it draws while that is a lone wind or terminal.
  const std::vector<int> runsOf2x = {21, 22, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 15};
  const std::vector<int> runsOf1x3x = {12, 13, 14, 16, 17, 18, 32, 33, 34, 36, 37, 38, 25};
  const std::vector<int> runsOf1x3xToo = {12, 13, 14, 16, 17, 18, 32, 33, 34, 36, 37, 38, 26};
  struct Row {
    const char* name;
    int dealerShift;              // SeatingRandoms: 0 the player deals, 1 seat 1 deals
    std::vector<int> hands[4];    // dealer-relative; the player's stays empty
    int taken[4];                 // by seat number
    int totals[4];
  };
  const Row rows[] = {
      {"the player deals: seat 1 copies the player, seat 3 seat 2",
       0,
       {{}, runsOf2x, runsOf1x3x, runsOf1x3xToo},
       {0, 1, 0, 1},
       {17000, 33000, 17000, 33000}},
      {"seat 1 deals: the player (North) copies seat 3, seat 2 copies seat 1",
       1,
       {runsOf2x, runsOf2x, runsOf1x3x, {}},
       {1, 0, 1, 0},
       {33000, 17000, 33000, 17000}},
  };
  const int copied[5] = {69, 71, 11, 19, 39};  // the dealer and the next seat draw these in turn
  const int others[5] = {41, 49, 51, 59, 61};  // the two seats after them draw these in turn
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FreshMatchState(3);
    WallLayout layout;
    for (int k = 0; k < 4; ++k) layout.hands[k] = row.hands[k];
    for (int k = 0; k < 5; ++k) {
      layout.draws.insert(layout.draws.end(), {copied[k], copied[k], others[k], others[k]});
      layout.deadWall.insert(layout.deadWall.end(), {copied[k], copied[k]});
    }
    std::vector<int> raws = SeatingRandoms(row.dealerShift);
    std::vector<int> wall = WallRandoms(BuildWallKinds(layout));
    raws.insert(raws.end(), wall.begin(), wall.end());
    QueueRandomValues(raws);
    // The head after the fourth seat's fifth discard (20 draws after the deal).
    bool checked = false;
    int taken[4] = {}, totals[4] = {}, winds[4] = {};
    InstallPolicy([](int) { return TsumogiriAction(); });
    ObserveInvariants([&]() {
      if (g_handNumber == 1 && g_wallRemaining == 50 && !checked) {
        checked = true;
        for (int s = 0; s < 4; ++s) {
          taken[s] = g_manemanTaken[s];
          totals[s] = g_points[s] + g_pendingPoints[s] + 1000 * g_riichi[s];
          winds[s] = g_seatWind[s];
        }
        headless::CloseWindow();
      }
    });
    RunMatch();
    ASSERT_TRUE(checked);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(winds[s], (s + 4 - row.dealerShift) % 4) << "seat " << s;
      EXPECT_EQ(taken[s], row.taken[s]) << "seat " << s;
      EXPECT_EQ(totals[s], row.totals[s]) << "seat " << s;
    }
    EXPECT_TRUE(Observed().failures.empty()) << Observed().failures[0];
  }
}

}  // namespace
