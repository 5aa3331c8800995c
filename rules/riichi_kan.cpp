// riichi_kan.cpp -- may a seat in riichi make a kan of its drawn tile? Only
// when the kan leaves every reading of the waiting hand as it was: the check
// lists the readings of the 13 waiting tiles for all 34 winning tiles and looks
// for the four shapes in which the kan tile would be taken from a set that
// another reading needs, and for a reading that holds the kan tile only in
// runs, which the kan breaks outright.
#include <cstring>

#include "frame/codes.h"
#include "frame/game_state.h"
#include "rules/hand_result.h"
#include "rules/readings.h"

namespace {

bool IsTripletOrKan(int set) { return set > 200; }
bool IsConcealedRun(int set) { return set / 100 == 1; }

// The four shapes, over one reading's sets S[0..3] and pair P.
bool ReadingForbidsKan(const int entry[5], int kanTile) {
  const int* s = entry;
  const int pair = entry[4];
  for (int k = 0; k < 4; ++k) {
    // Three consecutive triplets holding the kan tile (222 333 444 is also
    // 234 234 234).
    if (k <= 1 && s[k + 1] == s[k] + 1 && s[k + 2] == s[k] + 2 && IsTripletOrKan(s[k]) &&
        IsTripletOrKan(s[k + 1]) && IsTripletOrKan(s[k + 2]) &&
        (kanTile == s[k] % 100 || kanTile == s[k + 1] % 100 || kanTile == s[k + 2] % 100)) {
      return true;
    }
    // The kan tile is the pair and one tile of a concealed run (11 123 is
    // also 111 23).
    if (kanTile == pair && IsConcealedRun(s[k]) && pair >= s[k] % 100 && pair <= s[k] % 100 + 2) {
      return true;
    }
    if (k <= 2) {
      // A triplet and the run starting on its tile, the kan tile just above
      // that run.
      if (s[k] % 100 == s[k + 1] % 100 && IsConcealedRun(s[k + 1]) && IsTripletOrKan(s[k]) &&
          kanTile == s[k] % 100 + 3) {
        return true;
      }
      // A run and the triplet on its last tile, the kan tile just below the run.
      if (s[k] % 100 + 2 == s[k + 1] % 100 && IsConcealedRun(s[k]) &&
          IsTripletOrKan(s[k + 1]) && kanTile == s[k] % 100 - 1) {
        return true;
      }
    }
  }
  return false;
}

// The kan tile in a concealed run of the reading and in none of its
// triplets: the kan takes the tile out of that run and the reading is gone.
// (Three held copies in three runs, 34555667p with a kan of 5p, leave no
// wait at all.) The four shapes above do not see this.
bool ReadingLosesItsRun(const int entry[5], int kanTile) {
  bool inRun = false;
  for (int k = 0; k < 4; ++k) {
    const int set = entry[k];
    const int tile = set % 100;
    if (IsTripletOrKan(set) && tile == kanTile) return false;
    if (IsConcealedRun(set) && kanTile >= tile && kanTile <= tile + 2) inRun = true;
  }
  return inRun;
}

}  // namespace

int IsRiichiKanIllegal(int kanTile, int seat) {
  std::memset(g_readings, 0, sizeof g_readings);
  for (int tile : kTileKinds) {
    g_testTile = tile;
    EnumerateReadings(seat, tile);
  }
  // An all-0 entry holds no set above 200, no run and no pair that a real kan
  // tile could equal, so it never forbids anything.
  for (int t = 0; t < 72; ++t) {
    for (int p = 0; p < 14; ++p) {
      if (ReadingForbidsKan(g_readings[t][p], kanTile)) return 1;
      if (ReadingLosesItsRun(g_readings[t][p], kanTile)) return 1;
    }
  }
  return 0;
}
