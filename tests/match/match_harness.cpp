// match_harness.cpp -- helpers shared by the match tests.
#include "match_harness.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match_flow.h"
#include "match/match_test_support.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

namespace match_test {

// Builds the raw random values that make the game deal a chosen wall, and checks the table while a
// match runs. BuildWallKinds turns a layout into a tile per slot, WallRandoms turns that into dice
// and shuffle values, and RawFor encodes each one as the middle of its slice: r = 3 of n = 6 gives
// 19114. FreshMatchState comes first in a test, because it empties the random queue and removes
// the mouse policy and observer. ObserveInvariants then has each turn-loop head checked, with
// failures gathered in Observed.
int RawFor(int r, int n) { return static_cast<int>((r + 0.5) * 32768.0 / n); }

std::vector<int> WallRandoms(const std::vector<int>& kinds, int die1, int die2) {
  std::vector<int> raws = {RawFor(die1 - 1, 6), RawFor(die2 - 1, 6)};
  // Target slots per kind, in slot order; ordinal o of kind k takes the
  // (o % 4)-th of them.
  std::map<int, std::vector<int>> slotsOfKind;
  for (int slot = 0; slot < kWallSize; ++slot) slotsOfKind[kinds[slot]].push_back(slot);
  bool used[kWallSize] = {};
  for (int ordinal = 0; ordinal < kWallSize; ++ordinal) {
    // Needs each kind in exactly four slots, or this index runs past the list. The shuffle value
    // is the target's rank among the slots still free: if slot 2 is taken first, a tile for slot 5
    // is sent as 4 out of 135.
    int target = slotsOfKind[kTileKinds[ordinal / 4]][ordinal % 4];
    int freeBefore = 0;
    for (int s = 0; s < target; ++s)
      if (!used[s]) ++freeBefore;
    used[target] = true;
    raws.push_back(RawFor(freeBefore, kWallSize - ordinal));
  }
  return raws;
}

std::vector<int> SeatingRandoms(int dealerShift) {
  std::vector<int> raws;
  for (int i = 0; i < 5; ++i) raws.push_back(RawFor(0, 5 - i));  // lots in slot order
  for (int s = 1; s <= 3; ++s) raws.push_back(RawFor(0, 5 - s));  // S, W, N to seats 1..3
  // First roll 1 + 4 = 5 (no shift); second roll by the shift asked for.
  static const int kSecond[4][2] = {{1, 4}, {1, 1}, {1, 2}, {1, 3}};  // sums 5, 2, 3, 4
  raws.push_back(RawFor(0, 6));
  raws.push_back(RawFor(3, 6));
  // dealerShift indexes kSecond directly, so it must be 0..3.
  raws.push_back(RawFor(kSecond[dealerShift][0] - 1, 6));
  raws.push_back(RawFor(kSecond[dealerShift][1] - 1, 6));
  return raws;
}

std::vector<int> DealSlots(int k) {
  std::vector<int> slots;
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 4; ++i) slots.push_back(16 * round + 4 * k + i);
  slots.push_back(48 + k);
  return slots;
}

std::vector<int> BuildWallKinds(const WallLayout& layout) {
  std::vector<int> kinds(kWallSize, 0);
  std::map<int, int> left;
  for (int k : kTileKinds) left[k] = 4;
  auto put = [&](int slot, int kind) {
    kinds[slot] = kind;
    --left[kind];
  };
  for (int k = 0; k < 4; ++k) {
    std::vector<int> slots = DealSlots(k);
    for (size_t i = 0; i < layout.hands[k].size() && i < slots.size(); ++i) put(slots[i], layout.hands[k][i]);
  }
  for (size_t i = 0; i < layout.draws.size(); ++i) put(52 + static_cast<int>(i), layout.draws[i]);
  for (size_t j = 0; j < layout.deadWall.size(); ++j) put(135 - static_cast<int>(j), layout.deadWall[j]);
  // Slot 131 is also deadWall[4], so a layout should set one or the other; setting both spends two
  // tiles on one slot.
  if (layout.doraIndicator != 0) put(131, layout.doraIndicator);
  int next = 0;
  for (int slot = 0; slot < kWallSize; ++slot) {
    if (kinds[slot] != 0) continue;
    while (next < kTileKindCount && left[kTileKinds[next]] <= 0) ++next;
    // Reached when a slot was written twice: the tiles run out first and the last slot stays 0.
    if (next == kTileKindCount) break;
    put(slot, kTileKinds[next]);
  }
  return kinds;
}

void FreshMatchState(unsigned seed) {
  headless::Reset();
  ResetGameStateForTest();
  ClearRandomQueue();
  SeedRandom(seed);
  ResetRandomDrawCount();
  g_saveSlot = 2;
  g_timeLimit = 0;
  // g_extra keeps its old callback, but Observer alone calls it and ObserveInvariants replaces it
  // before installing Observer again.
  g_turnLoopObserver = nullptr;
  g_waitsWithNoTarget = 0;
  headless::SetFrameHook({});
  Observed() = Invariants{};
}

