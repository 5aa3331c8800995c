// computer_kan.cpp -- a computer seat's concealed or added kan in its own
// turn. The kan tile is first offered to the other seats for robbing
// (OfferKanTile).
#include "match/computer.h"

#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

constexpr int kNoCandidate = -1;

// Empties `count` slots holding k, the drawn tile in slot 13 first. A tile
// made by an ability can leave a fifth copy in the hand; it stays there.
void RemoveCopies(int seat, int k, int count) {
  int* H = g_hand[seat];
  if (count > 0 && H[13] == k) {
    H[13] = 0;
    --count;
  }
  for (int i = 0; i < 13 && count > 0; ++i) {
    if (H[i] == k) {
      H[i] = 0;
      --count;
    }
  }
}

int FindCandidate(int seat) {
  const int* hand = g_hand[seat];
  for (int i = 0; i + 4 < kHandSlots; ++i) {
    int t = hand[i];
    if (t != 0 && hand[i + 1] == t && hand[i + 2] == t && hand[i + 3] == t && hand[i + 4] == t) {
      return kNoCandidate;
    }
  }
  int copy[kHandSlots];
  for (int i = 0; i < kHandSlots; ++i) copy[i] = hand[i];
  SortSlotsEmptiesLast(copy, kHandSlots);
  int candidate = kNoCandidate;
  for (int i = 0; i <= 10; ++i) {
    int k = copy[i];
    if (k != 0 && copy[i + 1] == k && copy[i + 2] == k && copy[i + 3] == k) candidate = k + 2000;
  }
  for (int i = 0; i < kHandSlots; ++i) {
    int k = copy[i];
    if (k != 0 && PonOf(seat, k) >= 0) candidate = k + 1000;
  }
  return candidate;
}

// The kan written into meld slot m with its tiles out of the hand, called
// out, and its tile offered for robbing: true when that ended the hand.
bool DeclareKan(int seat, int m, int code, int k, int copies, bool concealed) {
  g_melds[seat][m] = code;
  RemoveCopies(seat, k, copies);
  PlaySoundHandle(g_seCall, 1, 1);
  PlaySoundHandle(g_voiceKan[seat], 1, 1);
  return OfferKanTile(seat, k, concealed);
}

int ConcealedKan(int seat, int k) {
  int m = FirstEmptySlot(g_melds[seat], kMeldSlots);
  if (m < 0) return 2;
  if (DeclareKan(seat, m, ConcealedKanMeldCode(k), k, 4, true)) return 1;

  g_kanRobWindow = 0;
  g_computerAfterCall = 1;
  g_rinshanFlag = 1;
  for (int i = 0; i < kSeatCount; ++i) g_ippatsu[i] = 0;
  SortHand(seat);
  DrawReplacementTile(seat);
  g_kanCount += 1;
  return 0;
}

int AddedKan(int seat, int k) {
  int m = PonOf(seat, k);
  if (m < 0) return 2;
  if (DeclareKan(seat, m, AddedKanMeldCode(g_melds[seat][m]), k, 1, false)) return 1;

  g_rinshanFlag = 1;
  SortHand(seat);
  DrawReplacementTile(seat);
  g_kanPending += 1;
  for (int i = 0; i < kSeatCount; ++i) g_ippatsu[i] = 0;
  g_kanRobWindow = 0;
  g_computerAfterCall = 1;
  return 0;
}

}  // namespace

int TryComputerOwnKan(int seat) {
  int candidate = FindCandidate(seat);
  if (g_riichi[seat] == 1 && candidate % 100 != g_hand[seat][13]) return 2;
  const int k = candidate % 100;
  // The claims on the kan tile are judged and scored as rons.
  if (candidate > 2000) {
    g_tsumoFlag = 0;
    return ConcealedKan(seat, k);
  }
  if (candidate > 1000 && candidate < 2000) {
    g_tsumoFlag = 0;
    return AddedKan(seat, k);
  }
  return 2;
}
