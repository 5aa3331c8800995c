// computer_discard.cpp -- which tile a computer seat that is not in riichi
// throws away. Every slot gets a keep value V from fixed terms (sets, pairs,
// neighbours, the tile's rank and kind, dora, winds, the character's style)
// and a danger term per opponent; the lowest keep value goes. No search, no
// randomness: the same table always gives the same tile.
//
// ChooseComputerDiscard runs the terms one routine each, in the order below;
// the sets and pairs take their tiles out of the working copy H, which every
// later term reads. The weights are the constants just below, and each
// character's playing style is one row of kDiscardStyles.
#include "match/computer.h"

#include "frame/codes.h"
#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "match/abilities.h"

namespace {

// ---- Keep values -------------------------------------------------------------
constexpr int kEmptySlotKeep = 1000000;  // never thrown while a tile is left
constexpr int kKuikaeKeep = 100000;      // barred right after the seat's call
constexpr int kSetKeep = 1000;           // each tile of a triplet or run
constexpr int kPairKeep = 800;           // each tile of a pair
constexpr int kRank28Keep = 50;          // rank 2 or 8
constexpr int kRank37Keep = 150;         // rank 3 or 7
constexpr int kRank456Keep = 200;        // rank 4, 5 or 6
constexpr int kDragonKeep = 50;
constexpr int kSeatWindKeep = 50;
constexpr int kRoundWindKeep = 50;
constexpr int kDoraKeep = 50;            // each dora or shown kan-dora match
constexpr int kEdgeNeighbourKeep = 200;  // a neighbour that makes only an edge wait
constexpr int kNeighbourKeep = 500;      // a neighbour that makes a two-sided wait
constexpr int kGapNeighbourKeep = 200;   // a suit tile two apart
constexpr int kEqualKeep = 50;           // each equal entry, itself included

// ---- Threat of the other seats -------------------------------------------------
constexpr int kRiichiThreat = 2;
constexpr int kDealerRiichiThreat = 3;
constexpr int kLateWallTiles = 15;  // fewer tiles left than this: everyone is feared
constexpr int kLateWallThreat = 1;
constexpr int kThreatSumLimit = 7;  // a sum above this: everyone is feared more
constexpr int kHighThreat = 4;

// ---- Safety against a seat (more negative = safer) ---------------------------
constexpr int kTerminalSafety = -100;
constexpr int kHonourSafety = -60;  // more for an honour, on top of the terminal safety
constexpr int kSujiSafety = -100;
constexpr int kEarlyRiverCount = 6;  // a river longer than this shows its early discards
constexpr int kEarlyDiscards = 5;    // the first river slots that count as early
constexpr int kEarlyDiscardSafety = -1000;
constexpr int kGenbutsuSafety = -300;  // a tile the seat has thrown or let pass

// The danger term of a slot against a seat is S x T x w in quarters.
constexpr int kDangerQuarters = 4;

// ---- Characters ----------------------------------------------------------------
// A character's discard style: how much it fears dealing in (the defence
// weight w) and the keep values it adds to the terms above.
struct DiscardStyle {
  int w = 0;
  int highCircles = 0;     // to a working tile 28 or 29
  int outerRanks = 0;      // to a working tile of rank below 4 or above 6 (an empty entry too)
  int aboveCircles = 0;    // to a working tile above 30: bamboo and honours
  int doraMore = 0;        // more for each dora match
  int equalMore = 0;       // more for each equal entry of the neighbour step
  int terminalSafety = 0;  // more on the terminal-or-honour safety
};

constexpr int kFirstCustomCharacter = 13;
constexpr int kLastCustomCharacter = 16;
constexpr int kCustomDefenceBase = 9;  // a custom character's w is 9 - its defence

// By character number; row 0 for any number without a row of its own.
constexpr DiscardStyle kDiscardStyles[kFirstCustomCharacter] = {
    {.w = 0},                         // no character
    {.w = 3, .highCircles = 50},      // 1
    {.w = 4, .equalMore = 50},        // 2
    {.w = 4},                         // 3
    {.w = 0, .doraMore = 50},         // 4
    {.w = 4},                         // 5
    {.w = 2, .equalMore = 50},        // 6
    {.w = 6},                         // 7
    {.w = 3, .outerRanks = 50},       // 8
    {.w = 2},                         // 9
    {.w = 8, .equalMore = 50},        // 10
    {.w = 3, .terminalSafety = -50},  // 11
    {.w = 2, .aboveCircles = 50},     // 12
};

// The style of a character; the custom characters 13..16 have only their weight.
DiscardStyle StyleOf(int character) {
  if (character >= 1 && character < kFirstCustomCharacter) return kDiscardStyles[character];
  DiscardStyle style = kDiscardStyles[0];
  if (character >= kFirstCustomCharacter && character <= kLastCustomCharacter)
    style.w = kCustomDefenceBase - g_customCharacters[character - kFirstCustomCharacter].defence;
  return style;
}

int RoundWindTile(int handNumber) {
  if (handNumber <= 4) return 59;
  if (handNumber <= 8) return 61;
  if (handNumber <= 12) return 69;
  return 71;
}

bool IsOneOf(int v, int a, int b) { return v == a || v == b; }
int Rank(int tile) { return tile % 10; }
int Suit(int tile) { return tile / 10; }

// One discard choice: the keep values V (g_discardKeepValue), the working
// copy H, the safety S[k][i] of slot i against seat k, the threat T[k] of
// seat k and the seat's style with its defence weight.
struct DiscardChoice {
  int seat = 0;
  DiscardStyle style{};
  int seatWindTile = 0;
  int roundWindTile = 0;
  int* V = g_discardKeepValue;
  int H[kHandSlots] = {};
  int S[kSeatCount][kHandSlots] = {};
  int T[kSeatCount] = {};
};

void Prepare(DiscardChoice& c, int seat) {
  c.seat = seat;
  c.style = StyleOf(g_seatCharacter[seat] / 10);
  c.seatWindTile = kWindTile[g_seatWind[seat] & 3];
  c.roundWindTile = RoundWindTile(g_handNumber);
  for (int i = 0; i < kHandSlots; ++i) {
    c.V[i] = 0;
    c.H[i] = g_hand[seat][i];
  }
}

// Empty slots and the tiles barred right after a call.
void AddFixedValues(DiscardChoice& c) {
  for (int i = 0; i < kHandSlots; ++i) {
    if (c.H[i] == 0) {
      c.V[i] = kEmptySlotKeep;
    } else if (c.H[i] == g_kuikaeTile[0] || c.H[i] == g_kuikaeTile[1]) {
      c.V[i] = kKuikaeKeep;
    }
  }
}

// Sets, taken out of the working copy as they are found. A taken-out or
// empty entry is 0, so three of them read as one more triplet: that only
// adds to slots already in a set or empty, never to a loose tile, so the
// loose tiles keep their order and the choice among them stays the same.
void AddSets(DiscardChoice& c) {
  int* H = c.H;
  for (int i = 0; i < 12; ++i) {
    for (int j = i + 1; j < 13; ++j) {
      for (int k = j + 1; k < 14; ++k) {
        const bool triplet = H[i] == H[j] && H[j] == H[k];
        const bool run = H[j] == H[i] + 1 && H[k] == H[j] + 1;
        if (triplet || run) {
          c.V[i] += kSetKeep;
          c.V[j] += kSetKeep;
          c.V[k] += kSetKeep;
          H[i] = H[j] = H[k] = 0;
        }
      }
    }
  }
}

// Pairs among what is left, from the last slot down.
void AddPairs(DiscardChoice& c) {
  int* H = c.H;
  for (int i = 13; i >= 1; --i) {
    for (int j = i - 1; j >= 0; --j) {
      if (H[i] == H[j] && H[i] != 0) {
        c.V[i] += kPairKeep;
        c.V[j] += kPairKeep;
        H[i] = H[j] = 0;
        break;
      }
    }
  }
}

// How often tile h is a dora: the indicator and each shown kan-dora indicator.
int DoraMatches(int h) {
  int matches = h == NextTile(g_doraIndicator) ? 1 : 0;
  for (int n = 1; n <= 4; ++n) {
    const bool shown = n < 4 ? g_kanCount >= n : g_kanCount == 4;
    if (shown && h == NextTile(g_kanDoraIndicator[n - 1])) ++matches;
  }
  return matches;
}

// The tile's own terms: style, rank, dragon, winds and dora.
void AddTileTerms(DiscardChoice& c) {
  const DiscardStyle& style = c.style;
  for (int i = 0; i < kHandSlots; ++i) {
    const int h = c.H[i];
    const int rank = Rank(h);
    int& v = c.V[i];
    if (IsOneOf(h, 28, 29)) v += style.highCircles;
    if (h > 30) v += style.aboveCircles;
    if (rank < 4 || rank > 6) v += style.outerRanks;
    if (IsOneOf(rank, 2, 8)) v += kRank28Keep;
    if (IsOneOf(rank, 3, 7)) v += kRank37Keep;
    if (rank >= 4 && rank <= 6) v += kRank456Keep;
    if (h > 40 && h < 55) v += kDragonKeep;
    if (h == c.seatWindTile) v += kSeatWindKeep;
    if (h == c.roundWindTile) v += kRoundWindKeep;
    v += DoraMatches(h) * (kDoraKeep + style.doraMore);
  }
}

// Neighbours, each slot against every slot (itself included).
void AddNeighbours(DiscardChoice& c) {
  const int equalKeep = kEqualKeep + c.style.equalMore;
  for (int i = 0; i < kHandSlots; ++i) {
    const int h = c.H[i];
    const int rank = Rank(h);
    for (int j = 0; j < kHandSlots; ++j) {
      const int o = c.H[j];
      if (o == h + 1) c.V[i] += IsOneOf(rank, 1, 8) ? kEdgeNeighbourKeep : kNeighbourKeep;
      if (o == h - 1) c.V[i] += IsOneOf(rank, 2, 9) ? kEdgeNeighbourKeep : kNeighbourKeep;
      if (o == h + 2 && h < 40 && o < 40) c.V[i] += kGapNeighbourKeep;
      if (o == h - 2 && h < 40 && o < 40) c.V[i] += kGapNeighbourKeep;
      if (o == h) c.V[i] += equalKeep;
    }
  }
}

// How much every other seat is to be feared: riichi, the late wall, and
// everyone more when the threats add up.
void RateThreats(DiscardChoice& c) {
  int* T = c.T;
  for (int k = 0; k < kSeatCount; ++k) {
    if (k == c.seat) continue;
    if (g_riichi[k] == 1) T[k] = g_seatWind[k] == Wind::East ? kDealerRiichiThreat : kRiichiThreat;
  }
  if (g_wallRemaining < kLateWallTiles) {
    for (int k = 0; k < kSeatCount; ++k) {
      if (k != c.seat) T[k] += kLateWallThreat;
    }
  }
  if (T[0] + T[1] + T[2] + T[3] > kThreatSumLimit) {
    for (int k = 0; k < kSeatCount; ++k) {
      if (k != c.seat) T[k] += kHighThreat;
    }
  }
}

// Terminals and honours, against every seat.
void RateTerminalsAndHonours(DiscardChoice& c) {
  for (int i = 0; i < kHandSlots; ++i) {
    const int h = c.H[i];
    if (!IsOneOf(Rank(h), 1, 9)) continue;
    for (int k = 0; k < kSeatCount; ++k) {
      c.S[k][i] = kTerminalSafety + c.style.terminalSafety;
      if (h > 40) c.S[k][i] += kHonourSafety;
    }
  }
}

// Suji of the seat's discarded 4, 5 and 6, once for every such discard.
void RateSuji(DiscardChoice& c) {
  for (int i = 0; i < kHandSlots; ++i) {
    const int h = c.H[i];
    const int rank = Rank(h);
    for (int k = 0; k < kSeatCount; ++k) {
      for (int r = 0; r < kRiverSlots; ++r) {
        const int R = g_river[k][r];
        if (Suit(R) != Suit(h)) continue;
        const int rr = Rank(R);
        if ((rr == 4 && IsOneOf(rank, 1, 7)) || (rr == 6 && IsOneOf(rank, 3, 9)) ||
            (rr == 5 && IsOneOf(rank, 2, 8))) {
          c.S[k][i] += kSujiSafety;
        }
      }
    }
  }
}

// Outside an early low or high discard of the same suit, once the seat's
// river is long enough to tell.
void RateEarlyDiscards(DiscardChoice& c) {
  for (int i = 0; i < kHandSlots; ++i) {
    const int h = c.H[i];
    for (int k = 0; k < kSeatCount; ++k) {
      if (g_riverCount[k] <= kEarlyRiverCount) continue;
      for (int r = 0; r < kEarlyDiscards; ++r) {
        const int R = g_river[k][r];
        if (Suit(R) != Suit(h)) continue;
        if ((R > h && Rank(R) < 4) || (R < h && Rank(R) > 6)) c.S[k][i] += kEarlyDiscardSafety;
      }
    }
  }
}

// Tiles the seat has thrown or passed on are safe against it, whatever the
// terms before said.
void RateSafeTiles(DiscardChoice& c) {
  for (int i = 0; i < kHandSlots; ++i) {
    const int h = c.H[i];
    for (int k = 0; k < kSeatCount; ++k) {
      if (SlotsHold(g_river[k], kRiverSlots, h) || SlotsHold(g_missedTiles[k], kMissedSlots, h))
        c.S[k][i] = kGenbutsuSafety;
    }
  }
}

// The danger term: the safety against each seat, by its threat and the
// seat's own defence weight, each seat's share truncated on its own.
void AddDangerTerms(DiscardChoice& c) {
  for (int i = 0; i < kHandSlots; ++i) {
    for (int k = 0; k < kSeatCount; ++k)
      c.V[i] += (c.S[k][i] * c.T[k] * c.style.w) / kDangerQuarters;
  }
}

// The lowest keep value; among equals the lowest slot.
int LowestKeepValue(const int* V) {
  int best = 0;
  for (int i = 1; i < kHandSlots; ++i) {
    if (V[i] < V[best]) best = i;
  }
  return best;
}

}  // namespace

int ChooseComputerDiscard(int seat) {
  DiscardChoice c;
  Prepare(c, seat);
  AddFixedValues(c);
  AddSets(c);
  AddPairs(c);
  MarkDealInTiles(seat);
  AddTileTerms(c);
  AddNeighbours(c);
  RateThreats(c);
  RateTerminalsAndHonours(c);
  RateSuji(c);
  RateEarlyDiscards(c);
  RateSafeTiles(c);
  AddDangerTerms(c);
  return LowestKeepValue(c.V);
}
