// hand_generator.h -- random complete hands for the evaluator's property test
// and benchmark: four sets (some of them called) and a pair, now and then
// seven pairs or thirteen orphans, with a random situation around them.
// Never more than four copies of a tile.
#pragma once

#include <random>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/hand_result.h"

namespace handgen {

// An empty hand or meld slot holds 0, and melds fill from index 0. With k melds, kans included,
// the hand has 13 - 3k tiles, so four melds leave one tile waiting for its pair.
struct Hand {
  int seat;
  int hand[14];   // slots 0-12 sorted, empties last; slot 13 empty
  int melds[4];
  int tile;       // the winning tile
  int tsumo;
  int seatWind;
  int handNumber;
  int wall;
  int riichi;
  int doraIndicator;
  int uraIndicator;
  int honba;
  // Concealed kans take a meld slot but are not counted here.
  int callCount;
};

// The result also indexes count_; it is -1 for a code that is no tile kind.
inline int KindIndex(int tile) {
  for (int i = 0; i < kTileKindCount; ++i) {
    if (kTileKinds[i] == tile) return i;
  }
  return -1;
}

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  // A failed attempt can leave h half written. The next one clears counts and melds and draws on
  // in the same random sequence; a successful one has set every field, so h may come in
  // uninitialised.
  void Next(Hand* h) {
    for (;;) {
      if (TryNext(h)) return;
    }
  }

 private:
  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  int RandomTile() { return kTileKinds[Below(kTileKindCount)]; }

  // Reserves all n copies or none, so after a refusal only earlier reservations need giving back.
  bool Take(int tile, int n) {
    const int k = KindIndex(tile);
    if (k < 0 || count_[k] + n > 4) return false;
    count_[k] += n;
    return true;
  }

  void Put(int tile) { concealed_[concealedCount_++] = tile; }

  bool TryNext(Hand* h) {
    for (int& c : count_) c = 0;
    concealedCount_ = 0;
    for (int& m : h->melds) m = 0;
    h->seat = Below(4);
    const int shape = Below(100);
    int called = 0;
    if (shape < 8) {
      // Seven distinct pairs.
      int pairs = 0;
      while (pairs < 7) {
        const int t = RandomTile();
        const int k = KindIndex(t);
        // Four equal tiles must not pass as two pairs.
        if (count_[k] != 0) continue;
        count_[k] = 2;
        Put(t);
        Put(t);
        ++pairs;
      }
    } else if (shape < 10) {
      static constexpr int kOrphans[13] = {11, 19, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71};
      for (int t : kOrphans) Put(t);
      Put(kOrphans[Below(13)]);
    } else {
      const int meldCount = Below(3) == 0 ? Below(4) + 1 : 0;
      for (int s = 0; s < 4; ++s) {
        const bool meld = s < meldCount;
        int tries = 0;
        for (;; ++tries) {
          // Earlier sets can make a draw unplaceable; after 51 misses the whole hand is dropped
          // and Next starts over.
          if (tries > 50) return false;
          const int kind = Below(10);
          const int t = RandomTile();
          if (kind < 6) {  // run
            // A run starts on a suit tile of at most 7: 17 gives 17-18-19, 18 is refused.
            if (t > 40 || t % 10 > 7) continue;
            if (!Take(t, 1)) continue;
            // Without giving back the tiles already reserved, count_ would hold copies that are in
            // no set.
            if (!Take(t + 1, 1)) { --count_[KindIndex(t)]; continue; }
            if (!Take(t + 2, 1)) { --count_[KindIndex(t)]; --count_[KindIndex(t + 1)]; continue; }
            if (meld) {
              // Adds 1000 to 9000 in whole thousands, leaving the hundreds digit 0: tile 12 with
              // draws 1 and 2 gives 6000 + 12 - 2000 + 2000 = 6012.
              h->melds[s] = 3000 * (1 + Below(3)) + t - 2000 + 1000 * Below(3);
              ++called;
            } else {
              Put(t); Put(t + 1); Put(t + 2);
            }
          } else if (kind < 9 || !meld) {  // triplet
            if (!Take(t, 3)) continue;
            if (meld) {
              // The hundreds digit is 2: tile 12 gives 1212, 4212 or 7212.
              h->melds[s] = 3000 * (1 + Below(3)) + t - 1800;
              ++called;
            } else {
              Put(t); Put(t); Put(t);
            }
          } else {  // kan
            if (!Take(t, 4)) continue;
            if (Below(2) == 0) {
              // Tile 12 gives 10512. called stays as it is, so such a hand can still be in riichi.
              h->melds[s] = t + 10500;
            } else {
              // The hundreds digit is 4: tile 12 gives 1412, 4412 or 7412.
              h->melds[s] = 3000 * (1 + Below(3)) + t - 1600;
              ++called;
            }
          }
          break;
        }
      }
      int tries = 0;
      for (;;) {
        if (++tries > 50) return false;
        const int t = RandomTile();
        if (Take(t, 2)) {
          Put(t);
          Put(t);
          break;
        }
      }
    }
    // One concealed tile is the winning tile; the rest fill slots 0-12 in order.
    const int win = Below(concealedCount_);
    h->tile = concealed_[win];
    for (int i = 0; i < 14; ++i) h->hand[i] = 0;
    int n = 0;
    for (int i = 0; i < concealedCount_; ++i) {
      // Skipped by position, not by value, so other copies of the winning tile stay in the hand.
      if (i != win) h->hand[n++] = concealed_[i];
    }
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        if (h->hand[i] > h->hand[j]) {
          const int t = h->hand[i];
          h->hand[i] = h->hand[j];
          h->hand[j] = t;
        }
      }
    }
    h->tsumo = Below(2);
    h->seatWind = Below(4);
    h->handNumber = 1 + Below(8);
    h->wall = Below(71);
    h->riichi = called == 0 && Below(3) == 0;
    h->doraIndicator = RandomTile();
    h->uraIndicator = RandomTile();
    h->honba = Below(7);
    h->callCount = called;
    return true;
  }

  std::mt19937 rng_;
  // Copies used per kind, melds included; concealed_ holds only the unmelded tiles.
  int count_[kTileKindCount] = {};
  int concealed_[14] = {};
  int concealedCount_ = 0;
};

// Puts a generated hand into the shared state, for its seat.
inline void Apply(const Hand& h) {
  // Only this seat's entries and the shared situation fields below are written; rule switches, kan
  // state and other seats keep their values.
  for (int i = 0; i < kHandSlots; ++i) g_hand[h.seat][i] = h.hand[i];
  for (int m = 0; m < kMeldSlots; ++m) g_melds[h.seat][m] = h.melds[m];
  g_testTile = h.tile;
  g_tsumoFlag = h.tsumo;
  g_seatWind[h.seat] = h.seatWind;
  g_handNumber = h.handNumber;
  g_wallRemaining = h.wall;
  g_riichi[h.seat] = h.riichi;
  g_doraIndicator = h.doraIndicator;
  g_uraIndicator = h.uraIndicator;
  g_honba = h.honba;
  g_callCount[h.seat] = h.callCount;
}

// Empties the seat's hand and melds again.
inline void Clear(const Hand& h) {
  // Riichi, call count and the shared situation fields stay as Apply set them.
  for (int i = 0; i < kHandSlots; ++i) g_hand[h.seat][i] = 0;
  for (int m = 0; m < kMeldSlots; ++m) g_melds[h.seat][m] = 0;
}

}  // namespace handgen
