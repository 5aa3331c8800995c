// player_own_kan.cpp -- the player's concealed and added kans; the kan tile
// is offered to the computer seats for robbing first (OfferKanTile).
#include "frame/assets.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/computer.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

// Carries out a kan the player declares on their own turn. The entry point marks the tiles that
// can form one and waits for a click, then either takes the call back for 1000 points or lays the
// meld and offers the tile for robbing. A replacement tile is drawn only when nobody robs it. The
// turn loop reads the result: 1 for a robbed tile, 2 for a cancelled call, 0 otherwise.
int ConcealedKan(int slot) {
  const int c = g_hand[0][slot];
  AppendToFirstEmpty(g_melds[0], kMeldSlots, ConcealedKanMeldCode(c));
  for (int i = slot; i < slot + 4; ++i) g_hand[0][i] = 0;
  if (OfferKanTile(Seat::Player, c, true)) return 1;

  g_kanRobWindow = 0;
  g_tsumoFlag = 1;
  // The end of the turn resets a 1 but not a 2, so this mark outlasts the turn.
  if (g_riichiLegality == 1) g_riichiLegality = 2;
  for (int s = 0; s < kSeatCount; ++s) g_ippatsu[s] = 0;
  g_rinshanFlag = 1;
  SortHand(0);
  DrawReplacementTile(0);
  g_playerAfterCall = 1;
  g_kanCount += 1;
  return 0;
}

int AddedKan(int slot) {
  const int c = g_hand[0][slot];
  const int m = PonOf(0, c);
  if (m >= 0) g_melds[0][m] = AddedKanMeldCode(g_melds[0][m]);
  g_hand[0][slot] = 0;
  if (OfferKanTile(Seat::Player, c, false)) return 1;

  g_tsumoFlag = 1;
  for (int s = 0; s < kSeatCount; ++s) g_ippatsu[s] = 0;
  SortHand(0);
  g_rinshanFlag = 1;
  g_kanRobWindow = 0;
  DrawReplacementTile(0);
  // Held as pending, unlike a concealed kan; EndPlayerTurn or DeclareTsumo adds it to g_kanCount.
  g_kanPending += 1;
  g_playerAfterCall = 1;
  return 0;
}

}  // namespace

int MakePlayerOwnKan() {
  SetActionButtons(InputPhase::Idle);
  int drawn = 0;
  // Has to run before the sort, while the last occupied slot still holds the drawn tile.
  for (int i = kHandSlots - 1; i >= 0 && drawn == 0; --i) drawn = g_hand[0][i];
  SortHand(0);
  // Sorting put equal tiles side by side; stopping at 10 keeps i + 3 within slot 13.
  for (int i = 0; i <= 10; ++i) {
    int t = g_hand[0][i];
    if (t != 0 && g_hand[0][i + 1] == t && g_hand[0][i + 2] == t && g_hand[0][i + 3] == t)
      g_uiState[i] = UiState::Enabled;
  }
  for (int i = 0; i < kHandSlots; ++i) {
    if (g_hand[0][i] != 0 && PonOf(0, g_hand[0][i]) >= 0) g_uiState[i] = UiState::AddedKanEnabled;
  }
  WaitForPlayerChoice(ChoiceMode::OwnTurn);

  if (g_uiState[ActionButton::Cancel] == UiState::Chosen) {
    PlaySoundHandle(g_seCancel, 1, 1);
    PlaySoundHandle(g_voiceCancel, 1, 1);
    g_points[0] -= 1000;
    g_riichiPot += 1000;
    // Any copy of the drawn tile will do: it returns to slot 13 and only the other 13 are sorted.
    for (int i = 0; i < kHandSlots; ++i) {
      if (g_hand[0][i] == drawn) {
        g_hand[0][i] = g_hand[0][13];
        g_hand[0][13] = drawn;
        break;
      }
    }
    SortSlotsEmptiesLast(g_hand[0], 13);
    return 2;
  }
  for (int i = 0; i <= 10; ++i)
    if (g_uiState[i] == UiState::Chosen) return ConcealedKan(i);
  for (int i = 0; i < kHandSlots; ++i)
    if (g_uiState[i] == UiState::AddedKanChosen) return AddedKan(i);
  return 0;  // the window closed
}
