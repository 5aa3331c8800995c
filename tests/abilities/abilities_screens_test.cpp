// The cut-in and the deal-in marks on the real table with the stand-in
// pictures of the build folder: the picture slides in over the board, the
// marked tiles carry the mark. Screenshots go to the tests' output folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "abilities_support.h"
#include "board/board.h"
#include "match/match_flow.h"
#include "platform/kit.h"

namespace {

using namespace abilities_test;

// The build folder sits two levels above the tests' output folder
// (<build>/tests/output); the stand-in asset folder "image" lies in it.
std::string BuildFolder() {
  std::string p = RAIMEI_TEST_OUTPUT;
  for (int i = 0; i < 2; ++i) p = p.substr(0, p.find_last_of('/'));
  return p;
}

// Writes through a per-process name, then renames into place.
void SaveShot(const std::string& name, bool presented) {
  mkdir(RAIMEI_TEST_OUTPUT, 0755);
  const std::string path = std::string(RAIMEI_TEST_OUTPUT) + "/" + name + ".png";
  const std::string part = path + "." + std::to_string(getpid());
  ASSERT_TRUE(headless::SaveScreenshot(part, presented));
  std::rename(part.c_str(), path.c_str());
}

std::vector<std::uint32_t> Presented() {
  const std::uint32_t* f = headless::PresentedFrame();
  return std::vector<std::uint32_t>(f, f + headless::kWidth * headless::kHeight);
}
std::vector<std::uint32_t> BackBuffer() {
  const std::uint32_t* f = headless::Framebuffer();
  return std::vector<std::uint32_t>(f, f + headless::kWidth * headless::kHeight);
}

// Pixels that differ between two frames inside [x1, x2) x [y1, y2).
int Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int x1,
                int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += a[y * headless::kWidth + x] != b[y * headless::kWidth + x];
  return n;
}

class AbilityScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    computer_test::FreshTable();
    ResetAssetHandlesForTest();
    struct stat st;
    build_ = BuildFolder();
    if (stat((build_ + "/image/bg.png").c_str(), &st) != 0) GTEST_SKIP() << "no stand-in assets";
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    cwd_ = cwd;
    ASSERT_EQ(chdir(build_.c_str()), 0);
    LoadCommonAssets();
    const int characters[4] = {40, 30, 50, 60};
    for (int s = 0; s < kSeatCount; ++s) g_seatCharacter[s] = characters[s];
    LoadMatchAssets();
    g_abilityMode = 1;
    g_dealerShare = g_chomboFlag = 0;
    headless::SetAutoCloseFrame(5000);
    // A table in the middle of a hand.
    const std::vector<int> rivers[4] = {{19, 71, 11}, {41, 29}, {59, 61, 18}, {31, 49, 69}};
    for (int s = 0; s < kSeatCount; ++s) {
      computer_test::SetHand(s, {11, 12, 13, 22, 23, 24, 31, 32, 33, 38, 41, 41, 49});
      for (int i = 0; i < static_cast<int>(rivers[s].size()); ++i) g_river[s][i] = rivers[s][i];
      g_riverCount[s] = static_cast<int>(rivers[s].size());
    }
    g_wallRemaining = 58;
    g_turn = 0;
  }
  void TearDown() override {
    headless::SetFrameHook({});
    headless::SetAutoCloseFrame(0);
    if (!cwd_.empty()) {
      EXPECT_EQ(chdir(cwd_.c_str()), 0);
    }
    ResetAssetHandlesForTest();
    g_abilityMode = 0;
  }

  std::string build_, cwd_;
};

TEST_F(AbilityScreens, TheCutInSlidesInOverTheBoard) {
  for (int i = 0; i < 6; ++i) ASSERT_GT(g_skillImage[1][i], 0) << "cut-in picture " << i + 1;
  DrawBoard();
  const std::vector<std::uint32_t> board = BackBuffer();
  ClearDrawTarget();
  std::vector<std::uint32_t> slide, still;
  headless::SetFrameHook([&](int frame) {
    if (frame == 20) {
      slide = Presented();
      SaveShot("abilities_cut_in_slide", true);
    }
    if (frame == 70) {
      still = Presented();
      SaveShot("abilities_cut_in_flash", true);
    }
  });
  PlayAbilityCutIn(1);
  ASSERT_EQ(headless::FrameCount(), 120);
  ASSERT_FALSE(slide.empty());
  // The 20th frame puts the picture at x = 420: the board shows left of it.
  EXPECT_EQ(Differences(slide, board, 0, 0, 420, 600), 0);
  EXPECT_GT(Differences(slide, board, 420, 0, 800, 600), 0);
  EXPECT_GT(Differences(still, board, 0, 0, 420, 600), 0);
}

TEST_F(AbilityScreens, TheMarkedTilesCarryTheDealInMark) {
  ASSERT_GT(g_dealInMarkImage, 0);
  g_seatAbility[0] = SpecialAbility::IronDefence;
  computer_test::SetHand(1, {12, 13, 14, 15, 16, 17, 22, 23, 24, 33, 34, 35, 38});
  g_riichi[1] = g_riichiDeclared[1] = 1;
  g_hand[0][13] = 38;
  SetActionButtons(InputPhase::OwnTurn);
  DrawBoard();
  const std::vector<std::uint32_t> unmarked = BackBuffer();
  ClearDrawTarget();
  MarkDealInTiles(0);
  ASSERT_EQ(g_dealInMark[9], 1);
  ASSERT_EQ(g_dealInMark[13], 1);
  DrawBoard();
  SaveShot("abilities_deal_in_marks", false);
  const std::vector<std::uint32_t> marked = BackBuffer();
  for (int slot = 0; slot < kHandSlots; ++slot) {
    int x1, y1, x2, y2;
    TargetRect(slot, &x1, &y1, &x2, &y2);
    const int d = Differences(marked, unmarked, x1, y1 - 20, x2, y2);
    if (g_dealInMark[slot] == 1) {
      EXPECT_GT(d, 0) << "slot " << slot;
    } else {
      EXPECT_EQ(d, 0) << "slot " << slot;
    }
  }
}

}  // namespace