Invariants& Observed() {
  static Invariants inv;
  return inv;
}

std::string CheckInvariantsNow() {
  std::string out;
  char buf[160];
  const int total = match_support::PointsOnTable();
  if (total != 100000) {
    std::snprintf(buf, sizeof buf, "points total %d; ", total);
    out += buf;
  }
  int wallTiles = 0;
  for (int i = 0; i < kWallSize; ++i)
    if (g_wall[i] != 0) ++wallTiles;
  // The 14 are the dead wall. After the deal 136 - 52 = 84 slots are filled, with 70 remaining.
  if (wallTiles != g_wallRemaining + 14) {
    std::snprintf(buf, sizeof buf, "wall holds %d with %d remaining; ", wallTiles, g_wallRemaining);
    out += buf;
  }
  if (match_support::SettledHandAtLoopHead()) {
    std::snprintf(buf, sizeof buf, "a settled hand plays on (dealer outcome %d, kan robbing %d); ",
                  g_dealerOutcome, g_kanRobWindow);
    out += buf;
  }
  if (g_dealerShare == 0 && !headless::IsWindowClosed()) {
    // Every seat holds 13 tiles counting a meld as 3, the seat that has just
    // called one more; melds fill their slots from 0; g_turn names a seat.
    // (A turn that the closed window cut short has drawn and not discarded.)
    if (g_turn < 0 || g_turn > 3) {
      std::snprintf(buf, sizeof buf, "turn %d; ", g_turn);
      out += buf;
    }
    for (int s = 0; s < kSeatCount; ++s) {
      int tiles = 0;
      for (int i = 0; i < kHandSlots; ++i)
        if (g_hand[s][i] != 0) ++tiles;
      bool gap = false;
      for (int m = 0; m < kMeldSlots; ++m) {
        if (g_melds[s][m] != 0) tiles += 3;
        if (m > 0 && g_melds[s][m] != 0 && g_melds[s][m - 1] == 0) gap = true;
      }
      const bool justCalled = s == g_turn && (g_playerAfterCall > 0 || g_computerAfterCall > 0);
      // A pon takes two tiles from the hand and adds a meld worth 3: 13 - 2 + 3 = 14 until the
      // discard.
      if (tiles != 13 && !(justCalled && tiles == 14)) {
        std::snprintf(buf, sizeof buf, "seat %d holds %d; ", s, tiles);
        out += buf;
      }
      if (gap) {
        std::snprintf(buf, sizeof buf, "seat %d melds with a gap; ", s);
        out += buf;
      }
    }
  }
  if (g_abilityMode == 0 && g_dealerShare == 0) {
    std::map<int, int> count;
    for (int i = 0; i < kWallSize; ++i)
      if (g_wall[i] != 0) ++count[g_wall[i]];
    for (int s = 0; s < kSeatCount; ++s) {
      for (int i = 0; i < kHandSlots; ++i)
        if (g_hand[s][i] != 0) ++count[g_hand[s][i]];
      // A called discard must have left the river, or it would be counted here and again in the
      // meld.
      for (int i = 0; i < kRiverSlots; ++i)
        if (g_river[s][i] != 0) ++count[g_river[s][i]];
      for (int m = 0; m < kMeldSlots; ++m) {
        int v = g_melds[s][m];
        if (v == 0) continue;
        int c = MeldTile(v), kind = MeldKind(v);
        // A chi is stored by its lowest tile: 23 stands for 23, 24 and 25.
        if (kind == Meld::Chi) {
          ++count[c];
          ++count[c + 1];
          ++count[c + 2];
        } else {
          count[c] += kind == Meld::Pon ? 3 : 4;
        }
      }
    }
    for (int k : kTileKinds) {
      if (count[k] != 4) {
        std::snprintf(buf, sizeof buf, "kind %d counted %d; ", k, count[k]);
        out += buf;
      }
      // With the known kinds erased, whatever is left in the map is a code that no tile has.
      count.erase(k);
    }
    for (auto& [k, n] : count) {
      std::snprintf(buf, sizeof buf, "stray code %d x%d; ", k, n);
      out += buf;
    }
  }
  return out;
}

namespace {
std::function<void()> g_extra;
void Observer() {
  Invariants& inv = Observed();
  ++inv.heads;
  std::string f = CheckInvariantsNow();
  // Keeps the first 20 failures, so a fault that repeats at every head cannot flood the report;
  // heads goes on counting.
  if (!f.empty() && inv.failures.size() < 20) {
    char where[64];
    std::snprintf(where, sizeof where, "hand %d wall %d: ", g_handNumber, g_wallRemaining);
    inv.failures.push_back(where + f);
  }
  if (g_extra) g_extra();
}
}  // namespace

void ObserveInvariants(std::function<void()> extra) {
  g_extra = std::move(extra);
  g_turnLoopObserver = &Observer;
}

}  // namespace match_test
