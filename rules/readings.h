// readings.h -- the readings of a hand: the sorted work copy, the pair
// candidates and the greedy four-set decomposition (triplets before runs, the
// seat's melds as the first sets), shared by the hand evaluator and the
// riichi-kan check.
//
// Both use the evaluator's work areas g_evalSets and g_evalPair
// (rules/hand_result.h), so neither may run while the other is under way.
#pragma once

#include <cstdint>

// The readings table of the riichi-kan check: [winning tile code][pair
// candidate 0-12 (13 unused)][0-3 the four SetCodes in build order, 4 the pair
// tile]. Only rows of the 34 tile codes are ever written; an entry whose pair
// candidate gives no complete reading is all 0. EnumerateReadings writes one
// row; the caller clears the table first.
extern int g_readings[72][14][5];

// Stores every complete four-set reading of the seat's hand completed by
// `tile` (slots 0-12 of g_hand plus the tile; slot 13 is ignored) into
// g_readings[tile]: sets unsorted, no seven pairs, no thirteen orphans, no
// scoring. Writes nothing of the hand result; leaves g_evalSets[0..3] and
// g_evalPair as the last pair candidate's attempt. A tile outside 0-71 lists
// nothing.
void EnumerateReadings(int seat, int tile);

// ---- Building blocks (shared with the evaluator) ---------------------------

// Fills `copy` with slots 0-12 of the seat's hand and `tile` in slot 13, then
// sorts it ascending with empty slots (0) last.
void BuildSortedWorkCopy(int seat, int tile, int copy[14]);

// One greedy four-set reading of pair candidate p from the sorted copy
// `saved`. Returns 0 without touching anything when slots p, p+1 do not hold
// the same non-zero tile. Otherwise sets g_evalPair to the pair, builds
// g_evalSets[0..3] in build order (meld slots first, then concealed triplets
// 300 + x before concealed runs 100 + x), leaves the remaining tiles in
// `work` and returns 1 for a complete reading (four sets) or -1 when it
// stopped at a set slot (that slot and later stay 0).
int FormFourSetReading(int seat, const int saved[14], int p, int work[14]);

// How many slots of a sorted copy hold each code, for copies whose slots all
// hold 0-99 (n[0] counts the empty slots). The entries past 99 stay 0, so a
// run can look two codes past any tile.
inline constexpr int kCountedCodes = 100;
struct CodeCounts {
  alignas(16) uint8_t n[kCountedCodes + 12];  // whole 16-byte blocks
};
void CountCodes(const int saved[14], CodeCounts* counts);

// FormFourSetReading of pair candidate p (slots p and p + 1 hold the same
// tile) made on the counts of `saved`: the same return value, g_evalPair and
// g_evalSets, without a work copy. Only for copies whose slots all hold 0-99.
int FormFourSetReadingFromCounts(int seat, const int saved[14], const CodeCounts& counts, int p);
