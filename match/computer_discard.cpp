// computer_discard.cpp -- which tile a computer seat that is not in riichi
// throws away. Every slot gets a keep value from fixed terms (sets, pairs,
// neighbours, the tile's rank and kind, dora, winds, the character's style)
// and a danger term per opponent; the lowest keep value goes. No search, no
// randomness: the same table always gives the same tile.
#include "match/computer.h"

#include "frame/codes.h"
#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "match/abilities.h"

namespace {

// How much a character fears dealing in, by character number 1..16.
int DefenceWeight(int character) {
  static const int kWeight[13] = {0, 3, 4, 4, 0, 4, 2, 6, 3, 2, 8, 3, 2};
  if (character >= 1 && character <= 12) return kWeight[character];
  if (character >= 13 && character <= 16) {
    int defence = g_customCharacters[character - 13].defence;
    return 9 - defence;
  }
  return 0;
}

int RoundWindTile(int handNumber) {
  if (handNumber <= 4) return 59;
  if (handNumber <= 8) return 61;
  if (handNumber <= 12) return 69;
  return 71;
}

bool IsOneOf(int v, int a, int b) { return v == a || v == b; }

}  // namespace

int ChooseComputerDiscard(int seat) {
  int* V = g_discardKeepValue;
  const int character = g_seatCharacter[seat] / 10;
  const int w = DefenceWeight(character);
  int S[kSeatCount][kHandSlots] = {};
  int T[kSeatCount] = {};
  const int seatWindTile = kWindTile[g_seatWind[seat] & 3];
  const int roundWindTile = RoundWindTile(g_handNumber);
  int H[kHandSlots];
  for (int i = 0; i < kHandSlots; ++i) {
    V[i] = 0;
    H[i] = g_hand[seat][i];
  }

  // Fixed values: empty slots and the tiles barred right after a call.
  for (int i = 0; i < kHandSlots; ++i) {
    if (H[i] == 0) {
      V[i] = 1000000;
    } else if (H[i] == g_kuikaeTile[0] || H[i] == g_kuikaeTile[1]) {
      V[i] = 100000;
    }
  }

  // Sets, taken out of the working copy as they are found. A taken-out or
  // empty entry is 0, so three of them read as one more triplet: that only
  // adds to slots already in a set or empty, never to a loose tile, so the
  // loose tiles keep their order and the choice among them stays the same.
  for (int i = 0; i < 12; ++i) {
    for (int j = i + 1; j < 13; ++j) {
      for (int k = j + 1; k < 14; ++k) {
        bool triplet = H[i] == H[j] && H[j] == H[k];
        bool run = H[j] == H[i] + 1 && H[k] == H[j] + 1;
        if (triplet || run) {
          V[i] += 1000;
          V[j] += 1000;
          V[k] += 1000;
          H[i] = H[j] = H[k] = 0;
        }
      }
    }
  }

  // Pairs among what is left.
  for (int i = 13; i >= 1; --i) {
    for (int j = i - 1; j >= 0; --j) {
      if (H[i] == H[j] && H[i] != 0) {
        V[i] += 800;
        V[j] += 800;
        H[i] = H[j] = 0;
        break;
      }
    }
  }

  MarkDealInTiles(seat);

  // Rank, kind, wind, dora and style terms.
  const int dora = NextTile(g_doraIndicator);
  const int doraBonus = character == 4 ? 100 : 50;
  for (int i = 0; i < kHandSlots; ++i) {
    const int h = H[i];
    const int rank = h % 10;
    if (character == 1 && IsOneOf(h, 28, 29)) V[i] += 50;
    if (character == 12 && h > 30) V[i] += 50;
    if (character == 8 && (rank < 4 || rank > 6)) V[i] += 50;
    if (IsOneOf(rank, 2, 8)) V[i] += 50;
    if (IsOneOf(rank, 3, 7)) V[i] += 150;
    if (rank >= 4 && rank <= 6) V[i] += 200;
    if (h > 40 && h < 55) V[i] += 50;
    if (h == seatWindTile) V[i] += 50;
    if (h == roundWindTile) V[i] += 50;
    if (h == dora) V[i] += doraBonus;
    for (int n = 1; n <= 4; ++n) {
      bool shown = n < 4 ? g_kanCount >= n : g_kanCount == 4;
      if (shown && h == NextTile(g_kanDoraIndicator[n - 1])) V[i] += doraBonus;
    }
  }

  // Neighbours, each slot against every slot (itself included).
  const bool likesEquals = character == 2 || character == 6 || character == 10;
  for (int i = 0; i < kHandSlots; ++i) {
    const int h = H[i];
    const int rank = h % 10;
    for (int j = 0; j < kHandSlots; ++j) {
      const int o = H[j];
      if (o == h + 1) V[i] += IsOneOf(rank, 1, 8) ? 200 : 500;
      if (o == h - 1) V[i] += IsOneOf(rank, 2, 9) ? 200 : 500;
      if (o == h + 2 && h < 40 && o < 40) V[i] += 200;
      if (o == h - 2 && h < 40 && o < 40) V[i] += 200;
      if (o == h) V[i] += likesEquals ? 100 : 50;
    }
  }

  // Threat of every other seat.
  for (int k = 0; k < kSeatCount; ++k) {
    if (k == seat) continue;
    if (g_riichi[k] == 1) T[k] = g_seatWind[k] == 0 ? 3 : 2;
  }
  if (g_wallRemaining < 15) {
    for (int k = 0; k < kSeatCount; ++k) {
      if (k != seat) T[k] += 1;
    }
  }
  if (T[0] + T[1] + T[2] + T[3] > 7) {
    for (int k = 0; k < kSeatCount; ++k) {
      if (k != seat) T[k] += 4;
    }
  }

  for (int i = 0; i < kHandSlots; ++i) {
    const int h = H[i];
    const int rank = h % 10;
    for (int k = 0; k < kSeatCount; ++k) {
      // Terminals and honours.
      if (IsOneOf(rank, 1, 9)) {
        S[k][i] = character == 11 ? -150 : -100;
        if (h > 40) S[k][i] -= 60;
      }
      // Suji of the seat's discarded 4, 5 and 6.
      for (int r = 0; r < kRiverSlots; ++r) {
        const int R = g_river[k][r];
        if (R / 10 != h / 10) continue;
        const int rr = R % 10;
        if ((rr == 4 && IsOneOf(rank, 1, 7)) || (rr == 6 && IsOneOf(rank, 3, 9)) ||
            (rr == 5 && IsOneOf(rank, 2, 8))) {
          S[k][i] -= 100;
        }
      }
      // Outside an early low or high discard of the same suit.
      if (g_riverCount[k] > 6) {
        for (int r = 0; r < 5; ++r) {
          const int R = g_river[k][r];
          if (R / 10 != h / 10) continue;
          if ((R > h && R % 10 < 4) || (R < h && R % 10 > 6)) S[k][i] -= 1000;
        }
      }
      // Tiles the seat has passed on are safe against it, whatever came before.
      for (int r = 0; r < kRiverSlots; ++r) {
        if (g_river[k][r] == h) {
          S[k][i] = -300;
          break;
        }
      }
      for (int m = 0; m < kMissedSlots; ++m) {
        if (g_missedTiles[k][m] == h) {
          S[k][i] = -300;
          break;
        }
      }
    }
  }

  for (int i = 0; i < kHandSlots; ++i) {
    for (int k = 0; k < kSeatCount; ++k) V[i] += (S[k][i] * T[k] * w) / 4;
  }

  int best = 0;
  for (int i = 1; i < kHandSlots; ++i) {
    if (V[i] < V[best]) best = i;
  }
  return best;
}
