// The seating draw: the lots, the extra lot, the arrangement by wind and the dealer dice.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"

using namespace match_test;

namespace {

struct Shown {
  int hand[4][2] = {};
  int lotsInRow[5] = {};
  bool seen = false;
};

// Runs the seating draw with the lots laid East..extra in slots 8..12, the
// player clicking `clicks` in turn, computer picks `picks` (r values) and the
// four dice faces; returns what the face-up frame showed.
Shown RunSeating(std::vector<int> clicks, std::vector<int> picks, std::vector<int> dice) {
  std::vector<int> raws;
  for (int i = 0; i < 5; ++i) raws.push_back(RawFor(0, 5 - i));
  // Lots left when each computer pick is made: counted as the picks go.
  int left = 5 - static_cast<int>(clicks.size());
  for (int r : picks) raws.push_back(RawFor(r, left--));
  for (int f : dice) raws.push_back(RawFor(f - 1, 6));
  QueueRandomValues(raws);
  auto shown = std::make_shared<Shown>();
  auto index = std::make_shared<size_t>(0);
  headless::SetFrameHook([shown, index, clicks](int frame) {
    if (g_openHandsMask == 7 && !shown->seen) {
      shown->seen = true;
      for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 2; ++i) shown->hand[s][i] = g_hand[s][i];
      for (int i = 0; i < 5; ++i) shown->lotsInRow[i] = g_hand[0][8 + i];
    }
    while (*index < clicks.size() && g_uiState[clicks[*index]] != 1) ++*index;
    MouseAction a;
    if (*index < clicks.size()) a = ClickOn(clicks[*index]);
    if (frame % 2 == 1) a.buttons = 0;
    headless::SetMouse(a.x, a.y, a.buttons);
  });
  ResetRandomDrawCount();
  DecideSeatsAndDealer();
  headless::SetFrameHook({});
  return *shown;
}

class SeatingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshMatchState();
    InitMatch();
    ResetHand();
    g_turn = 0;
    for (int s = 0; s < 4; ++s) g_seatCharacter[s] = 10 * (s + 1);
  }
};

TEST_F(SeatingTest, ExtraLotToThePlayer) {
  Shown shown = RunSeating({12, 8}, {0, 0, 0}, {1, 4, 1, 4});
  EXPECT_EQ(RandomDrawCount(), 12);
  ASSERT_TRUE(shown.seen);
  EXPECT_EQ(shown.hand[0][0], 41);  // the extra lot shows blank
  EXPECT_EQ(shown.hand[0][1], 59);
  EXPECT_EQ(shown.hand[1][0], 61);
  EXPECT_EQ(shown.hand[2][0], 69);
  EXPECT_EQ(shown.hand[3][0], 71);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shown.lotsInRow[i], 0);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(g_seatWind[s], s);
}

TEST_F(SeatingTest, ExtraLotToAComputerDrawsAgain) {
  // The player takes South; seat 1 takes the extra lot (r 3 of 4) and then
  // East; seat 2 takes West; seat 3 North.
  Shown shown = RunSeating({9}, {3, 0, 0, 0}, {1, 4, 1, 4});
  EXPECT_EQ(RandomDrawCount(), 13);
  ASSERT_TRUE(shown.seen);
  EXPECT_EQ(shown.hand[0][0], 61);
  EXPECT_EQ(shown.hand[1][0], 41);
  EXPECT_EQ(shown.hand[1][1], 59);
  EXPECT_EQ(shown.hand[2][0], 69);
  EXPECT_EQ(shown.hand[3][0], 71);
  // Arranged: the winds follow the turn order from the player's South, so the
  // characters that drew West, North and East sit at seats 1, 2, 3.
  EXPECT_EQ(g_seatWind[0], 1);
  EXPECT_EQ(g_seatWind[1], 2);
  EXPECT_EQ(g_seatWind[2], 3);
  EXPECT_EQ(g_seatWind[3], 0);
  EXPECT_EQ(g_seatCharacter[1], 30);
  EXPECT_EQ(g_seatCharacter[2], 40);
  EXPECT_EQ(g_seatCharacter[3], 20);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(g_hand[s][0], 0);
}

TEST_F(SeatingTest, NobodyTakesTheExtraLotAndItStaysFaceDown) {
  Shown shown = RunSeating({8}, {0, 0, 0}, {1, 4, 1, 4});
  EXPECT_EQ(RandomDrawCount(), 12);
  EXPECT_EQ(shown.lotsInRow[4], 76);
  EXPECT_EQ(g_hand[0][12], 76);  // until the hand's reset
  ResetHand();
  EXPECT_EQ(g_hand[0][12], 0);
}

TEST_F(SeatingTest, TheTwoDiceShiftsCompose) {
  // sum % 4: 1 keeps the dealer, 2 moves it to the next seat (+3), 3 opposite
  // (+2), 0 the previous seat (+1).
  const int kShift[4] = {1, 0, 3, 2};
  const int faces[][2] = {{1, 1}, {1, 2}, {2, 2}, {1, 4}, {3, 3}, {6, 1}, {4, 4}, {3, 6}, {5, 5}, {6, 5}, {6, 6}};
  for (const auto& first : faces) {
    for (const auto& second : {faces[0], faces[1], faces[3], faces[6]}) {
      SCOPED_TRACE(testing::Message() << "rolls " << first[0] + first[1] << " and " << second[0] + second[1]);
      SetUp();
      RunSeating({8}, {0, 0, 0}, {first[0], first[1], second[0], second[1]});
      int shift = kShift[(first[0] + first[1]) % 4] + kShift[(second[0] + second[1]) % 4];
      for (int s = 0; s < 4; ++s) EXPECT_EQ(g_seatWind[s], (s + shift) % 4);
      EXPECT_EQ(g_dice[0], second[0]);
      EXPECT_EQ(g_dice[1], second[1]);
    }
  }
}

TEST(ArrangeSeatsTest, EveryOrderOfLotsFollowsTheTurnOrder) {
  for (int w0 = 0; w0 < 4; ++w0) {
    std::vector<int> others;
    for (int w = 0; w < 4; ++w)
      if (w != w0) others.push_back(w);
    do {
      SCOPED_TRACE(testing::Message() << "player " << w0 << " others " << others[0] << others[1] << others[2]);
      g_seatWind[0] = w0;
      g_seatCharacter[0] = 100;
      for (int s = 1; s < 4; ++s) {
        g_seatWind[s] = others[s - 1];
        g_seatCharacter[s] = 10 * (others[s - 1] + 1);  // the character tells its wind
      }
      ArrangeSeatsByWind();
      EXPECT_EQ(g_seatCharacter[0], 100);
      for (int s = 0; s < 4; ++s) EXPECT_EQ(g_seatWind[s], (w0 + s) % 4);
      for (int s = 1; s < 4; ++s) EXPECT_EQ(g_seatCharacter[s], 10 * (g_seatWind[s] + 1));
    } while (std::next_permutation(others.begin(), others.end()));
  }
}

TEST(RollDiceTest, FacesAndSum) {
  FreshMatchState();
  QueueRandomValues({RawFor(5, 6), RawFor(0, 6)});
  EXPECT_EQ(RollDice(2), 7);
  EXPECT_EQ(g_dice[0], 6);
  EXPECT_EQ(g_dice[1], 1);
  EXPECT_EQ(g_dice[2], 0);
  EXPECT_EQ(headless::FrameCount(), 7);  // six rolling frames and the faces
}

}  // namespace
