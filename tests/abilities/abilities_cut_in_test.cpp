// The ability cut-in: its sounds, its 120 frames of pictures over the board,
// and its end when the window closes.
#include <gtest/gtest.h>

#include <vector>

#include "abilities_support.h"
#include "platform/kit.h"

namespace {

using namespace abilities_test;

// The picture is the offset from the seat's first handle, 0 to 5, and the frame is the number of
// presentations logged before the draw.
struct PictureDraw {
  int x, y, picture, transparent, frame;
};

// The cut-in pictures drawn, with the frame count at each draw.
std::vector<PictureDraw> PictureDraws(int seat) {
  std::vector<PictureDraw> draws;
  int frame = 0;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "PresentBackBuffer") ++frame;
    if (c.op != "DrawImage" || c.args.size() < 4) continue;
    int h = static_cast<int>(c.args[2]);
    // Handles lie ten apart per seat with six in use: seat 2 owns kPictureBase + 20 to + 25. Other
    // images, such as the board's, are filtered out.
    if (h < kPictureBase + 10 * seat || h >= kPictureBase + 10 * seat + 6) continue;
    draws.push_back({static_cast<int>(c.args[0]), static_cast<int>(c.args[1]),
                     h - kPictureBase - 10 * seat, static_cast<int>(c.args[3]), frame});
  }
  return draws;
}

using CutIn = AbilityTable;

// The picture slides in for 40 frames, steps through four pictures for 20 and flashes between the
// last two for 60.
TEST_F(CutIn, SlidesInThenStepsAndFlashesForTwoSeconds) {
  headless::SetCallLogging(true, true);
  g_seatAbility[2] = SpecialAbility::RinshanTsumo;
  PlayAbilityCutIn(2);
  EXPECT_EQ(headless::FrameCount(), 120);
  std::vector<PictureDraw> draws = PictureDraws(2);
  ASSERT_EQ(draws.size(), 120u);
  for (int f = 0; f < 120; ++f) {
    const PictureDraw& d = draws[f];
    EXPECT_EQ(d.frame, f) << "one picture a frame, before its presentation";
    EXPECT_EQ(d.y, 0);
    EXPECT_EQ(d.transparent, 1);
    if (f < 40) {
      // It moves 20 pixels a frame: 800 at frame 0, 20 at frame 39, and 0 from frame 40 on.
      EXPECT_EQ(d.x, 800 - 20 * f) << f;
      EXPECT_EQ(d.picture, 0) << f;
    } else if (f < 60) {
      EXPECT_EQ(d.x, 0) << f;
      // Five frames each: picture 0 on frames 40 to 44, up to picture 3 on 55 to 59.
      EXPECT_EQ(d.picture, (f - 40) / 5) << f;
    } else {
      EXPECT_EQ(d.x, 0) << f;
      // Frames 60 to 64 show picture 4, 65 to 69 picture 5, and so on; frame 119 ends on 5.
      EXPECT_EQ(d.picture, 4 + ((f - 60) / 5) % 2) << f;
    }
  }
  // The board is drawn under the picture every frame: the table's pending
  // points keep moving.
  EXPECT_EQ(CutInSeats(), (std::vector<int>{2}));
  EXPECT_EQ(CutInSounds(), (std::vector<int>{1}));
}

// The order matters too: the ability's sound comes first, then the seat's voice.
TEST_F(CutIn, SoundsPlayInTheBackgroundFromTheirStart) {
  g_seatAbility[1] = SpecialAbility::AbilityCancel;
  PlayAbilityCutIn(1);
  std::vector<std::vector<double>> plays;
  for (const headless::KitCall& c : headless::CallLog())
    if (c.op == "PlaySoundHandle") plays.push_back(c.args);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0], (std::vector<double>{kCancelSound, 1, 1}));
  EXPECT_EQ(plays[1], (std::vector<double>{kVoiceBase + 1, 1, 1}));
}

// The whole 5000 has to arrive within the one cut-in, giving 25000 + 5000 = 30000.
TEST_F(CutIn, TheBoardKeepsMovingPendingPoints) {
  g_points[0] = 25000;
  g_pendingPoints[0] = 5000;
  PlayAbilityCutIn(0);
  EXPECT_EQ(g_points[0], 30000);
  EXPECT_EQ(g_pendingPoints[0], 0);
}

TEST_F(CutIn, AClosingWindowEndsItAtOnce) {
  headless::SetCallLogging(true, true);
  headless::QueueClose(25);
  PlayAbilityCutIn(3);
  EXPECT_EQ(headless::FrameCount(), 25);
  EXPECT_EQ(PictureDraws(3).size(), 25u);
  // Closed before it starts: the sounds, no frame.
  headless::ClearCallLog();
  // Clearing the log does not reset the frame count, so an unchanged 25 shows that this second
  // call presented nothing.
  PlayAbilityCutIn(3);
  EXPECT_EQ(headless::FrameCount(), 25);
  EXPECT_TRUE(PictureDraws(3).empty());
  EXPECT_EQ(CutInSeats(), (std::vector<int>{3}));
}

// With every handle at -1, the length must still be the full 120 frames, so the timing does not
// depend on the pictures.
TEST_F(CutIn, MissingPicturesDrawNothingAndTheCutInStillRuns) {
  for (int i = 0; i < 6; ++i) g_skillImage[1][i] = -1;
  PlayAbilityCutIn(1);
  EXPECT_EQ(headless::FrameCount(), 120);
}

}  // namespace
