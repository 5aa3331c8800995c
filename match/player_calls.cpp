// player_calls.cpp -- the player's pon, chi and open kan on a computer seat's discard.
#include "frame/assets.h"
#include "frame/game_state.h"
#include "match/match_flow.h"
#include "platform/kit.h"

namespace {

// Taken from g_points at once rather than through g_pendingPoints; the pot gains what the player
// loses.
void PayPenalty() {
  g_points[0] -= 1000;
  g_riichiPot += 1000;
}

}  // namespace

int MakePlayerPon(int t) {
  const int d = g_turn;
  const int meld = FirstEmptySlot(g_melds[0], kMeldSlots);
  bool made = false;
  // One pon from the first pair, however many copies the hand holds.
  for (int i = 0; i < 13 && meld >= 0; ++i) {
    // Comparing neighbours finds a pair only because the hand is kept sorted. The last i is 12, so
    // i + 1 reaches slot 13.
    if (g_hand[0][i] == t && g_hand[0][i + 1] == t) {
      g_melds[0][meld] = PonMeldCode(d, t);
      g_kuikaeTile[0] = t;
      g_hand[0][i] = 0;
      g_hand[0][i + 1] = 0;
      made = true;
      break;
    }
  }
  if (!made) {
    PayPenalty();
    return 0;
  }
  g_playerCalledThisTurn = 1;
  SortHand(0);
  // Needs the meld already stored, and the discarder from d, because g_turn stops naming a seat on
  // the next line.
  MarkHonourPonLiability(0, d, t);
  g_turn = 7;
  g_playerAfterCall = 2;
  g_callCount[0] += 1;
  return 1;
}

int MakePlayerChi(int t) {
  const int savedTurn = g_turn;
  const int d = g_turn;
  // Clears the hand slots before the pairs are marked and leaves Cancel lit, so the player can
  // still back out.
  SetActionButtons(InputPhase::Idle);
  for (int i = 0; i < 13; ++i) {
    for (int j = i + 1; j < 13; ++j) {
      int a = g_hand[0][i], b = g_hand[0][j];
      // Only the lower tile of each pair is lit, and it alone names the run. For t = 5 and a hand
      // with 3, 4, 6 and 7, the lit tiles are 3 (3-4), 4 (4-6) and 6 (6-7). The stored j is at
      // least 1, so the slot counts as enabled.
      if ((a == t - 1 && b == t + 1) || (a == t - 2 && b == t - 1) || (a == t + 1 && b == t + 2))
        g_uiState[i] = j;
    }
  }
  g_turn = 0;
  WaitForPlayerChoice(ChoiceMode::PickOne);
  // Put back before any return, so a chi that fails leaves the discarder's turn in place.
  g_turn = savedTurn;

  if (g_uiState[ActionButton::Cancel] == UiState::Picked) {
    PlaySoundHandle(g_seCancel, 1, 1);
    PlaySoundHandle(g_voiceCancel, 1, 1);
    PayPenalty();
    return 0;
  }
  int lower = -1;
  for (int i = 0; i < 13; ++i)
    if (g_uiState[i] == UiState::Picked) lower = i;
  const int meld = FirstEmptySlot(g_melds[0], kMeldSlots);
  if (lower < 0 || meld < 0) return 0;  // the window closed during the pick

  const int low = g_hand[0][lower];
  int partnerTile, c, place;
  // c is the lowest tile of the run and place is where the claimed tile sits in it. With t = 5,
  // picking 3 gives partner 4, c = 3, place 2; picking 6 gives partner 7, c = 5, place 0.
  if (low == t - 1) {
    partnerTile = t + 1, c = t - 1, place = 1;
  } else if (low == t - 2) {
    partnerTile = t - 1, c = t - 2, place = 2;
  } else {
    partnerTile = t + 2, c = t, place = 0;
  }
  int partner = -1;
  for (int j = 0; j < 13 && partner < 0; ++j)
    if (j != lower && g_hand[0][j] == partnerTile) partner = j;
  if (partner < 0) return 0;

  g_melds[0][meld] = ChiMeldCode(d, c, place);
  g_kuikaeTile[0] = t;
  // A tile claimed at the end of a run also records the tile that would complete the same two from
  // the other side: 3-4 taking 5 records 2, and 6-7 taking 5 records 8.
  if (place == 2) g_kuikaeTile[1] = t - 3;
  if (place == 0) g_kuikaeTile[1] = t + 3;
  g_hand[0][lower] = 0;
  g_hand[0][partner] = 0;
  g_turn = 7;
  g_playerCalledThisTurn = 1;
  g_playerAfterCall = 2;
  SortHand(0);
  g_callCount[0] += 1;
  return 1;
}

int MakePlayerOpenKan(int t) {
  const int d = g_turn;
  const int meld = FirstEmptySlot(g_melds[0], kMeldSlots);
  bool made = false;
  // One kan from the first three copies.
  for (int i = 0; i < 11 && meld >= 0; ++i) {
    // Also relies on the sorted hand; i stops at 10, so the third copy is at most in slot 12.
    if (g_hand[0][i] == t && g_hand[0][i + 1] == t && g_hand[0][i + 2] == t) {
      g_melds[0][meld] = OpenKanMeldCode(d, t);
      g_hand[0][i] = g_hand[0][i + 1] = g_hand[0][i + 2] = 0;
      made = true;
      break;
    }
  }
  // Unlike a failed pon, this costs the player nothing.
  if (!made) return 0;
  g_turn = 7;
  SortHand(0);
  g_rinshanFlag = 1;
  DrawReplacementTile(0);
  // The replacement tile is already in hand, so the value differs from the 2 that pon and chi set,
  // where nothing is drawn.
  g_playerAfterCall = 1;
  for (int s = 1; s < kSeatCount; ++s) g_ippatsu[s] = 0;
  g_callCount[0] += 1;
  g_kanPending = 1;
  return 1;
}
