// The one-pin deal inside a real match: the seating draw, the stacked wall
// and the deal, then each holder's draw in seat order right after the deal.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "abilities_support.h"
#include "match/match.h"
#include "match/match_flow.h"

namespace {

using namespace abilities_test;

// The middle of the raw range that gives r of n.
int MidRaw(int r, int n) { return static_cast<int>((r + 0.5) * 32768.0 / n); }

// The seating draw: lots taken in slot order, the dealer kept by both rolls.
std::vector<int> SeatingRaws() {
  std::vector<int> raws;
  for (int i = 0; i < 5; ++i) raws.push_back(MidRaw(0, 5 - i));
  for (int s = 1; s <= 3; ++s) raws.push_back(MidRaw(0, 5 - s));
  for (int die : {0, 3, 0, 3}) raws.push_back(MidRaw(die, 6));
  return raws;
}

// The two dice and the 136 shuffle values that leave the wall in kind order
// (slot i holds the kind i / 4).
std::vector<int> KindOrderWallRaws() {
  std::vector<int> raws = {MidRaw(0, 6), MidRaw(0, 6)};
  for (int ordinal = 0; ordinal < kWallSize; ++ordinal) raws.push_back(MidRaw(0, kWallSize - ordinal));
  return raws;
}

int OnePins(int seat) {
  int n = 0;
  for (int i = 0; i < kHandSlots; ++i) n += g_hand[seat][i] == 21;
  return n;
}

TEST(OnePinDealInAMatch, EachHolderDrawsInSeatOrderRightAfterTheDeal) {
  headless::Reset();
  ResetGameStateForTest();
  ClearRandomQueue();
  SeedRandom(5);
  g_saveSlot = 2;
  g_storyProgress[2] = 100;
  g_timeLimit = 0;
  g_abilityMode = 1;
  for (int s = 0; s < kSeatCount; ++s) g_seatCharacter[s] = 80;  // every seat the one-pin deal
  std::vector<int> raws = SeatingRaws();
  const std::vector<int> wall = KindOrderWallRaws();
  raws.insert(raws.end(), wall.begin(), wall.end());
  for (int r : {0, 5, 0, 9}) raws.push_back(MidRaw(r, 10));  // seats 0 and 2 take the deal
  QueueRandomValues(raws);
  ResetRandomDrawCount();

  bool seen = false;
  int pins[4] = {}, abilities[4] = {};
  long long draws = 0;
  headless::SetFrameHook([&](int frame) {
    int x = 700, y = 100, buttons = frame % 2 == 0 ? 1 : 0;
    for (int i = 8; i <= 12; ++i) {
      if (g_uiState[i] != 0 && g_hand[0][i] > 71) {  // the player's seating lot
        int x1, y1, x2, y2;
        TargetRect(i, &x1, &y1, &x2, &y2);
        x = (x1 + x2) / 2;
        y = (y1 + y2) / 2;
        break;
      }
    }
    headless::SetMouse(x, y, buttons);
    if (!seen && QueuedRandomValuesLeft() == 0 && g_wallRemaining > 0 && g_wallRemaining <= 70) {
      seen = true;
      draws = RandomDrawCount();
      for (int s = 0; s < kSeatCount; ++s) {
        pins[s] = OnePins(s);
        abilities[s] = g_seatAbility[s];
      }
      headless::CloseWindow();
    }
  });
  headless::SetAutoCloseFrame(20000);
  RunMatch();
  headless::SetFrameHook({});
  headless::SetAutoCloseFrame(0);
  g_abilityMode = 0;

  ASSERT_TRUE(seen);
  EXPECT_EQ(draws, static_cast<long long>(raws.size()));
  for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(abilities[s], SpecialAbility::OnePinDeal) << s;
  // The first discard may already have gone: at least eleven stay.
  EXPECT_GE(pins[0], 11);
  EXPECT_GE(pins[2], 11);
  EXPECT_LE(pins[1], 4);
  EXPECT_LE(pins[3], 4);
}

}  // namespace
