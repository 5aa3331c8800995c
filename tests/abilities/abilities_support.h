// abilities_support.h -- the special-ability tests' table: a quiet hand in
// special-ability mahjong with marked cut-in handles, so that the kit's call
// log tells whose cut-in played and with which sound.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "computers/computer_support.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/random.h"
#include "match/abilities.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

namespace abilities_test {

// Handle values no loader hands out in a test process.
inline constexpr int kCutInSound = 990001;
inline constexpr int kCancelSound = 990002;
inline constexpr int kVoiceBase = 990010;    // + seat
inline constexpr int kPictureBase = 990100;  // + 10 x seat + picture index

// The raw 15-bit value that makes GetRandomBelow(n) return r.
inline int RawFor(int r, int n) { return (r * 32768 + n - 1) / n; }

// Slots 0-12 from `tiles` (the rest 0), slot 13 the drawn tile.
inline void SetHand(int seat, const std::vector<int>& tiles, int drawn = 0) {
  match_support::SetHand(seat, tiles);
  g_hand[seat][13] = drawn;
}
inline void SetHand(int seat, std::initializer_list<int> tiles, int drawn = 0) {
  SetHand(seat, std::vector<int>(tiles), drawn);
}

// Live wall slots from 0 up: pairs of (slot, tile); every other slot empty.
inline void SetLiveWall(std::initializer_list<std::pair<int, int>> tiles) {
  for (int i = 0; i < kWallSize; ++i) g_wall[i] = 0;
  for (auto [slot, tile] : tiles) g_wall[slot] = tile;
}

inline std::vector<int> WallVector() { return std::vector<int>(g_wall, g_wall + kWallSize); }

// The seats whose cut-in voice played, in order.
inline std::vector<int> CutInSeats() {
  std::vector<int> seats;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op != "PlaySoundHandle" || c.args.empty()) continue;
    int h = static_cast<int>(c.args[0]);
    if (h >= kVoiceBase && h < kVoiceBase + kSeatCount) seats.push_back(h - kVoiceBase);
  }
  return seats;
}

// The effect sound of each cut-in in order: 1 the cut-in sound, 6 the cancel's.
inline std::vector<int> CutInSounds() {
  std::vector<int> sounds;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op != "PlaySoundHandle" || c.args.empty()) continue;
    int h = static_cast<int>(c.args[0]);
    if (h == kCutInSound) sounds.push_back(1);
    if (h == kCancelSound) sounds.push_back(6);
  }
  return sounds;
}

// A quiet table (computer_test::FreshTable) in special-ability mahjong, no
// seat holding an ability, the cut-in handles marked and the kit's calls logged.
class AbilityTable : public ::testing::Test {
 protected:
  void SetUp() override {
    computer_test::FreshTable();
    g_abilityMode = 1;
    g_dealerShare = g_nonDealerShare = g_chomboFlag = 0;
    savedCutIn_ = g_seCutIn;
    savedCancel_ = g_seCancelCutIn;
    for (int s = 0; s < kSeatCount; ++s) {
      savedVoice_[s] = g_voiceAbility[s];
      for (int i = 0; i < 6; ++i) savedPicture_[s][i] = g_skillImage[s][i];
    }
    g_seCutIn = kCutInSound;
    g_seCancelCutIn = kCancelSound;
    for (int s = 0; s < kSeatCount; ++s) {
      g_seatAbility[s] = SpecialAbility::None;
      g_voiceAbility[s] = kVoiceBase + s;
      for (int i = 0; i < 6; ++i) g_skillImage[s][i] = kPictureBase + 10 * s + i;
    }
    headless::SetCallLogging(true);
    headless::ClearCallLog();
    headless::SetAutoCloseFrame(5000);
  }
  void TearDown() override {
    headless::SetCallLogging(false);
    headless::SetAutoCloseFrame(0);
    headless::SetFrameHook({});
    g_seCutIn = savedCutIn_;
    g_seCancelCutIn = savedCancel_;
    for (int s = 0; s < kSeatCount; ++s) {
      g_voiceAbility[s] = savedVoice_[s];
      for (int i = 0; i < 6; ++i) g_skillImage[s][i] = savedPicture_[s][i];
    }
    g_abilityMode = 0;
  }

 private:
  int savedCutIn_ = 0, savedCancel_ = 0;
  int savedVoice_[kSeatCount] = {};
  int savedPicture_[kSeatCount][6] = {};
};

}  // namespace abilities_test
