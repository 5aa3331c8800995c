// readings.cpp -- the sorted work copy, the greedy four-set decomposition,
// the seven-pairs and thirteen-orphans tests and the readings table of the
// riichi-kan check.
#include "rules/readings.h"

#include <cstring>

#include "frame/game_state.h"
#include "rules/evaluator_internal.h"
#include "rules/hand_result.h"

int g_readings[72][14][5];

namespace {

// Closes the gaps of slots 0-11, keeping the order of the tiles.
void PackWork(int work[14]) {
  int to = 0;
  for (int from = 0; from < 12; ++from) {
    if (work[from] != 0) {
      const int tile = work[from];
      work[from] = 0;
      work[to++] = tile;
    }
  }
}

}  // namespace

void BuildSortedWorkCopy(int seat, int tile, int copy[14]) {
  const int* hand = g_hand[seat];
  // The hand slots are kept sorted, so the tile is most often only put in
  // at its place; any other order is sorted whole.
  int key[13];
  for (int i = 0; i < 13; ++i) key[i] = SlotSortKey(hand[i]);
  bool sorted = true;
  for (int i = 0; i < 12; ++i) sorted &= key[i] <= key[i + 1];
  if (!sorted) {
    for (int i = 0; i < 13; ++i) copy[i] = hand[i];
    copy[13] = tile;
    SortSlotsEmptiesLast(copy, 14);
    return;
  }
  // After every slot that sorts at or below it, as the insertion sort puts it.
  const int tileKey = SlotSortKey(tile);
  int at = 0;
  for (int i = 0; i < 13; ++i) at += key[i] <= tileKey;
  for (int i = 0; i < 14; ++i) copy[i] = hand[i - (i > at)];
  copy[at] = tile;
}

int FormFourSetReading(int seat, const int saved[14], int p, int work[14]) {
  if (saved[p] == 0 || saved[p] != saved[p + 1]) return 0;
  g_evalPair = saved[p];
  // The pair leaves; the later tiles move two places down.
  for (int i = 0; i < p; ++i) work[i] = saved[i];
  for (int i = p; i < 12; ++i) work[i] = saved[i + 2];
  work[12] = 0;
  work[13] = 0;
  for (int t = 0; t < 4; ++t) g_evalSets[t] = 0;

  for (int t = 0; t < 4; ++t) {
    const int meld = g_melds[seat][t];
    if (meld != 0) {
      g_evalSets[t] = MeldSetCode(meld);
      continue;
    }
    const int x = work[0];
    if (x != 0 && work[1] == x && work[2] == x) {
      g_evalSets[t] = 300 + x;
      work[0] = work[1] = work[2] = 0;
    } else {
      int a = 1;
      while (a <= 12 && work[a] != x + 1) ++a;
      if (a > 12) return -1;
      int b = a + 1;
      while (b <= 13 && work[b] != x + 2) ++b;
      if (b > 13) return -1;
      g_evalSets[t] = 100 + x;
      work[0] = work[a] = work[b] = 0;
    }
    PackWork(work);
  }
  return 1;
}

void CountCodes(const int saved[14], CodeCounts* counts) {
  std::memset(counts->n, 0, sizeof counts->n);
  for (int i = 0; i < 14; ++i) ++counts->n[saved[i]];
}

// The lowest tile left opens a triplet when three of it are left, else a run
// with the next two codes, else the reading stops: as the work copy's first
// slot does once the used tiles are packed away.
int FormFourSetReadingFromCounts(int seat, const int saved[14], const CodeCounts& counts, int p) {
  uint8_t left[sizeof counts.n];
  std::memcpy(left, counts.n, sizeof left);
  left[0] = 0;  // empty slots are not tiles
  const int pair = saved[p];
  left[pair] -= 2;
  g_evalPair = pair;
  for (int t = 0; t < 4; ++t) g_evalSets[t] = 0;
  int next = 0;  // the slots below it hold no tile left
  for (int t = 0; t < 4; ++t) {
    const int meld = g_melds[seat][t];
    if (meld != 0) {
      g_evalSets[t] = MeldSetCode(meld);
      continue;
    }
    while (next < 14 && left[saved[next]] == 0) ++next;
    if (next == 14) return -1;
    const int x = saved[next];
    if (left[x] >= 3) {
      g_evalSets[t] = 300 + x;
      left[x] -= 3;
    } else if (left[x + 1] != 0 && left[x + 2] != 0) {
      g_evalSets[t] = 100 + x;
      --left[x];
      --left[x + 1];
      --left[x + 2];
    } else {
      return -1;
    }
  }
  return 1;
}

void EnumerateReadings(int seat, int tile) {
  int saved[14];
  int work[14];
  BuildSortedWorkCopy(seat, tile, saved);
  const bool storable = tile >= 0 && tile < 72;
  for (int p = 0; p < 13; ++p) {
    for (int t = 0; t < 4; ++t) g_evalSets[t] = 0;
    g_evalPair = 0;
    if (FormFourSetReading(seat, saved, p, work) != 1 || !storable) continue;
    for (int t = 0; t < 4; ++t) g_readings[tile][p][t] = g_evalSets[t];
    g_readings[tile][p][4] = g_evalPair;
  }
}

namespace eval {

int FormSevenPairs(const int saved[14]) {
  for (int i = 0; i < 7; ++i) g_evalSets[i] = 0;
  // Seven distinct pairs fill the seven slot pairs exactly, so the first
  // slot pair that is not a new pair settles it.
  int stored = 0;
  for (int i = 0; i < 14; i += 2) {
    const int tile = saved[i];
    if (tile == 0 || saved[i + 1] != tile) return 0;
    if (stored > 0 && g_evalSets[stored - 1] == tile) return 0;
    g_evalSets[stored++] = tile;
  }
  return stored == 7;
}

int IsThirteenOrphans(const int copy[14]) {
  // The count reaches 14 only when every slot ends in 1 or 9 (one point) and
  // all 13 kinds are present (one point each), so a slot that fails the
  // first condition settles it at once.
  for (int i = 0; i < 14; ++i) {
    if (copy[i] == 0 || !IsTerminalOrHonour(copy[i])) return 0;
  }
  for (int kind : kTerminalAndHonourKinds) {
    bool present = false;
    for (int i = 0; i < 14 && !present; ++i) present = copy[i] == kind;
    if (!present) return 0;
  }
  return 1;
}

}  // namespace eval
